/*
 * Checks the shared building blocks of vault storage: cleaning and splitting names, finding a free
 * name, resolving the root, writing markers and the warning file, trimming and validating text,
 * and reading whole files. Most cases are tables of input and expected output. The file texts are
 * compared byte by byte, because changing them also changes what is written in users' folders.
 * Only the cases that touch the disk create a temporary folder.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;

TEST(NomPropre, Table) {
    struct Cas {
        std::string entree, attendu;
    };
    // Separators, reserved characters and control bytes each become one underscore, so the nine
    // reserved characters give nine underscores. Blanks and dots are stripped from the front, and
    // a name with nothing left becomes "document". "../../x.pdf" thus loses its first two dots
    // only and gives "_.._x.pdf". The reserved device name "CON" and the byte 7F pass unchanged.
    // The input with a NUL is built with an explicit length, since a plain literal would stop
    // there.
    const std::vector<Cas> cas = {
        {"  ..\\secret:x  ", "_secret_x"},
        {"....", "document"},
        {"a/b", "a_b"},
        {"", "document"},
        {"\x01", "_"},
        {"CON", "CON"},
        {"../../x.pdf", "_.._x.pdf"},
        {"..\\..\\autre.zip", "_.._autre.zip"},
        {"/etc/passwd", "_etc_passwd"},
        {"C:\\Windows\\x", "C__Windows_x"},
        {std::string("a\0b", 3), "a_b"},
        {"a\nb\tc", "a_b_c"},
        {"\"*/:<>?\\|", "_________"},
        {"..", "document"},
        {".", "document"},
        {". .x", "x"},                                       // dots and spaces until neither leads
        {". ..", "document"},
        {"\xC2\xA0\xE3\x80\x80" "doc\xE2\x80\x83", "doc"},   // no-break, ideographic, em space
        {"\x7F" "é", "\x7F" "é"},
        {".env", "env"},
        {"  ", "document"},
    };
    for (const auto& c : cas) EXPECT_EQ(clean_file_name(c.entree), c.attendu) << "entrée: " << c.entree;
}

TEST(NomPropre, NeSortJamaisDuDossier) {
    // These inputs mix separators, dots, controls and Unicode blanks, so that removing one kind
    // exposes another: after the no-break space comes a dot, then an ideographic space, then two
    // more dots.
    const std::vector<std::string> hostiles = {"../", "..\\", "/", "/abs/olu", "..", "a/../../b",
                                               std::string("\0../x", 5), "\x1f..", " ../x",
                                               ". ..", ". . ..", "\xC2\xA0. \xE3\x80\x80.."};
    for (const auto& h : hostiles) {
        std::string n = clean_file_name(h);
        EXPECT_EQ(n.find('/'), std::string::npos) << h;
        EXPECT_NE(n, "..");
        EXPECT_NE(n, ".");
        // front() needs a non-empty name, which the "document" fallback provides when everything
        // has been stripped.
        EXPECT_NE(n.front(), '.');
        EXPECT_EQ(n.find('\0'), std::string::npos);
        fs::path joint = fs::path("/racine") / n;
        // The decisive check: joined to a folder, the cleaned name is a direct child of it.
        EXPECT_EQ(joint.parent_path(), fs::path("/racine")) << h;
    }
}

TEST(NomPropre, Decoupage) {
    struct Cas {
        std::string nom, tige, ext;
    };
    // The split is at the last dot, provided text stands on both sides. "scan.2024.pdf" keeps
    // "scan.2024" as its stem, while ".profile" and "notes." have no extension.
    for (const auto& c : std::vector<Cas>{{"scan.2024.pdf", "scan.2024", "pdf"},
                                          {".profile", ".profile", ""},
                                          {"notes.", "notes.", ""},
                                          {"notes", "notes", ""},
                                          {"a.b", "a", "b"}}) {
        auto [t, e] = split_extension(c.nom);
        EXPECT_EQ(t, c.tige) << c.nom;
        EXPECT_EQ(e, c.ext) << c.nom;
    }
}

