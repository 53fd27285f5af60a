/*
 * Follows a file write from the request header to the disk: percent-decoding of the path, the
 * checks made before writing, then replacement through a sibling `.ecriture-tmp` file and a
 * rename. When the rename fails, the content is written straight into the target, and the tests
 * pin what is reported and what remains in each case. Failures come from swapping the global
 * rename hook, lowering the file-size limit or killing a forked writer. The hook, the limit and
 * the signal handling belong to the whole process, so they are put back before the next test.
 */
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>

#include "aide.hpp"
#include "storage/pannes.hpp"

using namespace vor;
using namespace vor::essai;
using namespace vor::stockage;

namespace {

// The value goes in exactly as given, so callers encode valid paths themselves and can also pass
// malformed ones.
std::map<std::string, std::string> entete(const std::string& v) { return {{"x-vor-chemin", v}}; }

// Percent-encodes byte by byte, so "é" (C3 A9) becomes "%C3%A9" and "/" becomes "%2F". The loop
// variable must be unsigned: a negative char would be invalid for isalnum and would index before
// the start of `h`.
std::string encoder(const std::string& s) {
    static const char* h = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') r += static_cast<char>(c);
        else {
            r += '%';
            r += h[c >> 4];
            r += h[c & 15];
        }
    }
    return r;
}

// Looks only at the direct entries of `d`, which is enough because the temporary is created beside
// its target.
std::vector<std::string> restes_temporaires(const fs::path& d) {
    std::vector<std::string> r;
    for (auto& e : fs::directory_iterator(d))
        if (e.path().filename().string().find(".ecriture-tmp") != std::string::npos)
            r.push_back(e.path().filename().string());
    return r;
}

// Replaces the process-wide rename hook for the lifetime of the object. The plain function pointer
// accepts only lambdas without captures, and the destructor restores the real rename even when an
// ASSERT leaves the test early.
struct RenommageEnPanne {
    explicit RenommageEnPanne(int (*f)(const char*, const char*)) { pannes::renommer = f; }
    ~RenommageEnPanne() { pannes::renommer = ::rename; }
};

}  // namespace

TEST(DecodagePourcent, Table) {
    struct Cas {
        std::string entree;
        bool ok;
        std::string attendu;
    };
    // Hex digits count in either case (4a and 4A both give "J"), and "+" stays a plus instead of
    // becoming a space. In "%%41" the second "%" stands where a hex digit is due, so the whole
    // value is refused.
    for (const auto& c : std::vector<Cas>{{"C%3A%5CSauvegardes%5Cdossier.zip", true, "C:\\Sauvegardes\\dossier.zip"},
                                          {"%41%4a%4A", true, "AJJ"},
                                          {"a+b", true, "a+b"},
                                          {"%2Ftmp%2Fx", true, "/tmp/x"},
                                          {"", true, ""},
                                          {"abc%4", false, ""},
                                          {"abc%", false, ""},
                                          {"%G1", false, ""},
                                          {"%1G", false, ""},
                                          {"%%41", false, ""}}) {
        auto r = percent_decode_path(c.entree);
        ASSERT_EQ(r.ok(), c.ok) << c.entree;
        if (c.ok) EXPECT_EQ(*r, c.attendu) << c.entree;
        else EXPECT_EQ(r.erreur(), "chemin mal encodé");
    }
}

TEST(EcrireFichier, ErreursDansLOrdre) {
    DossierTemporaire t;
    const std::string bon = encoder((t / "x.zip").string());
    struct Cas {
        std::map<std::string, std::string> entetes;
        bool brut;
        std::string erreur;
    };
    // The cases pin the order of the checks: header present, header text readable,
    // percent-decoding, UTF-8, then the kind of body. Those with `false` and a bad path would fail
    // on the body too, yet must report the path. "%C3" decodes to a lead byte with no
    // continuation, so it gets past decoding and fails as UTF-8.
    const std::vector<Cas> cas = {
        {{}, true, "chemin absent de la requête"},
        {{{"x-autre", bon}}, true, "chemin absent de la requête"},
        {entete(std::string("a\x01") + "b"), true, "failed to convert header to a str"},
        {entete("\xC3\xA9"), true, "failed to convert header to a str"},
        {entete("%4"), false, "chemin mal encodé"},            // the path fails before the body
        {entete("%FF"), true, "chemin non UTF-8"},
        {entete("%C3"), false, "chemin non UTF-8"},
        {entete(bon), false, "le contenu doit être transmis en octets bruts, pas en JSON"},
    };
    for (const auto& c : cas) {
        auto r = ecrire_fichier(c.entetes, octets("x"), c.brut);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.erreur(), c.erreur);
    }
    EXPECT_FALSE(fs::exists(t / "x.zip"));
}

