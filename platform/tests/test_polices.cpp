#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <optional>
#include <vector>
#include <string>

#include "platform/polices.hpp"

namespace {

namespace fs = std::filesystem;

// A fontconfig configuration of its own: one font of the system (whatever its
// family), and aliases of every binding pointing at it or at a missing family.
class Polices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FcInit());
        // one scalable font of the system, with its family name
        FcPattern* tous = FcPatternCreate();
        FcPatternAddBool(tous, FC_SCALABLE, FcTrue);
        FcObjectSet* champs = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
        FcFontSet* liste = FcFontList(nullptr, tous, champs);
        for (int i = 0; liste && i < liste->nfont && famille_.empty(); ++i) {
            FcChar8 *f = nullptr, *n = nullptr;
            if (FcPatternGetString(liste->fonts[i], FC_FILE, 0, &f) == FcResultMatch &&
                FcPatternGetString(liste->fonts[i], FC_FAMILY, 0, &n) == FcResultMatch) {
                std::string nom(reinterpret_cast<char*>(n));
                if (nom.find_first_of("&<>") != std::string::npos) continue;
                fichier_ = reinterpret_cast<char*>(f);
                famille_ = nom;
            }
        }
        if (liste) FcFontSetDestroy(liste);
        FcObjectSetDestroy(champs);
        FcPatternDestroy(tous);
        ASSERT_FALSE(famille_.empty()) << "aucune police vectorielle sur ce système";

        dossier_ = fs::temp_directory_path() / ("vor-polices-" + std::to_string(::getpid()));
        fs::create_directories(dossier_ / "polices");
        fs::copy_file(fichier_, dossier_ / "polices" / fs::path(fichier_).filename());
        const std::string f = famille_;
        const std::string conf = "<?xml version=\"1.0\"?><fontconfig><dir>" + (dossier_ / "polices").string() +
                                 "</dir><cachedir>" + (dossier_ / "cache").string() +
                                 "</cachedir>"
                                 // metric-compatible alias of an installed font
                                 "<alias binding=\"same\"><family>Compatible</family><accept><family>" + f +
                                 "</family></accept></alias>"
                                 // strong alias added after the family, as a user's configuration may
                                 "<alias binding=\"strong\"><family>Forte</family><accept><family>" + f +
                                 "</family></accept></alias>"
                                 // a weak one, the way the generic fallbacks are added
                                 "<alias><family>Remplacee</family><accept><family>" + f +
                                 "</family></accept></alias>"
                                 // a family the configuration puts before the one asked for
                                 "<alias><family>Devancee</family><prefer><family>" + f +
                                 "</family></prefer></alias>"
                                 // metric-compatible alias of a family that is not installed
                                 "<alias binding=\"same\"><family>Orpheline</family><accept><family>Absente</family>"
                                 "</accept></alias>"
                                 "</fontconfig>";
        config_ = FcConfigCreate();
        ASSERT_TRUE(FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(conf.c_str()), FcTrue));
        ASSERT_TRUE(FcConfigBuildFonts(config_));
    }
    void TearDown() override {
        if (config_) FcConfigDestroy(config_);
        std::error_code e;
        fs::remove_all(dossier_, e);
    }

    std::optional<vor::PoliceAcceptee> premiere(std::vector<std::string> pile) {
        return vor::premiere_police_acceptee(pile, config_);
    }

    std::string fichier_, famille_;
    fs::path dossier_;
    FcConfig* config_ = nullptr;
};