TEST(NomLibre, SuiteDesNoms) {
    DossierTemporaire t;
    ecrire(t / "a.pdf", "1");
    ecrire(t / "a_1.pdf", "1");
    ecrire(t / "notes", "x");
    ecrire(t / ".env", "x");
    fs::create_directory(t / "dossier.txt");
    // Numbers are tried in order from 1: a.pdf and a_1.pdf are taken, so a_2.pdf is the answer.
    EXPECT_EQ(free_file_name(t.chemin(), "a.pdf"), "a_2.pdf");
    EXPECT_EQ(free_file_name(t.chemin(), "notes"), "notes_1");
    // The number goes before an extension, and ".env" has none, so it is appended.
    EXPECT_EQ(free_file_name(t.chemin(), ".env"), ".env_1");
    // A name that is not taken comes back unchanged.
    EXPECT_EQ(free_file_name(t.chemin(), "libre.pdf"), "libre.pdf");
    EXPECT_EQ(free_file_name(t.chemin(), "dossier.txt"), "dossier_1.txt");  // a folder counts
    // A dangling link counts as taken.
    fs::create_symlink(t / "absent", t / "lien.pdf");
    // The link's target does not exist, so a test that follows links would wrongly call the name
    // free.
    EXPECT_EQ(free_file_name(t.chemin(), "lien.pdf"), "lien_1.pdf");
}

TEST(Racine, Regle) {
    DossierTemporaire t;
    FauxServices s(t.chemin());
    const fs::path defaut = t.chemin() / "Documents" / "Oravelis" / "documents";
    struct Cas {
        TexteOpt racine;
        fs::path attendu;
    };
    // A root made of blanks, the no-break space included, counts as no choice at all. A real
    // choice is trimmed at both ends but keeps its inner spaces.
    for (const auto& c : std::vector<Cas>{{std::nullopt, defaut},
                                          {std::string(""), defaut},
                                          {std::string("   \t"), defaut},
                                          {std::string("\xC2\xA0"), defaut},
                                          {std::string("  /srv/Coffres  "), "/srv/Coffres"},
                                          {std::string("/srv/A B"), "/srv/A B"}}) {
        auto r = vault_root(s, c.racine);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(*r, c.attendu);
    }
    // Without the Documents entry the default cannot be built, so absent and blank roots fail. An
    // explicit root does not need the entry and still resolves.
    s.dossiers.erase(DossierConnu::Documents);
    auto r = vault_root(s, std::nullopt);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erreur(), "unknown path");
    EXPECT_FALSE(vault_root(s, std::string(" ")).ok());
    EXPECT_TRUE(vault_root(s, std::string("/x")).ok());
}

TEST(Racine, CheminDuCoffre) {
    // This is plain path arithmetic: "/r" need not exist.
    EXPECT_EQ(vault_folder_path("/r", "   "), fs::path("/r"));
    EXPECT_EQ(vault_folder_path("/r", "\t"), fs::path("/r"));
    EXPECT_EQ(vault_folder_path("/r", ""), fs::path("/r"));
    EXPECT_EQ(vault_folder_path("/r", " Dupont__d1 "), fs::path("/r/Dupont__d1"));
    EXPECT_EQ(vault_folder_path("/r", "../x"), fs::path("/r/_x"));
}

