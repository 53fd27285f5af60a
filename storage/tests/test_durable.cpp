/*
 * Checks the durable copy of the workspace, kept as one JSON file in a private data folder, by
 * writing it and reading it back through the fixture's services. Contents, folder listing and
 * modes are compared on disk, then error texts are checked as the path is spoiled step by step.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;
using EspaceDurable = AvecServices;

TEST_F(EspaceDurable, PremierDemarrageEtEcritures) {
    const fs::path d = t.chemin() / ".local" / "share" / "Oravelis - sauvegarde locale";
    auto r = lire_espace_durable(s);
    ASSERT_TRUE(r.ok());
    // Absence is a success with an empty optional, not an error, and this first read already
    // creates the folder.
    EXPECT_FALSE(r->has_value());
    EXPECT_TRUE(fs::is_directory(d));
    EXPECT_EQ(mode_de(d), 0700u);

    ASSERT_TRUE(ecrire_espace_durable(s, "").ok());
    r = lire_espace_durable(s);
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ(**r, "");

    ASSERT_TRUE(ecrire_espace_durable(s, "{\"a\":\"premier\"}").ok());
    ASSERT_TRUE(ecrire_espace_durable(s, "{\"a\":\"é second\"}").ok());
    EXPECT_EQ(**lire_espace_durable(s), "{\"a\":\"é second\"}");
    // The exact listing also proves that replacing the file leaves no temporary beside it.
    EXPECT_EQ(noms(d), (std::vector<std::string>{"espace-local.json"}));
    EXPECT_EQ(mode_de(d / "espace-local.json"), 0600u);
}

TEST_F(EspaceDurable, Erreurs) {
    const fs::path f = t.chemin() / ".local" / "share" / "Oravelis - sauvegarde locale" / "espace-local.json";
    ecrire(f, "\xFF\xFE pas de l'UTF-8");
    EXPECT_EQ(lire_espace_durable(s).erreur(), "Invalid or incomplete multibyte or wide character (os error 84)");
    // The file has to go first, since create_directories cannot turn an existing regular file into
    // a folder.
    fs::remove(f);
    fs::create_directories(f);
    EXPECT_EQ(lire_espace_durable(s).erreur(),
              "\xC2\xAB espace-local.json \xC2\xBB est un dossier : seul un fichier peut \xC3\xAAtre lu ou copi\xC3\xA9.");
    // The data folder is a file: its creation fails with the system's text.
    s.dossiers[DossierConnu::DonneesItinerantes] = t.chemin() / "fichier";
    ecrire(t / "fichier", "x");
    EXPECT_EQ(ecrire_espace_durable(s, "x").erreur(), "Not a directory (os error 20)");
    s.dossiers.erase(DossierConnu::DonneesItinerantes);
    EXPECT_EQ(lire_espace_durable(s).erreur(), "unknown path");
    EXPECT_EQ(ecrire_espace_durable(s, "x").erreur(), "unknown path");
}
