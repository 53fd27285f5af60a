// What the storage commands must hold against a hostile or failing file system:
// private modes, special files, links, NUL bytes, a full or read-only disk.
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "aide.hpp"
#include "storage/pannes.hpp"

using namespace vor;
using namespace vor::stockage;
using namespace vor::essai;

namespace {

// Every file and folder under `d`, with its mode, as "name 0600" lines (links left out).
std::vector<std::string> modes_sous(const fs::path& d) {
    std::vector<std::string> r;
    for (auto it = fs::recursive_directory_iterator(d); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_symlink()) continue;
        char m[8];
        std::snprintf(m, sizeof m, "%04o", mode_de(it->path()));
        r.push_back(fs::relative(it->path(), d).string() + " " + m);
    }
    std::sort(r.begin(), r.end());
    return r;
}

class UmaskLarge {
public:
    UmaskLarge() : ancien_(::umask(022)) {}
    ~UmaskLarge() { ::umask(ancien_); }

private:
    mode_t ancien_;
};

// Makes every write of bytes (or every opening for writing) fail with `code`.
class DisqueEnPanne {
public:
    enum Etape { Ecriture, Ouverture };
    DisqueEnPanne(Etape etape, int code) {
        code_ = code;
        if (etape == Ecriture)
            pannes::ecrire = [](int, const void*, std::size_t) -> ssize_t {
                errno = code_;
                return -1;
            };
        else
            pannes::ouvrir_ecriture = [](const char*, int, unsigned) {
                errno = code_;
                return -1;
            };
    }
    ~DisqueEnPanne() {
        pannes::ecrire = ::write;
        pannes::ouvrir_ecriture = pannes::ouvrir_systeme;
    }

private:
    static inline int code_ = 0;
};

std::string fichier_hors_ligne(const fs::path& d) {
    return "\xC2\xAB " + d.filename().string() + " \xC2\xBB";
}

class Durete : public AvecServices {};

}  // namespace

// With the loosest umask, everything the commands create is for the user alone.
TEST_F(Durete, ModesPrivesDeToutCeQuiEstEcrit) {
    UmaskLarge umask_large;
    const fs::path sauvegardes = t / "sauvegardes";
    fs::create_directory(sauvegardes);
    fs::permissions(sauvegardes, fs::perms::owner_all);
    ecrire(t / "source.pdf", "pdf");
    ASSERT_TRUE(ecrire_document_coffre(s, "Martin__d1", "a.pdf", octets("a"), std::nullopt).ok());
    ASSERT_TRUE(ecrire_document_coffre(s, "Martin__d1", "a.pdf", octets("b"), std::nullopt).ok());
    ASSERT_TRUE(importer_document(s, (t / "source.pdf").string(), "Martin__d1", "s.pdf", std::nullopt).ok());
    ASSERT_TRUE(ouvrir_coffre(s, "Autre__d2", std::nullopt).ok());
    ASSERT_TRUE(ecrire_espace_durable(s, "{}").ok());
    ASSERT_TRUE(marquer_dossier_sauvegarde(sauvegardes.string()).ok());
    std::map<std::string, std::string> entetes{
        {"x-vor-chemin", (sauvegardes / "Martin__d1__2025-01-31_18h05m09.zip").string()}};
    ASSERT_TRUE(ecrire_fichier(entetes, octets("PK"), true).ok());
    ASSERT_TRUE(renommer_coffre(s, "Autre__d2", "Neuf/sous", std::nullopt).ok());

    for (const fs::path& d : {t / "Documents", sauvegardes, t / ".local" / "share"}) {
        for (const std::string& ligne : modes_sous(d)) {
            const bool dossier = fs::is_directory(d / ligne.substr(0, ligne.size() - 5));
            EXPECT_EQ(ligne.substr(ligne.size() - 4), dossier ? "0700" : "0600") << d << " : " << ligne;
        }
    }
    EXPECT_EQ(mode_de(r / "Martin__d1" / ".coffre-dossier.json"), 0600u);
    EXPECT_EQ(mode_de(r / kNomAvertissement), 0600u);
    EXPECT_EQ(mode_de(r / "Martin__d1" / "a_1.pdf"), 0600u);
}

