// The file-system commands answered to the interface. Each is a plain function
// returning its result or an error text; the dispatcher decodes the named
// arguments and encodes the result. Optional texts are std::nullopt when absent
// or null; an empty string is a given (blank) text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/resultat.hpp"
#include "platform/services.hpp"

namespace vor {

using Octets = std::vector<std::uint8_t>;
using TexteOpt = std::optional<std::string>;

struct EntreeGeneration {
    std::string fichier;
    std::string id;
    std::string nom;
    std::string stamp;
    std::uint64_t octets = 0;
};

// Links and documents.
Resultat<void> ouvrir_lien(ServicesBureau& s, const std::string& url);
Resultat<std::string> importer_document(ServicesBureau& s, const std::string& source,
                                        const std::string& sous_dossier, const std::string& nom_cible,
                                        const TexteOpt& racine);
Resultat<void> ouvrir_document(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                               const TexteOpt& racine);
Resultat<std::vector<std::string>> lister_documents_coffre(ServicesBureau& s, const std::string& sous_dossier,
                                                           const TexteOpt& racine);
Resultat<void> corbeille_document(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                                  const TexteOpt& racine);
Resultat<Octets> lire_document_coffre(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                                      const TexteOpt& racine);
Resultat<std::string> ecrire_document_coffre(ServicesBureau& s, const std::string& sous_dossier,
                                             const std::string& nom, const Octets& octets,
                                             const TexteOpt& racine);

// Vault folders.
bool dossier_existe(const std::string& chemin);
Resultat<std::string> chemin_coffre(ServicesBureau& s, const std::string& sous_dossier, const TexteOpt& racine);
Resultat<void> ouvrir_coffre(ServicesBureau& s, const std::string& sous_dossier, const TexteOpt& racine);
Resultat<void> renommer_coffre(ServicesBureau& s, const std::string& ancien, const std::string& nouveau,
                               const TexteOpt& racine);
Resultat<void> migrer_coffre_par_id(ServicesBureau& s, const std::string& id, const std::string& cle_cible,
                                    const TexteOpt& ancien_libelle, const TexteOpt& racine);

// Backup generations.
Resultat<void> marquer_dossier_sauvegarde(const std::string& chemin);
Resultat<std::vector<EntreeGeneration>> lister_generations(const std::string& dossier);
Resultat<Octets> lire_generation(const std::string& dossier, const std::string& fichier);
Resultat<std::uint64_t> elaguer_generations(const std::string& dossier, const std::string& prefixe,
                                            std::uint64_t garder_recentes, std::uint64_t garder_jours);

// Durable copy of the interface's local store.
Resultat<std::optional<std::string>> lire_espace_durable(ServicesBureau& s);
Resultat<void> ecrire_espace_durable(ServicesBureau& s, const std::string& contenu);

// Search for moved folders.
Resultat<std::vector<std::string>> retrouver_coffres(ServicesBureau& s);
Resultat<std::vector<std::string>> retrouver_sauvegardes(ServicesBureau& s);

// Whole-file write of raw bytes; the target path comes URL-encoded in the
// header "x-vor-chemin". `corps_brut` is false when the request carried JSON.
Resultat<void> ecrire_fichier(const std::map<std::string, std::string>& entetes, const Octets& corps,
                              bool corps_brut);

// Start-up step: merge the earlier brand's documents folder into this brand's.
void fusionner_ancien_dossier(ServicesBureau& s);

}  // namespace vor
