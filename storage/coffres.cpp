// Vault folders: path, showing, existence, renaming, bringing back by id, merging.
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/interne.hpp"

namespace vor::stockage {

namespace {

bool meme_objet(const fs::path& a, const fs::path& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// `interieur` lies strictly inside `dossier` (lexically, after making both absolute).
bool est_dedans(const fs::path& interieur, const fs::path& dossier) {
    std::error_code ec;
    auto normal = [&ec](const fs::path& p) {
        fs::path n = fs::absolute(p, ec).lexically_normal();
        if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();  // trailing separator
        return n;
    };
    const fs::path i = normal(interieur), d = normal(dossier);
    auto ii = i.begin(), id = d.begin();
    for (; id != d.end(); ++id, ++ii)
        if (ii == i.end() || ii->native() != id->native()) return false;
    return ii != i.end();
}

bool est_lien(const fs::path& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Folder or file as the entry itself is, a link not followed.
bool dossier_reel(const fs::path& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

Resultat<void> move_folder_merging(const fs::path& S, const fs::path& T) {
    // Names are compared exactly, as this file system does: a change of letter case is a move.
    if (memes_chemins(S, T)) return Rien{};
    if (!a_metadonnees(S)) return Rien{};
    if (meme_objet(S, T)) {
        // Two spellings of one folder (a file system that ignores letter case): only the
        // spelling may change; merging the folder into itself would rename its files.
        (void)::rename(S.c_str(), T.c_str());
        return Rien{};
    }
    if (est_dedans(T, S)) return erreur("chemin invalide");
    // A merge never goes through a link: the files of the place it points to are not the
    // dossier's and must not be moved out of it. A link renamed whole (below) stays a link.
    const bool s_lien = est_lien(S), t_lien = est_lien(T);
    if (!a_metadonnees(T)) {
        if (!existe(T)) {
            (void)creer_dossiers(T.parent_path());
            auto ec = renommer_sans_ecraser(S, T);
            if (ec) return erreur_os(ec);
            return Rien{};
        }
    }
    if (s_lien || t_lien)
        return erreur("\xC2\xAB " + texte_chemin((s_lien ? S : T).filename()) +
                      " \xC2\xBB est un lien : les dossiers ne sont pas fusionn\xC3\xA9s \xC3\xA0 travers un lien.");
    if (auto r = creer_dossiers(T); !r) return r;

    std::error_code ec;
    if (auto entrees = lister_dossier(S, ec)) {
        for (const fs::path& e : *entrees) {
            const std::string nom = e.filename().native();
            if (!utf8_valide(nom)) continue;
            const fs::path dans_t = T / nom;
            if (nom.front() == '.') {
                if (dossier_reel(e)) continue;  // hidden folders stay in the source
                if (nom == kNomMarqueurCoffre) {
                    // The target keeps its own vault marker.
                    (void)::unlink(e.c_str());
                    continue;
                }
                // Other hidden files are the user's: they move like any file.
            }
            if (dossier_reel(e)) {
                if (!existe(dans_t) && !renommer_sans_ecraser(e, dans_t)) continue;
                // Merged into a real folder of the target only, never through a link.
                if (dossier_reel(dans_t)) (void)move_folder_merging(e, dans_t);
            } else if (est_fichier(e) || (est_lien(e) && a_metadonnees(e))) {
                // A file, or a link that leads somewhere, moved as itself: renaming a link
                // never touches what it points to. Never replaces a file of the target; a
                // race on the free name is retried.
                for (int essai = 0; essai < 8; ++essai) {
                    std::string libre = free_file_name(T, nom);
                    auto err = renommer_sans_ecraser(e, T / libre);
                    if (!err || err.value() != EEXIST) break;
                }
            }
            // Anything else (a broken link) stays.
        }
    }
    (void)::rmdir(S.c_str());
    return Rien{};
}

}  // namespace vor::stockage

namespace vor {

using namespace stockage;

bool dossier_existe(const std::string& chemin) {
    if (chemin.empty() || contient_nul(chemin)) return false;
    return est_dossier(fs::path(chemin));
}

Resultat<std::string> chemin_coffre(ServicesBureau& s, const std::string& sous_dossier, const TexteOpt& racine) {
    auto r = vault_root(s, racine);
    if (!r) return erreur(r.erreur());
    return texte_chemin(vault_folder_path(*r, sous_dossier));
}

Resultat<void> ouvrir_coffre(ServicesBureau& s, const std::string& sous_dossier, const TexteOpt& racine) {
    auto r = vault_root(s, racine);
    if (!r) return erreur(r.erreur());
    fs::path dossier = vault_folder_path(*r, sous_dossier);
    if (auto c = creer_dossiers(dossier); !c) return c;
    if (!rogner(sous_dossier).empty()) write_vault_marker(dossier, sous_dossier);
    if (auto r2 = vault_root(s, racine)) {
        (void)creer_dossiers(*r2);
        write_warning_file(*r2);
    }
    if (!chemin_texte_valide(dossier)) return erreur("chemin invalide");
    return s.montrer_dossier(dossier);
}

Resultat<void> renommer_coffre(ServicesBureau& s, const std::string& ancien, const std::string& nouveau,
                               const TexteOpt& racine) {
    auto r1 = vault_root(s, racine);
    if (!r1) return erreur(r1.erreur());
    fs::path source = vault_folder_path(*r1, ancien);
    auto r2 = vault_root(s, racine);
    if (!r2) return erreur(r2.erreur());
    fs::path cible = vault_folder_path(*r2, nouveau);
    return move_folder_merging(source, cible);
}

Resultat<void> migrer_coffre_par_id(ServicesBureau& s, const std::string& id, const std::string& cle_cible,
                                    const TexteOpt& ancien_libelle, const TexteOpt& racine) {
    auto r = vault_root(s, racine);
    if (!r) return erreur(r.erreur());
    const fs::path racine_p = *r;
    const fs::path cible = racine_p / clean_file_name(cle_cible);
    const std::string suffixe = "__" + clean_file_name(id);

    std::error_code ec;
    if (auto entrees = lister_dossier(racine_p, ec)) {
        for (const fs::path& e : *entrees) {
            const std::string nom = e.filename().native();
            // A link in the root is not a vault folder: its target is not the dossier's.
            if (!dossier_reel(e) || memes_chemins(e, cible) || !utf8_valide(nom)) continue;
            if (nom.size() >= suffixe.size() && nom.compare(nom.size() - suffixe.size(), suffixe.size(), suffixe) == 0)
                return move_folder_merging(e, cible);
        }
    }
    if (ancien_libelle) {
        fs::path ancien = racine_p / clean_file_name(*ancien_libelle);
        if (existe(ancien) && !memes_chemins(ancien, cible)) return move_folder_merging(ancien, cible);
    }
    return Rien{};
}

}  // namespace vor
