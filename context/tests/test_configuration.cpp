/*
 * Pins the built-in configuration, the version reader and the security policy to literal values,
 * so a change to any value tested here must be repeated in this file. The tests share no state.
 */
#include <gtest/gtest.h>

#include "context/configuration.hpp"

using namespace vor;

TEST(Version, LectureDesTextes) {
    struct Cas { const char* texte; bool valide; VersionSemantique v; };
    // The refused texts cover missing, surplus and empty parts, a leading zero, letters, a
    // trailing dash and a number too large for any standard integer type. The last must also
    // surface as std::invalid_argument: an escaping std::out_of_range would fail the test.
    const Cas cas[] = {
        {"0.13.18", true, {0, 13, 18}}, {"1.0.0", true, {1, 0, 0}}, {"10.200.3000", true, {10, 200, 3000}},
        {"0.13", false, {}}, {"0.13.18.1", false, {}}, {"01.2.3", false, {}}, {"a.b.c", false, {}},
        {"1..2", false, {}}, {"", false, {}}, {"1.2.3-", false, {}}, {"99999999999999999999.0.0", false, {}},
    };
    for (const auto& c : cas) {
        if (c.valide) {
            EXPECT_EQ(lire_version(c.texte), c.v) << c.texte;
        } else {
            EXPECT_THROW(lire_version(c.texte), std::invalid_argument) << c.texte;
        }
    }
}

TEST(Configuration, FenetrePrincipaleEtIdentite) {
    Configuration c = configuration_integree();
    EXPECT_EQ(c.nom_produit, "Oravelis");
    EXPECT_EQ(c.nom_executable, "Oravelis");
    EXPECT_EQ(c.version, "0.13.18");
    EXPECT_EQ(c.identifiant.size(), 24u);
    EXPECT_TRUE(c.identifiant.ends_with(".desktop"));
    // Stops the test here on a wrong count, since indexing an empty list below would be undefined.
    ASSERT_EQ(c.fenetres.size(), 1u);
    const FenetreConfig& f = c.fenetres[0];
    EXPECT_EQ(f.label, "main");
    EXPECT_EQ(f.url, "index.html");
    EXPECT_EQ(f.titre, c.marque.domaine);
    EXPECT_EQ(f.largeur, 1280);
    EXPECT_EQ(f.hauteur, 860);
    EXPECT_EQ(f.largeur_min, 1024);
    EXPECT_EQ(f.hauteur_min, 640);
    EXPECT_TRUE(f.centree && f.maximisee && f.raccourcis_zoom && f.glisser_deposer);
    EXPECT_EQ(c.marque.site(), "https://" + c.marque.domaine);
}

TEST(Configuration, PolitiqueDeSecuriteDansSonOrdre) {
    // The whole string is compared, so directive order counts, and the hashes must follow 'self'
    // in the order given.
    EXPECT_EQ(politique_securite({"'sha256-AAA='", "'sha256-BBB='"}),
              "default-src 'self'; img-src 'self' data: blob: asset:; font-src 'self' data:; "
              "style-src 'self' 'unsafe-inline'; script-src 'self' 'sha256-AAA=' 'sha256-BBB='; "
              "connect-src 'self' ipc: ipc://localhost; object-src 'none'; base-uri 'self'");
}
