// Shared rules of the file-system commands: storage root, clean file names,
// free names, marker files, error texts and the small file helpers they use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "storage/commandes.hpp"

namespace vor::stockage {

namespace fs = std::filesystem;

// Brand whose folder names are used on disk.
inline constexpr const char* kMarque = "Oravelis";
// Folders of earlier brands merged at start-up.
inline constexpr const char* kAnciennesMarques[] = {"quillane"};

inline constexpr const char* kNomMarqueurCoffre = ".coffre-dossier.json";
inline constexpr const char* kNomMarqueurSauvegarde = ".sauvegarde-vor.json";
inline constexpr const char* kNomAvertissement = "\xE2\x9A\xA0 IMPORTANT - ne pas supprimer.txt";
inline constexpr const char* kSuffixeTemporaire = ".ecriture-tmp";
inline constexpr std::uint64_t kTailleMaxGeneration = 209715200ULL;
// Largest document read or imported (200 MiB, as a generation).
inline constexpr std::uint64_t kTailleMaxDocument = 209715200ULL;
// Everything written holds personal data: files for the user only, folders likewise (0700).
inline constexpr unsigned kModePrive = 0600;
inline constexpr const char* kTexteCheminNul =
    "chemin refus\xC3\xA9 : il contient un caract\xC3\xA8re nul";

// --- Texts -----------------------------------------------------------------

// "<message> (os error N)" for an errno value.
std::string texte_os(int code);
std::string texte_os(const std::error_code& ec);
inline Erreur erreur_os(int code) { return erreur(texte_os(code)); }
inline Erreur erreur_os(const std::error_code& ec) { return erreur(texte_os(ec)); }

// A NUL byte would cut the path short at the system call: such paths are refused.
inline bool contient_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

bool utf8_valide(std::string_view s);
// Invalid sequences replaced by U+FFFD.
std::string utf8_lossy(std::string_view s);
// Removes leading and trailing characters of the Unicode White_Space property.
std::string rogner(std::string_view s);

// --- Names -----------------------------------------------------------------

std::string clean_file_name(std::string_view nom);
std::pair<std::string, std::string> split_extension(std::string_view nom);
// The first name of the sequence nom, stem_1.ext, stem_2.ext... naming nothing in `dossier`.
std::string free_file_name(const fs::path& dossier, std::string_view nom);
// The same sequence, starting at stem_1.ext.
std::string nom_numerote(std::string_view nom, std::uint64_t n);

// --- Storage root ----------------------------------------------------------

Resultat<fs::path> vault_root(const ServicesBureau& s, const TexteOpt& racine);
fs::path vault_folder_path(const fs::path& racine, std::string_view sous_dossier);

// --- Marker files ----------------------------------------------------------

std::string texte_marqueur_coffre(std::string_view nom_recu);
std::string texte_avertissement();
std::string texte_marqueur_sauvegarde();
void write_vault_marker(const fs::path& dossier, std::string_view nom_recu);
void write_warning_file(const fs::path& racine);

// --- File helpers ----------------------------------------------------------

// Something exists at the path (not following a final link).
bool existe(const fs::path& p);
// Metadata can be had for the path (following links).
bool a_metadonnees(const fs::path& p);
bool est_dossier(const fs::path& p);
bool est_fichier(const fs::path& p);
std::string texte_chemin(const fs::path& p);  // path as UTF-8 text, lossy
bool chemin_texte_valide(const fs::path& p);
// Same path, compared component by component with exact names.
bool memes_chemins(const fs::path& a, const fs::path& b);

// Creates the folder and its missing parents; folders created here are 0700.
// Fails when something that is not a folder is in the way.
Resultat<void> creer_dossiers(const fs::path& p);

// The entries of a folder in listing order; nullopt with `ec` set when the listing cannot
// be opened. An entry the listing fails to return ends the list, with `ec` set.
std::optional<std::vector<fs::path>> lister_dossier(const fs::path& d, std::error_code& ec);

// French texts for a path that is not a regular file (`mode` from stat), or too big.
std::string texte_pas_fichier(const fs::path& p, unsigned mode);
std::string texte_trop_gros(const fs::path& p, std::uint64_t taille, std::uint64_t limite);
// Opens a regular file for reading without ever blocking on a FIFO or a device (links
// followed, the opened object checked with fstat); `taille` receives its size. Anything
// but a regular file, or a file above `limite` bytes, answers a French text.
// How a document is opened: `document` also refuses the system's pseudo-files (/proc,
// /sys), which are no documents; `sans_lien` refuses a link in place of the file.
struct Ouverture {
    bool document = false;
    bool sans_lien = false;
};
Resultat<int> ouvrir_fichier_ordinaire(const fs::path& p, std::uint64_t limite, std::uint64_t& taille,
                                       Ouverture comment = {});
// Whole read of a regular file, at most `limite` bytes; absent or unreadable answer the OS
// text, anything but a regular file a French one.
Resultat<Octets> lire_tout(const fs::path& p, std::uint64_t limite = UINT64_MAX, Ouverture comment = {});
// Writes all bytes to an open file: 0, or the errno met.
int ecrire_tout_fd(int fd, const void* data, std::size_t n);
// Flushes an open file to disk (unless `e` already tells a failure) and closes it:
// `e` when set, else the first errno met, else 0.
int synchroniser_fermer(int fd, int e);
// Writes all bytes directly (create or truncate), then flushes them to disk.
// Never follows a link planted under the name, never writes into a FIFO or a device; a
// file it created is removed again when the write fails.
Resultat<void> ecrire_direct(const fs::path& p, const void* data, std::size_t n, unsigned mode = kModePrive);
// Renames without ever replacing an existing entry; errno-style failure.
std::error_code renommer_sans_ecraser(const fs::path& de, const fs::path& vers);

// Temporary sibling path used by the whole-file write.
fs::path chemin_temporaire(const fs::path& cible);
// `mode` is the permission of a newly created file; an existing target keeps its own
// unless `mode_impose` is set.
Resultat<void> write_file_atomically(const fs::path& cible, const void* data, std::size_t n,
                                     unsigned mode = kModePrive, bool mode_impose = false);
inline Resultat<void> write_file_atomically(const fs::path& cible, const Octets& o, unsigned mode = kModePrive,
                                            bool mode_impose = false) {
    return write_file_atomically(cible, o.data(), o.size(), mode, mode_impose);
}

// Decoding of the "x-vor-chemin" header value.
Resultat<std::string> percent_decode_path(std::string_view valeur);

// --- Folders ---------------------------------------------------------------

Resultat<void> move_folder_merging(const fs::path& source, const fs::path& cible);

// --- Generations -----------------------------------------------------------

// Recognises a generation file name (octets left at 0).
std::optional<EntreeGeneration> analyser_nom_generation(std::string_view nom);

// --- Durable copy ----------------------------------------------------------

Resultat<fs::path> durable_space_path(const ServicesBureau& s);

// --- Search ----------------------------------------------------------------

struct Recherche {
    std::uint64_t compteur = 0;
    std::uint64_t budget = 20000;
    int profondeur_max = 3;
    std::vector<std::string> resultats;
};
std::vector<fs::path> racines_de_recherche(const ServicesBureau& s);
void search_vault_markers(const fs::path& dossier, int profondeur, Recherche& r,
                          const std::vector<fs::path>& precedentes);
void search_backup_markers(const fs::path& dossier, int profondeur, Recherche& r,
                           const std::vector<fs::path>& precedentes);

}  // namespace vor::stockage
