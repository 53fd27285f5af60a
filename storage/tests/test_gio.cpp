// The desktop services against a real GIO, in a temporary user environment: a fake
// default handler records what it was asked to open (no real program is started).
#include <gio/gio.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "aide.hpp"
#include "platform/gio_services.hpp"

using namespace vor;
using namespace vor::essai;
using vor::stockage::vault_root;

namespace {

// Root of the temporary user environment, shared by all the tests here. main fills it through
// preparer_environnement before the first test and deletes it after the last.
fs::path g_base;

// The recording script appends to this file, so a test that counts calls removes it first.
fs::path appels() { return g_base / "appels.txt"; }

// Waits for the handler to record `n` calls; answers the recorded lines.
std::vector<std::string> attendre_appels(std::size_t n) {
    // Polls for at most 100 * 50 ms = 5 s, because the handler runs as a separate process. A
    // timeout gives an empty list, so callers check the size before indexing.
    for (int i = 0; i < 100; ++i) {
        std::vector<std::string> lignes;
        std::istringstream in(lire(appels()));
        for (std::string l; std::getline(in, l);) lignes.push_back(l);
        if (lignes.size() >= n) return lignes;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

// Has to run before GLib is used: it caches the home and XDG folders on first lookup, and later
// changes to the variables would go unseen. The bus address names a socket that does not exist, so
// D-Bus calls fail until the last test supplies a bus.
void preparer_environnement() {
    std::string modele = (fs::temp_directory_path() / "vor-gio-XXXXXX").string();
    // mkdtemp writes the final name over the X's, hence the writable buffer.
    g_base = ::mkdtemp(modele.data());
    const fs::path maison = g_base / "maison";
    fs::create_directories(maison / "Mes documents");
    fs::create_directories(g_base / "config");
    fs::create_directories(g_base / "donnees" / "applications");
    fs::create_directories(g_base / "donnees-systeme");
    ::setenv("HOME", maison.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (g_base / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (g_base / "donnees").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (g_base / "donnees-systeme").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (g_base / "cache").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (g_base / "pas-de-bus").string()).c_str(), 1);
    // XDG_CURRENT_DESKTOP would also let desktop-specific default applications take precedence
    // over the list written below.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"}) ::unsetenv(v);

    // The name differs from plain "Documents", so the tests can tell the configured folder from
    // the $HOME/Documents fallback.
    ecrire(g_base / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n");
    const fs::path script = g_base / "enregistreur.sh";
    // Writes its first argument as one line, so the log holds one line per opening, in order.
    ecrire(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + appels().string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    // tel is left out on purpose: EchecsDeLOuvreur needs a permitted scheme that has no handler.
    const std::string types =
        "x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;inode/directory;"
        "application/octet-stream;text/plain;application/pdf;";
    ecrire(g_base / "donnees" / "applications" / "enregistreur.desktop",
           "[Desktop Entry]\nType=Application\nName=Enregistreur\nExec=" + script.string() + " %u\nMimeType=" + types +
               "\n");
    std::string liste = "[Default Applications]\n";
    std::string t = types;
    // Turns "text/plain;" into "text/plain=enregistreur.desktop". A piece counts only when a
    // semicolon ends it, so the list above must keep its last one.
    for (std::size_t p; (p = t.find(';')) != std::string::npos; t.erase(0, p + 1))
        liste += t.substr(0, p) + "=enregistreur.desktop\n";
    ecrire(g_base / "config" / "mimeapps.list", liste);
}

}  // namespace

TEST(ServicesGio, DocumentsSansEntreeXdg) {
    // No Documents entry in the user's folders: $HOME/Documents stands in. GLib keeps a
    // folder it once found when a reload no longer names it, so this runs before any lookup.
    const std::string avant = lire(g_base / "config" / "user-dirs.dirs");
    ecrire(g_base / "config" / "user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musique\"\n");
    // GLib keeps the parsed user-dirs.dirs in memory; without a reload the rewritten file would
    // have no effect.
    g_reload_user_special_dirs_cache();
    ServicesGio s;
    EXPECT_EQ(*s.dossier(DossierConnu::Documents), g_base / "maison" / "Documents");
    auto r = vault_root(s, std::nullopt);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, g_base / "maison" / "Documents" / "Oravelis" / "documents");
    // Puts the usual entry back, since the tests that follow expect "Mes documents".
    ecrire(g_base / "config" / "user-dirs.dirs", avant);
    g_reload_user_special_dirs_cache();
    EXPECT_EQ(*s.dossier(DossierConnu::Documents), g_base / "maison" / "Mes documents");
}

TEST(ServicesGio, DossiersConnus) {
    ServicesGio s;
    EXPECT_EQ(*s.dossier(DossierConnu::Documents), g_base / "maison" / "Mes documents");
    EXPECT_EQ(*s.dossier(DossierConnu::Profil), g_base / "maison");
    // This folder follows XDG_DATA_HOME, not a path below the profile.
    EXPECT_EQ(*s.dossier(DossierConnu::DonneesItinerantes), g_base / "donnees");
    // No XDG entry for Downloads: left out. Desktop has GLib's own default.
    EXPECT_FALSE(s.dossier(DossierConnu::Telechargements).has_value());
    EXPECT_EQ(*s.dossier(DossierConnu::Bureau), g_base / "maison" / "Desktop");
}

TEST(ServicesGio, LienEtDocumentEtDossier) {
    // Starts the log empty; the three openings below then add up, so the waits ask for 1, 2 and 3
    // lines.
    fs::remove(appels());
    ServicesGio s;
    auto r = ouvrir_lien(s, "https://exemple.org/a?b=c");
    ASSERT_TRUE(r.ok()) << r.erreur();
    auto l = attendre_appels(1);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "https://exemple.org/a?b=c");

    // A document of the default storage root, opened by its default handler.
    auto e = ecrire_document_coffre(s, "Dupont__d1", "note.txt", octets("bonjour"), std::nullopt);
    ASSERT_TRUE(e.ok()) << e.erreur();
    const fs::path doc = g_base / "maison" / "Mes documents" / "Oravelis" / "documents" / "Dupont__d1" / "note.txt";
    ASSERT_TRUE(fs::exists(doc));
    r = ouvrir_document(s, "Dupont__d1", "note.txt", std::nullopt);
    ASSERT_TRUE(r.ok()) << r.erreur();
    l = attendre_appels(2);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], doc.string());  // GIO hands local files over as paths

