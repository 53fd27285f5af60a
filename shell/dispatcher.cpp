/*
 * Turns a named request into a call on the storage and shell functions, and their result into a
 * reply. command_dispatcher finds the handler in a static table and gives it an Arguments object
 * built from the request. Handlers that take named values decode them all first, then look at the
 * one failure Arguments may have kept, and only then act, so a bad argument never leads to a
 * half-informed call. The encoder overloads choose the reply's form from the result's type: JSON,
 * raw bytes or an error text.
 */
#include "shell/dispatcher.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

#include "storage/commandes.hpp"
#include "storage/interne.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

// Names the received JSON type for error messages, in the users' language. The three number kinds
// share one word because the distinction between them is reported as a range error instead.
std::string nom_type(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "booléen";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "nombre";
        case json::value_t::string: return "texte";
        case json::value_t::array: return "liste";
        case json::value_t::object: return "objet";
        default: return "valeur";
    }
}

// Decodes the named arguments of one request; the first failure is kept.
class Arguments {
public:
    // Parses once, without exceptions. A failure is only noted here, and reported when a value is
    // first asked for, so that the message can name the key. An empty body leaves corps_ null:
    // required arguments are then missing, optional ones simply absent.
    Arguments(const RequeteCommande& r, const std::string& commande) : commande_(commande), brut_(r.brut) {
        if (!r.brut && !r.corps.empty()) {
            corps_ = json::parse(r.corps, nullptr, false);
            if (corps_.is_discarded()) illisible_ = true;
        }
    }

    // To be read after the last decoding call. Until then the getters return harmless defaults
    // (empty text, false, 0) that cannot be told from real values.
    const std::optional<std::string>& echec() const { return echec_; }

    std::string texte(const char* cle) {
        const json* v = valeur(cle, false);
        if (!v) return {};
        // The comma expression records the failure, then yields the default; the same form serves
        // the other getters.
        if (!v->is_string()) return mauvais_type(cle, *v, "un texte"), std::string();
        return v->get<std::string>();
    }

    // An absent key and an explicit null both give nullopt without a failure; any other type that
    // is not text is one.
    TexteOpt texte_opt(const char* cle) {
        const json* v = valeur(cle, true);
        if (!v || v->is_null()) return std::nullopt;
        if (!v->is_string()) return mauvais_type(cle, *v, "un texte ou null"), std::nullopt;
        return v->get<std::string>();
    }

    bool booleen(const char* cle) {
        const json* v = valeur(cle, false);
        if (!v) return false;
        if (!v->is_boolean()) return mauvais_type(cle, *v, "un booléen"), false;
        return v->get<bool>();
    }

    // The JSON parser stores a non-negative whole number as unsigned, so 30 passes. -1 (signed)
    // and 3.0 (floating) are numbers and get the range message; "30" in quotes gets the type
    // message.
    std::uint64_t entier(const char* cle) {
        const json* v = valeur(cle, false);
        if (!v) return 0;
        // Must be tested first: is_number_integer is also true for unsigned values.
        if (v->is_number_unsigned()) return v->get<std::uint64_t>();
        if (v->is_number_integer() || v->is_number_float()) {
            hors_limites(cle, "un entier de 0 à 18446744073709551615");
            return 0;
        }
        return mauvais_type(cle, *v, "un entier positif"), 0;
    }

