// Opening of a link outside the application.
#include "storage/interne.hpp"

namespace vor {

namespace {

bool commence_par_sans_casse(const std::string& s, std::string_view debut) {
    if (s.size() < debut.size()) return false;
    for (std::size_t i = 0; i < debut.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != debut[i]) return false;
    }
    return true;
}

}  // namespace

Resultat<void> ouvrir_lien(ServicesBureau& s, const std::string& url) {
    // Only web, mail and telephone addresses leave the application: a file path or any
    // other scheme could start a program.
    bool permis = false;
    for (std::string_view schema : {"http:", "https:", "mailto:", "tel:"})
        if (commence_par_sans_casse(url, schema)) permis = true;
    if (!permis)
        return erreur("adresse refus\xC3\xA9" "e : seuls les liens http:, https:, mailto: et tel: peuvent \xC3\xAAtre ouverts");
    return s.ouvrir(url);
}

}  // namespace vor