    // No file manager on the bus: the folder is opened by its default handler.
    r = ouvrir_coffre(s, "Dupont__d1", std::nullopt);
    ASSERT_TRUE(r.ok()) << r.erreur();
    l = attendre_appels(3);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], doc.parent_path().string());
}

TEST(ServicesGio, EchecsDeLOuvreur) {
    ServicesGio s;
    auto r = ouvrir_document(s, "Dupont__d1", "absent.pdf", std::nullopt);
    EXPECT_EQ(r.erreur(), "No such file or directory (os error 2)");
    // No handler for tel: in this environment: the opener's error text is answered.
    r = ouvrir_lien(s, "tel:+33100000000");
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.erreur().empty());
    // Here the scheme itself is refused, with a fixed text, whereas the tel: error above comes
    // from the opener.
    r = ouvrir_lien(s, "file:///etc/passwd");
    EXPECT_EQ(r.erreur(), "adresse refusée : seuls les liens http:, https:, mailto: et tel: peuvent être ouverts");
}

TEST(ServicesGio, Corbeille) {
    ServicesGio s;
    ASSERT_TRUE(ecrire_document_coffre(s, "Martin__d2", "vieux.pdf", octets("%PDF"), std::nullopt).ok());
    const fs::path doc = g_base / "maison" / "Mes documents" / "Oravelis" / "documents" / "Martin__d2" / "vieux.pdf";
    auto r = corbeille_document(s, "Martin__d2", "vieux.pdf", std::nullopt);
    ASSERT_TRUE(r.ok()) << r.erreur();
    EXPECT_FALSE(fs::exists(doc));
    // The trash of the home folder lives under XDG_DATA_HOME: the content goes to "files", the
    // original location to a matching .trashinfo in "info". Document and trash share g_base.
    EXPECT_EQ(lire(g_base / "donnees" / "Trash" / "files" / "vieux.pdf"), "%PDF");
    EXPECT_TRUE(fs::exists(g_base / "donnees" / "Trash" / "info" / "vieux.pdf.trashinfo"));
    // Absent: success, nothing happens.
    EXPECT_TRUE(corbeille_document(s, "Martin__d2", "vieux.pdf", std::nullopt).ok());
}

