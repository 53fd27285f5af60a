/*
 * Checks how a vault folder's path is computed and how that folder is opened, renamed, merged and
 * migrated by id, with real files under a temporary home and fake desktop services recording what
 * they are asked. The four suite names are aliases of one fixture, so each test starts with an
 * empty home and a default root that does not exist yet. Tests lay out folders with ecrire, make
 * one call, then read the disk back. An absent root argument selects the default root, and
 * clearing s.dossiers makes that default unresolvable.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;
using CheminCoffre = AvecServices;
using OuvrirCoffre = AvecServices;
using RenommerCoffre = AvecServices;
using MigrerCoffre = AvecServices;

TEST_F(CheminCoffre, RacineEtSousDossier) {
    // A blank sub-folder stands for the root itself.
    EXPECT_EQ(*chemin_coffre(s, "  ", std::nullopt), racine_defaut(s).string());
    EXPECT_EQ(*chemin_coffre(s, "Dupont__d1", std::string("  /srv/c  ")), "/srv/c/Dupont__d1");
    // The name is cleaned before it is joined: in "../x" the leading dots go and the slash becomes
    // an underscore, which leaves "_x" directly under the root.
    EXPECT_EQ(*chemin_coffre(s, "../x", std::string("/srv/c")), "/srv/c/_x");
    EXPECT_FALSE(fs::exists(racine_defaut(s)));  // nothing created
    // The result is text, so a byte that is not valid UTF-8 comes back as U+FFFD, the three bytes
    // EF BF BD.
    EXPECT_EQ(*chemin_coffre(s, "X", std::string("/srv/\xFF")), "/srv/\xEF\xBF\xBD/X");
    s.dossiers.clear();
    EXPECT_EQ(chemin_coffre(s, "X", std::nullopt).erreur(), "unknown path");
}

TEST_F(OuvrirCoffre, CreeMarqueEtMontre) {
    auto r = ouvrir_coffre(s, "Dupont \"Jo\"__d1", std::nullopt);
    ASSERT_TRUE(r.ok()) << r.erreur();
    // Each quote turns into an underscore, so the closing quote followed by "__d1" reads as three.
    // The marker checked below keeps the key as given, quotes included, and not the cleaned folder
    // name.
    const fs::path d = racine_defaut(s) / "Dupont _Jo___d1";
    ASSERT_EQ(s.montres.size(), 1u);
    EXPECT_EQ(s.montres[0], d);
    EXPECT_EQ(lire(d / ".coffre-dossier.json"), texte_marqueur_coffre("Dupont \"Jo\"__d1"));
    EXPECT_TRUE(fs::exists(racine_defaut(s) / kNomAvertissement));
    EXPECT_EQ(mode_de(d), 0700u);
    // The root was created by the same call and must be as private as the vault inside it.
    EXPECT_EQ(mode_de(racine_defaut(s)), 0700u);
}

// Opening the root itself still leaves the warning file there, but no vault marker, since the root
// is not one person's vault.
TEST_F(OuvrirCoffre, SousDossierBlancOuvreLaRacine) {
    ASSERT_TRUE(ouvrir_coffre(s, " ", std::nullopt).ok());
    EXPECT_EQ(s.montres.at(0), racine_defaut(s));
    EXPECT_FALSE(fs::exists(racine_defaut(s) / ".coffre-dossier.json"));
    EXPECT_TRUE(fs::exists(racine_defaut(s) / kNomAvertissement));
}

TEST_F(OuvrirCoffre, Erreurs) {
    s.erreur_ouvrir = "le gestionnaire de fichiers a refusé";
    EXPECT_EQ(ouvrir_coffre(s, "A", std::nullopt).erreur(), "le gestionnaire de fichiers a refusé");
    s.erreur_ouvrir.clear();
    ecrire(t / "fichier", "x");
    // The chosen root is a regular file, so the system's own text for error 20 comes through.
    EXPECT_EQ(ouvrir_coffre(s, "A", (t / "fichier").string()).erreur(), "Not a directory (os error 20)");
    fs::create_directory(t / "\xFF");
    EXPECT_EQ(ouvrir_coffre(s, "A", (t / "\xFF").string()).erreur(), "chemin invalide");
    // The single entry is the refused call at the top, which the fake records before failing. The
    // next two calls fail before the file manager is asked.
    EXPECT_TRUE(s.montres.size() == 1u);
    s.dossiers.clear();
    EXPECT_EQ(ouvrir_coffre(s, "A", std::nullopt).erreur(), "unknown path");
}

TEST(DossierExiste, Table) {
    DossierTemporaire t;
    fs::create_directory(t / "d");
    ecrire(t / "f", "x");
    // A link to a folder counts as that folder.
    fs::create_directory_symlink(t / "d", t / "lien");
    EXPECT_TRUE(dossier_existe((t / "d").string()));
    EXPECT_TRUE(dossier_existe((t / "lien").string()));
    EXPECT_FALSE(dossier_existe((t / "f").string()));
    EXPECT_FALSE(dossier_existe((t / "absent").string()));
    EXPECT_FALSE(dossier_existe(""));
    EXPECT_FALSE(dossier_existe(" " + (t / "d").string()));  // not trimmed
}

TEST_F(RenommerCoffre, SimpleRenommage) {
    ecrire(r / "Dupont__dx" / "a.pdf", "A");
    ecrire(r / "Dupont__dx" / ".coffre-dossier.json", "m");
    ASSERT_TRUE(renommer_coffre(s, "Dupont__dx", "Martin__dx", std::nullopt).ok());
    EXPECT_FALSE(fs::exists(r / "Dupont__dx"));
    // The folder moves with its content as it stands; the marker is carried along like the
    // document.
    EXPECT_EQ(noms(r / "Martin__dx"), (std::vector<std::string>{".coffre-dossier.json", "a.pdf"}));
}

TEST_F(RenommerCoffre, FusionDansUnDossierExistant) {
    ecrire(r / "A" / "facture.pdf", "source");
    ecrire(r / "A" / ".coffre-dossier.json", "marqueur source");
    ecrire(r / "A" / "sous" / "x.txt", "sx");
    ecrire(r / "A" / "sous" / "y.txt", "sy");
    ecrire(r / "A" / ".notes", "notes de l'utilisateur");
    ecrire(r / "B" / "facture.pdf", "cible");
    ecrire(r / "B" / ".coffre-dossier.json", "marqueur cible");
    ecrire(r / "B" / "sous" / "x.txt", "tx");
    ecrire(r / "B" / ".notes", "autres notes");
    ASSERT_TRUE(renommer_coffre(s, "A", "B", std::nullopt).ok());
    EXPECT_EQ(lire(r / "B" / "facture.pdf"), "cible");
    EXPECT_EQ(lire(r / "B" / "facture_1.pdf"), "source");
    // Markers are the exception: the target's stays and the source's is dropped, without a
    // numbered copy.
    EXPECT_EQ(lire(r / "B" / ".coffre-dossier.json"), "marqueur cible");
    EXPECT_EQ(lire(r / "B" / "sous" / "x.txt"), "tx");
    EXPECT_EQ(lire(r / "B" / "sous" / "x_1.txt"), "sx");
    EXPECT_EQ(lire(r / "B" / "sous" / "y.txt"), "sy");
    // A user's hidden file is moved, never deleted; only the vault marker goes.
    EXPECT_EQ(lire(r / "B" / ".notes"), "autres notes");
    // A leading dot does not start an extension, so the number goes at the very end of the name.
    EXPECT_EQ(lire(r / "B" / ".notes_1"), "notes de l'utilisateur");
    EXPECT_FALSE(fs::exists(r / "A"));
}

TEST_F(RenommerCoffre, DossierCacheResteDansLaSource) {
    ecrire(r / "A" / ".git" / "HEAD", "h");
    ecrire(r / "A" / "a.txt", "a");
    fs::create_directories(r / "B");
    ASSERT_TRUE(renommer_coffre(s, "A", "B", std::nullopt).ok());
    // A hidden folder is not merged. It stays where it was, so the source folder survives although
    // the call reports success.
    EXPECT_TRUE(fs::exists(r / "A" / ".git" / "HEAD"));
    EXPECT_TRUE(fs::exists(r / "B" / "a.txt"));
}

TEST_F(RenommerCoffre, ChangementDeCasseDeplaceLeDossier) {
    ecrire(r / "jean dupont__dx" / "a.pdf", "A");
    ASSERT_TRUE(renommer_coffre(s, "jean dupont__dx", "Jean Dupont__dx", std::nullopt).ok());
    // The exact list shows that the old spelling is gone and that nothing else was written in the
    // root.
    EXPECT_EQ(noms(r), (std::vector<std::string>{"Jean Dupont__dx"}));
    EXPECT_EQ(noms(r / "Jean Dupont__dx"), (std::vector<std::string>{"a.pdf"}));
}

TEST_F(RenommerCoffre, CasLimites) {
    // Absent source: success, nothing done.
    EXPECT_TRUE(renommer_coffre(s, "absent", "B", std::nullopt).ok());
    EXPECT_FALSE(fs::exists(r / "B"));
    // Same folder: success.
    ecrire(r / "A" / "a", "1");
    // The new name is trimmed before the comparison, so " A " is the source folder itself and must
    // not be merged into itself.
    EXPECT_TRUE(renommer_coffre(s, "A", " A ", std::nullopt).ok());
    EXPECT_EQ(noms(r / "A"), (std::vector<std::string>{"a"}));
    // A file in the target's place: the creation fails with the system's text.
    ecrire(r / "F", "fichier");
    auto e = renommer_coffre(s, "A", "F", std::nullopt);
    EXPECT_EQ(e.erreur(), "File exists (os error 17)");
    // A failed creation must leave the source untouched.
    EXPECT_EQ(lire(r / "A" / "a"), "1");
    // Moving the storage root into one of its own folders is refused.
    ecrire(r / "C" / "c", "2");
    // The blank old name makes the root the source, and the target C lies inside it.
    e = renommer_coffre(s, "", "C", std::nullopt);
    EXPECT_EQ(e.erreur(), "chemin invalide");
    EXPECT_EQ(lire(r / "A" / "a"), "1");
    // Trailing slashes on the root must not hide that the target is inside the source.
    e = renommer_coffre(s, " ", "C", r.string() + "/");
    EXPECT_EQ(e.erreur(), "chemin invalide");
    e = renommer_coffre(s, "", "Absent", r.string() + "//");
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(lire(r / "A" / "a"), "1");
    EXPECT_EQ(lire(r / "C" / "c"), "2");
    s.dossiers.clear();
    EXPECT_EQ(renommer_coffre(s, "A", "B", std::nullopt).erreur(), "unknown path");
}

TEST_F(MigrerCoffre, ParSuffixeDId) {
    ecrire(r / "Ancien nom__d_1" / "a.pdf", "A");
    ecrire(r / "X__d_1__autre" / "b.pdf", "B");  // suffix only in the middle
    ecrire(r / "Y__d_2" / "c.pdf", "C");
    // The suffix matches, but a regular file must not be picked as a vault.
    ecrire(r / "fichier__d_1", "un fichier, pas un dossier");
    ASSERT_TRUE(migrer_coffre_par_id(s, "d_1", "Nouveau__d_1", std::nullopt, std::nullopt).ok());
    EXPECT_EQ(lire(r / "Nouveau__d_1" / "a.pdf"), "A");
    EXPECT_FALSE(fs::exists(r / "Ancien nom__d_1"));
    // The id has to end the name: "X__d_1__autre" holds "__d_1" only in the middle and stays put.
    EXPECT_TRUE(fs::exists(r / "X__d_1__autre" / "b.pdf"));
    EXPECT_TRUE(fs::exists(r / "Y__d_2" / "c.pdf"));
    // The target itself is never a source: a second call moves nothing.
    ASSERT_TRUE(migrer_coffre_par_id(s, "d_1", "Nouveau__d_1", std::nullopt, std::nullopt).ok());
    EXPECT_EQ(noms(r / "Nouveau__d_1"), (std::vector<std::string>{"a.pdf"}));
}

TEST_F(MigrerCoffre, UnSeulDossierParAppel) {
    ecrire(r / "A__d9" / "a", "1");
    ecrire(r / "B__d9" / "b", "2");
    ASSERT_TRUE(migrer_coffre_par_id(s, "d9", "C__d9", std::nullopt, std::nullopt).ok());
    // Each exists() adds 0 or 1, so the test asks for one folder left without saying which of the
    // two moves first.
    int restants = fs::exists(r / "A__d9") + fs::exists(r / "B__d9");
    EXPECT_EQ(restants, 1);
    ASSERT_TRUE(migrer_coffre_par_id(s, "d9", "C__d9", std::nullopt, std::nullopt).ok());
    // The second call merges the remaining folder into the target that the first one made.
    EXPECT_EQ(noms(r / "C__d9"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MigrerCoffre, AncienLibelle) {
    ecrire(r / "Marie" / "a", "1");
    // "Marie" lacks the "__d3" suffix, so the former label passed here is what finds it.
    ASSERT_TRUE(migrer_coffre_par_id(s, "d3", "Marie__d3", std::string("Marie"), std::nullopt).ok());
    EXPECT_TRUE(fs::exists(r / "Marie__d3" / "a"));
    // Neither a suffixed folder nor the former label: nothing moves.
    ASSERT_TRUE(migrer_coffre_par_id(s, "d4", "Z__d4", std::string("Personne"), std::nullopt).ok());
    ASSERT_TRUE(migrer_coffre_par_id(s, "d4", "Z__d4", std::nullopt, std::nullopt).ok());
    EXPECT_FALSE(fs::exists(r / "Z__d4"));
    // A blank target key gives the name "document"; an absent root lists nothing.
    ecrire(r / "Q__d5" / "q", "1");
    ASSERT_TRUE(migrer_coffre_par_id(s, "d5", "  ", std::nullopt, std::nullopt).ok());
    EXPECT_TRUE(fs::exists(r / "document" / "q"));
    EXPECT_TRUE(migrer_coffre_par_id(s, "d5", "x", std::nullopt, (t / "nulle-part").string()).ok());
}
