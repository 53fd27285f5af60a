// The application's two URL schemes: the pages scheme serving the embedded files
// under their security policy, and the IPC scheme with its origin check and replies.
#include "platform/schemas.hpp"

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstring>

#include "platform/automatisation.hpp"
#include "platform/commandes_coquille.hpp"
#include "platform/etat.hpp"
#include "platform/garde.hpp"
#include "platform/langue.hpp"
#include "platform/noms.hpp"

namespace vor {

namespace {

// Builds the Content-Security-Policy for one path: the script hashes shared by all pages come
// first, then those of each page entry whose path matches exactly. With 2 shared hashes and a page
// listing 3, politique_securite gets 5; a path with no entry, as in a 404, gets the 2 shared ones.
std::string politique_page(const EtatApplication& e, const std::string& chemin) {
    const TableEmbarquee& t = *e.contexte.fichiers;
    std::vector<std::string> h(t.hachages_scripts, t.hachages_scripts + t.nombre_hachages);
    for (std::size_t i = 0; i < t.nombre_pages; ++i) {
        const auto& p = t.pages[i];
        if (p.chemin == chemin) h.insert(h.end(), p.hachages, p.hachages + p.nombre);
    }
    return politique_securite(h);
}

// Key of the mark that repondre puts on a request once it starts answering; recevoir_ipc reads it
// too, so both must use this same constant.
constexpr const char* kRepondu = "vor-repondu";
// These two names are compared with the decoded command name in recevoir_ipc_ and handled there,
// before the application's own handler is asked.
constexpr const char* kCommandeLangue = "__coquille:langue";
constexpr const char* kCommandeMorceau = "__coquille:morceau";
// At most this many bodies in pieces at once: an older one, left by a page that went, is dropped.
constexpr std::size_t kEnvoisMax = 2;
// 2^32 bytes, 4 GiB: an announced total above this reserves nothing up front, and the buffer then
// grows as the pieces arrive.
constexpr std::uint64_t kReserveMax = std::uint64_t{1} << 32;

// Answers one request of the pages scheme. The embedded table is searched first and the automation
// page only when it has no entry, so an embedded file wins over an automation page of the same
// path. Without content, the reply is a 404.
void servir_fichier_(WebKitURISchemeRequest* requete, EtatApplication* e) {
    std::string chemin = webkit_uri_scheme_request_get_path(requete) ? webkit_uri_scheme_request_get_path(requete) : "/";
    // The root has no entry name of its own: a null, empty or "/" path becomes "/index.html"
    // before the lookup, and the policy and content type are then chosen from that same path.
    if (chemin.empty() || chemin == "/") chemin = "/index.html";
    const TableEmbarquee& table = *e->contexte.fichiers;
    const FichierEmbarque* f = chercher_fichier(table, chemin);
    std::optional<std::string> contenu;
    if (f) contenu = decompresser(*f);
    else if (e->automatisation) contenu = page_automatisation(chemin);
    if (!contenu) {
        static const char kIntrouvable[] = "404 : fichier introuvable";
        // The stream reads this text in place, without a copy or a free function, so the array
        // must be static to outlive the call. The "- 1" leaves out the closing NUL.
        GInputStream* flux = g_memory_input_stream_new_from_data(kIntrouvable, sizeof kIntrouvable - 1, nullptr);
        WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, sizeof kIntrouvable - 1);
        webkit_uri_scheme_response_set_status(rep, 404, "Not Found");
        webkit_uri_scheme_response_set_content_type(rep, "text/plain; charset=utf-8");
        // Shown as a document of the application's origin: under the same policy.
        SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(h, "Content-Type", "text/plain; charset=utf-8");
        soup_message_headers_append(h, "Content-Security-Policy", politique_page(*e, chemin).c_str());
        soup_message_headers_append(h, "X-Content-Type-Options", "nosniff");
        // The response takes ownership of the headers, which is why h is not released here, unlike
        // rep and flux.
        webkit_uri_scheme_response_set_http_headers(rep, h);
        webkit_uri_scheme_request_finish_with_response(requete, rep);
        g_object_unref(rep);
        g_object_unref(flux);
        return;
    }
    // The bytes are served from this heap string without another copy. The GBytes owns it and
    // deletes it when its last reference goes, which may be long after this function returns.
    auto* tas = new std::string(std::move(*contenu));
    GBytes* octets = g_bytes_new_with_free_func(tas->data(), tas->size(),
                                                [](gpointer p) { delete static_cast<std::string*>(p); }, tas);
    GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
    WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, static_cast<gint64>(tas->size()));
    webkit_uri_scheme_response_set_status(rep, 200, nullptr);
    // Without an embedded file, the content can only come from page_automatisation, hence the
    // fixed HTML type.
    const std::string type(f ? type_contenu(chemin) : "text/html; charset=utf-8");
    webkit_uri_scheme_response_set_content_type(rep, type.c_str());
    SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(h, "Content-Type", type.c_str());
    // Documents get the policy: embedded pages and automation pages. Other embedded files, such as
    // a script or an image, go without that header.
    if (!f || est_page(chemin)) {
        std::string politique = politique_page(*e, chemin);
        soup_message_headers_append(h, "Content-Security-Policy", politique.c_str());
    }
    soup_message_headers_append(h, "X-Content-Type-Options", "nosniff");
    webkit_uri_scheme_response_set_http_headers(rep, h);
    webkit_uri_scheme_request_finish_with_response(requete, rep);
    g_object_unref(rep);
    g_object_unref(flux);
    // Released last because tas->size() is read above; from here on, the stream's own reference
    // keeps the string alive.
    g_bytes_unref(octets);
}

