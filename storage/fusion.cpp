// Start-up merge of an earlier brand's documents folder into this brand's one.
#include <unistd.h>

#include "storage/interne.hpp"

namespace vor {

using namespace stockage;

// Runs on a best-effort basis: failures are not reported, and nothing existing is overwritten. The
// closing rmdir calls succeed only on empty folders, so whatever could not be moved keeps its old
// folder in place.
void fusionner_ancien_dossier(ServicesBureau& s) {
    auto docs = s.dossier(DossierConnu::Documents);
    if (!docs) return;
    const fs::path actuel = *docs / kMarque;
    for (const char* ancien_nom : kAnciennesMarques) {
        if (std::string(ancien_nom) == kMarque) continue;
        const fs::path ancien = *docs / ancien_nom;
        if (!est_dossier(ancien)) continue;
        // With no current folder there is nothing to merge, and one rename carries the whole old
        // tree over.
        if (!existe(actuel)) {
            (void)renommer_sans_ecraser(ancien, actuel);
            continue;
        }
        const fs::path ancien_docs = ancien / "documents";
        const fs::path actuel_docs = actuel / "documents";
        if (!est_dossier(ancien_docs) || memes_chemins(ancien_docs, actuel_docs)) continue;
        (void)creer_dossiers(actuel_docs);
        std::error_code ec;
        if (auto entrees = lister_dossier(ancien_docs, ec)) {
            for (const fs::path& e : *entrees) {
                const std::string nom = e.filename().native();
                if (!est_dossier(e) || !utf8_valide(nom)) continue;
                const fs::path vers = actuel_docs / nom;
                // On a name clash both folders stay where they are; their contents are not
                // combined.
                if (existe(vers)) continue;
                (void)renommer_sans_ecraser(e, vers);
            }
        }
        (void)::unlink((ancien_docs / kNomAvertissement).c_str());
        (void)::rmdir(ancien_docs.c_str());
        (void)::rmdir(ancien.c_str());
    }
}

}  // namespace vor
