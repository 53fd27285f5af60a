// Search of the usual places for vault and backup markers, bounded in depth and entries.
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/interne.hpp"

namespace vor::stockage {

namespace {

enum class Marqueur { Coffre, Sauvegarde };

bool nom_ignore(std::string_view nom) {
    return nom.front() == '.' || nom == "AppData" || nom == "Library" || nom == "node_modules";
}

// A listing opened from a folder descriptor; closes it (and the descriptor) when done.
struct Liste {
    DIR* d = nullptr;
    explicit Liste(int fd) {
        if (fd >= 0 && !(d = ::fdopendir(fd))) ::close(fd);
    }
    ~Liste() {
        if (d) ::closedir(d);
    }
};

// Walks the folder open as `fd`, whose path is `F`. Entries are examined by name relative
// to their folder (fstatat, openat): a path is built only for a folder that is entered and
// for a result, never for the files passed over.
void parcourir_fd(int fd, const fs::path& F, int d, Recherche& r, const std::vector<fs::path>& precedentes,
                  Marqueur m) {
    Liste liste(fd);
    if (!liste.d) return;
    const int dfd = ::dirfd(liste.d);
    const char* marqueur = m == Marqueur::Coffre ? kNomMarqueurCoffre : kNomMarqueurSauvegarde;
    while (dirent* ent = ::readdir(liste.d)) {
        const char* nom = ent->d_name;
        if (nom[0] == '.' && (nom[1] == '\0' || (nom[1] == '.' && nom[2] == '\0'))) continue;
        ++r.compteur;
        if (r.compteur > r.budget) return;
        // The entry's type from the listing; links and unknown types are looked up (links followed).
        bool fichier = ent->d_type == DT_REG, dossier = ent->d_type == DT_DIR;
        if (ent->d_type == DT_LNK || ent->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(dfd, nom, &st, 0) == 0) {
                fichier = S_ISREG(st.st_mode);
                dossier = S_ISDIR(st.st_mode);
            }
        }
        if (fichier) {
            if (std::strcmp(nom, marqueur) != 0) continue;
            if (m == Marqueur::Coffre) {
                if (!F.has_relative_path()) continue;  // F is a root folder: no parent
                fs::path candidat = F.parent_path();
                if (candidat.has_relative_path() && existe(candidat.parent_path() / kNomMarqueurSauvegarde))
                    continue;  // a vault copy inside a backup folder's documents
                r.resultats.push_back(texte_chemin(candidat));
            } else {
                r.resultats.push_back(texte_chemin(F));
            }
        } else if (dossier) {
            if (d + 1 > r.profondeur_max) continue;  // would not be listed
            const std::string_view n(nom);
            if (utf8_valide(n) && nom_ignore(n)) continue;
            fs::path e = F / n;
            bool deja = std::any_of(precedentes.begin(), precedentes.end(),
                                    [&](const fs::path& p) { return memes_chemins(p, e); });
            if (deja) continue;
            parcourir_fd(::openat(dfd, nom, O_RDONLY | O_DIRECTORY | O_CLOEXEC), e, d + 1, r, precedentes, m);
            if (r.compteur > r.budget) return;
        }
    }
}

void parcourir(const fs::path& F, int d, Recherche& r, const std::vector<fs::path>& precedentes, Marqueur m) {
    if (d > r.profondeur_max || r.compteur > r.budget) return;
    parcourir_fd(::open(F.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), F, d, r, precedentes, m);
}

std::vector<std::string> chercher(ServicesBureau& s, Marqueur m) {
    Recherche r;
    auto racines = racines_de_recherche(s);
    for (std::size_t i = 0; i < racines.size(); ++i) {
        if (!est_dossier(racines[i])) continue;
        std::vector<fs::path> precedentes(racines.begin(), racines.begin() + static_cast<std::ptrdiff_t>(i));
        if (m == Marqueur::Coffre) search_vault_markers(racines[i], 0, r, precedentes);
        else search_backup_markers(racines[i], 0, r, precedentes);
    }
    std::sort(r.resultats.begin(), r.resultats.end());
    r.resultats.erase(std::unique(r.resultats.begin(), r.resultats.end()), r.resultats.end());
    return r.resultats;
}

}  // namespace

std::vector<fs::path> racines_de_recherche(const ServicesBureau& s) {
    std::vector<fs::path> r;
    for (DossierConnu k : {DossierConnu::Documents, DossierConnu::Bureau, DossierConnu::Telechargements})
        if (auto p = s.dossier(k)) r.push_back(*p);
    if (auto profil = s.dossier(DossierConnu::Profil)) {
        for (const char* nom : {"iCloudDrive", "iCloud Drive", "OneDrive", "Dropbox", "Google Drive", "Mon Drive"})
            r.push_back(*profil / nom);
        r.push_back(*profil);
    }
    return r;
}

void search_vault_markers(const fs::path& dossier, int profondeur, Recherche& r,
                          const std::vector<fs::path>& precedentes) {
    parcourir(dossier, profondeur, r, precedentes, Marqueur::Coffre);
}

void search_backup_markers(const fs::path& dossier, int profondeur, Recherche& r,
                           const std::vector<fs::path>& precedentes) {
    parcourir(dossier, profondeur, r, precedentes, Marqueur::Sauvegarde);
}

}  // namespace vor::stockage

namespace vor {

Resultat<std::vector<std::string>> retrouver_coffres(ServicesBureau& s) {
    return stockage::chercher(s, stockage::Marqueur::Coffre);
}

Resultat<std::vector<std::string>> retrouver_sauvegardes(ServicesBureau& s) {
    return stockage::chercher(s, stockage::Marqueur::Sauvegarde);
}

}  // namespace vor
