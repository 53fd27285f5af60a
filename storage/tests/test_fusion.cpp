#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;

namespace {
const char* kAvertissement = "\xE2\x9A\xA0 IMPORTANT - ne pas supprimer.txt";
}

TEST(FusionAncienneMarque, RenommageEntier) {
    DossierTemporaire t;
    FauxServices s(t.chemin());
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "A" / "a.pdf", "A");
    ecrire(docs / "quillane" / "autre.txt", "x");
    fusionner_ancien_dossier(s);
    EXPECT_FALSE(fs::exists(docs / "quillane"));
    EXPECT_EQ(lire(docs / "Oravelis" / "documents" / "A" / "a.pdf"), "A");
    EXPECT_EQ(lire(docs / "Oravelis" / "autre.txt"), "x");
}

TEST(FusionAncienneMarque, NomsPrisRestent) {
    DossierTemporaire t;
    FauxServices s(t.chemin());
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "A" / "ancien.pdf", "1");
    ecrire(docs / "quillane" / "documents" / "B" / "b.pdf", "2");
    ecrire(docs / "Oravelis" / "documents" / "A" / "actuel.pdf", "3");
    fusionner_ancien_dossier(s);
    EXPECT_EQ(lire(docs / "Oravelis" / "documents" / "B" / "b.pdf"), "2");
    EXPECT_TRUE(fs::exists(docs / "quillane" / "documents" / "A" / "ancien.pdf"));
    EXPECT_EQ(noms(docs / "Oravelis" / "documents" / "A"), (std::vector<std::string>{"actuel.pdf"}));
}

TEST(FusionAncienneMarque, ToutPartEtLAncienDisparait) {
    DossierTemporaire t;
    FauxServices s(t.chemin());
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "B" / "b.pdf", "2");
    ecrire(docs / "quillane" / "documents" / kAvertissement, "avertissement");
    fs::create_directories(docs / "Oravelis");
    fusionner_ancien_dossier(s);
    EXPECT_FALSE(fs::exists(docs / "quillane"));
    EXPECT_EQ(lire(docs / "Oravelis" / "documents" / "B" / "b.pdf"), "2");
    EXPECT_FALSE(fs::exists(docs / "Oravelis" / "documents" / kAvertissement));
}

TEST(FusionAncienneMarque, FichiersLibresRestent) {
    DossierTemporaire t;
    FauxServices s(t.chemin());
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "documents" / "perdu.pdf", "p");
    fs::create_directories(docs / "Oravelis");
    fusionner_ancien_dossier(s);
    EXPECT_EQ(lire(docs / "quillane" / "documents" / "perdu.pdf"), "p");
}

TEST(FusionAncienneMarque, RienATouche) {
    DossierTemporaire t;
    FauxServices s(t.chemin());
    const fs::path docs = t / "Documents";
    ecrire(docs / "quillane" / "notes.txt", "n");
    ecrire(docs / "Oravelis" / "x.txt", "x");
    fusionner_ancien_dossier(s);
    EXPECT_EQ(noms(docs / "quillane"), (std::vector<std::string>{"notes.txt"}));
    EXPECT_EQ(noms(docs / "Oravelis"), (std::vector<std::string>{"x.txt"}));
    s.dossiers.clear();
    fusionner_ancien_dossier(s);  // no Documents folder: nothing happens
    EXPECT_TRUE(fs::exists(docs / "quillane" / "notes.txt"));
}
