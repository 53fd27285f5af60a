// Where save dialogs open: the folder last used for that kind of file, kept across runs.
#include "platform/dossiers_recents.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace vor {
namespace {

namespace fs = std::filesystem;

TEST(DossiersRecents, SorteDuFichier) {
    EXPECT_EQ(DossiersRecents::sorte(std::string("PDF"), "Bilan.zip"), "pdf");  // the filter wins
    EXPECT_EQ(DossiersRecents::sorte(std::nullopt, "mon-dossier-precieux_2025.JSON"), "json");
    EXPECT_EQ(DossiersRecents::sorte(std::string("*"), "a.zip"), "zip");
    EXPECT_EQ(DossiersRecents::sorte(std::nullopt, "sans-extension"), "");
    EXPECT_EQ(DossiersRecents::sorte(std::string(""), ""), "");
}

TEST(DossiersRecents, DepartPuisRetenuEtRelu) {
    char modele[] = "/tmp/vor-recents-XXXXXX";
    const fs::path t = mkdtemp(modele);
    const fs::path accueil = t / "accueil", documents = accueil / "Documents", exports = accueil / "Exports";
    fs::create_directories(documents);
    fs::create_directories(exports);
    const fs::path fichier = t / "config" / "Oravelis" / "dossiers-recents.json";

    DossiersRecents r(fichier);
    EXPECT_EQ(r.depart("pdf", documents, accueil), documents);
    EXPECT_EQ(r.depart("pdf", accueil / "absent", accueil), accueil);  // no Documents folder
    EXPECT_EQ(r.depart("pdf", std::nullopt, accueil), accueil);

    r.retenir("pdf", exports);
    EXPECT_EQ(r.depart("pdf", documents, accueil), exports);
    EXPECT_EQ(r.depart("zip", documents, accueil), documents);  // each kind its own folder
    struct stat st {};
    ASSERT_EQ(::stat(fichier.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(fichier.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Another run reads what was kept; a folder gone since falls back to Documents.
    EXPECT_EQ(DossiersRecents(fichier).depart("pdf", documents, accueil), exports);
    fs::remove(exports);
    EXPECT_EQ(DossiersRecents(fichier).depart("pdf", documents, accueil), documents);

    // An unreadable file starts afresh.
    std::ofstream(fichier) << "{pas du json";
    EXPECT_EQ(DossiersRecents(fichier).depart("pdf", documents, accueil), documents);
    fs::remove_all(t);
}

}  // namespace
}  // namespace vor
