// Backup generations: listing, reading, pruning; the backup folder's marker.
#include <algorithm>
#include <set>
#include <sys/stat.h>

#include "storage/interne.hpp"

namespace vor::stockage {

namespace {

// Checks the shape only: each 'd' stands for one digit and the rest must match exactly, so month
// 99 passes.
bool motif_horodatage(std::string_view s) {
    // YYYY-MM-DD_HHhMMmSS
    static constexpr const char* motif = "dddd-dd-dd_ddhddmdd";
    if (s.size() != 19) return false;
    for (std::size_t i = 0; i < 19; ++i) {
        if (motif[i] == 'd') {
            if (s[i] < '0' || s[i] > '9') return false;
        } else if (s[i] != motif[i]) {
            return false;
        }
    }
    return true;
}

bool finit_par_zip_toute_casse(std::string_view n) {
    // Full lower-casing maps no non-ASCII character onto ".zip", so an ASCII test of the
    // last four bytes answers the same.
    if (n.size() < 4) return false;
    std::string_view e = n.substr(n.size() - 4);
    auto bas = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return bas(e[0]) == '.' && bas(e[1]) == 'z' && bas(e[2]) == 'i' && bas(e[3]) == 'p';
}

}  // namespace

// Reads the name from its end, where the widths are fixed: "Plan__x7__2024-03-05_18h00m00.zip"
// gives nom "Plan", id "x7" and the 19-character stamp.
std::optional<EntreeGeneration> analyser_nom_generation(std::string_view nom) {
    // The ending "__", stamp and extension takes 2 + 19 + 4 = 25 bytes; a shorter name would make
    // the subtractions below wrap around.
    if (!utf8_valide(nom) || nom.size() <= 24) return std::nullopt;
    std::string_view ext = nom.substr(nom.size() - 4);
    if (ext != ".zip" && ext != ".ZIP") return std::nullopt;
    std::string_view stamp = nom.substr(nom.size() - 23, 19);
    if (!motif_horodatage(stamp)) return std::nullopt;
    if (nom.substr(nom.size() - 25, 2) != "__") return std::nullopt;
    std::string_view base = nom.substr(0, nom.size() - 25);
    // The last "__" separates the id, so the name before it may contain "__" itself: "A__B__x7"
    // splits into "A__B" and "x7".
    std::size_t p = base.rfind("__");
    if (p == std::string_view::npos) return std::nullopt;
    std::string_view id = base.substr(p + 2);
    if (id.empty()) return std::nullopt;
    EntreeGeneration e;
    e.fichier = std::string(nom);
    e.id = std::string(id);
    e.nom = std::string(base.substr(0, p));
    e.stamp = std::string(stamp);
    return e;
}

}  // namespace vor::stockage