void servir_fichier(WebKitURISchemeRequest* requete, gpointer donnees) {
    // The finishing calls come last and do not throw: a caught exception left the request open.
    garder_ou("page de l'application", [&] { servir_fichier_(requete, static_cast<EtatApplication*>(donnees)); }, [&] {
        GError* err = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, "erreur interne de l'application");
        webkit_uri_scheme_request_finish_error(requete, err);
        g_error_free(err);
    });
}

// Judges the view by the address it shows now; a view with no address yet gives null, which
// adresse_application turns into false.
bool page_locale(WebKitWebView* vue) { return adresse_application(webkit_web_view_get_uri(vue)); }

// Answers a CORS preflight with an empty 204. The pages and the IPC channel have different
// schemes, hence different origins, so the web engine may ask this before it sends a POST with
// custom headers.
void repondre_preliminaire(WebKitURISchemeRequest* requete, const std::map<std::string, std::string>& entetes) {
    GInputStream* flux = g_memory_input_stream_new();
    WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, 0);
    webkit_uri_scheme_response_set_status(rep, 204, nullptr);
    SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(h, "Access-Control-Allow-Origin", std::string(kOrigineApplication).c_str());
    soup_message_headers_append(h, "Access-Control-Allow-Methods", "POST");
    // Header names were lower-cased when collected, so lookups must use lower case. The names the
    // page asks for are given back as they came; the fixed list serves when it names none.
    auto demande = entetes.find("access-control-request-headers");
    soup_message_headers_append(h, "Access-Control-Allow-Headers",
                                demande != entetes.end() ? demande->second.c_str() : "content-type, x-vor-chemin, x-vor-arguments, x-vor-taille, x-vor-envoi, x-vor-total");
    webkit_uri_scheme_response_set_http_headers(rep, h);
    webkit_uri_scheme_request_finish_with_response(requete, rep);
    g_object_unref(rep);
    g_object_unref(flux);
}

// The body sized from its length (Content-Length, else the size the page's
// script states in "x-vor-taille") and read straight into its place after what
// `dest` holds, so a large one is held once; a body longer than stated still arrives whole.
template <class Tampon>
void lire_corps(GInputStream* flux, const std::map<std::string, std::string>& entetes, Tampon& dest) {
    constexpr gint64 kTailleAnnonceeMax = gint64{1} << 30;  // a stated size is a hint, never a licence to reserve more
    gint64 taille = -1;
    // The first header with a non-negative number wins, so Content-Length goes before
    // "x-vor-taille". Text that is not a number reads as 0, which ends the search and leads to the
    // default size below.
    for (const char* cle : {"content-length", "x-vor-taille"})
        if (auto l = entetes.find(cle); taille < 0 && l != entetes.end()) taille = g_ascii_strtoll(l->second.c_str(), nullptr, 10);
    // Bytes already in dest are kept and the new ones go after them: recevoir_morceau relies on
    // this to join its pieces.
    std::size_t plein = dest.size();
    // With no usable size, room for 65536 bytes is made; the final resize cuts it back, to 300 for
    // a 300-byte body.
    dest.resize(plein + (taille > 0 && taille <= kTailleAnnonceeMax ? static_cast<std::size_t>(taille) : 65536));
    for (;;) {
        if (plein == dest.size()) {
            // Full: the end of the stream, or more than stated.
            char reste[65536];
            // Reading into a side buffer first tells the end of the stream from a longer body,
            // without growing dest for nothing when the stated size was exact.
            gssize lu = g_input_stream_read(flux, reste, sizeof reste, nullptr, nullptr);
            if (lu <= 0) break;
            // Doubling keeps the number of reallocations low, and the other bound makes sure the
            // bytes just read fit. With 100 stated and 250 sent, 150 land in the side buffer:
            // max(200, 250) gives 250.
            dest.resize(std::max(dest.size() * 2, dest.size() + static_cast<std::size_t>(lu)));
            std::memcpy(dest.data() + plein, reste, static_cast<std::size_t>(lu));
            plein += static_cast<std::size_t>(lu);
            continue;
        }
        gssize lu = g_input_stream_read(flux, dest.data() + plein, dest.size() - plein, nullptr, nullptr);
        if (lu <= 0) break;
        plein += static_cast<std::size_t>(lu);
    }
    // Drops the room that was made but not filled, so the size is exactly the number of bytes
    // held.
    dest.resize(plein);
}

