/*
 * Assembles the start-up record from the built-in configuration, the resolved permissions and the
 * embedded file table, and derives the security policy from that table's script hashes. The window
 * icon is computed pixel by pixel. The record points to the table instead of copying it, so the
 * table must outlive the record.
 */
#include "context/contexte.hpp"

#include <algorithm>
#include <cmath>

namespace vor {

IconeFenetre icone_par_defaut() {
    // A rounded square in the brand's blue with a white ring, drawn at start-up.
    IconeFenetre i;
    i.rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &i.rgba[(y * 32 + x) * 4];
            // Distance outside the 2 to 29 square, zero within it; this rounds the corners. Pixel
            // (0,0) gives 4 + 4 = 8, above 4, so it is transparent, while (2,0) gives 4 and is
            // drawn.
            double dx = std::max({2.0 - x, 0.0, x - 29.0}), dy = std::max({2.0 - y, 0.0, y - 29.0});
            bool dedans = dx * dx + dy * dy <= 4.0 && x >= 0 && y >= 0;
            double r = std::hypot(x - 15.5, y - 15.5);
            bool anneau = r >= 7.0 && r <= 10.0;
            if (!dedans) {
                p[0] = p[1] = p[2] = p[3] = 0;
            } else if (anneau) {
                p[0] = p[1] = p[2] = 255;
                p[3] = 255;
            } else {
                p[0] = 0x1f; p[1] = 0x4e; p[2] = 0x9c; p[3] = 255;
            }
        }
    return i;
}

ContexteApplication build_application_context(const TableEmbarquee& fichiers) {
    ContexteApplication c;
    c.configuration = configuration_integree();
    c.paquet = InfosPaquet{"Oravelis", lire_version(c.configuration.version), "Équipe Oravelis",
                           "Application de bureau multi-marque de suivi de pension d'invalidité "
                           "(Oravelis / VOR Dirozuvaré / quillane) — locale d'abord.",
                           "app"};
    c.permissions = autorite_integree();
    c.fichiers = &fichiers;
    std::vector<std::string> hachages(fichiers.hachages_scripts, fichiers.hachages_scripts + fichiers.nombre_hachages);
    c.politique = politique_securite(hachages);
    c.icone = icone_par_defaut();
    return c;
}

}  // namespace vor
