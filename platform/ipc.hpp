// One command sent by the page over the IPC channel, and its one reply, as the
// IPC scheme hands them to the application's command handler.
#pragma once

#include <functional>
#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

struct RequeteCommande {
    std::string nom;
    bool brut = false;   // true: the body is raw bytes, in `octets`; false: a JSON text in `corps` (empty = null)
    std::string corps;
    std::map<std::string, std::string> entetes;  // names in lower case
    // A raw body, read once at its full length: the commands take it without a copy.
    std::vector<std::uint8_t> octets;
};

struct ReponseCommande {
    bool succes = true;
    std::string corps;    // JSON text, or raw bytes when `octets`
    bool octets = false;  // a byte result sent raw
    int statut = 200;
    // A byte result read as a vector stays in it, moved to the reply without a copy
    // (then `corps` is empty).
    std::vector<std::uint8_t> tampon;

    static ReponseCommande json(std::string texte) { return {true, std::move(texte), false, 200, {}}; }
    static ReponseCommande brut(std::string octets) { return {true, std::move(octets), true, 200, {}}; }
    static ReponseCommande brut(std::vector<std::uint8_t> octets) { return {true, {}, true, 200, std::move(octets)}; }
    static ReponseCommande echec(const std::string& texte_json, int statut = 400) {
        return {false, texte_json, false, statut, {}};
    }
    /** The reply's body, wherever it is held. */
    std::string_view contenu() const {
        if (!tampon.empty()) return {reinterpret_cast<const char*>(tampon.data()), tampon.size()};
        return corps;
    }
};

// Answers a command of the application, or nullopt when the name is not one.
using GestionnaireCommandes = std::function<std::optional<ReponseCommande>(const RequeteCommande&)>;

}  // namespace vor