// A missing header and one that holds no number both give 0, which the callers treat as "no total
// announced".
std::uint64_t entier_entete(const std::map<std::string, std::string>& entetes, const char* cle) {
    auto it = entetes.find(cle);
    return it == entetes.end() ? 0 : g_ascii_strtoull(it->second.c_str(), nullptr, 10);
}

// Accepts an identifier of 8 to 64 ASCII letters, digits or hyphens, such as a 36-character UUID.
// Missing and malformed ones both return false and leave id untouched: recevoir_morceau then
// replies 400, while recevoir_ipc_ goes on with the body it read.
bool id_envoi(const std::map<std::string, std::string>& entetes, std::string& id) {
    auto it = entetes.find("x-vor-envoi");
    if (it == entetes.end() || it->second.size() < 8 || it->second.size() > 64) return false;
    for (char c : it->second)
        if (!g_ascii_isalnum(c) && c != '-') return false;
    id = it->second;
    return true;
}

// One piece of a large raw body: the web engine holds a request's body twice
// while it hands it over, so the page's script sends a large one in pieces,
// gathered here in one buffer reserved at the announced total.
void recevoir_morceau(WebKitURISchemeRequest* requete, EtatApplication& e, const std::map<std::string, std::string>& entetes) {
    // Pieces carry no position and are joined in order of arrival, so the page must send them one
    // after the other under the same identifier.
    std::string id;
    if (!id_envoi(entetes, id)) {
        repondre(requete, ReponseCommande::echec(texte_json("Envoi illisible."), 400));
        return;
    }
    auto it = std::find_if(e.envois.begin(), e.envois.end(), [&](const auto& x) { return x.first == id; });
    if (it == e.envois.end()) {
        while (e.envois.size() >= kEnvoisMax) e.envois.erase(e.envois.begin());
        // New entries go at the end and the dropped ones come from the front, which keeps the list
        // in order of age. With A and B waiting, C drops A. Both operations can invalidate
        // iterators, so it is taken again afterwards.
        e.envois.emplace_back(id, std::vector<std::uint8_t>());
        it = std::prev(e.envois.end());
        const std::uint64_t total = entier_entete(entetes, "x-vor-total");
        if (total > 0 && total <= kReserveMax) it->second.reserve(static_cast<std::size_t>(total));
    }
    if (GInputStream* corps = webkit_uri_scheme_request_get_http_body(requete)) {
        lire_corps(corps, entetes, it->second);
        g_object_unref(corps);
    }
    // Only an excess can be judged here, since more pieces may follow: 60 then 50 bytes for a
    // total of 100 are dropped with a 400. Too few bytes are found when the command itself
    // arrives.
    const std::uint64_t total = entier_entete(entetes, "x-vor-total");
    if (total > 0 && it->second.size() > total) {
        e.envois.erase(it);
        repondre(requete, ReponseCommande::echec(texte_json("Envoi plus long qu'annoncé."), 400));
        return;
    }
    repondre(requete, ReponseCommande::json("null"));
}