TEST(EcrireFichier, EcritEtRemplace) {
    DossierTemporaire t;
    const fs::path cible = t / "sauvegarde été.zip";
    // Header names compare without regard to letter case; tab is allowed in the value.
    auto r = ecrire_fichier({{"X-Vor-Chemin", encoder(cible.string())}}, octets("ancien"), true);
    ASSERT_TRUE(r.ok()) << r.erreur();
    EXPECT_EQ(lire(cible), "ancien");
    r = ecrire_fichier(entete(encoder(cible.string())), octets("nouveau contenu"), true);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(lire(cible), "nouveau contenu");
    EXPECT_TRUE(restes_temporaires(t.chemin()).empty());
    // An empty body is valid content: it cuts the file to zero bytes instead of being refused or
    // ignored.
    r = ecrire_fichier(entete(encoder(cible.string())), {}, true);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fs::file_size(cible), 0u);
    // A missing parent folder is not created.
    r = ecrire_fichier(entete(encoder((t / "absent" / "x.zip").string())), octets("x"), true);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erreur(), "No such file or directory (os error 2)");
    EXPECT_FALSE(fs::exists(t / "absent"));
}

TEST(EcritureEntiere, NomDuTemporaire) {
    // The suffix goes on the last path component, once a trailing slash is dropped. A component
    // that is not UTF-8, or a path without a usable one such as ".." or "/", falls back to
    // "fichier".
    EXPECT_EQ(chemin_temporaire("/a/dossier.zip"), fs::path("/a/dossier.zip.ecriture-tmp"));
    EXPECT_EQ(chemin_temporaire("/a/b/"), fs::path("/a/b.ecriture-tmp"));
    EXPECT_EQ(chemin_temporaire("/a/\xFF"), fs::path("/a/fichier.ecriture-tmp"));
    EXPECT_EQ(chemin_temporaire("/a/.."), fs::path("/a/fichier.ecriture-tmp"));
    EXPECT_EQ(chemin_temporaire("/"), fs::path("/fichier.ecriture-tmp"));
}

TEST(EcritureEntiere, GardeLesDroitsDuFichierRemplace) {
    DossierTemporaire t;
    const fs::path p = t / "f";
    ecrire(p, "a");
    ::chmod(p.c_str(), 0640);
    ASSERT_TRUE(write_file_atomically(p, octets("b")).ok());
    EXPECT_EQ(mode_de(p), 0640u);
    // With these two extra arguments the given mode wins over the 0640 that the previous call
    // preserved.
    ASSERT_TRUE(write_file_atomically(p, octets("c"), 0600, true).ok());
    EXPECT_EQ(mode_de(p), 0600u);
}

TEST(EcritureEntiere, UnTemporaireLaisseOuPiegeNestPasSuivi) {
    DossierTemporaire t;
    const fs::path p = t / "f";
    ecrire(t / "victime", "intacte");
    // The link sits at the exact name the temporary will take. Opening it without care would write
    // "neuf" into `victime`.
    fs::create_symlink(t / "victime", t / "f.ecriture-tmp");
    ASSERT_TRUE(write_file_atomically(p, octets("neuf")).ok());
    EXPECT_EQ(lire(t / "victime"), "intacte");
    EXPECT_EQ(lire(p), "neuf");
    EXPECT_TRUE(restes_temporaires(t.chemin()).empty());
}

TEST(EcritureEntiere, RenommageImpossibleEcritureDirecte) {
    DossierTemporaire t;
    const fs::path p = t / "f";
    ecrire(p, "ancien");
    // EBUSY sends the write down the direct path; the temporary, already written by then, must
    // still be removed.
    RenommageEnPanne panne([](const char*, const char*) {
        errno = EBUSY;
        return -1;
    });
    auto r = write_file_atomically(p, octets("nouveau"));
    ASSERT_TRUE(r.ok()) << r.erreur();
    EXPECT_EQ(lire(p), "nouveau");
    EXPECT_TRUE(restes_temporaires(t.chemin()).empty());
}