TEST(ServicesGio, CorbeilleImpossibleNeSupprimePas) {
    // /proc holds no trash: the file would have to be deleted, which the service never does.
    ServicesGio s;
    auto r = s.corbeille("/proc/self/status");
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.erreur().empty());
    EXPECT_TRUE(fs::exists("/proc/self/status"));
}

namespace {

// A private session bus (no service activation) and a file manager answering on it.
class BusPrive {
public:
    // Starts dbus-daemon and reads its address, then its pid, from the two lines it prints. With
    // --fork the launching process exits, so pclose returns while the daemon goes on running. If
    // it cannot start, adresse stays empty, which the test takes as a reason to skip.
    BusPrive() {
        const fs::path conf = g_base / "bus.conf";
        ecrire(conf, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\" "
                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:tmpdir=" + g_base.string() +
                     "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                     "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        std::string cmd = "dbus-daemon --config-file='" + conf.string() + "' --fork --print-address=1 --print-pid=1";
        FILE* f = ::popen(cmd.c_str(), "r");
        if (!f) return;
        char ligne[512];
        if (std::fgets(ligne, sizeof ligne, f)) adresse = ligne;
        if (std::fgets(ligne, sizeof ligne, f)) pid = std::atoi(ligne);
        ::pclose(f);
        while (!adresse.empty() && adresse.back() == '\n') adresse.pop_back();
    }
    ~BusPrive() {
        // A pid of 0 means no daemon was started, and kill(0, ...) would signal the test's own
        // process group.
        if (pid > 0) ::kill(pid, SIGTERM);
    }
    std::string adresse;
    int pid = 0;
};

// Plays org.freedesktop.FileManager1 on the private bus from its own thread, so it can answer
// while the test thread is waiting inside ouvrir_coffre. The object's lifetime is that of the
// service: the constructor waits for the name to be requested, the destructor ends the thread and
// closes the connection.
class GestionnaireFichiers {
public:
    // `repondre`: false makes ShowFolders answer an error.
    GestionnaireFichiers(const std::string& adresse, bool repondre) : repondre_(repondre) {
        // Started in the body, not the initialiser list: the members declared after fil_ are used
        // by the thread and must be initialised first. The address is captured by copy.
        fil_ = std::thread([this, adresse] { boucle(adresse); });
        // Waits at most 200 * 10 ms = 2 s, so a caller must check pret() before relying on the
        // service.
        for (int i = 0; i < 200 && !pret_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~GestionnaireFichiers() {
        if (boucle_) g_main_loop_quit(boucle_);
        // boucle still uses the members while it cleans up, so the thread has to end before they
        // are destroyed.
        if (fil_.joinable()) fil_.join();
    }
    bool pret() const { return pret_; }
    std::vector<std::string> demandes() {
        // The list is filled on the service thread, so a copy is taken under the lock.
        std::lock_guard<std::mutex> v(m_);
        return demandes_;
    }

private:
    void boucle(const std::string& adresse) {
        GMainContext* ctx = g_main_context_new();
        // GDBus delivers method calls to the context that is thread-default at registration, so
        // this comes before the object is registered.
        g_main_context_push_thread_default(ctx);
        boucle_ = g_main_loop_new(ctx, FALSE);
        // A connection of its own, separate from the shared session connection GIO gives to the
        // client side.
        GDBusConnection* c = g_dbus_connection_new_for_address_sync(
            adresse.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(
            "<node><interface name='org.freedesktop.FileManager1'><method name='ShowFolders'>"
            "<arg type='as' direction='in'/><arg type='s' direction='in'/></method></interface></node>",
            nullptr);
        static const GDBusInterfaceVTable vtable = {
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params,
               GDBusMethodInvocation* inv, gpointer soi) {
                // A lambda without captures is needed for the C callback, so the instance arrives
                // through the user data given at registration.
                auto* g = static_cast<GestionnaireFichiers*>(soi);
                GVariantIter* it = nullptr;
                const gchar* startup = nullptr;
                // "&s" borrows the strings from params, so only the iterator is freed; push_back
                // makes the copies that are kept.
                g_variant_get(params, "(as&s)", &it, &startup);
                const gchar* uri;
                {
                    // The request is recorded before the reply goes out, so the test can read it
                    // as soon as ouvrir_coffre returns.
                    std::lock_guard<std::mutex> v(g->m_);
                    while (g_variant_iter_next(it, "&s", &uri)) g->demandes_.push_back(uri);
                }
                g_variant_iter_free(it);
                if (g->repondre_) g_dbus_method_invocation_return_value(inv, nullptr);
                else g_dbus_method_invocation_return_dbus_error(inv, "org.freedesktop.DBus.Error.Failed", "refus");
            },
            nullptr, nullptr, {}};
        // The object is registered before the name is requested, so no call can reach the name
        // while there is nothing behind it.
        bool ok = c && info &&
                  g_dbus_connection_register_object(c, "/org/freedesktop/FileManager1", info->interfaces[0], &vtable,
                                                    this, nullptr, nullptr) > 0;
        if (ok) {
            GVariant* r = g_dbus_connection_call_sync(c, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "RequestName",
                                                      g_variant_new("(su)", "org.freedesktop.FileManager1", 0u),
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            ok = r != nullptr;
            if (r) g_variant_unref(r);
        }
        // Set before the loop runs: a call that arrives in between waits in the context until it
        // is dispatched.
        pret_ = ok;
        if (ok) g_main_loop_run(boucle_);
        if (info) g_dbus_node_info_unref(info);
        if (c) {
            // Closing the connection makes the bus release the name, which lets the next instance
            // in the same test take it.
            g_dbus_connection_close_sync(c, nullptr, nullptr);
            g_object_unref(c);
        }
        g_main_context_pop_thread_default(ctx);
        g_main_loop_unref(boucle_);
        g_main_context_unref(ctx);
    }

    bool repondre_;
    std::thread fil_;
    GMainLoop* boucle_ = nullptr;
    // Written by the service thread and polled by the constructor's thread.
    std::atomic<bool> pret_{false};
    std::mutex m_;
    std::vector<std::string> demandes_;
};

}  // namespace

// Runs last: once GIO has reached a session bus it keeps that connection.
TEST(ServicesGio, GestionnaireDeFichiersParDBus) {
    BusPrive bus;
    if (bus.adresse.empty()) GTEST_SKIP() << "dbus-daemon indisponible";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.adresse.c_str(), 1);
    ServicesGio s;
    const fs::path coffre = g_base / "maison" / "Mes documents" / "Oravelis" / "documents" / "Roy__d7";
    // The file manager receives URIs and the default handler paths, so both forms are compared:
    // "Mes documents" becomes "Mes%20documents" in the URI.
    gchar* uri = g_filename_to_uri(coffre.c_str(), nullptr, nullptr);
    const std::string uri_coffre = uri;
    g_free(uri);

    // A bus without a file manager: the folder goes to its default handler.
    fs::remove(appels());
    ASSERT_TRUE(ouvrir_coffre(s, "Roy__d7", std::nullopt).ok());
    auto l = attendre_appels(1);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], coffre.string());

