/*
 * Compares the embedded interface files with the build folder they must match, then checks what is
 * derived from them: script hashes, the security policy and content types. The main path looks a
 * file up by its page path, decompresses it, compares it with the bytes on disk and, for scripts,
 * recomputes the hash. ORAVELIS_DIST_DIR must therefore name the same build that was embedded, or
 * the comparison fails.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "context/contexte.hpp"

using namespace vor;
namespace fs = std::filesystem;

namespace {

std::string lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Builds a script source as a security policy writes it. GLib returns the digest as 64 hex digits,
// while the policy wants base64 of the 32 raw bytes, so each pair is decoded first: "ff" becomes
// 255. Both GLib strings belong to the caller and are freed here.
std::string hachage(const std::string& contenu) {
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(contenu.data()),
                                             contenu.size());
    guint8 octets[32];
    for (int i = 0; i < 32; ++i) octets[i] = static_cast<guint8>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
    g_free(hex);
    gchar* b64 = g_base64_encode(octets, 32);
    std::string r = "'sha256-" + std::string(b64) + "'";
    g_free(b64);
    return r;
}

}  // namespace

TEST(FichiersEmbarques, IdentiquesALaConstruction) {
    const fs::path dist = ORAVELIS_DIST_DIR;
    const TableEmbarquee& t = interface_embarquee();
    std::size_t fichiers = 0, scripts = 0;
    for (const auto& e : fs::recursive_directory_iterator(dist)) {
        if (!e.is_regular_file()) continue;
        ++fichiers;
        // Table paths start with a slash and use forward slashes, so dist/assets/a.css is looked
        // up as "/assets/a.css".
        std::string chemin = "/" + fs::relative(e.path(), dist).generic_string();
        const FichierEmbarque* f = chercher_fichier(t, chemin);
        ASSERT_NE(f, nullptr) << chemin;
        auto contenu = decompresser(*f);
        ASSERT_TRUE(contenu.has_value()) << chemin;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files.
        EXPECT_TRUE(*contenu == lire(e.path())) << chemin << " diffère de la construction";
        if (chemin.ends_with(".js")) {
            ++scripts;
            std::string h = hachage(*contenu);
            bool present = false;
            for (std::size_t i = 0; i < t.nombre_hachages; ++i) present |= t.hachages_scripts[i] == h;
            EXPECT_TRUE(present) << chemin;
        }
    }
    // The loop shows that each file on disk is in the table; equal counts then show that the table
    // holds nothing more.
    EXPECT_EQ(t.nombre, fichiers);
    EXPECT_EQ(t.nombre_hachages, scripts);
    // Without any script, the hash checks above would pass without testing anything.
    EXPECT_GT(scripts, 0u);
}

TEST(FichiersEmbarques, PolitiquePorteLesHachages) {
    ContexteApplication c = build_application_context(interface_embarquee());
    const TableEmbarquee& t = interface_embarquee();
    for (std::size_t i = 0; i < t.nombre_hachages; ++i)
        EXPECT_NE(c.politique.find(std::string(t.hachages_scripts[i])), std::string::npos);
    // rfind with position 0 can only match at the start, which makes this a prefix test.
    EXPECT_EQ(c.politique.rfind("default-src 'self'; ", 0), 0u);
    EXPECT_EQ(c.paquet.version, (VersionSemantique{0, 13, 18}));
    EXPECT_EQ(c.icone.rgba.size(), 4096u);
    // The page itself is there, recognised as a page, without inline scripts.
    const FichierEmbarque* index = chercher_fichier(t, "/index.html");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(est_page(index->chemin));
    // Records that the entry was met, as a loop without a match would otherwise pass silently.
    bool trouvee = false;
    for (std::size_t i = 0; i < t.nombre_pages; ++i)
        if (t.pages[i].chemin == "/index.html") {
            trouvee = true;
            EXPECT_EQ(t.pages[i].nombre, 0u);
        }
    EXPECT_TRUE(trouvee);
    EXPECT_EQ(chercher_fichier(t, "/absent.js"), nullptr);
    EXPECT_EQ(chercher_fichier(t, "index.html"), nullptr);
}

TEST(FichiersEmbarques, FluxAbimeRefuse) {
    const FichierEmbarque* index = chercher_fichier(interface_embarquee(), "/index.html");
    ASSERT_NE(index, nullptr);
    // Works on a copy, leaving the embedded bytes intact for other tests. The entry built below
    // only points into this string, so its address is taken after the resize.
    std::string abime(reinterpret_cast<const char*>(index->donnees), index->taille_stockee);
    abime[abime.size() / 2] ^= 0x5a;
    abime.resize(abime.size() - 1);
    FichierEmbarque f{index->chemin, reinterpret_cast<const std::uint8_t*>(abime.data()), abime.size(),
                      index->taille_servie};
    EXPECT_FALSE(decompresser(f).has_value());
    // Here the stream is intact and only the announced size is one byte too large, which must be
    // refused too.
    FichierEmbarque mauvaise_taille = *index;
    mauvaise_taille.taille_servie += 1;
    EXPECT_FALSE(decompresser(mauvaise_taille).has_value());
}

TEST(FichiersEmbarques, TypesDeContenu) {
    EXPECT_EQ(type_contenu("/assets/index-x.js"), "text/javascript; charset=utf-8");
    EXPECT_EQ(type_contenu("/index.html"), "text/html; charset=utf-8");
    EXPECT_EQ(type_contenu("/assets/a.css"), "text/css; charset=utf-8");
    EXPECT_EQ(type_contenu("/assets/i.png"), "image/png");
    EXPECT_EQ(type_contenu("/assets/v.mp4"), "video/mp4");
    EXPECT_EQ(type_contenu("/assets/f.woff2"), "font/woff2");
    EXPECT_EQ(type_contenu("/x.inconnu"), "application/octet-stream");
}
