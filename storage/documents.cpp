// A dossier's documents: list, read, write, import, open, recycle.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gio/gio.h>

#include "storage/interne.hpp"
#include "storage/pannes.hpp"

namespace vor::stockage {

namespace {

// Documents hold the user's personal data: readable by the user only.
constexpr unsigned kModeDocument = kModePrive;

Resultat<fs::path> dossier_documents(ServicesBureau& s, const std::string& sous_dossier, const TexteOpt& racine) {
    auto r = vault_root(s, racine);
    if (!r) return erreur(r.erreur());
    return vault_folder_path(*r, sous_dossier);
}

// Creates the vault folder, its marker, and the warning file in the root.
Resultat<void> preparer_coffre(ServicesBureau& s, const fs::path& dossier, const std::string& sous_dossier,
                               const TexteOpt& racine) {
    if (auto c = creer_dossiers(dossier); !c) return c;
    write_vault_marker(dossier, sous_dossier);
    if (auto r = vault_root(s, racine)) write_warning_file(*r);
    return Rien{};
}

// Copies the regular file `source` to a new file `cible` (never replacing one); a failed
// copy leaves nothing. A FIFO, a device or a folder is refused before anything is created.
Resultat<void> copier_vers_nouveau(const fs::path& source, const fs::path& cible) {
    std::uint64_t taille = 0;
    // The source is the user's choice: a link to a document elsewhere is followed.
    auto ouvert = ouvrir_fichier_ordinaire(source, kTailleMaxDocument, taille, {.document = true});
    if (!ouvert) return erreur(ouvert.erreur());
    const int in = *ouvert;
    int out = pannes::ouvrir_ecriture(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kModeDocument);
    if (out < 0) {
        int e = errno;
        ::close(in);
        return erreur_os(e);
    }
    std::vector<char> tampon(1 << 20);
    std::uint64_t copie = 0;
    int e = 0;
    bool trop = false;
    for (;;) {
        ssize_t n = ::read(in, tampon.data(), tampon.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            e = errno;
            break;
        }
        if (n == 0) break;
        copie += static_cast<std::uint64_t>(n);
        if (copie > kTailleMaxDocument) {  // the file grew while it was copied
            trop = true;
            break;
        }
        if ((e = ecrire_tout_fd(out, tampon.data(), static_cast<std::size_t>(n))) != 0) break;
    }
    e = synchroniser_fermer(out, trop ? -1 : e);
    ::close(in);
    if (e != 0) {
        (void)::unlink(cible.c_str());
        if (trop) return erreur(texte_trop_gros(source, copie, kTailleMaxDocument));
        return erreur_os(e);
    }
    return Rien{};
}

std::string chemin_absolu(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return ec ? p.native() : a.native();
}

}  // namespace

}  // namespace vor::stockage

