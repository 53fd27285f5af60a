/*
 * Checks the shell command permissions in three stages: what the built-in capability resolves to,
 * which page calls that resolved set lets through, and which file paths its write scope accepts.
 * The first two stages read one shared, constant resolved set. The path tests build a real folder
 * tree with symbolic links for each test, because the decision depends on where a path really
 * leads and not on its text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "context/permissions.hpp"

using namespace vor;
namespace fs = std::filesystem;

namespace {

// Resolved on first use and then shared by the tests, which can only read it. Returning a
// reference also keeps the iterators and references taken from it valid.
const EnsembleResolu& ensemble() {
    static const EnsembleResolu e = autorite_integree().ensemble;
    return e;
}

// Spells the keys out by hand instead of calling cle_commande, so the expected list does not
// depend on the code that builds the real ones.
std::set<std::string> cles(const std::string& service, std::initializer_list<const char*> commandes) {
    std::set<std::string> r;
    for (const char* c : commandes) r.insert("plugin:" + service + "|" + c);
    return r;
}

}  // namespace

// Compares the complete set of granted commands in both directions: a command that gains a grant
// fails the test just as one that loses it.
TEST(Permissions, EnsembleResoluExactement) {
    std::set<std::string> attendu;
    auto ajouter = [&](const std::set<std::string>& s) { attendu.insert(s.begin(), s.end()); };
    ajouter(cles("app", {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
                         "supports_multiple_windows", "version", "shell_version"}));
    ajouter(cles("dialog", {"message", "open", "save"}));
    ajouter(cles("event", {"emit", "emit_to", "listen", "unlisten"}));
    ajouter(cles("fs", {"write_text_file"}));
    ajouter(cles("image", {"from_bytes", "from_path", "new", "rgba", "size"}));
    ajouter(cles("menu", {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new",
                          "popup", "prepend", "remove", "remove_at", "set_accelerator", "set_as_app_menu",
                          "set_as_help_menu_for_nsapp", "set_as_window_menu", "set_as_windows_menu_for_nsapp",
                          "set_checked", "set_enabled", "set_icon", "set_text", "text"}));
    ajouter(cles("path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
                          "resolve_directory"}));
    ajouter(cles("resources", {"close"}));
    ajouter(cles("tray", {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
                          "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click",
                          "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}));
    ajouter(cles("webview", {"get_all_webviews", "internal_toggle_devtools", "set_webview_zoom", "webview_position",
                             "webview_size"}));
    ajouter(cles("window", {"activity_name", "available_monitors", "current_monitor", "cursor_position", "destroy",
                            "get_all_windows", "inner_position", "inner_size", "internal_toggle_maximize",
                            "is_always_on_top", "is_closable", "is_decorated", "is_enabled", "is_focused",
                            "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable", "is_minimized",
                            "is_resizable", "is_visible", "monitor_from_point", "outer_position", "outer_size",
                            "primary_monitor", "scale_factor", "scene_identifier", "theme", "title"}));
    // Checks the list above, not the program: a name typed twice would vanish in the set and leave
    // fewer than 98.
    ASSERT_EQ(attendu.size(), 98u);

    std::set<std::string> obtenu;
    for (const auto& [cle, octrois] : ensemble().autorisees) obtenu.insert(cle);
    EXPECT_EQ(obtenu, attendu);
    EXPECT_TRUE(ensemble().refusees.empty());
    EXPECT_FALSE(ensemble().commandes_application_controlees);

    // Two grants of "message"; every grant is for "main", local, and only the
    // file write carries a scope.
    EXPECT_EQ(ensemble().autorisees.at("plugin:dialog|message").size(), 2u);
    for (const auto& [cle, octrois] : ensemble().autorisees)
        for (const auto& o : octrois) {
            EXPECT_EQ(o.fenetres, std::vector<std::string>{"main"}) << cle;
            EXPECT_TRUE(o.local) << cle;
            // An equality between two booleans, so it demands a scope on the file write and
            // forbids one on every other command.
            EXPECT_EQ(o.portee.has_value(), cle == "plugin:fs|write_text_file") << cle;
        }
    ASSERT_EQ(ensemble().portees.size(), 1u);
    const Portee& p = ensemble().portees.begin()->second;
    ASSERT_EQ(p.autorisees.size(), 1u);
    EXPECT_EQ(p.autorisees[0].chemin, "$HOME/**");
    EXPECT_TRUE(p.refusees.empty());
}

TEST(Permissions, VerificationDesAppels) {
    struct Cas { const char* cle; const char* fenetre; bool locale; bool permis; };
    // The refusals each change one thing: another window, a page that is not local, a command its
    // service was not granted, a service with no grant, or a capital letter in the service name.
    // "plugin:window|destroy" thus passes for a local page in "main" and fails when only the local
    // flag turns false.
    const Cas cas[] = {
        {"plugin:webview|set_webview_zoom", "main", true, true},
        {"plugin:window|destroy", "main", true, true},
        {"plugin:dialog|open", "main", true, true},
        {"plugin:event|listen", "main", true, true},
        {"plugin:webview|set_webview_zoom", "autre", true, false},
        {"plugin:window|destroy", "main", false, false},
        {"plugin:fs|read_text_file", "main", true, false},
        {"plugin:fs|write_file", "main", true, false},
        {"plugin:window|set_title", "main", true, false},
        {"plugin:window|set_size", "main", true, false},
        {"plugin:opener|open_url", "main", true, false},
        {"plugin:opener|open_path", "main", true, false},
        {"plugin:log|log", "main", true, false},
        {"plugin:Window|destroy", "main", true, false},
    };
    for (const auto& c : cas) {
        auto r = verifier_appel(ensemble(), c.cle, c.fenetre, c.locale);
        EXPECT_EQ(r.ok(), c.permis) << c.cle << " depuis " << c.fenetre;
        // The refusal text must name the command, so that a failed call can be traced from its
        // message.
        if (!r.ok()) EXPECT_NE(r.erreur().find(c.cle), std::string::npos);
    }
    auto ecriture = verifier_appel(ensemble(), "plugin:fs|write_text_file", "main", true);
    ASSERT_TRUE(ecriture.ok());
    // Two layers are tested: the call being permitted, and the permission carrying a scope. A
    // permitted command without a scope would pass the first and stop here.
    ASSERT_TRUE(ecriture->has_value());
    EXPECT_EQ((*ecriture)->autorisees.at(0).chemin, "$HOME/**");
}

TEST(Permissions, CapaciteAvecPermissionInconnueRefusee) {
    Capacite c = capacite_integree();
    // The rest of the capability is valid, so the throw can only come from the added name. An
    // unknown permission stops the resolution instead of being skipped.
    c.permissions.push_back({"fs:allow-tout", {}, {}});
    EXPECT_THROW(resoudre(manifestes_integres(), c), std::invalid_argument);
}

TEST(Motifs, Correspondance) {
    struct Cas { const char* motif; const char* texte; bool ok; };
    const Cas cas[] = {
        {"main", "main", true}, {"main", "mainx", false}, {"m*", "main", true}, {"*", "main", true},
        {"ma?n", "main", true}, {"/h/**", "/h/a", true}, {"/h/**", "/h/a/b/c.txt", true},
        {"/h/**", "/h", false}, {"/h/**", "/hx/a", false}, {"/h/*", "/h/a/b", false}, {"/h/*", "/h/a", true},
    };
    for (const auto& c : cas) EXPECT_EQ(correspond_motif(c.motif, c.texte), c.ok) << c.motif << " ~ " << c.texte;
}

// Gives each test a fresh home folder with neighbours outside it, and links inside it that lead
// out. Tests ask through permis(), which resolves the path first and then applies the scope, the
// order that portee_autorise requires.
class PorteeAccueil : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array is needed because mkdtemp replaces the X characters in place.
        char modele[] = "/tmp/vor-portee-XXXXXX";
        // The root is made canonical because resolved targets are compared with it; if /tmp were
        // itself a link, no path would appear to lie under the home folder.
        racine = fs::canonical(mkdtemp(modele));
        accueil = racine / "accueil";
        fs::create_directories(accueil / "a" / "b");
        fs::create_directories(racine / "ailleurs");
        fs::create_symlink(racine / "ailleurs", accueil / "lien-dehors");
        // The target is never created, so this link dangles, and it must still be followed to the
        // place where a write would land.
        fs::create_symlink(racine / "ailleurs" / "cible.json", accueil / "fichier-dehors.json");
        fs::create_directories(racine / "accueil-voisin");
    }
    // Removes the links themselves without following them.
    void TearDown() override { fs::remove_all(racine); }
    bool permis(const fs::path& p) {
        auto reel = chemin_reel_cible(p);
        // A path that cannot be resolved counts as refused, so a false result may come from either
        // step.
        if (!reel) return false;
        return portee_autorise(portee, *reel, accueil);
    }
    fs::path racine, accueil;
    Portee portee{{{"$HOME/**"}}, {}};
};

TEST_F(PorteeAccueil, EcritureSousLeDossierPersonnelSeulement) {
    EXPECT_TRUE(permis(accueil / "export.json"));
    EXPECT_TRUE(permis(accueil / "a" / "b" / "export.json"));
    EXPECT_FALSE(permis(racine / "ailleurs" / "export.json"));
    EXPECT_FALSE(permis(racine / "accueil-voisin" / "x.json"));  // shares the prefix, not the folder
    // As text this path begins with the home folder; resolved, it is in "ailleurs" beside it.
    // Matching before resolving would let it through.
    EXPECT_FALSE(permis(accueil / ".." / "ailleurs" / "x.json"));
    EXPECT_FALSE(permis(accueil / "lien-dehors" / "x.json"));      // parent is a link leading out
    EXPECT_FALSE(permis(accueil / "fichier-dehors.json"));         // the file itself is a link leading out
    EXPECT_FALSE(permis("/etc/passwd"));
    EXPECT_FALSE(permis(accueil));                                 // the home folder is no file
    EXPECT_FALSE(permis(accueil / "absent" / "x.json"));           // missing parent
    EXPECT_FALSE(chemin_reel_cible("relatif/x.json").ok());
}

TEST_F(PorteeAccueil, LesEntreesCacheesDuDossierPersonnelSontRefusees) {
    fs::create_directories(accueil / ".config" / "autostart");
    fs::create_directories(accueil / "a" / ".cache");
    // The link has an ordinary name and points at a hidden file that does not exist. The refusal
    // must come from the resolved name, ".bashrc".
    fs::create_symlink(accueil / ".bashrc", accueil / "lien-cache.json");
    EXPECT_FALSE(permis(accueil / ".bashrc"));
    EXPECT_FALSE(permis(accueil / ".config" / "autostart" / "x.desktop"));
    EXPECT_FALSE(permis(accueil / "a" / ".cache" / "x.json"));   // hidden at any depth
    EXPECT_FALSE(permis(accueil / "lien-cache.json"));           // a link to a hidden file
    EXPECT_TRUE(permis(accueil / "a" / "export.v2.json"));       // a dot inside a name is fine
    EXPECT_TRUE(permis(accueil / "a" / "b" / "mon-dossier.json"));

    // Only what lies under the home folder is looked at.
    EXPECT_TRUE(cache_sous_accueil(accueil / ".ssh" / "x", accueil));
    EXPECT_FALSE(cache_sous_accueil(accueil / "x.json", accueil));
    EXPECT_FALSE(cache_sous_accueil(racine / ".ailleurs" / "x", accueil));
    EXPECT_FALSE(cache_sous_accueil(racine / "accueil-voisin" / ".x", accueil));
    // A home folder inside a hidden folder is not itself hidden content.
    EXPECT_FALSE(cache_sous_accueil(fs::path("/tmp/.h/accueil/x.json"), "/tmp/.h/accueil"));
}
