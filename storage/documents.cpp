// A dossier's documents: list, read, write, import, open, recycle.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

Resultat<void> ouvrir_document(ServicesBureau& s, const std::string& sous_dossier, const std::string& nom,
                               const TexteOpt& racine) {
    auto d = dossier_documents(s, sous_dossier, racine);
    if (!d) return erreur(d.erreur());
    fs::path chemin = *d / clean_file_name(nom);
    if (!chemin_texte_valide(chemin)) return erreur("chemin invalide");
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