namespace vor {

using namespace stockage;

Resultat<std::vector<EntreeGeneration>> lister_generations(const std::string& dossier) {
    std::vector<EntreeGeneration> r;
    if (contient_nul(dossier)) return erreur(kTexteCheminNul);
    const fs::path d(dossier);
    // An empty or absent folder gives an empty list, not an error.
    if (dossier.empty() || !est_dossier(d)) return r;
    std::error_code ec;
    auto entrees = lister_dossier(d, ec);
    if (!entrees) return erreur_os(ec);
    for (const fs::path& chemin : *entrees) {
        struct stat st;
        if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        auto e = analyser_nom_generation(chemin.filename().native());
        if (!e) continue;
        // The parser sees only the name, so the size is filled in from stat.
        e->octets = static_cast<std::uint64_t>(st.st_size);
        r.push_back(std::move(*e));
    }
    // Stamps have fixed-width fields from year to second, so descending text order is newest
    // first.
    std::stable_sort(r.begin(), r.end(),
                     [](const EntreeGeneration& a, const EntreeGeneration& b) { return a.stamp > b.stamp; });
    return r;
}

Resultat<Octets> lire_generation(const std::string& dossier, const std::string& fichier) {
    if (contient_nul(dossier)) return erreur(kTexteCheminNul);
    const fs::path p = fs::path(dossier) / clean_file_name(fichier);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return erreur("g\xC3\xA9n\xC3\xA9ration introuvable");
    // Checked here to answer with the actual size; the same limit is passed to lire_tout, which
    // covers a file that grows in between.
    if (static_cast<std::uint64_t>(st.st_size) > kTailleMaxGeneration)
        return erreur("g\xC3\xA9n\xC3\xA9ration trop volumineuse (" + std::to_string(st.st_size) + " octets)");
    return lire_tout(p, kTailleMaxGeneration);
}

// Keeps the union of two sets, the newest garder_recentes archives and the newest archive of each
// of the latest garder_jours days, then deletes the other matches and returns how many went.
Resultat<std::uint64_t> elaguer_generations(const std::string& dossier, const std::string& prefixe,
                                            std::uint64_t garder_recentes, std::uint64_t garder_jours) {
    // An empty prefix would select every archive of the folder, other dossiers' included.
    if (prefixe.empty())
        return erreur("pr\xC3\xA9" "fixe vide : impossible de choisir les sauvegardes \xC3\xA0 \xC3\xA9laguer");
    if (contient_nul(dossier)) return erreur(kTexteCheminNul);
    const fs::path d(dossier);
    if (dossier.empty() || !est_dossier(d)) return std::uint64_t{0};
    struct Candidat {
        std::string nom, reste, jour;
    };
    std::vector<Candidat> c;
    std::error_code ec;
    auto entrees = lister_dossier(d, ec);
    if (!entrees) return erreur_os(ec);
    for (const fs::path& chemin : *entrees) {
        const std::string nom = chemin.filename().native();
        if (!est_fichier(chemin) || !utf8_valide(nom) || !finit_par_zip_toute_casse(nom)) continue;
        // With prefix "__x7__", "Plan__x7__2024-03-05_18h00m00.zip" leaves
        // "2024-03-05_18h00m00.zip" and the day "2024-03-05". Taking the last occurrence keeps an
        // earlier repeat in the name from shifting the date.
        std::size_t p = nom.rfind(prefixe);
        if (p == std::string::npos) continue;
        std::string reste = nom.substr(p + prefixe.size());
        std::string jour = reste.size() >= 10 ? reste.substr(0, 10) : std::string();
        c.push_back({nom, std::move(reste), std::move(jour)});
    }
    if (c.size() <= garder_recentes) return std::uint64_t{0};
    // Sorting on what follows the prefix puts the newest first whatever precedes it; both
    // selections below rely on this order.
    std::stable_sort(c.begin(), c.end(), [](const Candidat& a, const Candidat& b) { return a.reste > b.reste; });
    std::set<std::string> gardes;
    for (std::size_t i = 0; i < c.size() && i < garder_recentes; ++i) gardes.insert(c[i].nom);
    std::set<std::string> jours;
    // Days already covered by the recent archives count too. Keeping 1 recent and 2 days among
    // 05_18h, 05_09h, 04_20h and 03_20h retains 05_18h and 04_20h; the other two are deleted.
    for (const Candidat& k : c) {
        // A remainder under ten bytes has no day, so only the recent count can keep that archive.
        if (k.jour.empty() || jours.count(k.jour)) continue;
        if (jours.size() >= garder_jours) break;
        jours.insert(k.jour);
        gardes.insert(k.nom);
    }
    std::uint64_t supprimes = 0;
    for (const Candidat& k : c) {
        if (gardes.count(k.nom)) continue;
        std::error_code e2;
        // A file that cannot be removed is left uncounted, and the loop goes on to the next one.
        if (fs::remove(d / k.nom, e2) && !e2) ++supprimes;
    }
    return supprimes;
}

Resultat<void> marquer_dossier_sauvegarde(const std::string& chemin) {
    if (contient_nul(chemin)) return erreur(kTexteCheminNul);
    const fs::path d(chemin);
    if (chemin.empty() || !est_dossier(d)) return erreur("dossier introuvable");
    const fs::path p = d / kNomMarqueurSauvegarde;
    const std::string t = texte_marqueur_sauvegarde();
    auto actuel = lire_tout(p);
    // A marker already holding the exact text is not rewritten, so repeated calls leave the file
    // alone. An absent, unreadable or different one goes on to the write.
    if (actuel && actuel->size() == t.size() && std::equal(actuel->begin(), actuel->end(), t.begin())) return Rien{};
    // A folder where the marker cannot be written (read-only, full) is no backup folder:
    // the backup run must hear it rather than believe the folder marked.
    if (auto w = ecrire_direct(p, t.data(), t.size(), kModePrive); !w) return w;
    return Rien{};
}

}  // namespace vor
