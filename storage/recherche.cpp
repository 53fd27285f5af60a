// Search of the usual places for vault and backup markers, bounded in depth and entries.
#include <algorithm>
#include <dirent.h>

#include "storage/interne.hpp"

namespace vor::stockage {

namespace {

enum class Marqueur { Coffre, Sauvegarde };

bool nom_ignore(const std::string& nom) {
    return nom.front() == '.' || nom == "AppData" || nom == "Library" || nom == "node_modules";
}

struct DossierOuvert {
    DIR* d;
    explicit DossierOuvert(const fs::path& p) : d(::opendir(p.c_str())) {}
    ~DossierOuvert() {
        if (d) ::closedir(d);
    }
};

void parcourir(const fs::path& F, int d, Recherche& r, const std::vector<fs::path>& precedentes, Marqueur m) {
    if (d > r.profondeur_max || r.compteur > r.budget) return;
    DossierOuvert liste(F);
    if (!liste.d) return;
    const char* marqueur = m == Marqueur::Coffre ? kNomMarqueurCoffre : kNomMarqueurSauvegarde;
    while (dirent* ent = ::readdir(liste.d)) {
        const std::string nom = ent->d_name;
        if (nom == "." || nom == "..") continue;
        ++r.compteur;
        if (r.compteur > r.budget) return;
        // The entry's type from the listing; links and unknown types are looked up (links followed).
        bool fichier = ent->d_type == DT_REG, dossier = ent->d_type == DT_DIR;
        const fs::path e = F / nom;
        if (ent->d_type == DT_LNK || ent->d_type == DT_UNKNOWN) {
            fichier = est_fichier(e);
            dossier = !fichier && est_dossier(e);
        }
        if (fichier) {
            if (nom != marqueur) continue;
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
            bool deja = std::any_of(precedentes.begin(), precedentes.end(),
                                    [&](const fs::path& p) { return memes_chemins(p, e); });
            if (deja) continue;
            if (utf8_valide(nom) && nom_ignore(nom)) continue;
            parcourir(e, d + 1, r, precedentes, m);
        }
    }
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