    {
        // The file manager shows the folder: the default handler is not used.
        GestionnaireFichiers fm(bus.adresse, true);
        ASSERT_TRUE(fm.pret());
        fs::remove(appels());
        auto r = ouvrir_coffre(s, "Roy__d7", std::nullopt);
        ASSERT_TRUE(r.ok()) << r.erreur();
        EXPECT_EQ(fm.demandes(), (std::vector<std::string>{uri_coffre}));
        // Leaves a wrongly launched script time to write its line; an immediate check could pass
        // too early.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(fs::exists(appels()));
    }
    {
        // A file manager that refuses: the default handler opens the folder after all.
        GestionnaireFichiers fm(bus.adresse, false);
        ASSERT_TRUE(fm.pret());
        fs::remove(appels());
        ASSERT_TRUE(ouvrir_coffre(s, "Roy__d7", std::nullopt).ok());
        // One request shows that the file manager was asked first and the default handler only
        // took over after the refusal.
        EXPECT_EQ(fm.demandes().size(), 1u);
        l = attendre_appels(1);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], coffre.string());
    }
}

int main(int argc, char** argv) {
    // Comes before any test so that GLib's first lookups see the temporary folders.
    preparer_environnement();
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing and hiding the test result.
    fs::remove_all(g_base, ec);
    return r;
}
