// Built-in configuration of the application: everything the shell needs to open
// its one window and serve the interface. There is no configuration file; the
// values are those of the Oravelis build.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

struct VersionSemantique {
    std::uint64_t majeure = 0, mineure = 0, correctif = 0;
    bool operator==(const VersionSemantique&) const = default;
};

// Parses "M.m.p" (digits only, no leading zero except "0"); throws on anything else.
VersionSemantique lire_version(std::string_view texte);

struct FenetreConfig {
    std::string label;
    std::string url;
    std::string titre;
    int largeur = 0, hauteur = 0;
    int largeur_min = 0, hauteur_min = 0;
    bool centree = false;
    bool maximisee = false;
    bool raccourcis_zoom = false;
    bool redimensionnable = true;
    bool decorations = true;
    bool glisser_deposer = true;
    bool visible = true;
};

struct InfosPaquet {
    std::string nom;
    VersionSemantique version;
    std::string auteurs;
    std::string description;
    std::string nom_paquet;
};

struct Marque {
    std::string nom_court;   // "{marque}" in texts and menu labels
    std::string domaine;     // web domain of the brand
    std::string site() const { return "https://" + domaine; }
};

struct Configuration {
    std::string nom_produit;
    std::string nom_executable;
    std::string version;
    std::string identifiant;
    std::vector<FenetreConfig> fenetres;
    std::string serveur_developpement;
    std::string dossier_interface;
    std::vector<std::string> icones_paquet;
    Marque marque;
};

// Scheme and origins the shell uses for its own content.
inline constexpr std::string_view kSchemaApplication = "oravelis";
inline constexpr std::string_view kOrigineApplication = "oravelis://localhost";
inline constexpr std::string_view kSchemaIpc = "ipc";
inline constexpr std::string_view kOrigineIpc = "ipc://localhost";

Configuration configuration_integree();

// The content security policy; `hachages_scripts` are the hash sources
// ('sha256-…') added to script-src after 'self'.
std::string politique_securite(const std::vector<std::string>& hachages_scripts);

}  // namespace vor
