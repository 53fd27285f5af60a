// Names from the system and from a request's address, as the page receives them.
#include "platform/noms.hpp"

#include <glib.h>
#include <gtest/gtest.h>

namespace vor {
namespace {

TEST(NomsFichiers, UnNomUtf8PasseTelQuel_UnNomIllisibleEstRefuseEnFrancais) {
    auto ok = nom_fichier_pour_page("/home/léa/Relevé mars.pdf");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(*ok, "/home/léa/Relevé mars.pdf");

    for (const char* illisible : {"/tmp/a\xe9.json", "/tmp/\xff\xfe", "/tmp/\xc3(/x"}) {
        auto r = nom_fichier_pour_page(illisible);
        ASSERT_FALSE(r.ok()) << illisible;
        // Named as it can be shown (valid UTF-8 text, the bad bytes replaced), with what to do.
        EXPECT_TRUE(g_utf8_validate(r.erreur().c_str(), -1, nullptr));
        EXPECT_NE(r.erreur().find("Le nom « /tmp/"), std::string::npos) << r.erreur();
        EXPECT_NE(r.erreur().find("Renommez"), std::string::npos);
    }
    EXPECT_FALSE(nom_fichier_pour_page(nullptr).ok());
}

TEST(NomsCommandes, DecodageDuCheminDeLAdresse) {
    struct Cas {
        const char* chemin;
        const char* attendu;  // nullptr: refused
    };
    const Cas cas[] = {
        {"/lire_generation", "lire_generation"},
        {"/plugin%3Afs%7Cwrite_text_file", "plugin:fs|write_text_file"},
        {"/plugin:event|listen", "plugin:event|listen"},
        {"/%C3%A9crire", "écrire"},
        {"", ""},
        {nullptr, ""},
        {"/%FF%FE", nullptr},    // bytes that are not UTF-8
        {"/ab%00cd", nullptr},   // an escaped NUL
        {"/%E9t%E9", nullptr},   // Latin-1, not UTF-8
        {"/%G1", nullptr},       // not an escape
    };
    for (const auto& c : cas) {
        auto r = decoder_nom_commande(c.chemin);
        if (c.attendu) {
            ASSERT_TRUE(r.ok()) << (c.chemin ? c.chemin : "(nul)") << " : " << r.erreur();
            EXPECT_EQ(*r, c.attendu);
        } else {
            ASSERT_FALSE(r.ok()) << c.chemin;
            EXPECT_EQ(r.erreur().rfind("Nom de commande illisible", 0), 0u) << r.erreur();
        }
    }
}

}  // namespace
}  // namespace vor

namespace vor {
namespace {

TEST(NomsFichiers, NomTireDuTitreDeLaPage) {
    struct Cas {
        const char* titre;
        std::string attendu;
    };
    const Cas cas[] = {
        {"Bilan annuel 2025 — Marie DURAND — Oravelis", "Bilan annuel 2025 — Marie DURAND — Oravelis"},
        {"Relevé 03/2025", "Relevé 03 2025"},
        {"  a\tb\n\nc  ", "a b c"},
        {"..\\..", "Oravelis"},
        {"fin.", "fin"},
        {"", "Oravelis"},
        {nullptr, "Oravelis"},
        {"\xff\xfe", "Oravelis"},
    };
    for (const auto& c : cas) EXPECT_EQ(nom_fichier_depuis_titre(c.titre), c.attendu) << (c.titre ? c.titre : "(nul)");
    // Long titles are cut on a character boundary.
    std::string long_titre;
    for (int i = 0; i < 150; ++i) long_titre += "é";
    std::string r = nom_fichier_depuis_titre(long_titre.c_str());
    EXPECT_EQ(r.size(), 200u);
    EXPECT_TRUE(g_utf8_validate(r.c_str(), -1, nullptr));
}

}  // namespace
}  // namespace vor

namespace vor {
namespace {

TEST(NomsLangues, CodesQueLaPagePeutNommer) {
    for (const char* bon : {"fr", "en", "ar", "hi", "ta", "pt-BR", "zh-Hans", "sr-Latn-RS", "fil"})
        EXPECT_EQ(code_langue(bon), std::optional<std::string>(bon)) << bon;
    for (const char* mauvais : {"", "f", "fran", "fr-", "fr_FR", "fr-B", "fr FR", "fr-FR-x-y-z", "fr;rm -rf", "../fr",
                                "fr-abcdefghi", "é"})
        EXPECT_FALSE(code_langue(mauvais).has_value()) << mauvais;
}

}  // namespace
}  // namespace vor
