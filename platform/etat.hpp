// The state one running application shares between the platform layer's parts
// (life cycle, window, schemes, shell commands, dialogues, drops, automation).
#pragma once

#include <webkit2/webkit2.h>

#include <cctype>
#include <cstdint>
#include <utility>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/application.hpp"
#include "platform/dossiers_recents.hpp"

namespace vor {

struct EtatApplication {
    Application* app = nullptr;
    bool automatisation = false;
    GtkApplication* gtk = nullptr;
    WebKitWebContext* contexte_web = nullptr;
    ContexteApplication contexte;
    std::vector<std::unique_ptr<Fenetre>> fenetres;
    Application::RappelSecondeInstance seconde_instance;
    Application::CrochetInstallation crochet;
    GestionnaireCommandes gestionnaire;
    bool dialogues = false, fichiers = false, ouvreur = false;
    bool active = false;
    int statut = 0;
    bool en_sortie = false;
    std::vector<std::string> scripts_supplementaires;
    std::unique_ptr<DossiersRecents> dossiers_recents;  // made at the first save dialog
    // Raw bodies the page is sending in pieces, by the id of their sending (oldest first).
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> envois;

    Fenetre* fenetre_de_vue(WebKitWebView* vue) {
        for (auto& f : fenetres)
            if (f->vue() == vue) return f.get();
        return nullptr;
    }
};

inline std::string minuscules(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A text as a JSON string; bytes that are not UTF-8 (a name from the system in an
// error text) show as U+FFFD instead of making the encoding throw.
inline std::string texte_json(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vor
