// Storage root, clean file names, free names, marker files, error texts.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "storage/interne.hpp"
#include "storage/pannes.hpp"

namespace vor::stockage {

// --- Texts -----------------------------------------------------------------

std::string texte_os(int code) {
    // The errno value is kept as a number in the text, as in "(os error 2)". importer_document
    // compares an error text with texte_os(EEXIST) to decide whether to try another name, so the
    // wording made here is part of that test.
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

// Same suffix as the errno version, but the message comes from the category carried by the code.
std::string texte_os(const std::error_code& ec) {
    return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

namespace {

// Decodes one UTF-8 character at s[i]; answers its length, 0 when invalid.
std::size_t decoder(std::string_view s, std::size_t i, char32_t& cp) {
    // Through unsigned char, because a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t min;
    if (b < 0x80) { cp = b; return 1; }
    // The lead byte gives the length n, the first payload bits, and min, the smallest code point
    // that needs that many bytes.
    if ((b & 0xE0) == 0xC0) { n = 2; cp = b & 0x1F; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { n = 3; cp = b & 0x0F; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { n = 4; cp = b & 0x07; min = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the text is invalid; this test also keeps the loop below
    // inside s.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
        // 0xE9, the letter é.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range. C0 AF would give 0x2F,
    // a slash, but 0x2F is below the minimum of 0x80 for two bytes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// No-break spaces (0xA0, 0x202F) count as blank, so rogner removes them too; the zero-width space
// 0x200B does not.
bool espace_unicode(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

// An empty text is valid, and so is one holding NUL bytes: callers that pass a path to the system
// test for NUL separately.
bool utf8_valide(std::string_view s) {
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = decoder(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// For display and messages: once a byte has been replaced, the original name can't be recovered
// from the result.
std::string utf8_lossy(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = decoder(s, i, cp);
        // One replacement character per bad byte, then decoding resumes at the very next byte, so
        // a valid character after a stray byte is kept.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string rogner(std::string_view s) {
    // debut == s.size() means that no visible character has been met yet; an empty or all-blank
    // text ends that way and gives an empty result.
    std::size_t debut = s.size(), fin = 0;
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = decoder(s, i, cp);
        bool blanc = n != 0 && espace_unicode(cp);
        // An invalid byte counts as one visible byte: it is kept, and the loop still advances.
        if (n == 0) n = 1;
        if (!blanc) {
            if (debut == s.size()) debut = i;
            // fin moves only on visible characters, so inner blanks stay and trailing ones fall
            // away: " a b " gives debut 1, fin 4, hence "a b".
            fin = i + n;
        }
        i += n;
    }
    if (debut == s.size()) return {};
    return std::string(s.substr(debut, fin - debut));
}

// --- Names -----------------------------------------------------------------

std::string clean_file_name(std::string_view nom) {
    // Every replaced character is ASCII, so a byte-wise map is a character-wise one.
    std::string m(nom);
    // Separators go first, so the result is a single path element: "../x" becomes ".._x" here,
    // then "_x" once the leading dots are removed below.
    for (char& c : m) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || c == '"' || c == '*' || c == '/' || c == ':' || c == '<' || c == '>' || c == '?' ||
            c == '\\' || c == '|')
            c = '_';
    }
    std::string t = rogner(m);
    // Dots and spaces are removed alternately until the name starts with neither: a single
    // pass would turn ". .." into "..".
    while (!t.empty() && t.front() == '.') {
        // For ". ..": k is 1 and the trimmed rest is ".."; on the next turn k is 2 and nothing
        // remains, which leads to the fallback name.
        std::size_t k = 0;
        while (k < t.size() && t[k] == '.') ++k;
        t = rogner(std::string_view(t).substr(k));
    }
    // Reached by empty, blank and dots-only names. The result is therefore never empty, "." or
    // "..", which would designate the folder itself or its parent once joined to a path.
    if (t.empty()) return "document";
    return t;
}

std::pair<std::string, std::string> split_extension(std::string_view nom) {
    std::size_t p = nom.rfind('.');
    // A dot that is missing, first or last gives no extension: ".profil" and "note." stay whole.
    // Only the last dot splits: "a.tar.gz" gives "a.tar" and "gz", without the dot.
    if (p == std::string_view::npos || p == 0 || p + 1 == nom.size()) return {std::string(nom), {}};
    return {std::string(nom.substr(0, p)), std::string(nom.substr(p + 1))};
}

// The number goes before the extension so that the file type is kept: "lettre.pdf" with 2 gives
// "lettre_2.pdf".
std::string nom_numerote(std::string_view nom, std::uint64_t n) {
    auto [tige, ext] = split_extension(nom);
    std::string r = tige + "_" + std::to_string(n);
    if (!ext.empty()) r += "." + ext;
    return r;
}

// The name is free only at the moment of the test; nothing reserves it. Callers create or rename
// without replacing, and ask again when the name was taken in between.
std::string free_file_name(const fs::path& dossier, std::string_view nom) {
    if (!existe(dossier / fs::path(std::string(nom)))) return std::string(nom);
    for (std::uint64_t n = 1;; ++n) {
        std::string c = nom_numerote(nom, n);
        if (!existe(dossier / fs::path(c))) return c;
    }
}

// --- Storage root ----------------------------------------------------------

Resultat<fs::path> vault_root(const ServicesBureau& s, const TexteOpt& racine) {
    // An absent or blank root falls through to the default under the user's Documents folder. A
    // NUL is refused because the system calls would stop reading the path there.
    if (racine) {
        if (contient_nul(*racine)) return erreur(kTexteCheminNul);
        std::string r = rogner(*racine);
        if (!r.empty()) return fs::path(r);
    }
    auto docs = s.dossier(DossierConnu::Documents);
    if (!docs) return erreur("unknown path");
    return *docs / kMarque / "documents";
}

// A blank subfolder means the root itself. It has to be tested before cleaning, since
// clean_file_name would turn it into "document".
fs::path vault_folder_path(const fs::path& racine, std::string_view sous_dossier) {
    if (rogner(sous_dossier).empty()) return racine;
    return racine / fs::path(clean_file_name(sous_dossier));
}

// --- Marker files ----------------------------------------------------------

namespace {

// Prepares a name for use between the quotes of a JSON string: quotes and backslashes are escaped,
// line breaks and tabs become spaces, other control characters are dropped.
std::string echapper_nom(std::string_view nom) {
    std::string r;
    for (char c : nom) {
        // With a signed char, the bytes of accented letters would be negative, pass the test below
        // 0x20 and be dropped.
        auto b = static_cast<unsigned char>(c);
        if (c == '\t' || c == '\n' || c == '\r') r += ' ';
        else if (c == '"') r += "\\\"";
        else if (c == '\\') r += "\\\\";
        else if (b < 0x20) continue;
        else r += c;
    }
    return r;
}

// Reads the file as UTF-8 text; nullopt when absent, unreadable or not UTF-8.
std::optional<std::string> lire_texte(const fs::path& p) {
    // A refusal by lire_tout (too large, not a regular file, unreadable) counts as no text, which
    // makes write_vault_marker try a new write.
    auto o = lire_tout(p);
    if (!o) return std::nullopt;
    std::string t(o->begin(), o->end());
    if (!utf8_valide(t)) return std::nullopt;
    return t;
}

}  // namespace

// The text depends on the name alone, so write_vault_marker can compare it byte for byte with what
// is on disk.
std::string texte_marqueur_coffre(std::string_view nom_recu) {
    std::string e = echapper_nom(nom_recu);
    return "{\n"
           "  \"type\": \"coffre-dossier/1\",\n"
           "  \"dossier\": \"" + e + "\",\n"
           "  \"note\": \"Documents du dossier \xC2\xAB " + e +
           " \xC2\xBB. Ne supprimez pas ce fichier : il permet de retrouver ce dossier s'il est d\xC3\xA9plac\xC3\xA9.\"\n"
           "}\n";
}

std::string texte_avertissement() {
    // The literal is split inside "pièces" because a hex escape takes every hex digit that
    // follows: \xA8 would otherwise swallow the "ce".
    return "Ce dossier contient les DOCUMENTS (fiches de paie, courriers, PDF...) rang\xC3\xA9s par le logiciel,\r\n"
           "un sous-dossier par personne suivie.\r\n"
           "\r\n"
           "\xE2\x9A\xA0 NE SUPPRIMEZ PAS ce dossier ni son contenu : vous perdriez les pi\xC3\xA8" "ces jointes de vos dossiers.\r\n"
           "\r\n"
           "Pour d\xC3\xA9placer vos documents ailleurs, faites-le depuis l'application (menu Emplacement),\r\n"
           "ou d\xC3\xA9placez ce dossier entier puis utilisez \xC2\xAB Retrouver mes dossiers \xC2\xBB dans l'application.\r\n";
}

// No folder name appears in the text, so it stays right after the renaming its note allows.
std::string texte_marqueur_sauvegarde() {
    return "{\n"
           "  \"type\": \"sauvegarde-suite-vor/1\",\n"
           "  \"note\": \"Dossier de sauvegarde. Ne supprimez pas ce fichier : il permet a vos logiciels de retrouver "
           "ce dossier, meme s'il est renomme ou deplace. Vous POUVEZ renommer ce dossier librement.\"\n"
           "}\n";
}

void write_vault_marker(const fs::path& dossier, std::string_view nom_recu) {
    fs::path p = dossier / kNomMarqueurCoffre;
    std::string t = texte_marqueur_coffre(nom_recu);
    auto actuel = lire_texte(p);
    // An up-to-date marker is left alone, which spares a truncation and a disk sync each time the
    // vault is used.
    if (actuel && *actuel == t) return;
    (void)ecrire_direct(p, t.data(), t.size(), kModePrive);
}

void write_warning_file(const fs::path& racine) {
    fs::path p = racine / kNomAvertissement;
    // Whatever already bears this name is kept, even with another content; the lstat test in
    // existe also counts a broken link as present.
    if (a_metadonnees(p) || existe(p)) return;
    std::string t = texte_avertissement();
    (void)ecrire_direct(p, t.data(), t.size(), kModePrive);
}

// --- File helpers ----------------------------------------------------------

bool existe(const fs::path& p) {
    // lstat does not follow links, so a broken link still occupies its name. free_file_name and
    // the renames rely on this.
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

bool a_metadonnees(const fs::path& p) {
    // stat follows links: a broken link has no metadata here although existe sees it.
    // move_folder_merging uses that difference.
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool est_dossier(const fs::path& p) {
    // A link to a folder counts as a folder; code that must not cross links uses lstat instead.
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool est_fichier(const fs::path& p) {
    // True for a link to a regular file as well; folders, FIFOs, sockets and devices are excluded.
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string texte_chemin(const fs::path& p) { return utf8_lossy(p.native()); }

bool chemin_texte_valide(const fs::path& p) { return utf8_valide(p.native()); }

// Purely lexical and case-sensitive: links and ".." are not resolved. "/a/b/" and "/a/b" are
// equal, because only an empty element is left over.
bool memes_chemins(const fs::path& a, const fs::path& b) {
    auto ia = a.begin(), ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
        // A trailing separator shows as an empty last element; it names the same folder.
        if (ia->native() != ib->native()) return false;
    }
    // After the common part, either path may have only empty elements left; a real extra name
    // makes them differ.
    auto vide_fin = [](fs::path::iterator it, fs::path::iterator fin) {
        for (; it != fin; ++it)
            if (!it->empty()) return false;
        return true;
    };
    return vide_fin(ia, a.end()) && vide_fin(ib, b.end());
}

// Creates missing parents too, each for the user alone (0700). Folders that already exist keep
// their rights.
Resultat<void> creer_dossiers(const fs::path& p) {
    if (p.empty()) return Rien{};
    if (::mkdir(p.c_str(), 0700) == 0) return Rien{};
    int e = errno;
    // An existing folder is a success, also through a link; a file under that name remains an
    // error.
    if (e == EEXIST && est_dossier(p)) return Rien{};
    if (e == ENOENT) {
        fs::path parent = p.parent_path();
        // An empty parent, or one equal to the path, ends the recursion. With only /a present,
        // /a/b/c fails first, the recursion makes /a/b, then the mkdir is repeated for c.
        if (!parent.empty() && parent != p) {
            if (auto r = creer_dossiers(parent); !r) return r;
            if (::mkdir(p.c_str(), 0700) == 0) return Rien{};
            e = errno;
            // Another process may have created the folder since the first attempt.
            if (e == EEXIST && est_dossier(p)) return Rien{};
        }
    }
    return erreur_os(e);
}

std::string texte_pas_fichier(const fs::path& p, unsigned mode) {
    const std::string nom = "\xC2\xAB " + texte_chemin(p.filename()) + " \xC2\xBB";
    if (S_ISDIR(mode))
        return nom + " est un dossier : seul un fichier peut \xC3\xAAtre lu ou copi\xC3\xA9.";
    return nom + " n'est pas un fichier ordinaire (tube, p\xC3\xA9riph\xC3\xA9rique ou prise) : il n'est ni lu ni copi\xC3\xA9.";
}

std::string texte_trop_gros(const fs::path& p, std::uint64_t taille, std::uint64_t limite) {
    // The limit is shown in whole units, rounded down: 52428800 bytes reads as 50 Mo.
    return "\xC2\xAB " + texte_chemin(p.filename()) + " \xC2\xBB est trop volumineux (" + std::to_string(taille) +
           " octets) : " + std::to_string(limite / (1024 * 1024)) + " Mo au plus.";
}

// On success the caller owns the descriptor and must close it; each refusal after the opening
// closes it here. The checks run on the open descriptor, not on the path, so they concern the very
// file that will be read.
Resultat<int> ouvrir_fichier_ordinaire(const fs::path& p, std::uint64_t limite, std::uint64_t& taille,
                                       Ouverture comment) {
    if (contient_nul(p.native())) return erreur(kTexteCheminNul);
    const std::string nom = "\xC2\xAB " + texte_chemin(p.filename()) + " \xC2\xBB";
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (comment.sans_lien ? O_NOFOLLOW : 0));
    // With O_NOFOLLOW, opening a link as the last element fails with ELOOP; folders earlier in the
    // path may still be links.
    if (fd < 0 && errno == ELOOP && comment.sans_lien)
        return erreur(nom + " est un lien : seuls les fichiers du dossier eux-m\xC3\xAAmes sont lus.");
    if (fd < 0) return erreur_os(errno);
    if (comment.document) {
        // Files of /proc and /sys can present themselves as regular, so the S_ISREG test below
        // would let them through; the file system type tells them apart.
        struct statfs sf;
        if (::fstatfs(fd, &sf) == 0 && (sf.f_type == PROC_SUPER_MAGIC || sf.f_type == SYSFS_MAGIC)) {
            ::close(fd);
            return erreur(nom + " est un fichier du syst\xC3\xA8me, pas un document : il n'est ni lu ni copi\xC3\xA9.");
        }
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may change errno.
        int e = errno;
        ::close(fd);
        return erreur_os(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return erreur(texte_pas_fichier(p, st.st_mode));
    }
    taille = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    // A file of exactly the limit is accepted. The size is only what was announced, so readers
    // count again while reading.
    if (taille > limite) {
        ::close(fd);
        return erreur(texte_trop_gros(p, taille, limite));
    }
    // O_NONBLOCK was needed for the opening alone; the caller gets a descriptor with ordinary
    // blocking reads.
    int fl = ::fcntl(fd, F_GETFL);
    if (fl != -1) (void)::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

Resultat<Octets> lire_tout(const fs::path& p, std::uint64_t limite, Ouverture comment) {
    std::uint64_t annonce = 0;
    auto ouvert = ouvrir_fichier_ordinaire(p, limite, annonce, comment);
    if (!ouvert) return erreur(ouvert.erreur());
    const int fd = *ouvert;
    Octets o;
    // The size announced by the file system is read in place; the buffer only grows
    // when the file turns out longer (a file that grows meanwhile, a pseudo-file).
    o.resize(static_cast<std::size_t>(annonce));
    std::size_t taille = 0;
    for (;;) {
        // Checked before every read, so a file that grows exceeds the limit by one block at most
        // before it is refused.
        if (taille > limite) {
            ::close(fd);
            return erreur(texte_trop_gros(p, taille, limite));
        }
        // The buffer is full, or the announced size was 0: a read into a stack block tells the end
        // from further data without enlarging the buffer. A 5-byte file is read whole, then this
        // probe returns 0 and the loop ends.
        if (taille == o.size()) {
            std::uint8_t sonde[16384];
            ssize_t n = ::read(fd, sonde, sizeof sonde);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                int e = errno;
                ::close(fd);
                return erreur_os(e);
            }
            if (n == 0) break;
            o.insert(o.end(), sonde, sonde + n);
            taille += static_cast<std::size_t>(n);
            continue;
        }
        ssize_t n = ::read(fd, o.data() + taille, o.size() - taille);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return erreur_os(e);
        }
        if (n == 0) break;
        taille += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Drops the unused tail when the file turned out shorter than announced.
    o.resize(taille);
    return o;
}

// The whole listing is taken before returning, so move_folder_merging can rename entries without
// disturbing the iteration. nullopt means the folder could not be opened; after a later error the
// entries read so far are returned with ec set, and a caller needing a complete list must test ec.
std::optional<std::vector<fs::path>> lister_dossier(const fs::path& d, std::error_code& ec) {
    ec.clear();
    fs::directory_iterator it(d, ec);
    if (ec) return std::nullopt;
    std::vector<fs::path> entrees;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        entrees.push_back(it->path());
    }
    return entrees;
}

// Answers 0 or an errno value, the form synchroniser_fermer takes as its second argument.
int ecrire_tout_fd(int fd, const void* data, std::size_t n) {
    auto p = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t k = pannes::ecrire(fd, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part of the data; the loop goes on from the first byte not
        // written.
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return 0;
}

// Closes the descriptor in every case and answers the first error met. A non-zero e skips the
// fsync: copier_vers_nouveau passes -1 to give up a copy that is too large.
int synchroniser_fermer(int fd, int e) {
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    return e;
}

// Writes in place: the old content is truncated at the opening, so this suits small files that can
// be made again, such as the markers.
Resultat<void> ecrire_direct(const fs::path& p, const void* data, std::size_t n, unsigned mode) {
    if (contient_nul(p.native())) return erreur(kTexteCheminNul);
    // Must be asked before the opening, since O_CREAT makes the file exist; it decides below
    // whether a failed write may remove it.
    const bool existait = existe(p);
    // O_NONBLOCK: a FIFO planted under the name must not hold the call until a reader comes.
    int fd = pannes::ouvrir_ecriture(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                                     mode);
    if (fd < 0) return erreur_os(errno);
    struct stat st;
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return erreur(texte_pas_fichier(p, st.st_mode));
    }
    // The write runs first, as the argument, and its error passes through the closing. Sync and
    // close errors count as failures too, since data may be refused that late.
    if (int e = synchroniser_fermer(fd, ecrire_tout_fd(fd, data, n)); e != 0) {
        if (!existait) (void)::unlink(p.c_str());  // no half-written marker left behind
        return erreur_os(e);
    }
    return Rien{};
}

std::error_code renommer_sans_ecraser(const fs::path& de, const fs::path& vers) {
    // The kernel tests the target name and renames in one step, so no file can appear in between
    // and be replaced.
    if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0) return {};
    int e = errno;
    // Only the codes that can mean an unsupported flag lead to the fallback. Others are returned
    // as they are, such as EEXIST for a taken name or EXDEV for another file system; nothing is
    // copied.
    if (e != EINVAL && e != ENOSYS && e != ENOTSUP) return {e, std::system_category()};
    // File system without the no-replace flag: test, then rename.
    if (existe(vers)) return {EEXIST, std::system_category()};
    if (::rename(de.c_str(), vers.c_str()) == 0) return {};
    // A taken name gives EEXIST on both routes, so the retry in move_folder_merging need not know
    // which one ran.
    return {errno, std::system_category()};
}

}  // namespace vor::stockage
