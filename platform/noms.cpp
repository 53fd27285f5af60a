// Names that cross between the system and the page: file names given by GTK and the
// file system, the IPC command name, and file names made from a page's title.
#include "platform/noms.hpp"

#include <glib.h>

namespace vor {

Resultat<std::string> nom_fichier_pour_page(const char* nom_systeme) {
    if (!nom_systeme) return erreur("Aucun nom de fichier n'a été reçu.");
    gsize ecrits = 0;
    if (gchar* texte = g_filename_to_utf8(nom_systeme, -1, nullptr, &ecrits, nullptr)) {
        std::string r(texte, ecrits);
        g_free(texte);
        return r;
    }
    gchar* montrable = g_filename_display_name(nom_systeme);
    std::string t = std::string("Le nom « ") + montrable +
                    " » ne peut pas être utilisé : il contient des caractères que l'application ne sait pas lire "
                    "(il n'est pas écrit en UTF-8). Renommez ce fichier ou ce dossier, puis réessayez.";
    g_free(montrable);
    return erreur(t);
}

Resultat<std::string> decoder_nom_commande(const char* chemin) {
    std::string nom = chemin ? chemin : "";
    if (!nom.empty() && nom[0] == '/') nom.erase(0, 1);
    // An escaped NUL makes the decoding fail.
    gchar* decode = g_uri_unescape_string(nom.c_str(), nullptr);
    if (!decode) return erreur("Nom de commande illisible.");
    std::string r = decode;
    g_free(decode);
    if (!g_utf8_validate(r.data(), static_cast<gssize>(r.size()), nullptr))
        return erreur("Nom de commande illisible : il n'est pas écrit en UTF-8.");
    return r;
}

std::string nom_fichier_depuis_titre(const char* titre) {
    std::string t = titre && g_utf8_validate(titre, -1, nullptr) ? titre : "";
    std::string r;
    for (char c : t) {
        auto b = static_cast<unsigned char>(c);
        const bool blanc = b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ' ';
        if (blanc) {
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    while (!r.empty() && (r.back() == ' ' || r.back() == '.')) r.pop_back();
    if (r.size() > 200) {
        std::size_t n = 200;
        while (n > 0 && (static_cast<unsigned char>(r[n]) & 0xC0) == 0x80) --n;
        r.resize(n);
        while (!r.empty() && r.back() == ' ') r.pop_back();
    }
    if (r.empty() || r == "." || r == "..") return "Oravelis";
    return r;
}

std::optional<std::string> code_langue(const std::string& texte) {
    // A primary tag of 2 or 3 letters, then at most two subtags of 2 to 8 letters or digits.
    std::size_t i = 0, n = texte.size();
    auto lettre = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    while (i < n && lettre(texte[i])) ++i;
    if (i < 2 || i > 3) return std::nullopt;
    for (int sous = 0; i < n; ++sous) {
        if (sous == 2 || texte[i] != '-') return std::nullopt;
        std::size_t d = ++i;
        while (i < n && (lettre(texte[i]) || (texte[i] >= '0' && texte[i] <= '9'))) ++i;
        if (i - d < 2 || i - d > 8) return std::nullopt;
    }
    return texte;
}

}  // namespace vor