    // Decodes a list such as [0, 255] into bytes. One bad element fails the whole argument and the
    // bytes read so far are dropped.
    Octets octets(const char* cle) {
        const json* v = valeur(cle, false);
        if (!v) return {};
        if (!v->is_array()) return mauvais_type(cle, *v, "une liste d'octets"), Octets();
        Octets o;
        o.reserve(v->size());
        for (const auto& x : *v) {
            if (!x.is_number_unsigned() && !x.is_number_integer() && !x.is_number_float()) {
                mauvais_type(cle, x, "des octets (entiers de 0 à 255)");
                return {};
            }
            // [256] and [-1] end here as out of range, while ["a"] and [null] were refused above
            // as a wrong type. The signed and floating cases must be excluded before the value is
            // read as unsigned.
            if (!x.is_number_unsigned() || x.get<std::uint64_t>() > 255) {
                hors_limites(cle, "des octets (entiers de 0 à 255)");
                return {};
            }
            o.push_back(static_cast<std::uint8_t>(x.get<std::uint64_t>()));
        }
        return o;
    }

private:
    // Gate for all the getters. Nullptr means "use the default": either a failure is recorded, or
    // an optional key is absent. The pointer leads into corps_, which is not changed afterwards,
    // so it stays valid as long as this object.
    const json* valeur(const char* cle, bool optionnel) {
        // Once a failure is kept, later lookups stop here. That is why mauvais_type and
        // hors_limites can assign echec_ without checking it: the reported error is the first one
        // in the handler's decoding order.
        if (echec_) return nullptr;
        // Tested before the missing-key case, because a raw body leaves corps_ null and would
        // otherwise be reported as a missing argument.
        if (brut_) {
            echec_ = "Commande « " + commande_ + " » : l'appel a transmis des octets au lieu de valeurs nommées (clé « " +
                     cle + " »).";
            return nullptr;
        }
        if (illisible_) {
            echec_ = "Commande « " + commande_ + " » : arguments illisibles (JSON invalide), clé « " + cle + " ».";
            return nullptr;
        }
        if (!corps_.is_object() || !corps_.contains(cle)) {
            if (!optionnel) echec_ = "Commande « " + commande_ + " » : argument « " + cle + " » manquant.";
            return nullptr;
        }
        // The key is known to exist, so operator[] does not insert a null entry here.
        const json& v = corps_[cle];
        // Null is refused only for required arguments; for optional ones it goes back to the
        // getter, which treats it as no value.
        if (v.is_null() && !optionnel) {
            echec_ = "Commande « " + commande_ + " » : l'argument « " + cle + " » est null au lieu d'une valeur.";
            return nullptr;
        }
        return &v;
    }

    void mauvais_type(const char* cle, const json& v, const char* attendu) {
        echec_ = "Argument « " + std::string(cle) + " » de la commande « " + commande_ + " » : " + attendu +
                 " était attendu, reçu " + nom_type(v) + ".";
    }
    void hors_limites(const char* cle, const char* attendu) {
        echec_ = "Argument « " + std::string(cle) + " » de la commande « " + commande_ + " » hors limites : " + attendu +
                 " était attendu.";
    }

    std::string commande_;
    bool brut_;
    bool illisible_ = false;
    json corps_;
    std::optional<std::string> echec_;
};

// The error text is sent as a JSON string. Texts can include file names with invalid UTF-8, which
// dump would throw on; replacing those bytes keeps the reply possible.
ReponseCommande erreur_json(const std::string& texte) {
    return ReponseCommande::echec(json(texte).dump(-1, ' ', false, json::error_handler_t::replace), 400);
}

// The named values a raw-body request carries in its "x-vor-arguments" header, as
// a JSON request of their own; nullopt without the header.
std::optional<RequeteCommande> nommes_en_entete(const RequeteCommande& req) {
    auto it = req.entetes.find("x-vor-arguments");
    if (it == req.entetes.end()) return std::nullopt;
    RequeteCommande n;
    n.nom = req.nom;
    auto texte = stockage::percent_decode_path(it->second);
    // A header that cannot be decoded must not look like an absent one. The word put in its place
    // is not valid JSON, so Arguments marks the request unreadable and the caller gets that error.
    n.corps = texte ? *texte : std::string("illisible");
    return n;
}

// Success without a value is answered as JSON null. A non-template overload like this one is
// preferred to the general template below when both match equally.
ReponseCommande encoder(const Resultat<void>& r) {
    return r ? ReponseCommande::json("null") : erreur_json(r.erreur());
}
template <class T>
ReponseCommande encoder(const Resultat<T>& r) {
    if (!r) return erreur_json(r.erreur());
    return ReponseCommande::json(json(*r).dump());
}
// Takes an rvalue so that the bytes can be moved out. Handlers must pass the call's result
// directly: a named Resultat<Octets> would select the template above and be written as JSON.
ReponseCommande encoder(Resultat<Octets>&& r) {
    if (!r) return erreur_json(r.erreur());
    return ReponseCommande::brut(std::move(*r));  // the file's bytes are held once, never copied
}
// An empty optional becomes null, distinct from a present but empty text, which becomes "".
ReponseCommande encoder(const Resultat<std::optional<std::string>>& r) {
    if (!r) return erreur_json(r.erreur());
    return ReponseCommande::json(*r ? json(**r).dump() : "null");
}
ReponseCommande encoder(const Resultat<std::vector<EntreeGeneration>>& r) {
    if (!r) return erreur_json(r.erreur());
    // Keys in the entry's own order (an ordered object: a plain one would sort them).
    nlohmann::ordered_json liste = nlohmann::ordered_json::array();
    for (const auto& g : *r)
        liste.push_back(nlohmann::ordered_json{
            {"fichier", g.fichier}, {"id", g.id}, {"nom", g.nom}, {"stamp", g.stamp}, {"octets", g.octets}});
    return ReponseCommande::json(liste.dump());
}