namespace vor {

using namespace stockage;

Resultat<std::vector<std::string>> lister_documents_coffre(ServicesBureau& s, const std::string& sous_dossier,
                                                           const TexteOpt& racine) {
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    std::vector<std::string> noms;
    if (!a_metadonnees(*d)) return noms;
    std::error_code ec;
    auto entrees = lister_dossier(*d, ec);
    if (ec) return erreur_os(ec);  // not opened, or an entry the listing failed to return
    for (const fs::path& e : *entrees) {
        const std::string nom = e.filename().native();
        if (!utf8_valide(nom) || nom.empty() || nom.front() == '.') continue;
        if (!est_fichier(e)) continue;
        noms.push_back(nom);
    }
    return noms;
}

Resultat<Octets> lire_document_coffre(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                                      const TexteOpt& racine) {
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    // The vault holds the documents themselves: a link planted there is not followed out of it.
    return lire_tout(*d / clean_file_name(nom), kTailleMaxDocument, {.document = true, .sans_lien = true});
}

Resultat<std::string> ecrire_document_coffre(ServicesBureau& s, const std::string& sous_dossier,
                                             const std::string& nom, const Octets& octets,
                                             const TexteOpt& racine) {
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    if (auto p = preparer_coffre(s, *d, sous_dossier, racine); !p) return erreur(p.erreur());
    const std::string propre = clean_file_name(nom);
    const fs::path chemin = *d / propre;
    if (!existe(chemin)) {
        auto w = write_file_atomically(chemin, octets, kModeDocument, true);
        if (!w) return erreur(w.erreur());
        return propre;
    }
    // A longer file differs anyway: it is not read past the new content's size.
    auto actuel = lire_tout(chemin, octets.size());
    if (actuel && *actuel == octets) return propre;
    std::string libre;
    for (std::uint64_t n = 1;; ++n) {
        libre = nom_numerote(propre, n);
        if (!existe(*d / libre)) break;
    }
    auto w = write_file_atomically(*d / libre, octets, kModeDocument, true);
    if (!w) return erreur(w.erreur());
    return libre;
}

Resultat<std::string> importer_document(ServicesBureau& s, const std::string& source,
                                        const std::string& sous_dossier, const std::string& nom_cible,
                                        const TexteOpt& racine) {
    if (contient_nul(source)) return erreur(kTexteCheminNul);
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    if (auto p = preparer_coffre(s, *d, sous_dossier, racine); !p) return erreur(p.erreur());
    const std::string propre = clean_file_name(nom_cible);
    for (int essai = 0;; ++essai) {
        std::string libre = free_file_name(*d, propre);
        auto c = copier_vers_nouveau(fs::path(source), *d / libre);
        if (c) {
            if (!utf8_valide(libre)) return erreur("nom de fichier invalide");
            return libre;
        }
        // A file that appeared under the free name meanwhile: take the next one.
        if (essai < 8 && existe(*d / libre) && c.erreur() == texte_os(EEXIST)) continue;
        return erreur(c.erreur());
    }
}

static Resultat<void> document_ouvrable(const fs::path& dossier, const fs::path& chemin) {
    constexpr const char* kRefus = "Ce fichier n'est pas ouvert : c'est un programme ou un lanceur, pas un document.";
    struct stat lien;
    if (::lstat(chemin.c_str(), &lien) != 0) return erreur_os(errno);
    if (S_ISLNK(lien.st_mode)) {
        // A link found in the vault is opened only when it leads to a file of the vault.
        std::error_code ec;
        const fs::path cible = fs::canonical(chemin, ec);
        const fs::path base = fs::canonical(dossier, ec);
        if (ec) return erreur(texte_os(ec));
        if (cible.parent_path() != base) return erreur(kRefus);
    }
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0) return erreur_os(errno);
    if (!S_ISREG(st.st_mode)) return erreur(kRefus);
    const std::string nom = chemin.filename().string();
    if (nom.size() >= 8 && nom.compare(nom.size() - 8, 8, ".desktop") == 0) return erreur(kRefus);

    // What the desktop would take the file for, from its name and its first bytes.
    unsigned char debut[4096];
    gsize lus = 0;
    int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ssize_t n = ::read(fd, debut, sizeof debut);
        lus = n > 0 ? static_cast<gsize>(n) : 0;
        ::close(fd);
    }
    gboolean incertain = FALSE;
    gchar* type = g_content_type_guess(nom.c_str(), lus ? debut : nullptr, lus, &incertain);
    // Text may always be run as a script: it is judged by its execute bit below,
    // shell scripts and programs whatever their bits.
    const bool texte = type && g_content_type_is_a(type, "text/plain");
    const bool lanceur = type && (g_content_type_is_a(type, "application/x-desktop") ||
                                  g_content_type_is_a(type, "application/x-shellscript") ||
                                  (!texte && g_content_type_can_be_executable(type)));
    // A file the user may run (execute bit) whose contents read as text or as
    // nothing known is a script: the default handler could run it.
    const bool script = (st.st_mode & 0111) != 0 && (texte || !type || g_content_type_is_unknown(type));
    g_free(type);
    if (lanceur || script) return erreur(kRefus);
    return Rien{};
}

Resultat<void> ouvrir_document(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                               const TexteOpt& racine) {
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    fs::path chemin = *d / clean_file_name(nom);
    if (!chemin_texte_valide(chemin)) return erreur("chemin invalide");
    // A file found in the vault may be anything: programs and launchers are refused.
    if (auto o = document_ouvrable(*d, chemin); !o) return o;
    return s.ouvrir(chemin_absolu(chemin));
}

Resultat<void> corbeille_document(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                                  const TexteOpt& racine) {
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    fs::path chemin = *d / clean_file_name(nom);
    if (!a_metadonnees(chemin)) return Rien{};
    return s.corbeille(chemin);
}

}  // namespace vor