// Handles one request of the IPC scheme in a strict order: headers, preflight, origin, method,
// name, then body. Refusals up to the name thus come before any of the body is read. Each branch
// either replies and returns or hands the request on.
void recevoir_ipc_(WebKitURISchemeRequest* requete, EtatApplication* e, std::string& nom_commande) {
    std::map<std::string, std::string> entetes;
    if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(requete)) {
        // Names are stored in lower case because HTTP header names ignore case; if a header is
        // repeated, its last value stays.
        soup_message_headers_foreach(
            h,
            [](const char* nom, const char* valeur, gpointer m) {
                (*static_cast<std::map<std::string, std::string>*>(m))[minuscules(nom)] = valeur;
            },
            &entetes);
    }
    const char* methode = webkit_uri_scheme_request_get_http_method(requete);
    WebKitWebView* vue = webkit_uri_scheme_request_get_web_view(requete);
    Fenetre* fenetre = vue ? e->fenetre_de_vue(vue) : nullptr;
    bool locale = vue && page_locale(vue);
    // The header can only withdraw the permission given by the view's address, never grant it.
    // Without an Origin header, that address alone decides.
    if (auto o = entetes.find("origin"); o != entetes.end() && o->second != kOrigineApplication) locale = false;

    // A preflight carries no command. It must be answered before the method check, which would
    // turn it down with a 405 and keep the real POST from being sent.
    if (methode && std::strcmp(methode, "OPTIONS") == 0) {
        repondre_preliminaire(requete, entetes);
        return;
    }
    if (!fenetre || !locale) {
        repondre(requete, ReponseCommande::echec(texte_json("Commande refusée : la page n'est pas celle de l'application."), 403));
        return;
    }
    if (!methode || std::strcmp(methode, "POST") != 0) {
        repondre(requete, ReponseCommande::echec(texte_json("Méthode non prise en charge par le canal de commandes."), 405));
        return;
    }

    RequeteCommande rc;
    auto nom = decoder_nom_commande(webkit_uri_scheme_request_get_path(requete));
    if (!nom) {
        repondre(requete, ReponseCommande::echec(texte_json(nom.erreur()), 400));
        return;
    }
    rc.nom = std::move(*nom);
    // Copied out before anything runs, so that recevoir_ipc can name the command in its error text
    // if an exception ends this call.
    nom_commande = rc.nom;
    // Must come before the body is read below: recevoir_morceau reads the stream itself, and a
    // stream can be read only once.
    if (rc.nom == kCommandeMorceau) {
        recevoir_morceau(requete, *e, entetes);
        return;
    }
    std::string type = entetes.count("content-type") ? minuscules(entetes["content-type"]) : "";
    // A prefix test, so "application/json; charset=utf-8" still counts as JSON. A missing type or
    // "application/octet-stream" makes the body raw, kept in rc.octets instead of rc.corps.
    rc.brut = type.rfind("application/json", 0) != 0;
    if (GInputStream* corps = webkit_uri_scheme_request_get_http_body(requete)) {
        if (rc.brut) lire_corps(corps, entetes, rc.octets);
        else lire_corps(corps, entetes, rc.corps);
        g_object_unref(corps);
    }
    if (std::string id; rc.brut && id_envoi(entetes, id)) {
        // The command of a body sent in pieces: it takes the gathered bytes, moved.
        auto it = std::find_if(e->envois.begin(), e->envois.end(), [&](const auto& x) { return x.first == id; });
        // The gathered size must equal the announced total exactly. An upload dropped to make room
        // for a newer one is no longer found and gets the same reply. A partial one is erased, so
        // a new try starts from an empty buffer.
        if (it == e->envois.end() || it->second.size() != entier_entete(entetes, "x-vor-total")) {
            if (it != e->envois.end()) e->envois.erase(it);
            repondre(requete, ReponseCommande::echec(
                                  texte_json("Envoi incomplet : une partie du contenu n'est pas arrivée. Réessayez."), 400));
            return;
        }
        rc.octets = std::move(it->second);
        e->envois.erase(it);
    }
    // Moved only now, because the reading of the body and the check of the pieces still needed the
    // local map.
    rc.entetes = std::move(entetes);

    // The shell's commands receive the request itself, as nothing here replies for them.
    if (rc.nom.rfind("plugin:", 0) == 0) {
        commande_coquille(*e, *fenetre, rc, requete);
        return;
    }
    if (rc.nom == kCommandeLangue) {
        // Sent by the shell's page script with the interface's language.
        nlohmann::json a = nlohmann::json::parse(rc.corps, nullptr, false);
        // The parse does not throw: bad JSON gives a value that is not an object, so it ends in
        // the same 400 as a missing key, a value that is not text or a malformed code.
        auto code = a.is_object() && a.contains("langue") && a["langue"].is_string()
                        ? code_langue(a["langue"].get<std::string>())
                        : std::nullopt;
        if (!code) {
            repondre(requete, ReponseCommande::echec(texte_json("Langue illisible."), 400));
            return;
        }
        appliquer_langue(*e, *code);
        repondre(requete, ReponseCommande::json("null"));
        return;
    }
    // No handler installed and a handler that returns nothing both mean that the command is
    // unknown, hence the 404.
    std::optional<ReponseCommande> r;
    if (e->gestionnaire) r = e->gestionnaire(rc);
    if (!r) r = ReponseCommande::echec(texte_json("Commande inconnue : « " + rc.nom + " »."), 404);
    repondre(requete, std::move(*r));
}