TEST(Marqueurs, CoffreOctetParOctet) {
    EXPECT_EQ(texte_marqueur_coffre("Dupont__d1"),
              "{\n"
              "  \"type\": \"coffre-dossier/1\",\n"
              "  \"dossier\": \"Dupont__d1\",\n"
              "  \"note\": \"Documents du dossier \xC2\xAB Dupont__d1 \xC2\xBB. Ne supprimez pas ce fichier : il "
              "permet de retrouver ce dossier s'il est d\xC3\xA9plac\xC3\xA9.\"\n"
              "}\n");
    // Quote and backslash escaped, line breaks and tab become spaces, other controls dropped.
    std::string t = texte_marqueur_coffre(std::string("a\"b\\c\nd\te\rf\x01g\0h", 16));
    // Each expected pair of characters is one escape in the JSON. The length 16 takes in the
    // literal's closing NUL as well, which is dropped like the NUL before "h".
    EXPECT_NE(t.find("\"dossier\": \"a\\\"b\\\\c d e fgh\","), std::string::npos) << t;
    // The key appears a second time inside the note, where it needs the same escaping for the JSON
    // to stay readable.
    EXPECT_NE(t.find("\xC2\xAB a\\\"b\\\\c d e fgh \xC2\xBB"), std::string::npos) << t;
}

TEST(Marqueurs, AvertissementOctetParOctet) {
    // Lines end in CR LF. The literal is split after \xA8 because a hexadecimal escape takes in
    // every hex digit that follows, and the "c" and "e" of "ces" are two of them.
    const std::string attendu =
        "Ce dossier contient les DOCUMENTS (fiches de paie, courriers, PDF...) rang\xC3\xA9s par le logiciel,\r\n"
        "un sous-dossier par personne suivie.\r\n"
        "\r\n"
        "\xE2\x9A\xA0 NE SUPPRIMEZ PAS ce dossier ni son contenu : vous perdriez les pi\xC3\xA8" "ces jointes de vos "
        "dossiers.\r\n"
        "\r\n"
        "Pour d\xC3\xA9placer vos documents ailleurs, faites-le depuis l'application (menu Emplacement),\r\n"
        "ou d\xC3\xA9placez ce dossier entier puis utilisez \xC2\xAB Retrouver mes dossiers \xC2\xBB dans "
        "l'application.\r\n";
    // Measures the expected text itself, so a slip in its escapes shows up apart from a fault in
    // the writer.
    EXPECT_EQ(attendu.size(), 425u);
    DossierTemporaire t;
    write_warning_file(t.chemin());
    const fs::path p = t.chemin() / "\xE2\x9A\xA0 IMPORTANT - ne pas supprimer.txt";
    std::string lu = lire(p);
    EXPECT_EQ(lu, attendu);
    EXPECT_NE(lu.substr(0, 3), "\xEF\xBB\xBF");  // no byte-order mark
    // Never rewritten, even when different.
    ecrire(p, "autre");
    write_warning_file(t.chemin());
    EXPECT_EQ(lire(p), "autre");
}

TEST(Marqueurs, AvertissementBloqueParUnDossier) {
    DossierTemporaire t;
    const fs::path p = t.chemin() / "\xE2\x9A\xA0 IMPORTANT - ne pas supprimer.txt";
    // A folder holds the warning file's name. The call has to leave it in place and return
    // normally.
    fs::create_directory(p);
    write_warning_file(t.chemin());
    EXPECT_TRUE(fs::is_directory(p));
    // Absent root: nothing written, no failure.
    write_warning_file(t.chemin() / "absent");
    EXPECT_FALSE(fs::exists(t.chemin() / "absent"));
}

TEST(Marqueurs, SauvegardeOctetParOctet) {
    // Unlike the vault marker, this text is plain ASCII, with accents left out.
    const std::string attendu =
        "{\n  \"type\": \"sauvegarde-suite-vor/1\",\n  \"note\": \"Dossier de sauvegarde. Ne supprimez pas ce "
        "fichier : il permet a vos logiciels de retrouver ce dossier, meme s'il est renomme ou deplace. Vous POUVEZ "
        "renommer ce dossier librement.\"\n}\n";
    EXPECT_EQ(attendu.size(), 233u);
    EXPECT_EQ(texte_marqueur_sauvegarde(), attendu);
}