TEST(EcritureEntiere, RenommageEtEcritureDirecteImpossibles) {
    DossierTemporaire t;
    // The target is a folder: neither the rename nor the direct write can replace it.
    fs::create_directory(t / "cible");
    ecrire(t / "cible" / "dedans", "garde");
    auto r = write_file_atomically(t / "cible", octets("x"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erreur(), "Is a directory (os error 21)");  // the rename's text
    EXPECT_EQ(lire(t / "cible" / "dedans"), "garde");
    EXPECT_TRUE(restes_temporaires(t.chemin()).empty());
}

// The direct write truncates the target and then fails: the answer must not let the
// caller think the former content is still there.
TEST(EcritureEntiere, EcritureDirecteInterrompueLeDit) {
    DossierTemporaire t;
    const fs::path p = t / "f";
    ecrire(p, std::string(4096, 'A'));
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // write fail with EFBIG (27), the error expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    // Static so that the lambdas can read it without a capture, which would prevent their
    // conversion to a function pointer.
    static rlimit ancienne;
    getrlimit(RLIMIT_FSIZE, &ancienne);
    {
        // The limit drops inside the rename, once the temporary holds its 1000 bytes, so only the
        // direct write meets it. That write has already truncated the 4096 bytes of "A" and stops
        // after 100 of "B".
        RenommageEnPanne panne([](const char*, const char*) {
            rlimit petite = ancienne;
            petite.rlim_cur = 100;  // the direct write will stop after 100 bytes
            setrlimit(RLIMIT_FSIZE, &petite);
            errno = EBUSY;
            return -1;
        });
        auto r = write_file_atomically(p, octets(std::string(1000, 'B')));
        // Restored before the assertions, because a failing ASSERT returns at once and would leave
        // the small limit to later tests.
        setrlimit(RLIMIT_FSIZE, &ancienne);
        ASSERT_FALSE(r.ok());
        // rfind with position 0 tests for a prefix: the rename's error comes first, followed by
        // the warning about the lost content and the direct write's own error.
        EXPECT_EQ(r.erreur().rfind("Device or resource busy (os error 16)", 0), 0u) << r.erreur();
        EXPECT_NE(r.erreur().find("son ancien contenu n'a pas été conservé"), std::string::npos) << r.erreur();
        EXPECT_NE(r.erreur().find("File too large (os error 27)"), std::string::npos) << r.erreur();
    }
    // A target that did not exist is not left half-written.
    {
        RenommageEnPanne panne([](const char*, const char*) {
            rlimit petite = ancienne;
            petite.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &petite);
            errno = EBUSY;
            return -1;
        });
        auto r = write_file_atomically(t / "neuf", octets(std::string(1000, 'B')));
        setrlimit(RLIMIT_FSIZE, &ancienne);
        ASSERT_FALSE(r.ok());
        // No former content was lost here, so the rename's error stands alone, without the
        // warning.
        EXPECT_EQ(r.erreur(), "Device or resource busy (os error 16)");
        EXPECT_FALSE(fs::exists(t / "neuf"));
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

// A writer process is killed at random moments while it replaces the file again and
// again; the target must always hold one whole content, never a mix or a cut.
TEST(EcritureEntiere, ProcessusTueAuHasard) {
    DossierTemporaire t;
    const fs::path cible = t / "donnees.bin";
    // 2 MiB makes a write long enough for a kill to land inside it. Each content repeats a single
    // letter, so a mix of two or a short file equals none of the three.
    const std::size_t taille = 2 << 20;
    std::vector<Octets> contenus;
    for (int k = 0; k < 3; ++k) contenus.emplace_back(taille, static_cast<std::uint8_t>('a' + k));
    ASSERT_TRUE(write_file_atomically(cible, contenus[0]).ok());

    // The fixed seed repeats the same delays, though where each kill lands still depends on
    // scheduling.
    std::mt19937 alea(12345);
    int interrompus = 0;
    for (int essai = 0; essai < 40; ++essai) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child loops until SIGKILL and so never returns into the test code. It may start
            // with the temporary left by the previous child, which the write has to cope with.
            for (std::size_t i = 0;; ++i) (void)write_file_atomically(cible, contenus[i % 3]);
        }
        ::usleep(std::uniform_int_distribution<int>(200, 30000)(alea));
        ::kill(pid, SIGKILL);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        if (WIFSIGNALED(statut)) ++interrompus;
        Octets lu(0);
        auto r = lire_tout(cible);
        ASSERT_TRUE(r.ok());
        bool entier = false;
        for (const auto& c : contenus) entier = entier || *r == c;
        ASSERT_TRUE(entier) << "contenu déchiré après l'essai " << essai << " (" << r->size() << " octets)";
    }
    // Confirms that each child died from the signal while still writing, not by ending on its own.
    EXPECT_EQ(interrompus, 40);
}