using Gestion = std::function<ReponseCommande(Arguments&, const RequeteCommande&, EnvironnementCommandes&)>;

// Decodes with `decoder`, then answers the first decoding failure or calls on.
#define VOR_APPEL(...)                                                  \
    [](Arguments& a, const RequeteCommande& req, EnvironnementCommandes& env) -> ReponseCommande { \
        (void)req; (void)env;                                          \
        __VA_ARGS__                                                    \
    }

// A macro, since its return has to leave the handler itself. It belongs after the last decoding
// call and before the first action: placed earlier, it would miss the failures of the arguments
// decoded after it.
#define VOR_DECODE_OK if (a.echec()) return erreur_json(*a.echec());

// Built on the first call and kept for the life of the process. The handlers capture nothing;
// request and environment arrive with each call, so the shared table holds no reference to either.
// std::less<> allows lookup by other string types without building a std::string. The handler
// bodies contain commas, which is why VOR_APPEL is variadic. Keys and argument names are matched
// exactly, case included, and must agree with what the page sends.
const std::map<std::string, Gestion, std::less<>>& table() {
    static const std::map<std::string, Gestion, std::less<>> t = {
        {"ouvrir_lien", VOR_APPEL(auto url = a.texte("url"); VOR_DECODE_OK
                                  return encoder(ouvrir_lien(*env.services, url));)},
        {"importer_document", VOR_APPEL(auto source = a.texte("source"); auto sd = a.texte("sousDossier");
                                        auto nc = a.texte("nomCible"); auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                        return encoder(importer_document(*env.services, source, sd, nc, r));)},
        {"ouvrir_document", VOR_APPEL(auto sd = a.texte("sousDossier"); auto nom = a.texte("nom");
                                      auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                      return encoder(ouvrir_document(*env.services, sd, nom, r));)},
        {"lister_documents_coffre", VOR_APPEL(auto sd = a.texte("sousDossier"); auto r = a.texte_opt("racine");
                                              VOR_DECODE_OK
                                              return encoder(lister_documents_coffre(*env.services, sd, r));)},
        {"corbeille_document", VOR_APPEL(auto sd = a.texte("sousDossier"); auto nom = a.texte("nom");
                                         auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                         return encoder(corbeille_document(*env.services, sd, nom, r));)},
        {"lire_document_coffre", VOR_APPEL(auto sd = a.texte("sousDossier"); auto nom = a.texte("nom");
                                           auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                           return encoder(lire_document_coffre(*env.services, sd, nom, r));)},
        {"ecrire_document_coffre", VOR_APPEL(
             // The document's bytes as the raw body, its named values in the header
             // "x-vor-arguments" (percent-encoded JSON); or everything as JSON, the
             // bytes as a list of numbers.
             if (req.brut) {
                 // Without the header, a raw request goes on to the JSON path below, where the
                 // first getter fails with the message about bytes sent instead of named values.
                 if (auto n = nommes_en_entete(req)) {
                     // A second decoder for the header's values: the outer one was built from the
                     // raw request and would refuse every key. Its own failure is therefore
                     // checked here, not by VOR_DECODE_OK, which looks at a.
                     Arguments b(*n, req.nom);
                     auto sd = b.texte("sousDossier"); auto nom = b.texte("nom"); auto r = b.texte_opt("racine");
                     if (b.echec()) return erreur_json(*b.echec());
                     return encoder(ecrire_document_coffre(*env.services, sd, nom, req.octets, r));
                 }
             }
             auto sd = a.texte("sousDossier"); auto nom = a.texte("nom");
             auto o = a.octets("octets"); auto r = a.texte_opt("racine"); VOR_DECODE_OK
             return encoder(ecrire_document_coffre(*env.services, sd, nom, o, r));)},
        {"dossier_existe", VOR_APPEL(auto c = a.texte("chemin"); VOR_DECODE_OK
                                     return ReponseCommande::json(dossier_existe(c) ? "true" : "false");)},
        {"chemin_coffre", VOR_APPEL(auto sd = a.texte("sousDossier"); auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                    return encoder(chemin_coffre(*env.services, sd, r));)},
        {"ouvrir_coffre", VOR_APPEL(auto sd = a.texte("sousDossier"); auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                    return encoder(ouvrir_coffre(*env.services, sd, r));)},
        {"renommer_coffre", VOR_APPEL(auto an = a.texte("ancien"); auto nv = a.texte("nouveau");
                                      auto r = a.texte_opt("racine"); VOR_DECODE_OK
                                      return encoder(renommer_coffre(*env.services, an, nv, r));)},
        {"migrer_coffre_par_id", VOR_APPEL(auto id = a.texte("id"); auto cc = a.texte("cleCible");
                                           auto al = a.texte_opt("ancienLibelle"); auto r = a.texte_opt("racine");
                                           VOR_DECODE_OK
                                           return encoder(migrer_coffre_par_id(*env.services, id, cc, al, r));)},
        {"marquer_dossier_sauvegarde", VOR_APPEL(auto c = a.texte("chemin"); VOR_DECODE_OK
                                                 return encoder(marquer_dossier_sauvegarde(c));)},
        {"lister_generations", VOR_APPEL(auto d = a.texte("dossier"); VOR_DECODE_OK
                                         return encoder(lister_generations(d));)},
        {"lire_generation", VOR_APPEL(auto d = a.texte("dossier"); auto f = a.texte("fichier"); VOR_DECODE_OK
                                      return encoder(lire_generation(d, f));)},
        {"elaguer_generations", VOR_APPEL(auto d = a.texte("dossier"); auto p = a.texte("prefixe");
                                          auto gr = a.entier("garderRecentes"); auto gj = a.entier("garderJours");
                                          VOR_DECODE_OK
                                          return encoder(elaguer_generations(d, p, gr, gj));)},
        {"lire_espace_durable", VOR_APPEL(return encoder(lire_espace_durable(*env.services));)},
        {"ecrire_espace_durable", VOR_APPEL(auto c = a.texte("contenu"); VOR_DECODE_OK
                                            return encoder(ecrire_espace_durable(*env.services, c));)},
        {"retrouver_coffres", VOR_APPEL(return encoder(retrouver_coffres(*env.services));)},
        {"retrouver_sauvegardes", VOR_APPEL(return encoder(retrouver_sauvegardes(*env.services));)},
        {"menu_dossier_ouvert", VOR_APPEL(
             if (!env.poignees) return erreur_json("Les éléments du menu Édition ne sont pas disponibles.");
             bool ouvert = a.booleen("ouvert"); VOR_DECODE_OK
             for (std::size_t i = 0; i < env.poignees->nombre(); ++i) {
                 // Applies the same state to each handle in turn. The first failure ends the loop
                 // and is the one reported; handles already handled keep their new state.
                 auto r = env.poignees->activer(i, ouvert);
                 if (!r) return erreur_json(r.erreur());
             }
             return ReponseCommande::json("null");)},
        {"ecrire_fichier", VOR_APPEL(return encoder(ecrire_fichier(req.entetes, req.octets, req.brut));)},
    };
    return t;
}

}  // namespace

// Gives nullopt only for a name that is not in the table, so the caller can tell an unknown
// command from one that failed, which comes back as an error reply.
std::optional<ReponseCommande> command_dispatcher(const RequeteCommande& requete, EnvironnementCommandes& env) {
    const auto& t = table();
    auto it = t.find(requete.nom);
    if (it == t.end()) return std::nullopt;
    // Built after the lookup, so the body of an unknown command is not parsed. It lives on this
    // stack frame: handlers must not keep a reference to it.
    Arguments a(requete, requete.nom);
    return it->second(a, requete, env);
}

}  // namespace vor