// The name lives outside the guarded call so that it survives an exception; it is still empty when
// the failure came before the name was decoded.
void recevoir_ipc(WebKitURISchemeRequest* requete, gpointer donnees) {
    std::string nom;
    garder_ou("canal de commandes", [&] { recevoir_ipc_(requete, static_cast<EtatApplication*>(donnees), nom); }, [&] {
        // Answered once, even when the command failed half-way: the page never waits forever.
        if (g_object_get_data(G_OBJECT(requete), kRepondu)) return;
        std::string t = nom.empty() ? "Erreur interne de l'application pendant une commande."
                                    : "Erreur interne de l'application pendant la commande « " + nom + " ».";
        repondre(requete, ReponseCommande::echec(texte_json(t), 500));
    });
}

}  // namespace

// The slash is part of the compared prefix: without it, a host that merely begins with the same
// letters, or the same host with a port added, would match. Null gives false.
bool adresse_application(const char* uri) {
    std::string prefixe = std::string(kOrigineApplication) + "/";
    return uri && std::strncmp(uri, prefixe.c_str(), prefixe.size()) == 0;
}

void repondre(WebKitURISchemeRequest* requete, ReponseCommande r) {
    // The first reply wins: a later call for the same request does nothing, since a request can be
    // finished only once.
    if (g_object_get_data(G_OBJECT(requete), kRepondu)) return;
    g_object_set_data(G_OBJECT(requete), kRepondu, GINT_TO_POINTER(1));
    // The body moves to the heap as it is: a large byte result is not copied again.
    GBytes* octets = nullptr;
    gsize taille = 0;
    // The filled buffer picks the body, but r.octets picks the content type below: a byte result
    // with nothing in it takes the text branch and is still sent as octet-stream.
    if (!r.tampon.empty()) {
        auto* tampon = new std::vector<std::uint8_t>(std::move(r.tampon));
        taille = tampon->size();
        octets = g_bytes_new_with_free_func(tampon->data(), taille,
                                            [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, tampon);
    } else {
        auto* corps = new std::string(std::move(r.corps));
        taille = corps->size();
        octets = g_bytes_new_with_free_func(corps->data(), taille,
                                            [](gpointer p) { delete static_cast<std::string*>(p); }, corps);
    }
    GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
    // The stream holds its own reference, so the body lives until the stream is done with it. The
    // size was saved before, as neither heap object is touched again.
    g_bytes_unref(octets);
    WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, static_cast<gint64>(taille));
    webkit_uri_scheme_response_set_status(rep, static_cast<guint>(r.statut), nullptr);
    const char* type = r.octets ? "application/octet-stream" : "application/json; charset=utf-8";
    webkit_uri_scheme_response_set_content_type(rep, type);
    SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(h, "Content-Type", type);
    soup_message_headers_append(h, "Access-Control-Expose-Headers", "Content-Type");
    // The page's origin differs from the IPC scheme's, so without this header the web engine would
    // hide the reply from the page's script.
    soup_message_headers_append(h, "Access-Control-Allow-Origin", std::string(kOrigineApplication).c_str());
    soup_message_headers_append(h, "Cache-Control", "no-store");
    webkit_uri_scheme_response_set_http_headers(rep, h);
    webkit_uri_scheme_request_finish_with_response(requete, rep);
    g_object_unref(rep);
    g_object_unref(flux);
}

// The address of e is handed to both callbacks with no release function, so e must stay alive, and
// in place, as long as the web context can serve requests.
void enregistrer_schemas(EtatApplication& e) {
    std::string schema(kSchemaApplication), ipc(kSchemaIpc);
    webkit_web_context_register_uri_scheme(e.contexte_web, schema.c_str(), servir_fichier, &e, nullptr);
    webkit_web_context_register_uri_scheme(e.contexte_web, ipc.c_str(), recevoir_ipc, &e, nullptr);
    WebKitSecurityManager* securite = webkit_web_context_get_security_manager(e.contexte_web);
    webkit_security_manager_register_uri_scheme_as_secure(securite, schema.c_str());
    webkit_security_manager_register_uri_scheme_as_secure(securite, ipc.c_str());
    // Only the IPC scheme needs CORS: the pages call it from another origin, whereas their own
    // files share theirs.
    webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, ipc.c_str());
}

}  // namespace vor
