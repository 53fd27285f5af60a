#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;
using RechercheDossiers = AvecServices;

namespace {

void coffre(const fs::path& d) { ecrire(d / ".coffre-dossier.json", "{}"); }

std::vector<std::string> chemins(std::initializer_list<fs::path> l) {
    std::vector<std::string> r;
    for (const auto& p : l) r.push_back(p.string());
    return r;
}

}  // namespace

TEST_F(RechercheDossiers, RacineParDefautTrouveeUneFois) {
    coffre(r / "A__d1");
    coffre(r / "B__d2");
    coffre(r / "C__d3");
    EXPECT_EQ(*retrouver_coffres(s), chemins({r}));
    EXPECT_TRUE(retrouver_sauvegardes(s)->empty());
}

TEST_F(RechercheDossiers, Profondeur) {
    // Depth 4 under the root OneDrive: not seen from there; depth 3 is.
    coffre(t / "OneDrive" / "Documents" / "Oravelis" / "documents" / "X");
    coffre(t / "OneDrive" / "a" / "b" / "Y");
    EXPECT_EQ(*retrouver_coffres(s), chemins({t / "OneDrive" / "a" / "b"}));
}

TEST_F(RechercheDossiers, SauvegardeEtSesCopiesDeCoffres) {
    const fs::path b = t / "Dropbox" / "Sauvegardes";
    ecrire(b / ".sauvegarde-vor.json", texte_marqueur_sauvegarde());
    coffre(b / "documents" / "X");
    EXPECT_TRUE(retrouver_coffres(s)->empty());
    EXPECT_EQ(*retrouver_sauvegardes(s), chemins({b}));
}

TEST_F(RechercheDossiers, MarqueurALaRacine) {
    coffre(t / "Bureau");
    EXPECT_EQ(*retrouver_coffres(s), chemins({t.chemin()}));
}

TEST_F(RechercheDossiers, DossiersIgnores) {
    s.dossiers.erase(DossierConnu::Documents);
    coffre(t / "AppData" / "r" / "X");
    coffre(t / "Library" / "r" / "X");
    coffre(t / "node_modules" / "r" / "X");
    coffre(t / ".cache" / "r" / "X");
    coffre(t / "appdata" / "r" / "X");
    EXPECT_EQ(*retrouver_coffres(s), chemins({t / "appdata" / "r"}));
}

TEST_F(RechercheDossiers, LeProfilNEntrePasDansLesRacinesPrecedentes) {
    // Documents sits at depth 1 under the profile; its vault at depth 4 of Documents
    // would be at depth 5 of the profile anyway, so put one at depth 3 of Documents.
    coffre(t / "Documents" / "a" / "X");
    s.dossiers.erase(DossierConnu::Documents);
    // With Documents no longer a root, the profile walk enters it and finds the vault.
    EXPECT_EQ(*retrouver_coffres(s), chemins({t / "Documents" / "a"}));
    Recherche r;
    std::vector<fs::path> precedentes = {t / "Documents"};
    search_vault_markers(t.chemin(), 0, r, precedentes);
    EXPECT_TRUE(r.resultats.empty());
    EXPECT_EQ(r.compteur, 1u);  // the Documents entry is counted, not entered
}

TEST_F(RechercheDossiers, BudgetDEntrees) {
    for (int i = 0; i < 20001; ++i) ecrire(t / "Documents" / ("f" + std::to_string(i)), "");
    coffre(t / "Bureau" / "r" / "X");
    EXPECT_TRUE(retrouver_coffres(s)->empty());
    fs::remove(t / "Documents" / "f0");
    fs::remove(t / "Documents" / "f1");
    // 19,999 files, the Bureau root listing: r (20,000), then r's listing goes over.
    EXPECT_TRUE(retrouver_coffres(s)->empty());
    for (int i = 2; i < 10; ++i) fs::remove(t / "Documents" / ("f" + std::to_string(i)));
    EXPECT_EQ(*retrouver_coffres(s), chemins({t / "Bureau" / "r"}));
}

TEST_F(RechercheDossiers, RienNullePart) {
    EXPECT_TRUE(retrouver_coffres(s)->empty());
    s.dossiers.clear();
    EXPECT_TRUE(retrouver_coffres(s)->empty());
    EXPECT_TRUE(retrouver_sauvegardes(s)->empty());
}

TEST_F(RechercheDossiers, RacinesDansLOrdre) {
    FauxServices anne("/home/anne");
    auto r = racines_de_recherche(anne);
    std::vector<std::string> v;
    for (auto& p : r) v.push_back(p.string());
    EXPECT_EQ(v, (std::vector<std::string>{"/home/anne/Documents", "/home/anne/Bureau", "/home/anne/Telechargements",
                                           "/home/anne/iCloudDrive", "/home/anne/iCloud Drive", "/home/anne/OneDrive",
                                           "/home/anne/Dropbox", "/home/anne/Google Drive", "/home/anne/Mon Drive",
                                           "/home/anne"}));
    anne.dossiers.erase(DossierConnu::Profil);
    EXPECT_EQ(racines_de_recherche(anne).size(), 3u);
}
