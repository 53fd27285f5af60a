/*
 * Exercises the backup archives named name__id__stamp.zip through their whole life: parsing the
 * name, listing a folder newest first, reading one archive, and pruning old ones. The tests work
 * on real files in a temporary folder, so the order of a listing and the file sizes come from the
 * file system. Pruning picks its files by a prefix such as "__dx__" and looser name rules than the
 * listing. The last test covers the marker file that labels a backup folder.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;

TEST(Generations, AnalyseDesNoms) {
    struct Cas {
        std::string nom;
        bool ok;
        std::string n, id, stamp;
    };
    // The name is read from its end: extension, 19-byte stamp, then the last "__" splits name from
    // id. So "a___d" gives "a_" and "d", and "A__B__dx" gives "A__B" and "dx". Only the shape of
    // the stamp counts, which is why month 13 and hour 99 pass. The extension must be all lower or
    // all upper case.
    for (const auto& c : std::vector<Cas>{
             {"Martin Léa__d_lx2k3_7ab4__2025-01-31_18h05m09.zip", true, "Martin Léa", "d_lx2k3_7ab4",
              "2025-01-31_18h05m09"},
             {"A__B__dx__2025-01-31_18h05m09.zip", true, "A__B", "dx", "2025-01-31_18h05m09"},
             {"__dx__2025-01-31_18h05m09.zip", true, "", "dx", "2025-01-31_18h05m09"},
             {"x__d__2025-01-31_18h05m09.zip", true, "x", "d", "2025-01-31_18h05m09"},
             {"a___d__2025-01-31_18h05m09.zip", true, "a_", "d", "2025-01-31_18h05m09"},
             {"x__d__2025-13-45_99h99m99.ZIP", true, "x", "d", "2025-13-45_99h99m99"},
             {"dx__2025-01-31_18h05m09.zip", false, "", "", ""},
             {"x____2025-01-31_18h05m09.zip", false, "", "", ""},          // empty id
             {"x__d__2025-01-31_18h05m09.Zip", false, "", "", ""},
             {"x__d__2025-0a-31_18h05m09.zip", false, "", "", ""},
             {"x__d__2025-01-31-18h05m09.zip", false, "", "", ""},
             {"x__d_2025-01-31_18h05m09.zip", false, "", "", ""},
             {"x__d__2025-01-31_18H05m09.zip", false, "", "", ""},
             {"é__2025-01-31_18h05m09.zip", false, "", "", ""},
             {"__2025-01-31_18h05m09.zip", false, "", "", ""},              // 25 bytes, no base
             {"x__d__2025-01-31_18h05m0\xC3\xA9.zip", false, "", "", ""},  // stamp cut through a character
         }) {
        auto e = analyser_nom_generation(c.nom);
        // A mismatch ends the test here, and the next line skips names that were rightly rejected,
        // so e is read only when it holds a value.
        ASSERT_EQ(e.has_value(), c.ok) << c.nom;
        if (!e) continue;
        EXPECT_EQ(e->nom, c.n);
        EXPECT_EQ(e->id, c.id);
        EXPECT_EQ(e->stamp, c.stamp);
        EXPECT_EQ(e->fichier, c.nom);
    }
}

TEST(Generations, ListeTrieeAvecTailles) {
    DossierTemporaire t;
    ecrire(t / "A__d1__2025-01-01_10h00m00.zip", "12345");
    ecrire(t / "B__d2__2025-03-01_10h00m00.zip", "1");
    ecrire(t / "C__d3__2025-02-01_10h00m00.ZIP", "12");
    ecrire(t / "D__d4__2025-02-01_10h00m00.Zip", "12");
    ecrire(t / "notes.txt", "x");
    // A folder with a valid archive name is not listed; with the ".Zip" file and notes.txt also
    // left out, three of the six entries remain.
    fs::create_directories(t / "E__d5__2025-04-01_10h00m00.zip");
    auto r = lister_generations(t.chemin().string());
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->size(), 3u);
    // Order follows the stamp, newest first: March, February, January. The names A, B, C would
    // give another order.
    EXPECT_EQ((*r)[0].id, "d2");
    EXPECT_EQ((*r)[1].id, "d3");
    EXPECT_EQ((*r)[2].id, "d1");
    EXPECT_EQ((*r)[2].octets, 5u);
    // A missing folder, a path that is a file and an empty path give an empty list rather than an
    // error.
    EXPECT_TRUE(lister_generations((t / "absent").string())->empty());
    EXPECT_TRUE(lister_generations((t / "notes.txt").string())->empty());
    EXPECT_TRUE(lister_generations("")->empty());
}

TEST(Generations, MemeStampGardeLOrdreDuListage) {
    DossierTemporaire t;
    for (int i = 0; i < 6; ++i) ecrire(t / ("P__d" + std::to_string(i) + "__2025-01-01_10h00m00.zip"), "x");
    std::vector<std::string> listage;
    // The raw directory order is the reference: with six equal stamps, sorting must be stable to
    // leave it unchanged.
    for (auto& e : fs::directory_iterator(t.chemin())) listage.push_back(e.path().filename().string());
    auto r = lister_generations(t.chemin().string());
    ASSERT_EQ(r->size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ((*r)[i].fichier, listage[i]);
}

TEST(Generations, Lecture) {
    DossierTemporaire t;
    ecrire(t / "a.zip", "contenu");
    // This is the file that the request "..\..\autre.zip" ends up reading: the name is rewritten
    // to stay inside the folder.
    ecrire(t / "_.._autre.zip", "dedans");
    // A real file in the parent, so that a name climbing out of the folder would return "DEHORS"
    // instead of an error. It lies outside t, hence the removal at the end.
    ecrire(t.chemin().parent_path() / "autre.zip", "DEHORS");
    EXPECT_EQ(lire_generation(t.chemin().string(), "a.zip").valeur(), octets("contenu"));
    EXPECT_EQ(lire_generation(t.chemin().string(), "..\\..\\autre.zip").valeur(), octets("dedans"));
    EXPECT_EQ(lire_generation(t.chemin().string(), "../autre.zip").erreur(), "génération introuvable");
    EXPECT_EQ(lire_generation(t.chemin().string(), "absent.zip").erreur(), "génération introuvable");
    fs::create_directories(t / "dossier.zip");
    EXPECT_EQ(lire_generation(t.chemin().string(), "dossier.zip").erreur(), "génération introuvable");
    fs::remove(t.chemin().parent_path() / "autre.zip");
}

TEST(Generations, LimiteDeTaille) {
    DossierTemporaire t;
    // ftruncate sets the length without writing data, which makes a 200 MiB file quick to create.
    auto creer = [&](const std::string& nom, off_t taille) {
        int fd = ::open((t / nom).c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(::ftruncate(fd, taille), 0);
        ::close(fd);
    };
    // The limit is 200 * 1024 * 1024 = 209715200 bytes and is inclusive: this size is read, one
    // byte more is refused.
    creer("juste.zip", 209715200);
    creer("trop.zip", 209715201);
    auto r = lire_generation(t.chemin().string(), "trop.zip");
    EXPECT_EQ(r.erreur(), "génération trop volumineuse (209715201 octets)");
    auto ok = lire_generation(t.chemin().string(), "juste.zip");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok->size(), 209715200u);
}

namespace {

std::vector<std::string> restants(const fs::path& d) {
    std::vector<std::string> r = noms(d);
    return r;
}

}  // namespace

TEST(Elagage, TrenteEtUn) {
    DossierTemporaire t;
    for (int i = 0; i < 31; ++i) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "2025-01-%02d_10h00m00", i + 1);
        ecrire(t / ("Nom__dx__" + std::string(stamp) + ".zip"), "x");
    }
    // Older than all the others, but its id does not match the prefix, so it neither counts
    // towards the thirty nor gets deleted.
    ecrire(t / "Nom__dy__2020-01-01_10h00m00.zip", "autre dossier");
    // 31 matching files with 30 to keep leaves one to delete, the oldest: 1 January.
    auto r = elaguer_generations(t.chemin().string(), "__dx__", 30, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, 1u);
    EXPECT_FALSE(fs::exists(t / "Nom__dx__2025-01-01_10h00m00.zip"));
    EXPECT_TRUE(fs::exists(t / "Nom__dy__2020-01-01_10h00m00.zip"));
    // Thirty left: nothing deleted, whatever garderJours.
    EXPECT_EQ(*elaguer_generations(t.chemin().string(), "__dx__", 30, 0), 0u);
    EXPECT_EQ(*elaguer_generations(t.chemin().string(), "__dx__", 30, 5), 0u);
}

TEST(Elagage, JoursRecents) {
    DossierTemporaire t;
    const std::vector<std::string> n = {"a__dx__2025-01-03_18h00m00.zip", "a__dx__2025-01-03_09h00m00.zip",
                                        "a__dx__2025-01-02_12h00m00.zip", "a__dx__2025-01-01_12h00m00.zip"};
    for (const auto& k : n) ecrire(t / k, "x");
    // Keeps the newest file, plus the newest of each of the two latest days. 3 January 18h meets
    // both rules, 2 January is the second day; 3 January 09h and 1 January go.
    auto r = elaguer_generations(t.chemin().string(), "__dx__", 1, 2);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, 2u);
    EXPECT_EQ(restants(t.chemin()), (std::vector<std::string>{n[2], n[0]}));
}

TEST(Elagage, CandidatsEtCasLimites) {
    DossierTemporaire t;
    ecrire(t / "a__dx__2025-01-03.Zip", "x");   // any case of the extension
    ecrire(t / "a__dx__2025-01-02.ZIP", "x");
    ecrire(t / "a__dx__court.zip", "x");        // rest shorter than 10 bytes: no day
    ecrire(t / "a__DX__2025-01-01.zip", "x");   // prefix is case-sensitive
    ecrire(t / "a__dx__2025-01-01.txt", "x");
    fs::create_directories(t / "a__dx__2025-01-04.zip");
    // With no file kept by count and one day kept, only 3 January survives. "court.zip" has 9
    // bytes after the prefix, so no day can protect it. The folder dated 4 January is not a
    // candidate and does not use up the day.
    auto r = elaguer_generations(t.chemin().string(), "__dx__", 0, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, 2u);
    EXPECT_EQ(restants(t.chemin()), (std::vector<std::string>{"a__DX__2025-01-01.zip", "a__dx__2025-01-01.txt",
                                                              "a__dx__2025-01-03.Zip", "a__dx__2025-01-04.zip"}));
    EXPECT_EQ(*elaguer_generations((t / "absent").string(), "__dx__", 0, 0), 0u);
}

TEST(Elagage, PrefixeVideRefuse) {
    DossierTemporaire t;
    ecrire(t / "a__d1__2025-01-01_10h00m00.zip", "x");
    ecrire(t / "b__d2__2025-01-01_10h00m00.zip", "x");
    // An empty prefix would match every name, and with both limits at zero both files would go;
    // the call fails before deleting.
    auto r = elaguer_generations(t.chemin().string(), "", 0, 0);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erreur(), "préfixe vide : impossible de choisir les sauvegardes à élaguer");
    EXPECT_EQ(noms(t.chemin()).size(), 2u);
}

TEST(MarqueurSauvegarde, EcritUneFois) {
    DossierTemporaire t;
    EXPECT_EQ(marquer_dossier_sauvegarde((t / "absent").string()).erreur(), "dossier introuvable");
    ecrire(t / "f", "x");
    EXPECT_EQ(marquer_dossier_sauvegarde((t / "f").string()).erreur(), "dossier introuvable");
    const fs::path m = t / ".sauvegarde-vor.json";
    ASSERT_TRUE(marquer_dossier_sauvegarde(t.chemin().string()).ok());
    EXPECT_EQ(lire(m), texte_marqueur_sauvegarde());
    struct stat a, b;
    ::stat(m.c_str(), &a);
    ::usleep(20000);
    // A marker that is already right is not rewritten. The 20 ms pause beforehand makes a rewrite
    // show up in the modification time.
    ASSERT_TRUE(marquer_dossier_sauvegarde(t.chemin().string()).ok());
    ::stat(m.c_str(), &b);
    EXPECT_EQ(a.st_mtim.tv_nsec, b.st_mtim.tv_nsec);
    std::string change = texte_marqueur_sauvegarde();
    // Changing one byte keeps the length, so the repair below depends on comparing content and not
    // just size.
    change[5] = 'X';
    ecrire(m, change);
    ASSERT_TRUE(marquer_dossier_sauvegarde(t.chemin().string()).ok());
    EXPECT_EQ(lire(m), texte_marqueur_sauvegarde());
}
