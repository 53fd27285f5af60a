// Search of the usual places for vault and backup markers, bounded in depth and entries.
#include <algorithm>

#include "storage/interne.hpp"

namespace vor::stockage {

namespace {

enum class Marqueur { Coffre, Sauvegarde };

bool nom_ignore(const std::string& nom) {
    return nom.front() == '.' || nom == "AppData" || nom == "Library" || nom == "node_modules";
}

void parcourir(const fs::path& F, int d, Recherche& r, const std::vector<fs::path>& precedentes, Marqueur m) {
    if (d > r.profondeur_max || r.compteur > r.budget) return;
    std::error_code ec;
    fs::directory_iterator it(F, ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        ++r.compteur;
        if (r.compteur > r.budget) return;
        const fs::path e = it->path();
        const std::string nom = e.filename().native();
        if (est_fichier(e)) {
            if (m == Marqueur::Coffre && nom == kNomMarqueurCoffre) {
                if (!F.has_relative_path()) continue;  // F is a root folder: no parent
                fs::path candidat = F.parent_path();
                if (candidat.has_relative_path() && existe(candidat.parent_path() / kNomMarqueurSauvegarde))
                    continue;  // a vault copy inside a backup folder's documents
                r.resultats.push_back(texte_chemin(candidat));
            } else if (m == Marqueur::Sauvegarde && nom == kNomMarqueurSauvegarde) {
                r.resultats.push_back(texte_chemin(F));
            }
        } else if (est_dossier(e)) {
            bool deja = std::any_of(precedentes.begin(), precedentes.end(),
                                    [&](const fs::path& p) { return memes_chemins(p, e); });
            if (deja) continue;
            if (utf8_valide(nom) && !nom.empty() && nom_ignore(nom)) continue;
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
