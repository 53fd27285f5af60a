/*
 * Checks which addresses ouvrir_lien passes to the opener, using fake services that record them in
 * s.ouverts.
 */
#include "aide.hpp"

using namespace vor;
using namespace vor::essai;
using OuvrirLien = AvecServices;

TEST_F(OuvrirLien, SchemasPermis) {
    // The scheme is matched without regard to case, yet the address is recorded exactly as given.
    for (const std::string url : {"https://oravelis.fr/aide", "http://exemple.org", "HTTPS://EXEMPLE.ORG",
                                  "mailto:contact@exemple.org", "tel:+33123456789", "Tel:0102"}) {
        auto r = ouvrir_lien(s, url);
        EXPECT_TRUE(r.ok()) << url;
        EXPECT_EQ(s.ouverts.back(), url);  // passed unchanged
    }
}

TEST_F(OuvrirLien, AutresRefuses) {
    // Near misses count too: a leading space, or "https" without its colon, is refused.
    for (const std::string url : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "ftp://x",
                                  " https://x", "smb://serveur/partage", "", "https", "data:text/html,x",
                                  "vor://x", "C:\\Windows\\calc.exe"}) {
        auto r = ouvrir_lien(s, url);
        ASSERT_FALSE(r.ok()) << url;
        EXPECT_EQ(r.erreur(), "adresse refusée : seuls les liens http:, https:, mailto: et tel: peuvent être ouverts");
    }
    // The refusals happen before the opener is called.
    EXPECT_TRUE(s.ouverts.empty());
}

TEST_F(OuvrirLien, ErreurDeLOuvreur) {
    // An error from the opener comes back word for word.
    s.erreur_ouvrir = "Failed to find default application";
    EXPECT_EQ(ouvrir_lien(s, "tel:12").erreur(), "Failed to find default application");
}