// A replaced file keeps the permissions its owner gave it.
TEST(EcritureEntiere, FichierRemplaceGardeSesDroits) {
    DossierTemporaire t;
    ecrire(t / "partage.zip", "ancien");
    fs::permissions(t / "partage.zip", static_cast<fs::perms>(0640));
    ASSERT_TRUE(write_file_atomically(t / "partage.zip", octets("nouveau")).ok());
    EXPECT_EQ(mode_de(t / "partage.zip"), 0640u);
    ASSERT_TRUE(write_file_atomically(t / "neuf.zip", octets("x")).ok());
    EXPECT_EQ(mode_de(t / "neuf.zip"), 0600u);
}

// A FIFO, a device, a folder, a link to a device or a system pseudo-file is refused at once
// with a French text: the call never waits for a writer nor copies endless bytes.
TEST_F(Durete, FichiersSpeciauxRefuses) {
    const fs::path d = r / "X";
    fs::create_directories(d);
    ASSERT_EQ(::mkfifo((t / "tube").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((d / "tube.pdf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", t / "zero.pdf");
    fs::create_symlink("/dev/zero", d / "zero.pdf");
    fs::create_directory(d / "dossier.pdf");
    const std::string pas_fichier =
        " n'est pas un fichier ordinaire (tube, p\xC3\xA9riph\xC3\xA9rique ou prise) : il n'est ni lu ni copi\xC3\xA9.";
    const std::string dossier = " est un dossier : seul un fichier peut \xC3\xAAtre lu ou copi\xC3\xA9.";
    struct Cas {
        std::string source, attendu;
    } importations[] = {
        {(t / "tube").string(), fichier_hors_ligne(t / "tube") + pas_fichier},
        {(t / "zero.pdf").string(), fichier_hors_ligne(t / "zero.pdf") + pas_fichier},
        {"/dev/null", "\xC2\xAB null \xC2\xBB" + pas_fichier},
        {t.chemin().string(), fichier_hors_ligne(t.chemin()) + dossier},
    };
    for (const Cas& c : importations) {
        EXPECT_EQ(importer_document(s, c.source, "X", "copie.pdf", std::nullopt).erreur(), c.attendu) << c.source;
        EXPECT_FALSE(fs::exists(d / "copie.pdf")) << c.source;
    }
    EXPECT_EQ(lire_document_coffre(s, "X", "tube.pdf", std::nullopt).erreur(), "\xC2\xAB tube.pdf \xC2\xBB" + pas_fichier);
    // A link in the vault is not followed out of it, whatever it points to.
    const std::string lien = " est un lien : seuls les fichiers du dossier eux-m\xC3\xAAmes sont lus.";
    ecrire(t / "secret.txt", "hors du coffre");
    fs::create_symlink(t / "secret.txt", d / "secret.pdf");
    EXPECT_EQ(lire_document_coffre(s, "X", "zero.pdf", std::nullopt).erreur(), "\xC2\xAB zero.pdf \xC2\xBB" + lien);
    EXPECT_EQ(lire_document_coffre(s, "X", "secret.pdf", std::nullopt).erreur(), "\xC2\xAB secret.pdf \xC2\xBB" + lien);
    // The system's pseudo-files are no documents; a link to a real document is followed.
    EXPECT_EQ(importer_document(s, "/proc/self/status", "X", "statut.pdf", std::nullopt).erreur(),
              "\xC2\xAB status \xC2\xBB est un fichier du syst\xC3\xA8me, pas un document : il n'est ni lu ni copi\xC3\xA9.");
    fs::create_symlink(t / "secret.txt", t / "raccourci.txt");
    EXPECT_EQ(*importer_document(s, (t / "raccourci.txt").string(), "X", "choisi.txt", std::nullopt), "choisi.txt");
    EXPECT_EQ(lire(d / "choisi.txt"), "hors du coffre");
    EXPECT_EQ(lire_document_coffre(s, "X", "dossier.pdf", std::nullopt).erreur(),
              "\xC2\xAB dossier.pdf \xC2\xBB" + dossier);
    // Writing over a FIFO's name does not block either: the new content takes a free name.
    EXPECT_EQ(*ecrire_document_coffre(s, "X", "tube.pdf", octets("pdf"), std::nullopt), "tube_1.pdf");
    // A FIFO planted as a marker or as the durable copy does not hold the call.
    ASSERT_EQ(::mkfifo((d / ".sauvegarde-vor.json").c_str(), 0600), 0);
    EXPECT_FALSE(marquer_dossier_sauvegarde(d.string()).ok());
    const fs::path durable = t / ".local" / "share" / "Oravelis - sauvegarde locale";
    fs::create_directories(durable);
    ASSERT_EQ(::mkfifo((durable / "espace-local.json").c_str(), 0600), 0);
    EXPECT_EQ(lire_espace_durable(s).erreur(), "\xC2\xAB espace-local.json \xC2\xBB" + pas_fichier);
}

TEST_F(Durete, DocumentsLimitesA200Mo) {
    const fs::path d = r / "X";
    fs::create_directories(d);
    for (const char* nom : {"juste.pdf", "trop.pdf"}) {
        int fd = ::open((d / nom).c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, std::string(nom) == "trop.pdf" ? 209715201 : 209715200), 0);  // sparse
        ::close(fd);
    }
    const std::string trop = "\xC2\xAB trop.pdf \xC2\xBB est trop volumineux (209715201 octets) : 200 Mo au plus.";
    EXPECT_EQ(lire_document_coffre(s, "X", "trop.pdf", std::nullopt).erreur(), trop);
    EXPECT_EQ(importer_document(s, (d / "trop.pdf").string(), "Y", "t.pdf", std::nullopt).erreur(), trop);
    EXPECT_FALSE(fs::exists(r / "Y" / "t.pdf"));
    auto juste = lire_document_coffre(s, "X", "juste.pdf", std::nullopt);
    ASSERT_TRUE(juste.ok()) << juste.erreur();
    EXPECT_EQ(juste->size(), 209715200u);
}

// Merging never follows a link: what a link points to stays where it is.
TEST_F(Durete, FusionSansSuivreLesLiens) {
    const fs::path ailleurs = t / "ailleurs";
    ecrire(ailleurs / "intime.txt", "a moi");
    ecrire(ailleurs / "sous" / "b.txt", "b");
    ecrire(r / "Ancien__dx" / "a.pdf", "a");
    fs::create_symlink(ailleurs, r / "Ancien__dx" / "lien");
    fs::create_symlink(ailleurs / "sous", r / "Ancien__dx" / "docs");
    ecrire(r / "Nouveau__dx" / "docs" / "c.pdf", "c");
    fs::create_directories(r / "Nouveau__dx");
    ASSERT_TRUE(renommer_coffre(s, "Ancien__dx", "Nouveau__dx", std::nullopt).ok());
    // The links moved as links; their targets kept every file.
    EXPECT_TRUE(fs::is_symlink(r / "Nouveau__dx" / "lien"));
    EXPECT_TRUE(fs::is_symlink(r / "Nouveau__dx" / "docs_1"));
    EXPECT_EQ(noms(ailleurs), (std::vector<std::string>{"intime.txt", "sous"}));
    EXPECT_EQ(noms(ailleurs / "sous"), std::vector<std::string>{"b.txt"});
    EXPECT_EQ(noms(r / "Nouveau__dx" / "docs"), std::vector<std::string>{"c.pdf"});
    EXPECT_FALSE(fs::exists(r / "Ancien__dx"));

    // A target sub-folder that is a link is not merged into.
    ecrire(r / "A__dy" / "docs" / "d.pdf", "d");
    fs::create_directories(r / "B__dy");
    fs::create_symlink(ailleurs / "sous", r / "B__dy" / "docs");
    ASSERT_TRUE(renommer_coffre(s, "A__dy", "B__dy", std::nullopt).ok());
    EXPECT_EQ(noms(ailleurs / "sous"), std::vector<std::string>{"b.txt"});
    EXPECT_EQ(lire(r / "A__dy" / "docs" / "d.pdf"), "d");

    // A link in the root that carries the id is no vault folder to bring back.
    fs::create_symlink(ailleurs, r / "Piege__dz");
    ASSERT_TRUE(migrer_coffre_par_id(s, "dz", "Vrai__dz", std::nullopt, std::nullopt).ok());
    EXPECT_FALSE(fs::exists(r / "Vrai__dz"));
    EXPECT_EQ(noms(ailleurs), (std::vector<std::string>{"intime.txt", "sous"}));
    // Asked to merge a link into an existing folder, the merge refuses.
    fs::create_directories(r / "Cible__dw");
    auto m = move_folder_merging(r / "Piege__dz", r / "Cible__dw");
    EXPECT_EQ(m.erreur(),
              "\xC2\xAB Piege__dz \xC2\xBB est un lien : les dossiers ne sont pas fusionn\xC3\xA9s \xC3\xA0 travers un lien.");
    EXPECT_EQ(noms(ailleurs), (std::vector<std::string>{"intime.txt", "sous"}));
}

TEST_F(Durete, OctetNulRefuse) {
    const std::string nul = "chemin refus\xC3\xA9 : il contient un caract\xC3\xA8re nul";
    const std::string racine_nul = (t / "racine").string() + std::string(1, '\0') + "x";
    ecrire(t / "a.pdf", "a");
    const std::string source_nul = (t / "a.pdf").string() + std::string(1, '\0') + ".jpg";
    EXPECT_EQ(chemin_coffre(s, "X", racine_nul).erreur(), nul);
    EXPECT_EQ(ecrire_document_coffre(s, "X", "a.pdf", octets("a"), racine_nul).erreur(), nul);
    EXPECT_EQ(importer_document(s, source_nul, "X", "a.pdf", std::nullopt).erreur(), nul);
    EXPECT_FALSE(fs::exists(t / "racine"));
    EXPECT_FALSE(fs::exists(r / "X"));
    const std::string dossier_nul = t.chemin().string() + std::string(1, '\0') + "/x";
    EXPECT_EQ(marquer_dossier_sauvegarde(dossier_nul).erreur(), nul);
    EXPECT_EQ(lister_generations(dossier_nul).erreur(), nul);
    EXPECT_EQ(lire_generation(dossier_nul, "a.zip").erreur(), nul);
    EXPECT_EQ(elaguer_generations(dossier_nul, "__d__", 1, 1).erreur(), nul);
    EXPECT_FALSE(dossier_existe(dossier_nul));
    std::map<std::string, std::string> entetes{{"x-vor-chemin", (t / "a.zip").string() + "%00.pdf"}};
    EXPECT_EQ(ecrire_fichier(entetes, octets("PK"), true).erreur(), nul);
    EXPECT_FALSE(fs::exists(t / "a.zip"));
}

// A full disk (or a read-only folder) reaches the caller as the system's text, on every
// write path, and never leaves a half-written file in place of the former one.
TEST_F(Durete, DisquePleinOuLectureSeuleRemonteLErreur) {
    const fs::path sauvegardes = t / "sauvegardes";
    fs::create_directory(sauvegardes);
    ecrire(t / "source.pdf", "pdf");
    ASSERT_TRUE(ecrire_espace_durable(s, "ancien").ok());
    std::map<std::string, std::string> entetes{{"x-vor-chemin", (sauvegardes / "g.zip").string()}};
    ecrire(sauvegardes / "g.zip", "ancien zip");
    struct Panne {
        DisqueEnPanne::Etape etape;
        int code;
    } pannes_table[] = {{DisqueEnPanne::Ecriture, ENOSPC}, {DisqueEnPanne::Ouverture, EROFS},
                        {DisqueEnPanne::Ouverture, EACCES}, {DisqueEnPanne::Ecriture, EDQUOT}};
    for (const Panne& p : pannes_table) {
        const std::string attendu = texte_os(p.code);
        SCOPED_TRACE(attendu);
        DisqueEnPanne panne(p.etape, p.code);
        EXPECT_EQ(ecrire_espace_durable(s, "nouveau").erreur(), attendu);
        EXPECT_EQ(ecrire_fichier(entetes, octets("nouveau zip"), true).erreur(), attendu);
        EXPECT_EQ(ecrire_document_coffre(s, "X", "a.pdf", octets("a"), std::nullopt).erreur(), attendu);
        EXPECT_EQ(importer_document(s, (t / "source.pdf").string(), "X", "s.pdf", std::nullopt).erreur(), attendu);
        EXPECT_EQ(marquer_dossier_sauvegarde(sauvegardes.string()).erreur(), attendu);
        EXPECT_FALSE(fs::exists(r / "X" / "a.pdf"));
        EXPECT_FALSE(fs::exists(r / "X" / "s.pdf"));
        EXPECT_FALSE(fs::exists(sauvegardes / ".sauvegarde-vor.json"));
    }
    EXPECT_EQ(*lire_espace_durable(s), std::optional<std::string>("ancien"));
    EXPECT_EQ(lire(sauvegardes / "g.zip"), "ancien zip");
    for (const fs::path& d : {sauvegardes, t / ".local" / "share" / "Oravelis - sauvegarde locale"})
        for (const std::string& n : noms(d)) EXPECT_EQ(n.find(".ecriture-tmp"), std::string::npos) << n;
}

// The same on a real file system: a small tmpfs filled to the last byte, then made
// read-only. Needs a mount namespace (root or user namespaces); skipped where there is none.
TEST(DisqueReel, TmpfsPleinPuisLectureSeule) {
    DossierTemporaire t;
    const fs::path point = t / "petit";
    fs::create_directory(point);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(tube[0]);
        auto dire = [&](const std::string& ligne) {
            std::string l = ligne + "\n";
            (void)!::write(tube[1], l.data(), l.size());
        };
        int drapeaux = CLONE_NEWNS | (::geteuid() == 0 ? 0 : CLONE_NEWUSER);
        if (::unshare(drapeaux) != 0) _exit(77);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
        if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0) _exit(77);
        FauxServices s(point);
        fs::create_directories(point / "sauvegardes");
        // Fill the file system.
        {
            int fd = ::open((point / "remplissage").c_str(), O_WRONLY | O_CREAT, 0600);
            std::vector<char> bloc(4096, 'x');
            while (::write(fd, bloc.data(), bloc.size()) > 0) {
            }
            while (::write(fd, bloc.data(), 1) > 0) {
            }
            ::close(fd);
        }
        std::map<std::string, std::string> entetes{{"x-vor-chemin", (point / "sauvegardes" / "g.zip").string()}};
        const std::string gros(20000, 'z');
        dire("durable " + ecrire_espace_durable(s, gros).erreur());
        dire("fichier " + ecrire_fichier(entetes, Octets(gros.begin(), gros.end()), true).erreur());
        dire("document " + ecrire_document_coffre(s, "", "a.pdf", Octets(gros.begin(), gros.end()), point.string()).erreur());
        if (::mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(78);
        dire("marque " + marquer_dossier_sauvegarde((point / "sauvegardes").string()).erreur());
        dire("durable " + ecrire_espace_durable(s, "x").erreur());
        _exit(0);
    }
    ::close(tube[1]);
    std::string sortie;
    char b[512];
    for (ssize_t n; (n = ::read(tube[0], b, sizeof b)) > 0;) sortie.append(b, static_cast<std::size_t>(n));
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    if (WIFEXITED(etat) && WEXITSTATUS(etat) == 77) GTEST_SKIP() << "pas de tmpfs montable ici";
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << sortie;
    const std::string plein = texte_os(ENOSPC), ro = texte_os(EROFS);
    EXPECT_EQ(sortie, "durable " + plein + "\nfichier " + plein + "\ndocument " + plein + "\nmarque " + ro +
                          "\ndurable " + ro + "\n");
}
