/*
 * Supplies the fixed values the program starts from: a strict parser for three-part versions, a
 * record of names, window settings and paths, and the text of the content security policy. The
 * functions share no state and read no file. The policy depends on the script hashes its caller
 * passes in.
 */
#include "context/configuration.hpp"

#include <stdexcept>

namespace vor {

VersionSemantique lire_version(std::string_view texte) {
    VersionSemantique v;
    std::uint64_t* parties[3] = {&v.majeure, &v.mineure, &v.correctif};
    std::size_t i = 0;
    for (int n = 0; n < 3; ++n) {
        std::size_t debut = i;
        std::uint64_t valeur = 0;
        while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') {
            // Refuses before valeur * 10 + 9 could wrap around, whatever the next digit is. The
            // largest number accepted is therefore 18446744073709551609, slightly under the 64-bit
            // limit.
            if (valeur > (UINT64_MAX - 9) / 10) throw std::invalid_argument("version trop grande");
            valeur = valeur * 10 + static_cast<std::uint64_t>(texte[i] - '0');
            ++i;
        }
        // No digit was read, as in "1..2" or an empty text.
        if (i == debut) throw std::invalid_argument("version mal formée : " + std::string(texte));
        // A lone zero passes, so "0.13.18" is valid while "1.02.3" is not.
        if (i - debut > 1 && texte[debut] == '0')
            throw std::invalid_argument("version mal formée : " + std::string(texte));
        *parties[n] = valeur;
        if (n < 2) {
            if (i >= texte.size() || texte[i] != '.')
                throw std::invalid_argument("version mal formée : " + std::string(texte));
            ++i;
        }
    }
    if (i != texte.size()) throw std::invalid_argument("version mal formée : " + std::string(texte));
    return v;
}

Configuration configuration_integree() {
    Configuration c;
    c.nom_produit = "Oravelis";
    c.nom_executable = "Oravelis";
    c.version = "0.13.18";
    c.identifiant = "fr.oravelis.apps.desktop";
    c.marque = Marque{"Oravelis", "oravelis.fr"};

    FenetreConfig f;
    f.label = "main";
    f.url = "index.html";
    // Reads the brand, which must already be set above.
    f.titre = c.marque.domaine;
    f.largeur = 1280;
    f.hauteur = 860;
    f.largeur_min = 1024;
    f.hauteur_min = 640;
    f.centree = true;
    f.maximisee = true;
    f.raccourcis_zoom = true;
    c.fenetres.push_back(f);

    c.serveur_developpement = "http://localhost:5173/";
    c.dossier_interface = "../dist";
    c.icones_paquet = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                       "icons/icon.ico"};
    return c;
}

std::string politique_securite(const std::vector<std::string>& hachages_scripts) {
    std::string script = "script-src 'self'";
    // Each hash brings its own leading space, so an empty list leaves just 'self'.
    for (const auto& h : hachages_scripts) script += " " + h;
    return "default-src 'self'; "
           "img-src 'self' data: blob: asset:; "
           "font-src 'self' data:; "
           "style-src 'self' 'unsafe-inline'; " +
           script + "; " +
           "connect-src 'self' ipc: " + std::string(kOrigineIpc) + "; " +
           "object-src 'none'; "
           "base-uri 'self'";
}

}  // namespace vor
