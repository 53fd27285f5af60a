/*
 * Sets up an old "quillane" tree and, in some tests, a current "Oravelis" tree under Documents,
 * then runs fusionner_ancien_dossier(s) and checks where every file ended up. The outcome turns on
 * whether "Oravelis" already exists: without it the old tree arrives whole, with it the folders
 * inside "documents" move one at a time.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;
using FusionAncienneMarque = AvecServices;

TEST_F(FusionAncienneMarque, RenommageEntier) {
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "A" / "a.pdf", "A");
    ecrire(docs / "quillane" / "autre.txt", "x");
    fusionner_ancien_dossier(s);
    EXPECT_FALSE(fs::exists(docs / "quillane"));
    EXPECT_EQ(lire(docs / "Oravelis" / "documents" / "A" / "a.pdf"), "A");
    EXPECT_EQ(lire(docs / "Oravelis" / "autre.txt"), "x");
}

TEST_F(FusionAncienneMarque, NomsPrisRestent) {
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "A" / "ancien.pdf", "1");
    ecrire(docs / "quillane" / "documents" / "B" / "b.pdf", "2");
    ecrire(docs / "Oravelis" / "documents" / "A" / "actuel.pdf", "3");
    // Folder A exists on both sides, so the old A stays put with its content and the two are not
    // mixed; B is free and moves.
    fusionner_ancien_dossier(s);
    EXPECT_EQ(lire(docs / "Oravelis" / "documents" / "B" / "b.pdf"), "2");
    EXPECT_TRUE(fs::exists(docs / "quillane" / "documents" / "A" / "ancien.pdf"));
    EXPECT_EQ(noms(docs / "Oravelis" / "documents" / "A"), (std::vector<std::string>{"actuel.pdf"}));
}

TEST_F(FusionAncienneMarque, ToutPartEtLAncienDisparait) {
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "B" / "b.pdf", "2");
    // The warning file does not keep the old folder alive, and it is not carried across either.
    ecrire(docs / "quillane" / "documents" / kNomAvertissement, "avertissement");
    fs::create_directories(docs / "Oravelis");
    fusionner_ancien_dossier(s);
    EXPECT_FALSE(fs::exists(docs / "quillane"));
    EXPECT_EQ(lire(docs / "Oravelis" / "documents" / "B" / "b.pdf"), "2");
    EXPECT_FALSE(fs::exists(docs / "Oravelis" / "documents" / kNomAvertissement));
}

TEST_F(FusionAncienneMarque, FichiersLibresRestent) {
    const fs::path docs = t / "Documents";
    // A loose file directly under "documents", not in a folder of its own, is left where it is.
    ecrire(docs / "quillane" / "documents" / "perdu.pdf", "p");
    fs::create_directories(docs / "Oravelis");
    fusionner_ancien_dossier(s);
    EXPECT_EQ(lire(docs / "quillane" / "documents" / "perdu.pdf"), "p");
}

TEST_F(FusionAncienneMarque, RienATouche) {
    const fs::path docs = t / "Documents";
    // With "Oravelis" present and no "documents" folder on the old side, a file at its top level
    // stays.
    ecrire(docs / "quillane" / "notes.txt", "n");
    ecrire(docs / "Oravelis" / "x.txt", "x");
    fusionner_ancien_dossier(s);
    EXPECT_EQ(noms(docs / "quillane"), (std::vector<std::string>{"notes.txt"}));
    EXPECT_EQ(noms(docs / "Oravelis"), (std::vector<std::string>{"x.txt"}));
    s.dossiers.clear();
    fusionner_ancien_dossier(s);  // no Documents folder: nothing happens
    EXPECT_TRUE(fs::exists(docs / "quillane" / "notes.txt"));
}
