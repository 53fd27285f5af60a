// The page's font stacks, named for this system.
//
// For every font it needs (each weight, style and size of each stack), the web view
// asks fontconfig for the stack's families one after the other, and each family
// it does not find costs a full fontconfig lookup (several milliseconds on a system
// with many fonts). A stack written for other systems (-apple-system, "Segoe UI",
// Roboto…) thus costs the page hundreds of lookups before its first frame. The
// window gives the page a style sheet of its own that names first the family the
// web view ends up with here, and drops the ones before it, which the web view
// skips anyway: the same fonts, found at the first try.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace vor {

struct PoliceAcceptee {
    std::size_t rang = 0;  // index in the stack of the first family taken
    std::string famille;   // the family name of the font fontconfig gives for it
};

// The first family of `pile` (plain family names, no CSS generic keyword) that the
// web view takes here, as it decides: the font fontconfig matches for the family
// must carry the family's own name, or the name of one of its strong or
// metric-compatible aliases ("Arial" → "Liberation Sans"); a family fontconfig
// merely replaces by a default font is skipped. nullopt when no family is taken.
// `config`: fontconfig's current configuration when null.
std::optional<PoliceAcceptee> premiere_police_acceptee(const std::vector<std::string>& pile,
                                                       FcConfig* config = nullptr);

// One family of a CSS font-family value: its text as written, and its name (quotes
// and escapes read) when it is a family name rather than a CSS keyword.
struct FamilleCss {
    std::string brut;
    std::optional<std::string> nom;
};
std::vector<FamilleCss> lire_pile_css(std::string_view valeur);

// The stack that gives the same fonts here: the font taken for the first family
// the web view takes, named in quotes, then the families after it as written.
// nullopt when no family before the first keyword is taken.
std::optional<std::string> pile_raccourcie(std::string_view valeur, FcConfig* config = nullptr);

// The custom properties holding the page's font stacks.
inline constexpr std::string_view kPilesPolices[] = {"--sans", "--mono"};

// A style sheet giving each stack of kPilesPolices its shorter form here, from its
// first declaration in `feuilles` (the page's style sheets); empty when no stack
// shortens. It outranks the page's own ":root" rule.
std::string feuille_polices(const std::vector<std::string>& feuilles, FcConfig* config = nullptr);

}  // namespace vor
