/*
 * Rewrites the page's font stacks to begin with a family that fontconfig supplies on this system,
 * where one is found. feuille_polices finds a stack's declaration in the style sheets,
 * pile_raccourcie splits its value with lire_pile_css, and premiere_police_acceptee tries the
 * names in order until famille_prise accepts one. The shortened stacks end in one CSS rule. A
 * stack for which fontconfig gives nothing comes back as nullopt and is left out of that rule.
 */
#include "platform/polices.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <regex>

namespace vor {
namespace {

struct LibererMotif {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Motif = std::unique_ptr<FcPattern, LibererMotif>;

// Folds only A to Z, whatever the locale; other bytes must be equal. Both strings must end
// together: "Arial" against "Arial Black" stops at index 5 with a space left in `b`, so the answer
// is false.
bool memes_lettres(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return i == a.size() && !b[i];
}

// The pattern the web view builds for a family before matching: the family,
// scalable fonts only, then the user's configuration and the defaults.
Motif motif_configure(FcConfig* config, const std::string& famille) {
    Motif p(FcPatternCreate());
    if (!p) return nullptr;
    if (!FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(famille.c_str()))) return nullptr;
    FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
    if (!FcConfigSubstitute(config, p.get(), FcMatchPattern)) return nullptr;
    // Defaults come after the configuration's rules, and FcFontMatch expects both steps to have
    // been done.
    FcDefaultSubstitute(p.get());
    return p;
}

// The family names the configuration binds strongly (or as metric-compatible) to
// `famille`: the defaults appended weakly after them do not count.
std::vector<std::string> alias_forts(FcConfig* config, const std::string& famille) {
    std::vector<std::string> noms;
    Motif p = motif_configure(config, famille);
    if (!p) return noms;
    FcValue v;
    FcValueBinding lien;
    for (int i = 0; FcPatternGetWithBinding(p.get(), FC_FAMILY, i, &v, &lien) == FcResultMatch; ++i)
        if (v.type == FcTypeString && lien != FcValueBindingWeak) noms.emplace_back(reinterpret_cast<const char*>(v.u.s));
    return noms;
}

std::optional<std::string> famille_prise(FcConfig* config, const std::string& famille) {
    Motif p = motif_configure(config, famille);
    if (!p) return std::nullopt;
    FcChar8* apres_configuration = nullptr;
    // The configuration's rules may have put another family first, so the name to compare is read
    // back after them and not taken from `famille`.
    if (FcPatternGetString(p.get(), FC_FAMILY, 0, &apres_configuration) != FcResultMatch) return std::nullopt;
    const std::string demandee(reinterpret_cast<const char*>(apres_configuration));
    FcResult res;
    Motif trouve(FcFontMatch(config, p.get(), &res));
    if (!trouve) return std::nullopt;
    std::optional<std::vector<std::string>> alias;
    FcChar8* nom = nullptr;
    for (int i = 0; FcPatternGetString(trouve.get(), FC_FAMILY, i, &nom) == FcResultMatch; ++i) {
        const char* n = reinterpret_cast<const char*>(nom);
        if (memes_lettres(demandee, n)) return std::string(n);
        // Built at most once per call, and only when a direct comparison fails, as it runs the
        // substitution a second time.
        if (!alias) alias = alias_forts(config, demandee);
        for (const auto& a : *alias)
            if (memes_lettres(a, n)) return std::string(n);
    }
    return std::nullopt;
}

// CSS generic families and keywords: the web view resolves them itself.
bool mot_cle_css(const std::string& nom) {
    // The whole name must match, in upper or lower case: "Serif" is a keyword, "PT Serif" is not.
    static const std::regex mots(
        "serif|sans-serif|monospace|cursive|fantasy|math|emoji|fangsong|system-ui|ui-[a-z-]+|-webkit-[a-z-]+|"
        "inherit|initial|unset|revert|revert-layer",
        std::regex::icase);
    return std::regex_match(nom, mots);
}

// Escapes only double quotes and backslashes; pile_raccourcie turns away names with line breaks,
// which a CSS string cannot hold as they are.
std::string citer(const std::string& nom) {
    std::string r = "\"";
    for (char c : nom) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + '"';
}

std::string sans_blancs_aux_bords(std::string_view t) {
    const char* blancs = " \t\n\r\f";
    auto d = t.find_first_not_of(blancs);
    if (d == std::string_view::npos) return {};
    return std::string(t.substr(d, t.find_last_not_of(blancs) - d + 1));
}

}  // namespace

std::vector<FamilleCss> lire_pile_css(std::string_view v) {
    std::vector<FamilleCss> familles;
    std::size_t i = 0;
    const std::size_t n = v.size();
    while (i < n) {
        const std::size_t debut = i;
        std::string nom;
        bool citee = false;
        while (i < n && v[i] != ',') {
            const char c = v[i];
            if (c == '"' || c == '\'') {
                citee = true;
                // A comma inside quotes is consumed here, so it does not end the family.
                for (++i; i < n && v[i] != c; ++i) {
                    if (v[i] == '\\' && i + 1 < n) ++i;
                    nom += v[i];
                }
                ++i;
            } else if (c == '\\' && i + 1 < n) {
                nom += v[i + 1];
                i += 2;
            } else {
                // unquoted: runs of blanks count as one space
                const bool blanc = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
                if (!blanc) nom += c;
                else if (!nom.empty() && nom.back() != ' ') nom += ' ';
                ++i;
            }
        }
        std::string brut = sans_blancs_aux_bords(v.substr(debut, std::min(i, n) - debut));
        nom = sans_blancs_aux_bords(nom);
        // Empty entries vanish. Quoted "serif" is a font name; unquoted it is a keyword and gets
        // no name.
        if (!brut.empty()) familles.push_back({brut, !citee && mot_cle_css(nom) ? std::nullopt : std::optional(nom)});
        ++i;  // the comma
    }
    return familles;
}

std::optional<std::string> pile_raccourcie(std::string_view valeur, FcConfig* config) {
    const auto pile = lire_pile_css(valeur);
    std::vector<std::string> noms;
    for (const auto& f : pile) {
        // Stopping at the first keyword keeps `noms` a gapless prefix of `pile`, so `rang` is
        // valid in both.
        if (!f.nom) break;
        noms.push_back(*f.nom);
    }
    auto prise = premiere_police_acceptee(noms, config);
    if (!prise || prise->famille.find_first_of("\n\r\f") != std::string::npos) return std::nullopt;
    std::string r = citer(prise->famille);
    // With -apple-system, Arial, sans-serif and Arial taken as Liberation Sans, `rang` is 1 and
    // the result is "Liberation Sans", sans-serif.
    for (std::size_t i = prise->rang + 1; i < pile.size(); ++i) r += ", " + pile[i].brut;
    return r;
}

std::string feuille_polices(const std::vector<std::string>& feuilles, FcConfig* config) {
    std::string declarations;
    for (std::string_view propriete : kPilesPolices) {
        const std::regex declaration("(^|[;{\\s])" + std::string(propriete) + "\\s*:\\s*([^;}]*)");
        for (const auto& f : feuilles) {
            std::smatch m;
            if (!std::regex_search(f, m, declaration)) continue;
            if (auto p = pile_raccourcie(m[2].str(), config)) declarations += std::string(propriete) + ": " + *p + ";";
            // The first sheet that declares the property settles it, even when its stack gives
            // nothing.
            break;
        }
    }
    // The doubled pseudo-class has a higher specificity than a single :root, so the order of the
    // sheets does not matter between them.
    return declarations.empty() ? std::string() : ":root:root{" + declarations + "}";
}

std::optional<PoliceAcceptee> premiere_police_acceptee(const std::vector<std::string>& pile, FcConfig* config) {
    if (!config && !FcInit()) return std::nullopt;
    for (std::size_t i = 0; i < pile.size(); ++i) {
        // Skipped without being removed, so the ranks still count it.
        if (pile[i].empty()) continue;
        if (auto f = famille_prise(config, pile[i])) return PoliceAcceptee{i, std::move(*f)};
    }
    return std::nullopt;
}

}  // namespace vor
