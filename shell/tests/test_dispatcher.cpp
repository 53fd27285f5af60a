/*
 * Sends named commands through command_dispatcher and checks the encoded answers and their effects
 * on disk, on the opened links and on the menu. Each test gets its own folder under /tmp; SetUp
 * creates it, roots the fake services in it and points env at them. The helper appeler then turns
 * a name, a body and headers into a request and passes it on with that env. The menu handles stay
 * null unless a test points env at its own fake. Answers are read as JSON text, a refusal being a
 * JSON string, and raw bytes through contenu().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/dispatcher.hpp"

using namespace vor;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Keeps the desktop out of the tests: known folders resolve under the given root, opened links are
// only recorded, and the trash refuses each call, so a command that needs it gets an error.
class ServicesFactices : public ServicesBureau {
public:
    explicit ServicesFactices(fs::path racine) : racine_(std::move(racine)) {}
    // SetUp creates only the root and Documents, so Profil and Documents exist from the start
    // while the other three are mere paths until something creates them.
    std::optional<fs::path> dossier(DossierConnu quel) const override {
        switch (quel) {
            case DossierConnu::Documents: return racine_ / "Documents";
            case DossierConnu::Bureau: return racine_ / "Bureau";
            case DossierConnu::Telechargements: return racine_ / "Telechargements";
            case DossierConnu::Profil: return racine_;
            case DossierConnu::DonneesItinerantes: return racine_ / "donnees";
        }
        // Reached only by a value outside the listed cases; without it the function could end
        // without returning, which is undefined behaviour.
        return std::nullopt;
    }
    Resultat<void> ouvrir(const std::string& u) override { ouverts.push_back(u); return {}; }
    Resultat<void> montrer_dossier(const fs::path&) override { return {}; }
    Resultat<void> corbeille(const fs::path&) override { return erreur("pas de corbeille"); }
    // Addresses in call order. A refused link leaves this list unchanged, which is how the tests
    // tell a refusal from a link that went through.
    std::vector<std::string> ouverts;

private:
    fs::path racine_;
};

class PoigneesFactices : public PoigneesMenuEdition {
public:
    std::vector<bool> etats = {false, false, false};
    // Index of the item that refuses to change. The default -1 matches none, since real indexes
    // start at 0.
    int echoue_a = -1;
    std::size_t nombre() const override { return etats.size(); }
    Resultat<void> activer(std::size_t i, bool a) override {
        // Tested before the write, so the refused item keeps its previous state. Past this point
        // the index must be below nombre(), as the vector access checks no bounds.
        if (static_cast<int>(i) == echoue_a) return erreur("menu refusé");
        etats[i] = a;
        return {};
    }
};

// GoogleTest builds a new fixture for each test, so env.poignees is null again at every start,
// even after a test left it pointing at a local object.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array: mkdtemp replaces the six X in place with the name it chose.
        char modele[] = "/tmp/vor-dispatcher-XXXXXX";
        // Resolves links in the new path, so that later comparisons of paths by their text start
        // from the real location.
        racine = fs::canonical(mkdtemp(modele));
        fs::create_directories(racine / "Documents");
        services = std::make_unique<ServicesFactices>(racine);
        // env only borrows the pointer; the fixture's unique_ptr owns the services and keeps them
        // alive for the whole test.
        env.services = services.get();
    }
    void TearDown() override { fs::remove_all(racine); }

    // A raw call puts the body in octets and leaves the text empty; a JSON call does the reverse.
    // Text bodies given as plain literals stop at the first zero byte, so bodies holding one are
    // passed as std::string with an explicit length.
    std::optional<ReponseCommande> appeler(const std::string& nom, const std::string& corps, bool brut = false,
                                           std::map<std::string, std::string> entetes = {}) {
        RequeteCommande r{nom, brut, brut ? std::string() : corps, std::move(entetes)};
        if (brut) r.octets.assign(corps.begin(), corps.end());
        return command_dispatcher(r, env);
    }

    fs::path racine;
    std::unique_ptr<ServicesFactices> services;
    EnvironnementCommandes env;
};

}  // namespace

// Near misses of ouvrir_lien by case, hyphen or trailing space, the empty name and a plugin name
// must all give nullopt. The body is a valid one, so a looser match would open the link and show
// up in ouverts.
TEST_F(Dispatcher, NomsHorsTableNonPris) {
    for (const char* nom : {"Ouvrir_lien", "ouvrir-lien", "OUVRIR_LIEN", "", "ouvrir_lien ", "plugin:fs|write_text_file"})
        EXPECT_FALSE(appeler(nom, R"({"url":"https://oravelis.fr"})").has_value()) << nom;
    EXPECT_TRUE(services->ouverts.empty());
}

TEST_F(Dispatcher, TableDeDecodage) {
    struct Cas {
        const char* commande;
        const char* corps;
        bool brut;
        const char* cle;  // key named by the error; nullptr when the call must decode
    };
    // Each row should fail on the named key alone, the other values being well formed. The numbers
    // sit just past the limits: 256 and -1 for a byte, -1 and 30.5 for a count, and
    // 18446744073709551616, which is 2^64, one more than an unsigned 64-bit integer holds.
    const Cas cas[] = {
        {"chemin_coffre", R"({})", false, "sousDossier"},                           // absent
        {"chemin_coffre", R"({"sousDossier":null})", false, "sousDossier"},         // null
        {"chemin_coffre", R"({"sousDossier":12})", false, "sousDossier"},           // wrong type
        {"chemin_coffre", R"({"sousDossier":"a__1","racine":5})", false, "racine"}, // optional, wrong type
        {"chemin_coffre", "\x01\x02", true, "sousDossier"},                          // raw body
        {"chemin_coffre", "", false, "sousDossier"},                                 // no body at all
        {"elaguer_generations", R"({"dossier":"/x","prefixe":"p","garderRecentes":30.5,"garderJours":1})", false, "garderRecentes"},
        {"elaguer_generations", R"({"dossier":"/x","prefixe":"p","garderRecentes":-1,"garderJours":1})", false, "garderRecentes"},
        {"elaguer_generations", R"({"dossier":"/x","prefixe":"p","garderRecentes":"30","garderJours":1})", false, "garderRecentes"},
        {"elaguer_generations", R"({"dossier":"/x","prefixe":"p","garderRecentes":1,"garderJours":18446744073709551616})", false, "garderJours"},
        {"elaguer_generations", R"({"dossier":"/x","garderRecentes":1,"garderJours":1})", false, "prefixe"},
        {"ecrire_document_coffre", R"({"sousDossier":"a__1","nom":"n.txt","octets":[1,256]})", false, "octets"},
        {"ecrire_document_coffre", R"({"sousDossier":"a__1","nom":"n.txt","octets":[1,-1]})", false, "octets"},
        {"ecrire_document_coffre", R"({"sousDossier":"a__1","nom":"n.txt","octets":[1,"2"]})", false, "octets"},
        {"ecrire_document_coffre", R"({"sousDossier":"a__1","nom":"n.txt","octets":"AAE="})", false, "octets"},
        {"menu_dossier_ouvert", R"({"ouvert":"oui"})", false, "ouvert"},
        {"dossier_existe", R"({"Chemin":"/tmp"})", false, "chemin"},               // letter case counts
        {"dossier_existe", R"([1,2])", false, "chemin"},
    };
    // Handles are supplied so that menu_dossier_ouvert is refused for its argument and not for a
    // missing menu; their untouched states are checked after the loop.
    PoigneesFactices poignees;
    env.poignees = &poignees;
    for (const auto& c : cas) {
        auto r = appeler(c.commande, c.corps, c.brut);
        ASSERT_TRUE(r.has_value()) << c.commande;
        ASSERT_FALSE(r->succes) << c.commande << " " << c.corps;
        // The error body is itself a JSON string, so it is decoded before the search; its text
        // must name both the faulty key and the command.
        std::string texte = json::parse(r->corps).get<std::string>();
        EXPECT_NE(texte.find(c.cle), std::string::npos) << texte;
        EXPECT_NE(texte.find(c.commande), std::string::npos) << texte;
    }
    // Nothing was written by the refused calls.
    EXPECT_FALSE(fs::exists(racine / "Documents" / "Oravelis"));
    EXPECT_EQ(poignees.etats, (std::vector<bool>{false, false, false}));
}

TEST_F(Dispatcher, RacineAbsenteNulleVideOuDonnee) {
    // Returns the decoded path, or an empty string when the name was not taken, so a failed
    // expectation does not lead to reading an empty optional.
    auto chemin = [&](const std::string& corps) {
        auto r = appeler("chemin_coffre", corps);
        EXPECT_TRUE(r && r->succes) << corps << (r ? r->corps : "");
        return r ? json::parse(r->corps).get<std::string>() : std::string();
    };
    // Path obtained with no racine at all; null, an empty string and three spaces must each give
    // exactly the same one.
    std::string defaut = chemin(R"({"sousDossier":"Jean__d1"})");
    EXPECT_EQ(chemin(R"({"sousDossier":"Jean__d1","racine":null})"), defaut);
    EXPECT_EQ(chemin(R"({"sousDossier":"Jean__d1","racine":""})"), defaut);
    EXPECT_EQ(chemin(R"({"sousDossier":"Jean__d1","racine":"   "})"), defaut);
    EXPECT_EQ(fs::path(defaut).parent_path().filename(), "documents");
    fs::create_directories(racine / "ailleurs");
    // The path is pasted into the JSON unescaped, which works because the temporary folder's name
    // holds no quote or backslash.
    std::string donnee = chemin(R"({"sousDossier":"Jean__d1","racine":")" + (racine / "ailleurs").string() + "\"}");
    EXPECT_EQ(fs::path(donnee).parent_path(), racine / "ailleurs");
}

TEST_F(Dispatcher, ResultatsEncodes) {
    // Boolean, extra key ignored.
    auto existe = appeler("dossier_existe", json{{"chemin", racine.string()}, {"autre", 1}}.dump());
    ASSERT_TRUE(existe && existe->succes);
    EXPECT_EQ(existe->corps, "true");
    // A missing folder is an ordinary answer, false, and not an error text.
    auto absent = appeler("dossier_existe", json{{"chemin", (racine / "non").string()}}.dump());
    EXPECT_EQ(absent->corps, "false");

    // Bytes written as a JSON number list come back raw, byte for byte.
    std::vector<int> octets = {0, 1, 127, 128, 255, 10, 13};
    // The values cover zero, both sides of the signed byte limit (127 and 128), the maximum and
    // the two line-ending bytes, which a text conversion anywhere on the way would alter.
    auto ecrit = appeler("ecrire_document_coffre",
                         json{{"sousDossier", "Jean__d1"}, {"nom", "a.bin"}, {"octets", octets}}.dump());
    ASSERT_TRUE(ecrit && ecrit->succes) << ecrit->corps;
    EXPECT_EQ(json::parse(ecrit->corps), "a.bin");
    auto lu = appeler("lire_document_coffre", json{{"sousDossier", "Jean__d1"}, {"nom", "a.bin"}}.dump());
    ASSERT_TRUE(lu && lu->succes) << lu->corps;
    EXPECT_TRUE(lu->octets);
    // The length 7 is given because the first byte is zero; without it the expected string would
    // be empty.
    EXPECT_EQ(lu->contenu(), std::string("\x00\x01\x7f\x80\xff\x0a\x0d", 7));

    auto liste = appeler("lister_documents_coffre", json{{"sousDossier", "Jean__d1"}}.dump());
    ASSERT_TRUE(liste && liste->succes);
    EXPECT_EQ(json::parse(liste->corps), json::array({"a.bin"}));

    // No result: null. A handler's failure: its text as a JSON string.
    auto migre = appeler("migrer_coffre_par_id", R"({"id":"d1","cleCible":"Jean__d1"})");
    ASSERT_TRUE(migre.has_value());
    EXPECT_TRUE(migre->succes) << migre->corps;
    EXPECT_EQ(migre->corps, "null");
    // A folder that does not exist lists as an empty array, not as a failure.
    auto generations = appeler("lister_generations", json{{"dossier", (racine / "rien").string()}}.dump());
    ASSERT_TRUE(generations && generations->succes);
    EXPECT_EQ(json::parse(generations->corps), json::array());
    // Entries keep their keys in the order fichier, id, nom, stamp, octets.
    fs::create_directories(racine / "sauvegardes");
    // The literal is cut after \xA9 because the following "a" is a hexadecimal digit and would be
    // read as part of the escape. The temporary stream closes at the end of the statement, so the
    // two bytes "PK" are on disk before the listing, which reports octets as 2.
    std::ofstream(racine / "sauvegardes" / "Martin L\xC3\xA9" "a__d_lx2k3__2025-01-31_18h05m09.zip") << "PK";
    generations = appeler("lister_generations", json{{"dossier", (racine / "sauvegardes").string()}}.dump());
    ASSERT_TRUE(generations && generations->succes) << generations->corps;
    // Compared as text on purpose: a parsed json object sorts its keys and would hide a change of
    // order. The file name splits at the double underscores into nom, id and stamp, while the
    // single one inside d_lx2k3 stays in the id.
    EXPECT_EQ(generations->corps,
              "[{\"fichier\":\"Martin L\xC3\xA9" "a__d_lx2k3__2025-01-31_18h05m09.zip\",\"id\":\"d_lx2k3\","
              "\"nom\":\"Martin L\xC3\xA9" "a\",\"stamp\":\"2025-01-31_18h05m09\",\"octets\":2}]");

    // Commands without arguments ignore any body.
    auto durable = appeler("lire_espace_durable", "\x01\x02\x03", true);
    ASSERT_TRUE(durable && durable->succes) << durable->corps;
    EXPECT_EQ(durable->corps, "null");
}

TEST_F(Dispatcher, EcrireFichierCorpsBrutEtEntete) {
    fs::path cible = racine / "export.zip";
    std::string chemin_encode;
    // Only the slashes are encoded, as %2F; the command has to decode them to find the target
    // path.
    for (char c : cible.string()) chemin_encode += (c == '/') ? std::string("%2F") : std::string(1, c);
    auto brut = appeler("ecrire_fichier", std::string("PK\x03\x04\x00", 5), true, {{"x-vor-chemin", chemin_encode}});
    ASSERT_TRUE(brut && brut->succes) << brut->corps;
    std::ifstream f(cible, std::ios::binary);
    std::string contenu((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(contenu, std::string("PK\x03\x04\x00", 5));

    // With the same valid header, a JSON body is still refused: this command takes its bytes from
    // a raw body only.
    auto en_json = appeler("ecrire_fichier", R"({"octets":[1]})", false, {{"x-vor-chemin", chemin_encode}});
    ASSERT_TRUE(en_json.has_value());
    EXPECT_FALSE(en_json->succes);
}

TEST_F(Dispatcher, MenuDossierOuvert) {
    // env.poignees is still null here, so the command must answer with an error.
    auto sans = appeler("menu_dossier_ouvert", R"({"ouvert":true})");
    ASSERT_TRUE(sans && !sans->succes);

    PoigneesFactices poignees;
    env.poignees = &poignees;
    // The second pass repeats the call on items already active: it must succeed again and change
    // nothing.
    for (int i = 0; i < 2; ++i) {
        auto r = appeler("menu_dossier_ouvert", R"({"ouvert":true})");
        ASSERT_TRUE(r && r->succes);
        EXPECT_EQ(r->corps, "null");
        EXPECT_EQ(poignees.etats, (std::vector<bool>{true, true, true}));
    }
    appeler("menu_dossier_ouvert", R"({"ouvert":false})");
    EXPECT_EQ(poignees.etats, (std::vector<bool>{false, false, false}));

    // The first failure answers and the later items keep their state.
    poignees.echoue_a = 1;
    // All three items are inactive before this call. Index 0 is switched on, index 1 refuses and
    // index 2 is not reached, which gives true, false, false: the first change is not rolled back.
    auto r = appeler("menu_dossier_ouvert", R"({"ouvert":true})");
    ASSERT_TRUE(r && !r->succes);
    EXPECT_EQ(json::parse(r->corps), "menu refusé");
    EXPECT_EQ(poignees.etats, (std::vector<bool>{true, false, false}));
}

TEST_F(Dispatcher, LienTransmisAuServiceOuRefuse) {
    auto r = appeler("ouvrir_lien", R"({"url":"https://oravelis.fr/aide"})");
    ASSERT_TRUE(r && r->succes) << r->corps;
    EXPECT_EQ(services->ouverts, std::vector<std::string>{"https://oravelis.fr/aide"});
    // A file address is refused before it reaches the service, so the list still holds only the
    // earlier link.
    auto refuse = appeler("ouvrir_lien", R"({"url":"file:///etc/passwd"})");
    ASSERT_TRUE(refuse && !refuse->succes);
    EXPECT_EQ(services->ouverts.size(), 1u);
}

namespace {

TEST_F(Dispatcher, DocumentEnCorpsBrutAvecSesValeursNommeesEnEntete) {
    // Eight bytes including a zero, a 0xFF and a line feed; the explicit length keeps what follows
    // the zero.
    const std::string octets("%PDF\x00\x01\xff\n", 8);
    // encodeURIComponent(JSON.stringify({sousDossier: "Jean__d1", nom: "relevé.pdf"}))
    const std::string valeurs = "%7B%22sousDossier%22%3A%22Jean__d1%22%2C%22nom%22%3A%22relev%C3%A9.pdf%22%7D";
    auto ecrit = appeler("ecrire_document_coffre", octets, true, {{"x-vor-arguments", valeurs}});
    ASSERT_TRUE(ecrit && ecrit->succes) << ecrit->corps;
    EXPECT_EQ(json::parse(ecrit->corps), "relevé.pdf");
    auto lu = appeler("lire_document_coffre", json{{"sousDossier", "Jean__d1"}, {"nom", "relevé.pdf"}}.dump());
    ASSERT_TRUE(lu && lu->succes) << lu->corps;
    EXPECT_EQ(lu->contenu(), octets);

    struct Cas {
        std::map<std::string, std::string> entetes;
        const char* attendu;  // a piece of the error text
    };
    // The body stays valid in each row, so the refusal comes from the header alone. %FF decodes to
    // a byte that UTF-8 never uses, and %4 ends before its second digit.
    const Cas refus[] = {
        {{}, "octets au lieu de valeurs nommées"},                                  // raw without its values
        {{{"x-vor-arguments", "%7B%22nom%22%3A%22a.pdf%22%7D"}}, "sousDossier"},    // a value missing
        {{{"x-vor-arguments", "%7Bpas%20du%20json"}}, "illisibles"},                // not JSON
        {{{"x-vor-arguments", "%7B%22sousDossier%22%3A%22%FF%22%7D"}}, "illisibles"},  // not UTF-8
        {{{"x-vor-arguments", "%4"}}, "illisibles"},                                // badly encoded
    };
    for (const auto& c : refus) {
        auto r = appeler("ecrire_document_coffre", octets, true, c.entetes);
        ASSERT_TRUE(r.has_value());
        ASSERT_FALSE(r->succes) << c.attendu;
        EXPECT_NE(json::parse(r->corps).get<std::string>().find(c.attendu), std::string::npos) << r->corps;
    }
}

}  // namespace
