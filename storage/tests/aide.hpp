// Test helpers: a temporary folder and desktop services over it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "storage/commandes.hpp"
#include "storage/interne.hpp"

namespace vor::essai {

namespace fs = std::filesystem;

// Owns a fresh folder on disk for the object's lifetime, so a test that declares one first sees
// its files outlive whatever it declares later.
class DossierTemporaire {
public:
    DossierTemporaire() {
        std::string modele = (fs::temp_directory_path() / "vor-essai-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, hence the writable string. The
        // returned pointer aims into that string, so chemin_ takes its own copy before the string
        // goes away.
        char* p = ::mkdtemp(modele.data());
        if (!p) throw std::runtime_error("mkdtemp");
        chemin_ = p;
    }
    ~DossierTemporaire() {
        std::error_code ec;
        // Owner rights are added back first, since a folder without them could not be emptied.
        // Errors go into ec because a destructor must not throw.
        fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(chemin_, ec);
    }
    const fs::path& chemin() const { return chemin_; }
    fs::path operator/(const std::string& s) const { return chemin_ / s; }

private:
    fs::path chemin_;
};

inline void ecrire(const fs::path& p, const std::string& contenu) {
    // Parents are created on the way, so one call is enough for a nested path. An existing file is
    // truncated.
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << contenu;
}

inline std::string lire(const fs::path& p) {
    // A file that cannot be opened reads as an empty string, so a test that expects "" cannot tell
    // absent from empty.
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline Octets octets(const std::string& s) { return Octets(s.begin(), s.end()); }

inline std::vector<std::string> noms(const fs::path& d) {
    std::vector<std::string> r;
    for (auto& e : fs::directory_iterator(d)) r.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare with a fixed list.
    std::sort(r.begin(), r.end());
    return r;
}

inline unsigned mode_de(const fs::path& p) {
    struct stat st;
    // The mask keeps at most 07777, so 0xFFFF cannot be mistaken for a real mode.
    if (::stat(p.c_str(), &st) != 0) return 0xFFFF;
    return st.st_mode & 07777;
}

// Desktop services over a temporary home; records what was asked of them.
class FauxServices : public ServicesBureau {
public:
    // Fills the map without creating the folders on disk. Tests erase entries to make a known
    // folder unresolvable.
    explicit FauxServices(const fs::path& maison) : maison_(maison) {
        dossiers[DossierConnu::Documents] = maison / "Documents";
        dossiers[DossierConnu::Bureau] = maison / "Bureau";
        dossiers[DossierConnu::Telechargements] = maison / "Telechargements";
        dossiers[DossierConnu::Profil] = maison;
        dossiers[DossierConnu::DonneesItinerantes] = maison / ".local" / "share";
    }
    std::optional<fs::path> dossier(DossierConnu q) const override {
        auto it = dossiers.find(q);
        if (it == dossiers.end()) return std::nullopt;
        return it->second;
    }
    Resultat<void> ouvrir(const std::string& c) override {
        ouverts.push_back(c);
        // The call is recorded before the simulated failure, so refused requests count in the
        // lists too.
        if (!erreur_ouvrir.empty()) return erreur(erreur_ouvrir);
        return Rien{};
    }
    Resultat<void> montrer_dossier(const fs::path& d) override {
        montres.push_back(d);
        if (!erreur_ouvrir.empty()) return erreur(erreur_ouvrir);
        return Rien{};
    }
    Resultat<void> corbeille(const fs::path& f) override {
        jetes.push_back(f);
        if (!erreur_corbeille.empty()) return erreur(erreur_corbeille);
        std::error_code ec;
        fs::remove(f, ec);
        return Rien{};
    }

    std::map<DossierConnu, fs::path> dossiers;
    std::vector<std::string> ouverts;
    std::vector<fs::path> montres;
    std::vector<fs::path> jetes;
    std::string erreur_ouvrir;
    std::string erreur_corbeille;

private:
    fs::path maison_;
};

// Default storage root of the fake services.
inline fs::path racine_defaut(const FauxServices& s) {
    // Dereferences without a check: the Documents entry must still be in the map.
    return *s.dossier(DossierConnu::Documents) / "Oravelis" / "documents";
}

// Tests that need a temporary home, the fake services over it and its default root.
class AvecServices : public ::testing::Test {
protected:
    DossierTemporaire t;
    // Member order matters: s needs the path of t, and r is computed from s. As r is computed
    // once, it stays usable after a test clears s.dossiers.
    FauxServices s{t.chemin()};
    const fs::path r = racine_defaut(s);
};

}  // namespace vor::essai
