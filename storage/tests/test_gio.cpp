// The desktop services against a real GIO, in a temporary user environment: a fake
// default handler records what it was asked to open (no real program is started).
#include <chrono>
#include <thread>

#include "aide.hpp"
#include "platform/gio_services.hpp"

using namespace vor;
using namespace vor::essai;

namespace {

fs::path g_base;

fs::path appels() { return g_base / "appels.txt"; }

// Waits for the handler to record `n` calls; answers the recorded lines.
std::vector<std::string> attendre_appels(std::size_t n) {
    for (int i = 0; i < 100; ++i) {
        std::vector<std::string> lignes;
        std::istringstream in(lire(appels()));
        for (std::string l; std::getline(in, l);) lignes.push_back(l);
        if (lignes.size() >= n) return lignes;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

void preparer_environnement() {
    std::string modele = (fs::temp_directory_path() / "vor-gio-XXXXXX").string();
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
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"}) ::unsetenv(v);

    ecrire(g_base / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n");
    const fs::path script = g_base / "enregistreur.sh";
    ecrire(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + appels().string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    const std::string types =
        "x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;inode/directory;"
        "application/octet-stream;text/plain;application/pdf;";
    ecrire(g_base / "donnees" / "applications" / "enregistreur.desktop",
           "[Desktop Entry]\nType=Application\nName=Enregistreur\nExec=" + script.string() + " %u\nMimeType=" + types +
               "\n");
    std::string liste = "[Default Applications]\n";
    std::string t = types;
    for (std::size_t p; (p = t.find(';')) != std::string::npos; t.erase(0, p + 1))
        liste += t.substr(0, p) + "=enregistreur.desktop\n";
    ecrire(g_base / "config" / "mimeapps.list", liste);
}

}  // namespace

TEST(ServicesGio, DossiersConnus) {
    ServicesGio s;
    EXPECT_EQ(*s.dossier(DossierConnu::Documents), g_base / "maison" / "Mes documents");
    EXPECT_EQ(*s.dossier(DossierConnu::Profil), g_base / "maison");
    EXPECT_EQ(*s.dossier(DossierConnu::DonneesItinerantes), g_base / "donnees");
    // No XDG entry for Downloads: left out. Desktop has GLib's own default.
    EXPECT_FALSE(s.dossier(DossierConnu::Telechargements).has_value());
    EXPECT_EQ(*s.dossier(DossierConnu::Bureau), g_base / "maison" / "Desktop");
}

TEST(ServicesGio, LienEtDocumentEtDossier) {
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

int main(int argc, char** argv) {
    preparer_environnement();
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(g_base, ec);
    return r;
}