// The vault marker follows the opposite rule to the warning file: its content must match the key,
// so any difference is overwritten, while equal content causes no write.
TEST(Marqueurs, CoffreReecritSeulementSiDifferent) {
    DossierTemporaire t;
    const fs::path p = t.chemin() / ".coffre-dossier.json";
    write_vault_marker(t.chemin(), "X__d");
    const std::string attendu = texte_marqueur_coffre("X__d");
    EXPECT_EQ(lire(p), attendu);
    // Same bytes: untouched (the inode and times stay).
    struct stat avant, apres;
    ASSERT_EQ(::stat(p.c_str(), &avant), 0);
    ::usleep(20000);
    write_vault_marker(t.chemin(), "X__d");
    ASSERT_EQ(::stat(p.c_str(), &apres), 0);
    // The pause of 20 ms before the second call lets a rewrite show as a later modification time.
    // Nanoseconds and seconds are both compared, since either alone could match by chance.
    EXPECT_EQ(avant.st_mtim.tv_nsec, apres.st_mtim.tv_nsec);
    EXPECT_EQ(avant.st_mtim.tv_sec, apres.st_mtim.tv_sec);
    // One byte missing (the last line feed): rewritten whole.
    ecrire(p, attendu.substr(0, attendu.size() - 1));
    write_vault_marker(t.chemin(), "X__d");
    EXPECT_EQ(lire(p), attendu);
    // Not UTF-8: rewritten.
    ecrire(p, "\xFF\xFE");
    write_vault_marker(t.chemin(), "X__d");
    EXPECT_EQ(lire(p), attendu);
}

TEST(Textes, ErreurSysteme) {
    // The system's message is followed by its number in brackets, the form in which other tests
    // expect errors to come back.
    EXPECT_EQ(texte_os(2), "No such file or directory (os error 2)");
    EXPECT_EQ(texte_os(13), "Permission denied (os error 13)");
}

TEST(Textes, Rognage) {
    // The trailing bytes are a narrow no-break space, so trimming goes beyond ASCII blanks. The
    // space between the letters stays.
    EXPECT_EQ(rogner(" \t\r\n a b \xE2\x80\xAF"), "a b");
    EXPECT_EQ(rogner("\xE3\x80\x80"), "");
    // An invalid byte is not a blank: it stops the trimming, and the spaces behind it are kept.
    EXPECT_EQ(rogner("\xFF x \xFF"), "\xFF x \xFF");
    // Covers characters of two, three and four bytes.
    EXPECT_TRUE(utf8_valide("é€𝄞"));
    EXPECT_FALSE(utf8_valide("\xC0\xAF"));      // overlong
    EXPECT_FALSE(utf8_valide("\xED\xA0\x80"));  // surrogate
    EXPECT_EQ(utf8_lossy("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(Lecture, TailleAnnonceeOuNon) {
    DossierTemporaire t;
    std::string gros(300000, 'z');
    // One odd byte far from the start makes a lost, repeated or shifted block visible, which a
    // uniform content would partly hide.
    gros[123456] = 'A';
    ecrire(t / "f", gros);
    EXPECT_EQ(lire_tout(t / "f").valeur(), octets(gros));
    ecrire(t / "vide", "");
    // An empty file is a success with no bytes, not an error.
    EXPECT_TRUE(lire_tout(t / "vide")->empty());
    // A pseudo-file announces no size but has content.
    auto r = lire_tout("/proc/self/status");
    ASSERT_TRUE(r.ok());
    EXPECT_NE(std::string(r->begin(), r->end()).find("Name:"), std::string::npos);
    // The message names the folder by its last component, not by its full path.
    EXPECT_EQ(lire_tout(t.chemin()).erreur(), "\xC2\xAB " + t.chemin().filename().string() +
                                                  " \xC2\xBB est un dossier : seul un fichier peut \xC3\xAAtre lu ou copi\xC3\xA9.");
}
