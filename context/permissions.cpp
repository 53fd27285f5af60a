/*
 * Decides which commands a window may call and which paths a scope covers, from rules held in
 * code. Manifests describe each service's permissions; resolving a capability against them gives
 * tables of grants and refusals keyed by command, plus numbered scopes. A call is then checked
 * against those tables, and an accepted call may hand back a scope. That scope is compared with
 * paths as text, so a path has to be resolved to its real location before the comparison.
 */
#include "context/permissions.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <stdexcept>

namespace vor {

namespace {

// "allow-set-webview-zoom" ↔ "set_webview_zoom".
std::string nom_permission(std::string_view prefixe, const std::string& commande) {
    std::string p(prefixe);
    for (char c : commande) p += (c == '_') ? '-' : c;
    return p;
}

// A service manifest whose permissions are allow-/deny- pairs for each command,
// with the given commands in its default set.
Manifeste manifeste_par_commandes(const std::vector<std::string>& commandes,
                                  const std::vector<std::string>& par_defaut) {
    Manifeste m;
    for (const auto& c : commandes) {
        m.permissions[nom_permission("allow-", c)] = Permission{{c}, {}, {}, {}};
        m.permissions[nom_permission("deny-", c)] = Permission{{}, {c}, {}, {}};
    }
    // Only names are stored here. A default that has no matching entry in `commandes` goes
    // unnoticed until it is resolved, where it throws.
    for (const auto& c : par_defaut) m.defaut.push_back(nom_permission("allow-", c));
    return m;
}

}  // namespace

// Maps each service name to the permissions that can be referred to. Being listed here grants
// nothing: a command opens only when a capability names its permission, directly or through a
// default or a set.
Manifestes manifestes_integres() {
    Manifestes m;

    m["core:app"] = manifeste_par_commandes(
        {"app_hide", "app_show", "bundle_type", "default_window_icon", "fetch_data_store_identifiers",
         "identifier", "name", "register_listener", "remove_data_store", "remove_listener", "set_app_theme",
         "set_dock_visibility", "supports_multiple_windows", "shell_version", "version"},
        {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "supports_multiple_windows",
         "shell_version", "version"});

    m["core:event"] = manifeste_par_commandes({"emit", "emit_to", "listen", "unlisten"},
                                              {"emit", "emit_to", "listen", "unlisten"});

    m["core:image"] = manifeste_par_commandes({"from_bytes", "from_path", "new", "rgba", "size"},
                                              {"from_bytes", "from_path", "new", "rgba", "size"});

    const std::vector<std::string> menu = {"append", "create_default", "get", "insert", "is_checked",
                                           "is_enabled", "items", "new", "popup", "prepend", "remove",
                                           "remove_at", "set_accelerator", "set_as_app_menu",
                                           "set_as_help_menu_for_nsapp", "set_as_window_menu",
                                           "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled",
                                           "set_icon", "set_text", "text"};
    m["core:menu"] = manifeste_par_commandes(menu, menu);

    const std::vector<std::string> chemins = {"basename", "dirname",  "extname", "is_absolute",
                                              "join",     "normalize", "resolve", "resolve_directory"};
    m["core:path"] = manifeste_par_commandes(chemins, chemins);

    // Built by hand with a single permission; there is no deny counterpart to refer to.
    m["core:resources"] = Manifeste{{{"allow-close", Permission{{"close"}, {}, {}, {}}}}, {}, {"allow-close"}};

    const std::vector<std::string> plateau = {"get_by_id", "new", "remove_by_id", "set_icon",
                                              "set_icon_as_template", "set_icon_with_as_template", "set_menu",
                                              "set_show_menu_on_left_click", "set_temp_dir_path", "set_title",
                                              "set_tooltip", "set_visible"};
    m["core:tray"] = manifeste_par_commandes(plateau, plateau);

    m["core:webview"] = manifeste_par_commandes(
        {"create_webview", "create_webview_window", "get_all_webviews", "internal_toggle_devtools", "print",
         "reparent", "set_webview_auto_resize", "set_webview_background_color", "set_webview_focus",
         "set_webview_position", "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide",
         "webview_position", "webview_show", "webview_size", "clear_all_browsing_data"},
        {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"});

    const std::vector<std::string> requetes_fenetre = {
        "activity_name",     "available_monitors", "current_monitor",     "cursor_position",
        "get_all_windows",   "inner_position",     "inner_size",          "internal_toggle_maximize",
        "is_always_on_top",  "is_closable",        "is_decorated",        "is_enabled",
        "is_focused",        "is_fullscreen",      "is_maximizable",      "is_maximized",
        "is_minimizable",    "is_minimized",       "is_resizable",        "is_visible",
        "monitor_from_point", "outer_position",    "outer_size",          "primary_monitor",
        "scale_factor",      "scene_identifier",   "theme",               "title"};
    // Starts from the queries and adds the actions. Only the queries are passed as defaults below,
    // so an action such as destroy needs its own line in the capability.
    std::vector<std::string> fenetre = requetes_fenetre;
    for (const char* c : {"center", "close", "create", "destroy", "hide", "maximize", "minimize", "set_focus",
                          "set_position", "set_size", "set_title", "show", "start_dragging", "unmaximize",
                          "unminimize", "set_always_on_top", "set_decorations", "set_fullscreen",
                          "set_min_size", "set_max_size", "set_resizable", "set_visible_on_all_workspaces"})
        fenetre.push_back(c);
    m["core:window"] = manifeste_par_commandes(fenetre, requetes_fenetre);

    // The core default set gathers the default sets of the core services.
    Manifeste coeur;
    for (const char* s : {"core:app", "core:event", "core:image", "core:menu", "core:path", "core:resources",
                          "core:tray", "core:webview", "core:window"})
        coeur.defaut.push_back(std::string(s) + ":default");
    m["core"] = coeur;

    // Dialogs: ask and confirm both name the "message" command.
    Manifeste dialogue;
    for (auto [nom, commande] : {std::pair{"ask", "message"}, std::pair{"confirm", "message"},
                                 std::pair{"message", "message"}, std::pair{"open", "open"},
                                 std::pair{"save", "save"}}) {
        // The permission is named after the dialog but acts on the command: "allow-ask" opens
        // "message", and "deny-ask" would refuse "message" for the other dialogs as well.
        dialogue.permissions[std::string("allow-") + nom] = Permission{{commande}, {}, {}, {}};
        dialogue.permissions[std::string("deny-") + nom] = Permission{{}, {commande}, {}, {}};
    }
    dialogue.defaut = {"allow-message", "allow-save", "allow-open"};
    m["dialog"] = dialogue;

    // Files: only the commands and folder scopes this application could refer to.
    Manifeste fichiers = manifeste_par_commandes(
        {"copy_file", "create", "exists", "mkdir", "read_dir", "read_file", "read_text_file", "remove", "rename",
         "stat", "write_file", "write_text_file"},
        {});
    fichiers.permissions["scope-home-recursive"] = Permission{{}, {}, {{"$HOME/**"}}, {}};
    fichiers.permissions["create-app-specific-dirs"] = Permission{{"mkdir"}, {}, {{"$APPDATA"}}, {}};
    fichiers.permissions["read-app-specific-dirs-recursive"] =
        Permission{{"read_dir", "read_file", "read_text_file", "stat", "exists"}, {}, {{"$APPDATA/**"}}, {}};
    fichiers.permissions["deny-default"] = Permission{{}, {}, {}, {{"$APPDATA/**/.*"}}};
    // A set lists names from this same manifest, and each member receives the scope written on the
    // capability's reference to the set.
    fichiers.ensembles["allow-home-write-recursive"] = {"scope-home-recursive", "allow-write-text-file",
                                                        "allow-write-file", "allow-mkdir"};
    fichiers.defaut = {"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"};
    m["fs"] = fichiers;

    Manifeste ouvreur = manifeste_par_commandes({"open_path", "open_url", "reveal_item_in_dir"},
                                                {"open_url", "reveal_item_in_dir"});
    ouvreur.permissions["allow-default-urls"] =
        Permission{{}, {}, {{"mailto:*"}, {"tel:*"}, {"http://*"}, {"https://*"}}, {}};
    ouvreur.defaut.push_back("allow-default-urls");
    m["opener"] = ouvreur;

    return m;
}

// The grants of the one capability: they hold for the window labelled "main" and for local pages.
// Zoom and destroy are listed separately because they aren't in their services' defaults. The file
// permission carries a scope, which goes with the grant and comes back when the call is checked.
Capacite capacite_integree() {
    Capacite c;
    c.identifiant = "fenetre-principale";
    c.fenetres = {"main"};
    c.local = true;
    c.permissions = {
        {"core:default", {}, {}},
        {"dialog:default", {}, {}},
        {"fs:allow-write-text-file", {{"$HOME/**"}}, {}},
        {"core:webview:allow-set-webview-zoom", {}, {}},
        {"core:window:allow-destroy", {}, {}},
        {"dialog:allow-message", {}, {}},
    };
    return c;
}

// Builds the key shared by resolution and checking, so both must go through the same form. Only a
// leading "core:" is dropped: "core:window" with "destroy" gives "plugin:window|destroy", and "fs"
// with "write_text_file" gives "plugin:fs|write_text_file".
std::string cle_commande(const std::string& service, const std::string& commande) {
    std::string court = service.rfind("core:", 0) == 0 ? service.substr(5) : service;
    return "plugin:" + court + "|" + commande;
}

namespace {

// Working state for expanding one capability reference. It holds references to the manifests, the
// result and the capability, so it must not outlive them.
struct Resolution {
    const Manifestes& manifestes;
    EnsembleResolu& ensemble;
    const Capacite& capacite;
    std::set<std::string> en_cours;

    // `ref` is "service:name"; the last colon separates the name.
    void appliquer(const std::string& ref, const ReferenceCapacite* portee_capacite) {
        // Service names may contain a colon themselves: "core:webview:allow-set-webview-zoom"
        // splits into "core:webview" and "allow-set-webview-zoom".
        auto pos = ref.rfind(':');
        if (pos == std::string::npos) throw std::invalid_argument("permission sans service : " + ref);
        std::string service = ref.substr(0, pos), nom = ref.substr(pos + 1);
        auto m = manifestes.find(service);
        if (m == manifestes.end()) throw std::invalid_argument("service inconnu : " + service);
        // `en_cours` holds the references now being expanded, as each is erased when done. A set
        // that leads back to itself therefore stops here instead of recursing without end, while
        // one met again after it was finished is expanded again.
        if (!en_cours.insert(ref).second) return;  // a set reached twice adds nothing more
        const Manifeste& man = m->second;
        // Adds the current service to bare names: inside "core:app", "allow-name" becomes
        // "core:app:allow-name", while "core:app:default" stays as it is.
        auto qualifier = [&](const std::string& n) { return n.find(':') == std::string::npos ? service + ":" + n : n; };
        if (nom == "default") {
            // Members of a default are expanded without the capability's scope, unlike the members
            // of a set.
            for (const auto& n : man.defaut) appliquer(qualifier(n), nullptr);
        } else if (auto e = man.ensembles.find(nom); e != man.ensembles.end()) {
            for (const auto& n : e->second) appliquer(qualifier(n), portee_capacite);
        } else if (auto p = man.permissions.find(nom); p != man.permissions.end()) {
            octroyer(service, p->second, portee_capacite);
        } else {
            // An unknown name stops the resolution instead of being skipped, so a misspelt refusal
            // can't vanish silently.
            throw std::invalid_argument("permission inconnue : " + ref);
        }
        en_cours.erase(ref);
    }

    // Records one permission as grants and refusals, each carrying the capability's windows and
    // locality. A scope is attached only if the capability's reference has one.
    void octroyer(const std::string& service, const Permission& p, const ReferenceCapacite* ref) {
        std::optional<int> portee;
        if (ref && (!ref->portee_autorisee.empty() || !ref->portee_refusee.empty())) {
            // Scopes are only ever added, so size + 1 gives an unused number, beginning at 1. All
            // commands of this permission share it.
            int id = static_cast<int>(ensemble.portees.size()) + 1;
            ensemble.portees[id] = Portee{ref->portee_autorisee, ref->portee_refusee};
            portee = id;
        }
        // Grants for the same command pile up in the order they are resolved, and the check later
        // uses the first that fits.
        for (const auto& c : p.autorise)
            ensemble.autorisees[cle_commande(service, c)].push_back(
                Octroi{capacite.fenetres, capacite.vues, capacite.local, portee});
        for (const auto& c : p.refuse)
            ensemble.refusees[cle_commande(service, c)].push_back(
                Octroi{capacite.fenetres, capacite.vues, capacite.local, portee});
    }
};

}  // namespace

// Expands the capability's references in their listed order, each with an empty `en_cours`. A
// malformed or unknown reference throws std::invalid_argument, which nothing here catches.
EnsembleResolu resoudre(const Manifestes& manifestes, const Capacite& capacite) {
    EnsembleResolu e;
    for (const auto& ref : capacite.permissions) {
        Resolution r{manifestes, e, capacite, {}};
        r.appliquer(ref.permission, &ref);
    }
    return e;
}

AutoritePermissions autorite_integree() {
    AutoritePermissions a;
    a.manifestes = manifestes_integres();
    a.ensemble = resoudre(a.manifestes, capacite_integree());
    return a;
}

bool correspond_motif(std::string_view motif, std::string_view texte) {
    // "**" matches anything, "*" anything but "/", "?" one character but "/".
    if (motif.empty()) return texte.empty();
    if (motif.substr(0, 2) == "**") {
        std::string_view reste = motif.substr(2);
        // The upper bound is included so that the rest of the pattern is also tried against an
        // empty text; a trailing "**" depends on it.
        for (std::size_t i = 0; i <= texte.size(); ++i)
            if (correspond_motif(reste, texte.substr(i))) return true;
        return false;
    }
    if (motif[0] == '*') {
        for (std::size_t i = 0; i <= texte.size(); ++i) {
            if (correspond_motif(motif.substr(1), texte.substr(i))) return true;
            if (i < texte.size() && texte[i] == '/') break;
        }
        return false;
    }
    // Comes after the star cases because a star can match an empty text; from here on the pattern
    // needs a character.
    if (texte.empty()) return false;
    if (motif[0] == '?') return texte[0] != '/' && correspond_motif(motif.substr(1), texte.substr(1));
    return motif[0] == texte[0] && correspond_motif(motif.substr(1), texte.substr(1));
}

// Gives one of three answers: an error when the call is refused, an empty optional when it is
// allowed without a scope, or the scope that the caller must still apply.
Resultat<std::optional<Portee>> verifier_appel(const EnsembleResolu& ensemble, const std::string& cle,
                                               const std::string& fenetre, bool page_locale) {
    auto convient = [&](const Octroi& o) {
        // A grant for local pages never fits another page, whatever its window. A grant that lists
        // no window fits none, because any_of is false on an empty list.
        if (o.local && !page_locale) return false;
        return std::any_of(o.fenetres.begin(), o.fenetres.end(),
                           [&](const std::string& m) { return correspond_motif(m, fenetre); });
    };
    auto refus = [&] {
        return erreur("Commande « " + cle + " » non autorisée pour la fenêtre « " + fenetre + " ».");
    };
    // Refusals are looked at first, so one that fits wins over any number of grants.
    if (auto r = ensemble.refusees.find(cle); r != ensemble.refusees.end())
        if (std::any_of(r->second.begin(), r->second.end(), convient)) return refus();
    auto a = ensemble.autorisees.find(cle);
    if (a == ensemble.autorisees.end()) return refus();
    // The first fitting grant decides alone; scopes of later grants for the same command aren't
    // merged, so the order of the capability's list counts.
    for (const auto& o : a->second) {
        if (!convient(o)) continue;
        if (o.portee) {
            auto p = ensemble.portees.find(*o.portee);
            if (p != ensemble.portees.end()) return std::optional<Portee>(p->second);
        }
        return std::optional<Portee>();
    }
    return refus();
}

namespace {
std::string texte_os(int code) { return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")"; }
}  // namespace

// Gives the real location a write to this path would reach. The file itself may be missing, but
// its parent folder must exist, since canonical fails otherwise.
Resultat<std::filesystem::path> chemin_reel_cible(const std::filesystem::path& chemin) {
    namespace fs = std::filesystem;
    if (!chemin.is_absolute()) return erreur("Chemin non absolu : " + chemin.string());
    fs::path nom = chemin.filename();
    // A path ending in a separator has an empty file name and is refused here.
    if (nom.empty() || nom == "." || nom == "..") return erreur("Nom de fichier invalide : " + chemin.string());
    std::error_code ec;
    fs::path parent = fs::canonical(chemin.parent_path(), ec);
    if (ec) return erreur(texte_os(ec.value()));
    fs::path cible = parent / nom;
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it. If "/home/u/a.txt" is a link to
    // "/srv/b.txt", the result is "/srv/b.txt", so the scope is tested on the true target. A link
    // whose target is missing gives an error.
    if (::lstat(cible.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        fs::path reel = fs::canonical(cible, ec);
        if (ec) return erreur(texte_os(ec.value()));
        return reel;
    }
    return cible;
}

bool cache_sous_accueil(const std::filesystem::path& chemin_reel, const std::filesystem::path& accueil) {
    auto c = chemin_reel.begin();
    for (auto a = accueil.begin(); a != accueil.end(); ++a, ++c) {
        if (a->empty()) continue;  // a trailing separator
        // Compares whole components, so "/home/ana" isn't taken for a parent of "/home/anabel/x".
        // A path outside the home folder returns false.
        if (c == chemin_reel.end() || *a != *c) return false;
    }
    // Folders count as well as the file name: with home "/home/u", "/home/u/.config/a.txt" is
    // hidden and "/home/u/docs/a.txt" is not.
    for (; c != chemin_reel.end(); ++c) {
        const std::string& nom = c->native();
        if (!nom.empty() && nom[0] == '.') return true;
    }
    return false;
}

// Tests a path already made real by chemin_reel_cible; a link or ".." left in it would be compared
// as plain text. A scope with no allowed pattern accepts nothing.
bool portee_autorise(const Portee& portee, const std::filesystem::path& chemin_reel,
                     const std::filesystem::path& accueil) {
    auto developper = [&](const std::string& motif) {
        std::string m = motif;
        if (m.rfind("$HOME", 0) == 0) m = accueil.string() + m.substr(5);
        return m;
    };
    const std::string c = chemin_reel.string();
    // A refused pattern that matches ends the test before any allowed one is tried.
    for (const auto& v : portee.refusees)
        if (correspond_motif(developper(v.chemin), c)) return false;
    // "$HOME/**" is the user's own files: the hidden ones under it (settings, start-up
    // entries, keys) are never places the page writes to.
    const bool cache = cache_sous_accueil(chemin_reel, accueil);
    // The test reads the pattern before expansion, so hidden files are withheld only from patterns
    // written with $HOME; one spelling out a full path can still cover them.
    for (const auto& v : portee.autorisees)
        if (!(cache && v.chemin.rfind("$HOME", 0) == 0) && correspond_motif(developper(v.chemin), c)) return true;
    return false;
}

}  // namespace vor
