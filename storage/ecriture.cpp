// Whole-file writes through a temporary sibling, and the raw write command.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/interne.hpp"
#include "storage/pannes.hpp"

namespace vor::stockage {

namespace {

// Flushes the parent folder so that a completed rename survives a power cut. Failures are ignored
// because the new content is already in place by then.
void synchroniser_dossier(const fs::path& fichier) {
    fs::path d = fichier.parent_path();
    // A bare name such as "notes.txt" has an empty parent, which open would reject.
    if (d.empty()) d = ".";
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

// The temporary file sits beside the target, which keeps the rename within one folder: "/d/a.txt"
// gives "/d/a.txt.ecriture-tmp". Trailing slashes go first, since "/d/a/" would otherwise have an
// empty file name.
fs::path chemin_temporaire(const fs::path& cible) {
    std::string s = cible.native();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    fs::path p(s);
    fs::path nom = p.filename();
    if (s == "/" || s.empty()) return cible / (std::string("fichier") + kSuffixeTemporaire);
    if (nom.empty() || nom == "." || nom == ".." || !utf8_valide(nom.native()))
        return p.parent_path() / (std::string("fichier") + kSuffixeTemporaire);
    return p.parent_path() / (nom.native() + kSuffixeTemporaire);
}

// Fills and flushes a temporary sibling, then renames it over the target, so readers see either
// the old content or the new. Only when the rename fails is the target itself opened and
// overwritten.
Resultat<void> write_file_atomically(const fs::path& cible, const void* data, std::size_t n, unsigned mode,
                                     bool mode_impose) {
    if (contient_nul(cible.native())) return erreur(kTexteCheminNul);
    const fs::path tmp = chemin_temporaire(cible);
    struct stat st_cible;
    // Must be read before anything is created: it decides the permissions here and, after a failed
    // direct write, whether the target may be deleted.
    const bool cible_existait = ::stat(cible.c_str(), &st_cible) == 0;
    bool fixer_mode = mode_impose;
    if (!mode_impose && cible_existait && S_ISREG(st_cible.st_mode)) {
        // A replaced file keeps its permissions.
        mode = st_cible.st_mode & 07777;
        fixer_mode = true;
    }

    // A leftover temporary file (or a link planted under its name) is removed, never followed.
    (void)::unlink(tmp.c_str());
    int fd = pannes::ouvrir_ecriture(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return erreur_os(errno);
    int e = 0;
    // The umask trims the mode given to open (0664 under umask 022 becomes 0644), so exact
    // permissions need fchmod.
    if (fixer_mode && ::fchmod(fd, mode) != 0) e = errno;
    if (e == 0) e = ecrire_tout_fd(fd, data, n);
    // The flush comes before the rename; otherwise a crash could leave the final name on content
    // that never reached the disk.
    e = synchroniser_fermer(fd, e);
    if (e != 0) {
        (void)::unlink(tmp.c_str());
        return erreur_os(e);
    }

    if (pannes::renommer(tmp.c_str(), cible.c_str()) == 0) {
        synchroniser_dossier(cible);
        return Rien{};
    }
    // Saved at once because the unlink that follows may change errno. Later failures mostly report
    // this first cause.
    const int e_renommage = errno;
    (void)::unlink(tmp.c_str());

    // Direct write in place of the rename.
    fd = pannes::ouvrir_ecriture(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) return erreur_os(e_renommage);  // not opened: the former content is untouched
    // O_NONBLOCK keeps the open from hanging on a FIFO without a reader; this check then turns
    // away whatever opened but is not a regular file.
    if (struct stat st; ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);  // a FIFO or a device in place of the target is never written into
        return erreur_os(e_renommage);
    }
    e = synchroniser_fermer(fd, ecrire_tout_fd(fd, data, n));
    if (e == 0) return Rien{};
    if (!cible_existait) {
        // Nothing was there before: leave nothing half-written behind.
        (void)::unlink(cible.c_str());
        return erreur_os(e_renommage);
    }
    // O_TRUNC has already emptied the former file, so the text gives both errors and says that the
    // old content is lost.
    return erreur(texte_os(e_renommage) + " ; l'\xC3\xA9" "criture directe a aussi \xC3\xA9" "chou\xC3\xA9 (" +
                  texte_os(e) + ") : le fichier \xC2\xAB " + texte_chemin(cible.filename()) +
                  " \xC2\xBB est incomplet, son ancien contenu n'a pas \xC3\xA9t\xC3\xA9 conserv\xC3\xA9.");
}

Resultat<std::string> percent_decode_path(std::string_view v) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string r;
    r.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '%') {
            r += v[i];
            continue;
        }
        // Two characters must follow the '%': in "ab%4", i is 2 and the size 4, so the value is
        // refused.
        if (i + 2 >= v.size()) return erreur("chemin mal encod\xC3\xA9");
        int h = hex(v[i + 1]), l = hex(v[i + 2]);
        if (h < 0 || l < 0) return erreur("chemin mal encod\xC3\xA9");
        // "%41" gives 4 * 16 + 1 = 65, the letter A. Bytes are rebuilt singly, so an accented
        // letter takes two escapes.
        r += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return r;
}

}  // namespace vor::stockage

namespace vor {

using namespace stockage;

Resultat<void> ecrire_fichier(const std::map<std::string, std::string>& entetes, const Octets& corps,
                              bool corps_brut) {
    const std::string* valeur = nullptr;
    for (const auto& [cle, v] : entetes) {
        std::string c = cle;
        for (char& ch : c)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (c == "x-vor-chemin") {
            valeur = &v;
            break;
        }
    }
    if (!valeur) return erreur("chemin absent de la requ\xC3\xAAte");
    // Checked before decoding: the raw value may hold only tabs and printable ASCII, so other
    // bytes must arrive percent-encoded.
    for (char ch : *valeur) {
        auto b = static_cast<unsigned char>(ch);
        if (!(b == '\t' || (b >= 0x20 && b <= 0x7E))) return erreur("failed to convert header to a str");
    }
    auto chemin = percent_decode_path(*valeur);
    if (!chemin) return erreur(chemin.erreur());
    // These checks need the decoded text, as "%FF" and "%00" pass the header check as plain ASCII.
    if (!utf8_valide(*chemin)) return erreur("chemin non UTF-8");
    if (contient_nul(*chemin)) return erreur(kTexteCheminNul);
    if (!corps_brut) return erreur("le contenu doit \xC3\xAAtre transmis en octets bruts, pas en JSON");
    return write_file_atomically(fs::path(*chemin), corps);
}

}  // namespace vor