TEST_F(Polices, TheInstalledFamilyIsTakenWhereverItStands) {
    auto r = premiere({"Introuvable", "Autre Absente", famille_, "Apres"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rang, 2u);
    EXPECT_EQ(r->famille, famille_);

    // names are compared without case, and the font's own spelling is given back
    std::string minuscules = famille_;
    for (auto& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    r = premiere({minuscules});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rang, 0u);
    EXPECT_EQ(r->famille, famille_);
}

TEST_F(Polices, StrongAndMetricAliasesAreTakenWeakOnesSkipped) {
    // a weak alias only names a replacement font: the web view goes on down the stack
    auto r = premiere({"Remplacee", "Compatible"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rang, 1u);
    EXPECT_EQ(r->famille, famille_);  // the font's family, named directly from now on

    r = premiere({"Forte"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rang, 0u);
    EXPECT_EQ(r->famille, famille_);

    // the family the configuration puts first is the one the web view asks for
    r = premiere({"Remplacee", "Devancee"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->rang, 1u);
    EXPECT_EQ(r->famille, famille_);
}

TEST_F(Polices, NothingIsTakenWhenEveryFamilyFallsToADefault) {
    EXPECT_FALSE(premiere({}));
    EXPECT_FALSE(premiere({"", "Introuvable", "Remplacee"}));
    // an alias whose font is missing gives the default font, which is not taken
    EXPECT_FALSE(premiere({"Orpheline"}));
}

TEST(PileCss, FamiliesAreReadAsCssReadsThem) {
    struct Cas {
        const char* valeur;
        std::vector<std::optional<std::string>> noms;  // nullopt: a keyword
    };
    const Cas cas[] = {
        {R"(-apple-system, BlinkMacSystemFont, "SF Pro Display", Arial, sans-serif)",
         {"-apple-system", "BlinkMacSystemFont", "SF Pro Display", "Arial", std::nullopt}},
        {R"("SF Mono", ui-monospace, Consolas, monospace)", {"SF Mono", std::nullopt, "Consolas", std::nullopt}},
        // a quoted keyword is a family name; unquoted names lose their extra blanks; escapes are read
        {"\"sans-serif\",  Times \t  New Roman , 'A, B', \"C\\\"D\", E\\,F, SERIF",
         {"sans-serif", "Times New Roman", "A, B", "C\"D", "E,F", std::nullopt}},
        {"", {}},
        {" , Arial ,", {"Arial"}},
    };
    for (const auto& c : cas) {
        std::vector<std::optional<std::string>> noms;
        for (const auto& f : vor::lire_pile_css(c.valeur)) noms.push_back(f.nom);
        EXPECT_EQ(noms, c.noms) << c.valeur;
    }
}

TEST_F(Polices, TheShorterStackNamesTheFontTakenAndKeepsWhatFollows) {
    const std::string f = famille_;
    EXPECT_EQ(vor::pile_raccourcie("-apple-system, \"Remplacee\", Compatible, 'Apres' , sans-serif", config_),
              "\"" + f + "\", 'Apres', sans-serif");
    EXPECT_EQ(vor::pile_raccourcie(f + ", serif", config_), "\"" + f + "\", serif");
    // nothing is asked past a keyword: the web view resolves it its own way
    EXPECT_FALSE(vor::pile_raccourcie("Introuvable, system-ui, " + f, config_));
    EXPECT_FALSE(vor::pile_raccourcie("Introuvable, Remplacee, monospace", config_));
}

TEST_F(Polices, TheWindowStyleSheetTakesEachStackFromItsFirstDeclaration) {
    const std::string f = famille_;
    const std::vector<std::string> feuilles = {
        ".a{font-family:var(--sans)}",
        ":root{--fond:#fff;--sans:Introuvable, Compatible, sans-serif;--mono: \"Orpheline\", monospace;--sans-x:1}",
        ":root{--sans:" + f + "}",  // a later declaration is not the page's stack
    };
    EXPECT_EQ(vor::feuille_polices(feuilles, config_), ":root:root{--sans: \"" + f + "\", sans-serif;}");
    // a page whose stacks already start with a font taken here still gets them named directly;
    // one with no stack, or none that shortens, gets no style sheet
    EXPECT_EQ(vor::feuille_polices({":root{--mono:" + f + ", monospace}"}, config_),
              ":root:root{--mono: \"" + f + "\", monospace;}");
    EXPECT_EQ(vor::feuille_polices({"body{color:red}"}, config_), "");
    EXPECT_EQ(vor::feuille_polices({":root{--sans:Introuvable, sans-serif}"}, config_), "");
}

}  // namespace
