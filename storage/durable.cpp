// Durable copy of the interface's local store, in the user's roaming data folder.
#include <cerrno>
#include <sys/stat.h>

#include "storage/interne.hpp"

namespace vor::stockage {

// Creates the folder on the way, so even a read leaves it on disk; it fails when the roaming
// folder is unknown or cannot be created.
Resultat<fs::path> durable_space_path(const ServicesBureau& s) {
    auto base = s.dossier(DossierConnu::DonneesItinerantes);
    if (!base) return erreur("unknown path");
    fs::path d = *base / (std::string(kMarque) + " - sauvegarde locale");
    if (auto c = creer_dossiers(d); !c) return erreur(c.erreur());
    return d / "espace-local.json";
}

}  // namespace vor::stockage

namespace vor {

using namespace stockage;

Resultat<std::optional<std::string>> lire_espace_durable(ServicesBureau& s) {
    auto p = durable_space_path(s);
    if (!p) return erreur(p.erreur());
    // No copy yet is a success holding an empty optional, which callers can tell from a failed
    // read.
    if (!a_metadonnees(*p)) return std::optional<std::string>{};
    auto o = lire_tout(*p);
    if (!o) return erreur(o.erreur());
    std::string t(o->begin(), o->end());
    if (!utf8_valide(t)) return erreur_os(EILSEQ);
    return std::optional<std::string>{std::move(t)};
}

Resultat<void> ecrire_espace_durable(ServicesBureau& s, const std::string& contenu) {
    auto p = durable_space_path(s);
    if (!p) return erreur(p.erreur());
    // The final true imposes 0600 on an existing copy too; without it a file found at 0644 would
    // stay 0644.
    return write_file_atomically(*p, contenu.data(), contenu.size(), 0600, true);
}

}  // namespace vor
