// The one handler of the interface's named commands: matches the name, decodes
// the named camelCase arguments, calls the command and encodes its result.
// Byte results (lire_document_coffre, lire_generation) are sent raw; the page's
// invoke() hands them on as a Uint8Array.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/ipc.hpp"
#include "platform/resultat.hpp"
#include "platform/services.hpp"

namespace vor {

// The three custom Édition items, in the order annuler, rétablir, récupérer.
class PoigneesMenuEdition {
public:
    virtual ~PoigneesMenuEdition() = default;
    virtual std::size_t nombre() const = 0;
    virtual Resultat<void> activer(std::size_t index, bool actif) = 0;
};

struct EnvironnementCommandes {
    ServicesBureau* services = nullptr;
    PoigneesMenuEdition* poignees = nullptr;  // null until the menu is installed
};

// nullopt: the name is not a command of the application (the shell answers not found).
std::optional<ReponseCommande> command_dispatcher(const RequeteCommande& requete, EnvironnementCommandes& env);

}  // namespace vor
