// Which of the shell's own commands the page may call. The application carries
// the shell services' permission manifests and one capability (window "main");
// the capability is resolved into sorted maps once, with the context, and only
// consulted afterwards.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/resultat.hpp"

namespace vor {

struct ValeurPortee {
    std::string chemin;  // path pattern, "$HOME/**"
};

struct Permission {
    std::vector<std::string> autorise;  // commands allowed
    std::vector<std::string> refuse;    // commands denied
    std::vector<ValeurPortee> portee_autorisee;
    std::vector<ValeurPortee> portee_refusee;
};

struct Manifeste {
    std::map<std::string, Permission> permissions;
    std::map<std::string, std::vector<std::string>> ensembles;
    std::vector<std::string> defaut;  // permission or set names, local or "service:name"
};

using Manifestes = std::map<std::string, Manifeste>;  // keyed by service ("core:window", "dialog"…)

struct ReferenceCapacite {
    std::string permission;  // "core:default", "fs:allow-write-text-file"…
    std::vector<ValeurPortee> portee_autorisee;
    std::vector<ValeurPortee> portee_refusee;
};

struct Capacite {
    std::string identifiant;
    std::vector<std::string> fenetres;
    std::vector<std::string> vues;
    bool local = true;
    std::vector<ReferenceCapacite> permissions;
};

struct Octroi {
    std::vector<std::string> fenetres;
    std::vector<std::string> vues;
    bool local = true;
    std::optional<int> portee;
};

struct Portee {
    std::vector<ValeurPortee> autorisees;
    std::vector<ValeurPortee> refusees;
};

struct EnsembleResolu {
    std::map<std::string, std::vector<Octroi>> autorisees;  // "plugin:window|destroy" → grants
    std::map<std::string, std::vector<Octroi>> refusees;
    std::map<int, Portee> portees;
    bool commandes_application_controlees = false;
};

struct AutoritePermissions {
    Manifestes manifestes;
    EnsembleResolu ensemble;
};

Manifestes manifestes_integres();
Capacite capacite_integree();

// Throws std::invalid_argument when the capability names an unknown permission.
EnsembleResolu resoudre(const Manifestes& manifestes, const Capacite& capacite);

AutoritePermissions autorite_integree();

// Key of a shell command: "plugin:" + service (without "core:") + "|" + command.
std::string cle_commande(const std::string& service, const std::string& commande);

bool correspond_motif(std::string_view motif, std::string_view texte);

// The check made for every page call of a shell command. On success, gives the
// scope handed to the command (none when the grant carries none).
Resultat<std::optional<Portee>> verifier_appel(const EnsembleResolu& ensemble, const std::string& cle,
                                               const std::string& fenetre, bool page_locale);

// Resolves the real folder holding `chemin` (the file itself need not exist;
// a symbolic link in its place is followed). Fails for relative paths, missing
// parent folders and names that are not plain file names.
Resultat<std::filesystem::path> chemin_reel_cible(const std::filesystem::path& chemin);

// Whether `chemin_reel` lies under `accueil` inside a hidden entry (a file or a
// folder whose name begins with a dot), both already resolved.
bool cache_sous_accueil(const std::filesystem::path& chemin_reel, const std::filesystem::path& accueil);

// Whether the scope allows writing at `chemin_reel` (already resolved);
// "$HOME" in the patterns stands for `accueil`, itself resolved. A "$HOME"
// pattern never allows a hidden entry under the home folder.
bool portee_autorise(const Portee& portee, const std::filesystem::path& chemin_reel,
                     const std::filesystem::path& accueil);

}  // namespace vor
