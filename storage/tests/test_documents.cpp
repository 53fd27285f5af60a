/*
 * Checks the operations on documents inside a vault: list, write, read, import, open and send to
 * the trash. Each call resolves the root and cleans the sub-folder and file names before touching
 * the disk, so the name a caller passes may differ from the one stored; write and import return
 * the stored one. Tests compare files on disk with the calls that the fake desktop services
 * recorded. The fixture gives each test its own temporary home.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;
using Documents = AvecServices;

TEST_F(Documents, ListerDossierAbsentOuSansDocument) {
    // A vault that does not exist yet is an empty list, not an error.
    auto r = lister_documents_coffre(s, "X", std::nullopt);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->empty());
    ecrire(racine_defaut(s) / "X" / ".coffre-dossier.json", "{}");
    fs::create_directories(racine_defaut(s) / "X" / "sous");
    r = lister_documents_coffre(s, "X", std::nullopt);
    ASSERT_TRUE(r.ok());
    // The marker and the sub-folder are now there, and neither counts as a document.
    EXPECT_TRUE(r->empty());
}

TEST_F(Documents, ListerNeGardeQueLesFichiers) {
    const fs::path d = racine_defaut(s) / "X";
    ecrire(d / "a.pdf", "1");
    ecrire(d / "b.jpg", "2");
    ecrire(d / ".cache", "3");
    // This name is not valid UTF-8 and is left out of the list.
    ecrire(d / "\xFF.pdf", "4");
    fs::create_directories(d / "dossier");
    // Links are followed: one that leads to a file is listed under its own name, and one that
    // leads nowhere is not.
    fs::create_symlink(d / "a.pdf", d / "lien.pdf");
    fs::create_symlink(d / "absent", d / "casse.pdf");
    auto r = lister_documents_coffre(s, "X", std::nullopt);
    ASSERT_TRUE(r.ok());
    std::vector<std::string> v = *r;
    // Sorted here because the listing's order is not part of what is tested.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"a.pdf", "b.jpg", "lien.pdf"}));
    ecrire(t / "fichier", "x");
    // The blank sub-folder makes the root itself the folder to list, and here it is a regular
    // file.
    EXPECT_EQ(lister_documents_coffre(s, "", (t / "fichier").string()).erreur(), "Not a directory (os error 20)");
}

TEST_F(Documents, EcrireMemeContenuOuNomLibre) {
    const fs::path d = racine_defaut(s) / "X";
    // Writing the same bytes under the same name twice gives the same name and no second file.
    // Other bytes move on to the next free number, so B gets facture_1.pdf and C gets
    // facture_2.pdf.
    EXPECT_EQ(*ecrire_document_coffre(s, "X", "facture.pdf", octets("A"), std::nullopt), "facture.pdf");
    EXPECT_EQ(*ecrire_document_coffre(s, "X", "facture.pdf", octets("A"), std::nullopt), "facture.pdf");
    EXPECT_EQ(*ecrire_document_coffre(s, "X", "facture.pdf", octets("B"), std::nullopt), "facture_1.pdf");
    EXPECT_EQ(*ecrire_document_coffre(s, "X", "facture.pdf", octets("C"), std::nullopt), "facture_2.pdf");
    // Only the cleaned name is compared: an equal facture_1.pdf is not reused.
    EXPECT_EQ(*ecrire_document_coffre(s, "X", "facture.pdf", octets("B"), std::nullopt), "facture_3.pdf");
    EXPECT_EQ(lire(d / "facture.pdf"), "A");
    EXPECT_EQ(lire(d / "facture_2.pdf"), "C");
    EXPECT_EQ(lire(d / ".coffre-dossier.json"), texte_marqueur_coffre("X"));
    EXPECT_TRUE(fs::exists(racine_defaut(s) / "\xE2\x9A\xA0 IMPORTANT - ne pas supprimer.txt"));
    // Documents are readable by their owner alone, like the folder that holds them.
    EXPECT_EQ(mode_de(d / "facture.pdf"), 0600u);
    EXPECT_EQ(mode_de(d), 0700u);
    // No temporary file may remain beside the documents once the writes are done.
    for (const auto& n : noms(d)) EXPECT_EQ(n.find(".ecriture-tmp"), std::string::npos);
}

TEST_F(Documents, NomsHostilesRestentDansLeCoffre) {
    const fs::path d = racine_defaut(s) / "X";
    struct Cas {
        std::string nom, attendu;
    };
    // Expected names follow the general cleaning rule. In the last row the escape byte turns into
    // an underscore while the printable "[31m" stays.
    for (const auto& c : std::vector<Cas>{{"../../x.pdf", "_.._x.pdf"},
                                          {"..\\..\\y.pdf", "_.._y.pdf"},
                                          {"/etc/z", "_etc_z"},
                                          {std::string("a\0b", 3), "a_b"},
                                          {". ..", "document"},
                                          {"\x1b[31m", "_[31m"}}) {
        auto r = ecrire_document_coffre(s, "X", c.nom, octets("hostile"), std::nullopt);
        ASSERT_TRUE(r.ok()) << r.erreur();
        EXPECT_EQ(*r, c.attendu);
        EXPECT_EQ(lire(d / c.attendu), "hostile");
        // Reading cleans the name in the same way, so the name as first given finds the stored
        // file.
        EXPECT_EQ(lire_document_coffre(s, "X", c.nom, std::nullopt).valeur(), octets("hostile"));
    }
    // The sub-folder is cleaned too.
    auto r = ecrire_document_coffre(s, "../../evasion", "f.txt", octets("x"), std::nullopt);
    ASSERT_TRUE(r.ok());
    // The sub-folder loses its leading dots and its slashes become underscores, which keeps it one
    // level below the root.
    EXPECT_TRUE(fs::exists(racine_defaut(s) / "_.._evasion" / "f.txt"));
    EXPECT_FALSE(fs::exists(t / "Documents" / "evasion"));
    EXPECT_FALSE(fs::exists(t / "x.pdf"));
}

TEST_F(Documents, EcrireDansLaRacine) {
    ASSERT_TRUE(ecrire_document_coffre(s, "  ", "a.txt", octets("x"), std::nullopt).ok());
    EXPECT_TRUE(fs::exists(racine_defaut(s) / "a.txt"));
    // Writing into the root puts a marker there, with the blank key as passed, whereas opening the
    // root does not.
    EXPECT_EQ(lire(racine_defaut(s) / ".coffre-dossier.json"), texte_marqueur_coffre("  "));
}

TEST_F(Documents, Erreurs) {
    ecrire(t / "fichier", "x");
    // The root is a regular file, so the vault folder cannot be made under it.
    EXPECT_EQ(ecrire_document_coffre(s, "X", "a", octets("x"), (t / "fichier").string()).erreur(),
              "Not a directory (os error 20)");
    EXPECT_EQ(lire_document_coffre(s, "X", "absent.pdf", std::nullopt).erreur(),
              "No such file or directory (os error 2)");
    // From here no default root can be resolved, and all six operations must report that same
    // error.
    s.dossiers.clear();
    EXPECT_EQ(ecrire_document_coffre(s, "X", "a", octets("x"), std::nullopt).erreur(), "unknown path");
    EXPECT_EQ(lire_document_coffre(s, "X", "a", std::nullopt).erreur(), "unknown path");
    EXPECT_EQ(lister_documents_coffre(s, "X", std::nullopt).erreur(), "unknown path");
    // The error is about the root, not about the source file "/x".
    EXPECT_EQ(importer_document(s, "/x", "X", "a", std::nullopt).erreur(), "unknown path");
    EXPECT_EQ(ouvrir_document(s, "X", "a", std::nullopt).erreur(), "unknown path");
    EXPECT_EQ(corbeille_document(s, "X", "a", std::nullopt).erreur(), "unknown path");
}

TEST_F(Documents, Importer) {
    const fs::path d = racine_defaut(s) / "X";
    ecrire(t / "source" / "scan.jpg", "image");
    const std::string src = (t / "source" / "scan.jpg").string();
    EXPECT_EQ(*importer_document(s, src, "X", "scan.jpg", std::nullopt), "scan.jpg");
    // Equal content still takes a free name: no comparison on import.
    EXPECT_EQ(*importer_document(s, src, "X", "scan.jpg", std::nullopt), "scan_1.jpg");
    // The cleaned name "_scan.jpg" differs from both names already stored, so it needs no number.
    EXPECT_EQ(*importer_document(s, src, "X", "../scan.jpg", std::nullopt), "_scan.jpg");
    EXPECT_EQ(lire(d / "scan_1.jpg"), "image");
    EXPECT_EQ(mode_de(d / "scan.jpg"), 0600u);
    EXPECT_EQ(lire(d / ".coffre-dossier.json"), texte_marqueur_coffre("X"));
    // Import copies: the source stays where it was.
    EXPECT_EQ(lire(t / "source" / "scan.jpg"), "image");
    auto r = importer_document(s, (t / "absent.jpg").string(), "X", "b.jpg", std::nullopt);
    EXPECT_EQ(r.erreur(), "No such file or directory (os error 2)");
    // A failed import must not leave an empty or partial target behind.
    EXPECT_FALSE(fs::exists(d / "b.jpg"));
    r = importer_document(s, (t / "source").string(), "X", "c.jpg", std::nullopt);
    // A folder as source gets the same message as in the file reader, naming it by its last
    // component.
    EXPECT_EQ(r.erreur(), "\xC2\xAB source \xC2\xBB est un dossier : seul un fichier peut \xC3\xAAtre lu ou copi\xC3\xA9.");
    EXPECT_FALSE(fs::exists(d / "c.jpg"));
}

TEST_F(Documents, Ouvrir) {
    ecrire(racine_defaut(s) / "X" / "_a.pdf", "%PDF-1.4\n");
    // The name is cleaned before the lookup: "../a.pdf" becomes "_a.pdf", the file written above.
    ASSERT_TRUE(ouvrir_document(s, "X", "../a.pdf", std::nullopt).ok());
    EXPECT_EQ(s.ouverts.at(0), (racine_defaut(s) / "X" / "_a.pdf").string());
    EXPECT_EQ(ouvrir_document(s, "X", "absent.pdf", std::nullopt).erreur(), "No such file or directory (os error 2)");
    // The root is not valid UTF-8, and that is reported rather than the missing file.
    EXPECT_EQ(ouvrir_document(s, "X", "a", (t / "\xFF").string()).erreur(), "chemin invalide");
    s.erreur_ouvrir = "Operation not supported (os error 95)";
    EXPECT_EQ(ouvrir_document(s, "X", "_a.pdf", std::nullopt).erreur(), "Operation not supported (os error 95)");
}

// A file found in the vault may be anything: only documents go to their default handler.
TEST_F(Documents, OuvrirRefuseProgrammesEtLanceurs) {
    const fs::path d = racine_defaut(s) / "X";
    const std::string refus = "Ce fichier n'est pas ouvert : c'est un programme ou un lanceur, pas un document.";
    ecrire(d / "bulletin.pdf", "%PDF-1.4\n");
    ecrire(d / "note.txt", "bonjour");
    ecrire(d / "lanceur.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\n");
    ecrire(d / "cache.pdf.desktop", "[Desktop Entry]\nType=Application\nExec=true\n");
    ecrire(d / "facture", "#!/bin/sh\nrm -rf ~\n");
    // Written without the execute permission, yet still expected to be refused.
    ecrire(d / "menage.sh", "#!/bin/sh\nrm -rf ~\n");
    ecrire(d / "scan-usb.pdf", "%PDF-1.4\n");
    // A real executable under a name without extension, so the name gives no hint of what it is.
    fs::copy_file("/bin/true", d / "releve");
    fs::create_directory(d / "sous-dossier");
    // This link leads out of the vault and is refused despite its harmless extension. The next one
    // leads to a document inside the vault and opens.
    fs::create_symlink("/etc/passwd", d / "passwd.txt");
    fs::create_symlink(d / "bulletin.pdf", d / "raccourci.pdf");
    fs::permissions(d / "facture", fs::perms::owner_all);
    // The execute permission alone must not cause a refusal.
    fs::permissions(d / "scan-usb.pdf", fs::perms::owner_all);  // as copied from a FAT stick
    const std::vector<std::pair<std::string, bool>> cas = {
        {"bulletin.pdf", true},     {"note.txt", true},         {"scan-usb.pdf", true},  {"raccourci.pdf", true},
        {"lanceur.desktop", false}, {"cache.pdf.desktop", false}, {"facture", false},     {"releve", false},
        {"sous-dossier", false},    {"passwd.txt", false},      {"menage.sh", false},
    };
    for (const auto& [nom, ouvert] : cas) {
        // Cleared for each case, so the size checked below counts this call alone.
        s.ouverts.clear();
        auto r = ouvrir_document(s, "X", nom, std::nullopt);
        EXPECT_EQ(r.ok(), ouvert) << nom;
        if (!ouvert) EXPECT_EQ(r.erreur(), refus) << nom;
        // A refused file must not reach the desktop services at all.
        EXPECT_EQ(s.ouverts.size(), ouvert ? 1u : 0u) << nom;
    }
}

TEST_F(Documents, Corbeille) {
    const fs::path d = racine_defaut(s) / "X";
    // Trashing an absent file succeeds without asking the desktop, as the empty list shows.
    EXPECT_TRUE(corbeille_document(s, "X", "absent.pdf", std::nullopt).ok());
    EXPECT_TRUE(s.jetes.empty());
    ecrire(d / "a.pdf", "1");
    ASSERT_TRUE(corbeille_document(s, "X", "a.pdf", std::nullopt).ok());
    EXPECT_EQ(s.jetes.at(0), d / "a.pdf");
    ecrire(d / "b.pdf", "1");
    s.erreur_corbeille = "Trashing on system internal mounts is not supported";
    EXPECT_EQ(corbeille_document(s, "X", "b.pdf", std::nullopt).erreur(),
              "Trashing on system internal mounts is not supported");
    // The failure reaches the caller and the file stays: there is no fallback to plain deletion.
    EXPECT_TRUE(fs::exists(d / "b.pdf"));
}
