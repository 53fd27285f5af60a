#include "platform/application.hpp"

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/script_page.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

constexpr const char* kEvenementFermeture = "fenetre:fermeture-demandee";
constexpr const char* kEvenementDepot = "fenetre:glisser-deposer";

const double kPasZoom[] = {0.3, 0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

std::string minuscules(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string texte_json(const std::string& s) { return json(s).dump(); }

std::string texte_os(int code) {
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

}  // namespace

struct EtatApplication {
    Application* app = nullptr;
    bool automatisation = false;
    GtkApplication* gtk = nullptr;
    WebKitWebContext* contexte_web = nullptr;
    ContexteApplication contexte;
    std::vector<std::unique_ptr<Fenetre>> fenetres;
    Application::RappelSecondeInstance seconde_instance;
    Application::CrochetInstallation crochet;
    GestionnaireCommandes gestionnaire;
    bool dialogues = false, fichiers = false, ouvreur = false;
    bool active = false;
    int statut = 0;
    bool en_sortie = false;
    std::vector<std::string> scripts_supplementaires;

    // --- replies -------------------------------------------------------------
    static void repondre(WebKitURISchemeRequest* requete, ReponseCommande r) {
        // The body moves to the heap as it is: a large byte result is not copied again.
        auto* corps = new std::string(std::move(r.corps));
        gsize taille = corps->size();
        GBytes* octets = g_bytes_new_with_free_func(corps->data(), taille,
                                                    [](gpointer p) { delete static_cast<std::string*>(p); }, corps);
        GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
        g_bytes_unref(octets);
        WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, static_cast<gint64>(taille));
        webkit_uri_scheme_response_set_status(rep, static_cast<guint>(r.statut), nullptr);
        const char* type = r.octets ? "application/octet-stream" : "application/json; charset=utf-8";
        webkit_uri_scheme_response_set_content_type(rep, type);
        SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(h, "Content-Type", type);
        soup_message_headers_append(h, "Access-Control-Expose-Headers", "Content-Type");
        soup_message_headers_append(h, "Access-Control-Allow-Origin", std::string(kOrigineApplication).c_str());
        soup_message_headers_append(h, "Cache-Control", "no-store");
        webkit_uri_scheme_response_set_http_headers(rep, h);
        webkit_uri_scheme_request_finish_with_response(requete, rep);
        g_object_unref(rep);
        g_object_unref(flux);
    }

    // --- the application scheme -----------------------------------------------
    static void servir_fichier(WebKitURISchemeRequest* requete, gpointer donnees) {
        auto* e = static_cast<EtatApplication*>(donnees);
        std::string chemin = webkit_uri_scheme_request_get_path(requete) ? webkit_uri_scheme_request_get_path(requete) : "/";
        if (chemin.empty() || chemin == "/") chemin = "/index.html";
        const TableEmbarquee& table = *e->contexte.fichiers;
        const FichierEmbarque* f = chercher_fichier(table, chemin);
        std::optional<std::string> contenu;
        if (f) contenu = decompresser(*f);
        if (!f || !contenu) {
            static const char kIntrouvable[] = "404 : fichier introuvable";
            GInputStream* flux = g_memory_input_stream_new_from_data(kIntrouvable, sizeof kIntrouvable - 1, nullptr);
            WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, sizeof kIntrouvable - 1);
            webkit_uri_scheme_response_set_status(rep, 404, "Not Found");
            webkit_uri_scheme_response_set_content_type(rep, "text/plain; charset=utf-8");
            // Shown as a document of the application's origin: under the same policy.
            SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
            soup_message_headers_append(h, "Content-Type", "text/plain; charset=utf-8");
            soup_message_headers_append(h, "Content-Security-Policy", e->politique_page(chemin).c_str());
            soup_message_headers_append(h, "X-Content-Type-Options", "nosniff");
            webkit_uri_scheme_response_set_http_headers(rep, h);
            webkit_uri_scheme_request_finish_with_response(requete, rep);
            g_object_unref(rep);
            g_object_unref(flux);
            return;
        }
        auto* tas = new std::string(std::move(*contenu));
        GBytes* octets = g_bytes_new_with_free_func(tas->data(), tas->size(),
                                                    [](gpointer p) { delete static_cast<std::string*>(p); }, tas);
        GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
        WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, static_cast<gint64>(tas->size()));
        webkit_uri_scheme_response_set_status(rep, 200, nullptr);
        const std::string type(type_contenu(chemin));
        webkit_uri_scheme_response_set_content_type(rep, type.c_str());
        SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(h, "Content-Type", type.c_str());
        if (est_page(chemin)) {
            std::string politique = e->politique_page(chemin);
            soup_message_headers_append(h, "Content-Security-Policy", politique.c_str());
        }
        soup_message_headers_append(h, "X-Content-Type-Options", "nosniff");
        webkit_uri_scheme_response_set_http_headers(rep, h);
        webkit_uri_scheme_request_finish_with_response(requete, rep);
        g_object_unref(rep);
        g_object_unref(flux);
        g_bytes_unref(octets);
    }

    std::string politique_page(const std::string& chemin) const {
        std::vector<std::string> h(contexte.fichiers->hachages_scripts,
                                   contexte.fichiers->hachages_scripts + contexte.fichiers->nombre_hachages);
        for (std::size_t i = 0; i < contexte.fichiers->nombre_pages; ++i) {
            const auto& p = contexte.fichiers->pages[i];
            if (p.chemin == chemin) h.insert(h.end(), p.hachages, p.hachages + p.nombre);
        }
        return politique_securite(h);
    }

    // --- the IPC scheme ----------------------------------------------------------
    Fenetre* fenetre_de_vue(WebKitWebView* vue) {
        for (auto& f : fenetres)
            if (f->vue_ == vue) return f.get();
        return nullptr;
    }

    static bool page_locale(WebKitWebView* vue) {
        const char* uri = webkit_web_view_get_uri(vue);
        std::string prefixe = std::string(kOrigineApplication) + "/";
        return uri && std::strncmp(uri, prefixe.c_str(), prefixe.size()) == 0;
    }

    static void recevoir_ipc(WebKitURISchemeRequest* requete, gpointer donnees) {
        auto* e = static_cast<EtatApplication*>(donnees);
        std::map<std::string, std::string> entetes;
        if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(requete)) {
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
        if (auto o = entetes.find("origin"); o != entetes.end() && o->second != kOrigineApplication) locale = false;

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
        const char* chemin = webkit_uri_scheme_request_get_path(requete);
        std::string nom = chemin ? chemin : "";
        if (!nom.empty() && nom[0] == '/') nom.erase(0, 1);
        if (char* decode = g_uri_unescape_string(nom.c_str(), nullptr)) {
            rc.nom = decode;
            g_free(decode);
        } else {
            repondre(requete, ReponseCommande::echec(texte_json("Nom de commande illisible."), 400));
            return;
        }
        if (GInputStream* corps = webkit_uri_scheme_request_get_http_body(requete)) {
            char tampon[65536];
            gssize lu;
            while ((lu = g_input_stream_read(corps, tampon, sizeof tampon, nullptr, nullptr)) > 0)
                rc.corps.append(tampon, static_cast<std::size_t>(lu));
            g_object_unref(corps);
        }
        std::string type = entetes.count("content-type") ? minuscules(entetes["content-type"]) : "";
        rc.brut = type.rfind("application/json", 0) != 0;
        rc.entetes = std::move(entetes);

        if (rc.nom.rfind("plugin:", 0) == 0) {
            e->commande_coquille(*fenetre, rc, requete);
            return;
        }
        std::optional<ReponseCommande> r;
        if (e->gestionnaire) r = e->gestionnaire(rc);
        if (!r) r = ReponseCommande::echec(texte_json("Commande inconnue : « " + rc.nom + " »."), 404);
        repondre(requete, std::move(*r));
    }

    static void repondre_preliminaire(WebKitURISchemeRequest* requete, const std::map<std::string, std::string>& entetes) {
        GInputStream* flux = g_memory_input_stream_new();
        WebKitURISchemeResponse* rep = webkit_uri_scheme_response_new(flux, 0);
        webkit_uri_scheme_response_set_status(rep, 204, nullptr);
        SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(h, "Access-Control-Allow-Origin", std::string(kOrigineApplication).c_str());
        soup_message_headers_append(h, "Access-Control-Allow-Methods", "POST");
        auto demande = entetes.find("access-control-request-headers");
        soup_message_headers_append(h, "Access-Control-Allow-Headers",
                                    demande != entetes.end() ? demande->second.c_str() : "content-type, x-vor-chemin");
        webkit_uri_scheme_response_set_http_headers(rep, h);
        webkit_uri_scheme_request_finish_with_response(requete, rep);
        g_object_unref(rep);
        g_object_unref(flux);
    }

    // --- shell commands granted to the page --------------------------------------
    void commande_coquille(Fenetre& fenetre, const RequeteCommande& rc, WebKitURISchemeRequest* requete) {
        auto verdict = verifier_appel(contexte.permissions.ensemble, rc.nom, fenetre.label_, true);
        if (!verdict) {
            repondre(requete, ReponseCommande::echec(texte_json(verdict.erreur()), 403));
            return;
        }
        json args;
        if (!rc.brut && !rc.corps.empty()) {
            args = json::parse(rc.corps, nullptr, false);
            if (args.is_discarded()) {
                repondre(requete, ReponseCommande::echec(texte_json("Arguments illisibles pour « " + rc.nom + " »."), 400));
                return;
            }
        }
        if (!args.is_object()) args = json::object();
        auto texte = [&](const char* cle) -> std::string {
            return args.contains(cle) && args[cle].is_string() ? args[cle].get<std::string>() : std::string();
        };
        const std::string& c = rc.nom;
        if (c == "plugin:event|listen" || c == "plugin:event|unlisten") {
            std::string ev = texte("event");
            if (ev.empty()) return repondre(requete, ReponseCommande::echec(texte_json("Événement non nommé."), 400));
            int& n = fenetre.ecoutes_[ev];
            n = std::max(0, n + (c == "plugin:event|listen" ? 1 : -1));
            return repondre(requete, ReponseCommande::json("null"));
        }
        if (c == "plugin:window|destroy") {
            repondre(requete, ReponseCommande::json("null"));
            gtk_widget_destroy(GTK_WIDGET(fenetre.fenetre_));
            return;
        }
        if (c == "plugin:webview|set_webview_zoom") {
            if (!args.contains("value") || !args["value"].is_number())
                return repondre(requete, ReponseCommande::echec(texte_json("Facteur de zoom manquant."), 400));
            double v = args["value"].get<double>();
            if (!(v > 0.0 && v <= 10.0))
                return repondre(requete, ReponseCommande::echec(texte_json("Facteur de zoom hors limites."), 400));
            webkit_web_view_set_zoom_level(fenetre.vue_, v);
            return repondre(requete, ReponseCommande::json("null"));
        }
        if (c == "plugin:app|version") return repondre(requete, ReponseCommande::json(texte_json(contexte.configuration.version)));
        if (c == "plugin:app|name") return repondre(requete, ReponseCommande::json(texte_json(contexte.paquet.nom)));
        if (c == "plugin:app|identifier")
            return repondre(requete, ReponseCommande::json(texte_json(contexte.configuration.identifiant)));
        if (c == "plugin:window|title") {
            const char* t = gtk_window_get_title(fenetre.fenetre_);
            return repondre(requete, ReponseCommande::json(texte_json(t ? t : "")));
        }
        if (c == "plugin:fs|write_text_file" && fichiers) {
            auto portee = verdict.valeur();
            if (rc.brut) {
                auto chemin = rc.entetes.find("path");
                if (chemin == rc.entetes.end())
                    return repondre(requete, ReponseCommande::echec(texte_json("Chemin manquant."), 400));
                char* decode = g_uri_unescape_string(chemin->second.c_str(), nullptr);
                if (!decode) return repondre(requete, ReponseCommande::echec(texte_json("Chemin illisible."), 400));
                json a = {{"path", std::string(decode)}, {"contents", rc.corps}};
                g_free(decode);
                return repondre(requete, ecrire_texte(a, portee ? &*portee : nullptr));
            }
            return repondre(requete, ecrire_texte(args, portee ? &*portee : nullptr));
        }
        if (dialogues && (c == "plugin:dialog|open" || c == "plugin:dialog|save")) {
            const json& options = args.contains("options") && args["options"].is_object() ? args["options"] : args;
            return dialogue_fichier(fenetre, options, c == "plugin:dialog|save", requete);
        }
        if (dialogues && c == "plugin:dialog|message") return dialogue_message(fenetre, args, requete);
        repondre(requete, ReponseCommande::echec(texte_json("Commande « " + c + " » non prise en charge par l'application."), 501));
    }

    static ReponseCommande ecrire_texte(const json& args, const Portee* portee) {
        if (!args.contains("path") || !args["path"].is_string() || !args.contains("contents") ||
            !args["contents"].is_string())
            return ReponseCommande::echec(texte_json("Chemin ou contenu manquant."), 400);
        auto reel = chemin_reel_cible(args["path"].get<std::string>());
        if (!reel) return ReponseCommande::echec(texte_json(reel.erreur()), 400);
        std::error_code ec;
        std::filesystem::path accueil = std::filesystem::canonical(g_get_home_dir(), ec);
        if (ec || !portee || !portee_autorise(*portee, *reel, accueil))
            return ReponseCommande::echec(
                texte_json("Écriture refusée hors du dossier personnel : " + reel->string()), 403);
        const std::string contenu = args["contents"].get<std::string>();
        std::ofstream f(*reel, std::ios::binary | std::ios::trunc);
        if (!f) return ReponseCommande::echec(texte_json(texte_os(errno)), 500);
        f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
        f.close();
        if (!f) return ReponseCommande::echec(texte_json(texte_os(errno ? errno : EIO)), 500);
        return ReponseCommande::json("null");
    }

    struct AttenteDialogue {
        WebKitURISchemeRequest* requete;
        bool multiple = false;
        bool enregistrer = false;
        int oui = GTK_RESPONSE_OK;
    };

    void dialogue_fichier(Fenetre& fenetre, const json& args, bool enregistrer, WebKitURISchemeRequest* requete) {
        bool dossier = args.value("directory", false) && !enregistrer;
        bool multiple = args.value("multiple", false) && !enregistrer;
        std::string titre = args.contains("title") && args["title"].is_string() ? args["title"].get<std::string>() : "";
        GtkFileChooserAction action = enregistrer ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : dossier   ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                  : GTK_FILE_CHOOSER_ACTION_OPEN;
        GtkWidget* d = gtk_file_chooser_dialog_new(titre.empty() ? nullptr : titre.c_str(), fenetre.fenetre_, action,
                                                   "Annuler", GTK_RESPONSE_CANCEL,
                                                   enregistrer ? "Enregistrer" : "Choisir", GTK_RESPONSE_ACCEPT,
                                                   nullptr);
        GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
        gtk_file_chooser_set_select_multiple(fc, multiple);
        gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
        if (args.contains("defaultPath") && args["defaultPath"].is_string()) {
            std::filesystem::path p = args["defaultPath"].get<std::string>();
            if (enregistrer) {
                if (p.has_parent_path() && std::filesystem::is_directory(p.parent_path()))
                    gtk_file_chooser_set_current_folder(fc, p.parent_path().c_str());
                if (!p.filename().empty()) gtk_file_chooser_set_current_name(fc, p.filename().c_str());
            } else if (std::filesystem::is_directory(p)) {
                gtk_file_chooser_set_current_folder(fc, p.c_str());
            }
        }
        if (args.contains("filters") && args["filters"].is_array()) {
            for (const auto& f : args["filters"]) {
                if (!f.is_object()) continue;
                GtkFileFilter* filtre = gtk_file_filter_new();
                gtk_file_filter_set_name(filtre, f.value("name", std::string()).c_str());
                if (f.contains("extensions") && f["extensions"].is_array())
                    for (const auto& x : f["extensions"])
                        if (x.is_string()) gtk_file_filter_add_pattern(filtre, ("*." + x.get<std::string>()).c_str());
                gtk_file_chooser_add_filter(fc, filtre);
            }
        }
        auto* attente = new AttenteDialogue{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(requete)), multiple, enregistrer};
        g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* dlg, gint reponse, gpointer p) {
                             auto* a = static_cast<AttenteDialogue*>(p);
                             json r = nullptr;
                             if (reponse == GTK_RESPONSE_ACCEPT) {
                                 GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
                                 if (a->multiple) {
                                     r = json::array();
                                     GSList* liste = gtk_file_chooser_get_filenames(fc);
                                     for (GSList* l = liste; l; l = l->next) {
                                         r.push_back(static_cast<char*>(l->data));
                                         g_free(l->data);
                                     }
                                     g_slist_free(liste);
                                 } else if (char* f = gtk_file_chooser_get_filename(fc)) {
                                     r = f;
                                     g_free(f);
                                 }
                             }
                             repondre(a->requete, ReponseCommande::json(r.dump()));
                             g_object_unref(a->requete);
                             delete a;
                             gtk_widget_destroy(GTK_WIDGET(dlg));
                         }),
                         attente);
        gtk_window_set_modal(GTK_WINDOW(d), TRUE);
        gtk_widget_show(d);
    }

    void dialogue_message(Fenetre& fenetre, const json& args, WebKitURISchemeRequest* requete) {
        std::string message = args.contains("message") && args["message"].is_string() ? args["message"].get<std::string>() : "";
        std::string titre = args.contains("title") && args["title"].is_string() ? args["title"].get<std::string>() : "";
        std::string genre = args.contains("kind") && args["kind"].is_string() ? args["kind"].get<std::string>() : "info";
        // "buttons": "Ok", "OkCancel", "YesNo", {"OkCustom": ok}, {"OkCancelCustom": [ok, cancel]},
        // {"YesNoCustom": [yes, no]}; two-button boxes answer true for the first button.
        std::string boutons = "Ok", lib_ok, lib_non;
        if (args.contains("buttons")) {
            const json& b = args["buttons"];
            if (b.is_string()) boutons = b.get<std::string>();
            else if (b.is_object() && !b.empty()) {
                boutons = b.begin().key();
                const json& v = b.begin().value();
                if (v.is_string()) lib_ok = v.get<std::string>();
                if (v.is_array() && v.size() >= 1 && v[0].is_string()) lib_ok = v[0].get<std::string>();
                if (v.is_array() && v.size() >= 2 && v[1].is_string()) lib_non = v[1].get<std::string>();
            }
        }
        if (args.contains("okLabel") && args["okLabel"].is_string()) lib_ok = args["okLabel"].get<std::string>();
        if (args.contains("cancelLabel") && args["cancelLabel"].is_string()) lib_non = args["cancelLabel"].get<std::string>();
        bool deux = boutons != "Ok" && boutons != "OkCustom";
        bool oui_non = boutons.rfind("YesNo", 0) == 0;
        GtkMessageType type = genre == "error" ? GTK_MESSAGE_ERROR : genre == "warning" ? GTK_MESSAGE_WARNING
                              : deux ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO;
        GtkWidget* d = gtk_message_dialog_new(fenetre.fenetre_, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                              message.c_str());
        if (!titre.empty()) gtk_window_set_title(GTK_WINDOW(d), titre.c_str());
        if (deux) {
            const char* non = lib_non.empty() ? (oui_non ? "Non" : "Annuler") : lib_non.c_str();
            const char* oui = lib_ok.empty() ? (oui_non ? "Oui" : "OK") : lib_ok.c_str();
            gtk_dialog_add_button(GTK_DIALOG(d), non, GTK_RESPONSE_CANCEL);
            gtk_dialog_add_button(GTK_DIALOG(d), oui, GTK_RESPONSE_OK);
            gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        } else {
            gtk_dialog_add_button(GTK_DIALOG(d), lib_ok.empty() ? "OK" : lib_ok.c_str(), GTK_RESPONSE_OK);
            gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        }
        auto* attente = new AttenteDialogue{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(requete))};
        g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* dlg, gint reponse, gpointer p) {
                             auto* a = static_cast<AttenteDialogue*>(p);
                             bool oui = reponse == GTK_RESPONSE_OK || reponse == GTK_RESPONSE_YES;
                             repondre(a->requete, ReponseCommande::json(oui ? "true" : "false"));
                             g_object_unref(a->requete);
                             delete a;
                             gtk_widget_destroy(GTK_WIDGET(dlg));
                         }),
                         attente);
        gtk_widget_show(d);
    }

    // --- window and web view ------------------------------------------------------
    static void changer_zoom(Fenetre& f, int sens) {
        double actuel = webkit_web_view_get_zoom_level(f.vue_);
        double nouveau = 1.0;
        if (sens > 0) {
            nouveau = kPasZoom[std::size(kPasZoom) - 1];
            for (double p : kPasZoom)
                if (p > actuel + 1e-3) { nouveau = p; break; }
        } else if (sens < 0) {
            nouveau = kPasZoom[0];
            for (auto it = std::rbegin(kPasZoom); it != std::rend(kPasZoom); ++it)
                if (*it < actuel - 1e-3) { nouveau = *it; break; }
        }
        webkit_web_view_set_zoom_level(f.vue_, nouveau);
    }

    static gboolean touche(GtkWidget*, GdkEventKey* ev, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        if ((ev->state & GDK_CONTROL_MASK) == 0 || (ev->state & (GDK_MOD1_MASK | GDK_SUPER_MASK))) return FALSE;
        switch (ev->keyval) {
            case GDK_KEY_plus: case GDK_KEY_equal: case GDK_KEY_KP_Add:
                changer_zoom(*f, +1); return TRUE;
            case GDK_KEY_minus: case GDK_KEY_underscore: case GDK_KEY_KP_Subtract:
                changer_zoom(*f, -1); return TRUE;
            case GDK_KEY_0: case GDK_KEY_KP_0: case GDK_KEY_KP_Insert:
                changer_zoom(*f, 0); return TRUE;
            default: return FALSE;
        }
    }

    static gboolean molette(GtkWidget*, GdkEventScroll* ev, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        if ((ev->state & GDK_CONTROL_MASK) == 0) return FALSE;
        if (ev->direction == GDK_SCROLL_UP) changer_zoom(*f, +1);
        else if (ev->direction == GDK_SCROLL_DOWN) changer_zoom(*f, -1);
        else if (ev->direction == GDK_SCROLL_SMOOTH) {
            f->defilement_zoom_ += ev->delta_y;
            while (f->defilement_zoom_ <= -1.0) { changer_zoom(*f, +1); f->defilement_zoom_ += 1.0; }
            while (f->defilement_zoom_ >= 1.0) { changer_zoom(*f, -1); f->defilement_zoom_ -= 1.0; }
        }
        return TRUE;
    }

    static bool schema_externe(const char* uri) {
        if (!uri) return false;
        for (const char* s : {"http:", "https:", "mailto:", "tel:"})
            if (g_ascii_strncasecmp(uri, s, std::strlen(s)) == 0) return true;
        return false;
    }

    static gboolean decider(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer p) {
        auto* e = static_cast<EtatApplication*>(p);
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        WebKitURIRequest* req = webkit_navigation_action_get_request(action);
        const char* uri = webkit_uri_request_get_uri(req);
        std::string prefixe = std::string(kOrigineApplication) + "/";
        bool interne = uri && std::strncmp(uri, prefixe.c_str(), prefixe.size()) == 0;
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && e->en_sortie && uri &&
            std::strcmp(uri, "about:blank") == 0) {
            webkit_policy_decision_use(decision);
            return TRUE;
        }
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && interne) {
            webkit_policy_decision_use(decision);
            return TRUE;
        }
        // A new window, or a page of another origin: never inside the application.
        // A link the user opened towards the web, a mail or a phone number (asking
        // for a new window, or clicked with Ctrl or Shift held) opens outside, with
        // the default handler; with Alt or Meta held it does nothing.
        if (e->ouvreur && schema_externe(uri) && webkit_navigation_action_is_user_gesture(action)) {
            const guint m = webkit_navigation_action_get_modifiers(action);
            const bool exclu = (m & (GDK_MOD1_MASK | GDK_META_MASK | GDK_SUPER_MASK)) != 0;
            const bool nouvelle = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
            const bool lien_modifie = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
                                      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                                      webkit_navigation_action_get_mouse_button(action) <= 1 &&
                                      (m & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) != 0;
            if (!exclu && (nouvelle || lien_modifie)) e->app->ouvrir_externe(uri);
        }
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }

    // The page's alert and confirm boxes, as the shell's own message boxes: the
    // text alone (no title); a confirmation answers true only on "Oui". The box
    // is answered asynchronously: the event loop goes on while the page waits.
    static gboolean boite_script(WebKitWebView*, WebKitScriptDialog* dialogue, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialogue);
        if ((type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) || !f->fenetre_) return FALSE;
        const bool question = type == WEBKIT_SCRIPT_DIALOG_CONFIRM;
        const char* message = webkit_script_dialog_get_message(dialogue);
        GtkWidget* d = gtk_message_dialog_new(f->fenetre_, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                              question ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO, GTK_BUTTONS_NONE, "%s",
                                              message ? message : "");
        gtk_window_set_title(GTK_WINDOW(d), "");
        if (question) gtk_dialog_add_button(GTK_DIALOG(d), "Non", GTK_RESPONSE_NO);
        gtk_dialog_add_button(GTK_DIALOG(d), question ? "Oui" : "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
        // Held until the box goes, however it goes (answered, or with the window):
        // an unanswered confirmation counts as "Non".
        g_object_set_data_full(G_OBJECT(d), "vor-boite-script", webkit_script_dialog_ref(dialogue), [](gpointer p) {
            auto* dlg = static_cast<WebKitScriptDialog*>(p);
            webkit_script_dialog_close(dlg);
            webkit_script_dialog_unref(dlg);
        });
        g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* boite, gint reponse, gpointer question) {
                             auto* dlg = static_cast<WebKitScriptDialog*>(g_object_get_data(G_OBJECT(boite), "vor-boite-script"));
                             if (question) webkit_script_dialog_confirm_set_confirmed(dlg, reponse == GTK_RESPONSE_OK);
                             gtk_widget_destroy(GTK_WIDGET(boite));
                         }),
                         GINT_TO_POINTER(question ? 1 : 0));
        gtk_widget_show(d);
        return TRUE;
    }

    static gboolean suppression(GtkWidget*, GdkEvent*, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        if (f->ecoute(kEvenementFermeture)) {
            f->emettre(kEvenementFermeture, "null");
            return TRUE;  // the interface decides, then destroys the window
        }
        return FALSE;
    }

    static void depot(GtkWidget*, GdkDragContext*, gint x, gint y, GtkSelectionData* donnees, guint, guint, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        gchar** uris = gtk_selection_data_get_uris(donnees);
        if (!uris) return;
        json chemins = json::array();
        for (gchar** u = uris; *u; ++u)
            if (gchar* nom = g_filename_from_uri(*u, nullptr, nullptr)) {
                chemins.push_back(nom);
                g_free(nom);
            }
        g_strfreev(uris);
        if (chemins.empty()) return;
        json charge = {{"type", "depot"}, {"chemins", chemins}, {"position", {{"x", x}, {"y", y}}}};
        f->emettre(kEvenementDepot, charge.dump());
    }

    static gboolean survol(GtkWidget*, GdkDragContext*, gint x, gint y, guint, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        json charge = {{"type", "survol"}, {"chemins", json::array()}, {"position", {{"x", x}, {"y", y}}}};
        f->emettre(kEvenementDepot, charge.dump());
        return FALSE;
    }

    static void depart(GtkWidget*, GdkDragContext*, guint, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        f->emettre(kEvenementDepot, json{{"type", "annule"}, {"chemins", json::array()}}.dump());
    }

    static void chargement(WebKitWebView*, WebKitLoadEvent ev, gpointer p) {
        if (ev == WEBKIT_LOAD_STARTED) static_cast<Fenetre*>(p)->ecoutes_.clear();
    }

    static GtkWidget* creer_vue_automatisee(WebKitAutomationSession*, gpointer p) {
        auto* e = static_cast<EtatApplication*>(p);
        Fenetre* f = e->app->fenetre("main");
        return f ? GTK_WIDGET(f->vue_) : nullptr;
    }

    static void automatisation_demarree(WebKitWebContext*, WebKitAutomationSession* session, gpointer p) {
        auto* e = static_cast<EtatApplication*>(p);
        WebKitApplicationInfo* info = webkit_application_info_new();
        webkit_application_info_set_name(info, e->contexte.paquet.nom.c_str());
        const auto& v = e->contexte.paquet.version;
        webkit_application_info_set_version(info, static_cast<guint64>(v.majeure), static_cast<guint64>(v.mineure),
                                            static_cast<guint64>(v.correctif));
        webkit_automation_session_set_application_info(session, info);
        webkit_application_info_unref(info);
        g_signal_connect(session, "create-web-view", G_CALLBACK(creer_vue_automatisee), e);
    }

    void creer_contexte_web() {
        std::string id = contexte.configuration.identifiant;
        gchar* donnees = g_build_filename(g_get_user_data_dir(), id.c_str(), "webview", nullptr);
        gchar* cache = g_build_filename(g_get_user_cache_dir(), id.c_str(), "webview", nullptr);
        WebKitWebsiteDataManager* gestion =
            webkit_website_data_manager_new("base-data-directory", donnees, "base-cache-directory", cache, nullptr);
        g_free(donnees);
        g_free(cache);
        contexte_web = webkit_web_context_new_with_website_data_manager(gestion);
        g_object_unref(gestion);
        webkit_web_context_set_cache_model(contexte_web, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        std::string schema(kSchemaApplication), ipc(kSchemaIpc);
        webkit_web_context_register_uri_scheme(contexte_web, schema.c_str(), servir_fichier, this, nullptr);
        webkit_web_context_register_uri_scheme(contexte_web, ipc.c_str(), recevoir_ipc, this, nullptr);
        WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte_web);
        webkit_security_manager_register_uri_scheme_as_secure(securite, schema.c_str());
        webkit_security_manager_register_uri_scheme_as_secure(securite, ipc.c_str());
        webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, ipc.c_str());
        if (automatisation) {
            webkit_web_context_set_automation_allowed(contexte_web, TRUE);
            g_signal_connect(contexte_web, "automation-started", G_CALLBACK(automatisation_demarree), this);
        }
    }

    Fenetre* creer_fenetre(const FenetreConfig& cfg) {
        auto f = std::make_unique<Fenetre>();
        f->label_ = cfg.label;
        GtkWidget* w = gtk_application_window_new(gtk);
        f->fenetre_ = GTK_WINDOW(w);
        gtk_window_set_title(f->fenetre_, cfg.titre.c_str());
        gtk_window_set_default_size(f->fenetre_, cfg.largeur, cfg.hauteur);
        GdkGeometry g{};
        g.min_width = cfg.largeur_min;
        g.min_height = cfg.hauteur_min;
        gtk_window_set_geometry_hints(f->fenetre_, nullptr, &g, GDK_HINT_MIN_SIZE);
        gtk_window_set_resizable(f->fenetre_, cfg.redimensionnable);
        gtk_window_set_decorated(f->fenetre_, cfg.decorations);
        if (cfg.centree) gtk_window_set_position(f->fenetre_, GTK_WIN_POS_CENTER);
        const IconeFenetre& ic = contexte.icone;
        if (ic.rgba.size() == static_cast<std::size_t>(ic.largeur * ic.hauteur * 4)) {
            GBytes* b = g_bytes_new(ic.rgba.data(), ic.rgba.size());
            GdkPixbuf* pix = gdk_pixbuf_new_from_bytes(b, GDK_COLORSPACE_RGB, TRUE, 8, ic.largeur, ic.hauteur, ic.largeur * 4);
            gtk_window_set_icon(f->fenetre_, pix);
            g_object_unref(pix);
            g_bytes_unref(b);
        }

        GtkWidget* boite = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        GtkWidget* zone = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        f->zone_menu_ = GTK_BOX(zone);
        gtk_box_pack_start(GTK_BOX(boite), zone, FALSE, FALSE, 0);

        WebKitUserContentManager* contenu = webkit_user_content_manager_new();
        WebKitUserScript* script = webkit_user_script_new(kScriptPage, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(contenu, script);
        webkit_user_script_unref(script);
        for (const auto& autre : scripts_supplementaires) {
            WebKitUserScript* s = webkit_user_script_new(autre.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
            webkit_user_content_manager_add_script(contenu, s);
            webkit_user_script_unref(s);
        }

        WebKitSettings* reglages = webkit_settings_new();
        webkit_settings_set_enable_developer_extras(reglages, FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(reglages, FALSE);
        webkit_settings_set_enable_back_forward_navigation_gestures(reglages, FALSE);
        webkit_settings_set_allow_file_access_from_file_urls(reglages, FALSE);
        webkit_settings_set_allow_universal_access_from_file_urls(reglages, FALSE);

        GtkWidget* vue = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexte_web,
                                                 "user-content-manager", contenu, "settings", reglages,
                                                 "is-controlled-by-automation", automatisation ? TRUE : FALSE,
                                                 nullptr));
        g_object_unref(contenu);
        g_object_unref(reglages);
        f->vue_ = WEBKIT_WEB_VIEW(vue);
        gtk_box_pack_start(GTK_BOX(boite), vue, TRUE, TRUE, 0);
        gtk_container_add(GTK_CONTAINER(w), boite);

        Fenetre* brut = f.get();
        if (cfg.raccourcis_zoom) {
            g_signal_connect(w, "key-press-event", G_CALLBACK(touche), brut);
            g_signal_connect(vue, "scroll-event", G_CALLBACK(molette), brut);
        }
        g_signal_connect(vue, "decide-policy", G_CALLBACK(decider), this);
        if (dialogues) g_signal_connect(vue, "script-dialog", G_CALLBACK(boite_script), brut);
        g_signal_connect(vue, "load-changed", G_CALLBACK(chargement), brut);
        g_signal_connect(vue, "close", G_CALLBACK(+[](WebKitWebView*, gpointer fen) {
                             gtk_widget_destroy(GTK_WIDGET(fen));
                         }),
                         w);
        g_signal_connect(w, "delete-event", G_CALLBACK(suppression), brut);
        if (cfg.glisser_deposer) {
            g_signal_connect(vue, "drag-data-received", G_CALLBACK(depot), brut);
            g_signal_connect(vue, "drag-motion", G_CALLBACK(survol), brut);
            g_signal_connect(vue, "drag-leave", G_CALLBACK(depart), brut);
        }
        g_signal_connect(w, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer p) {
                             auto* fen = static_cast<Fenetre*>(p);
                             fen->vue_ = nullptr;
                             fen->fenetre_ = nullptr;
                         }),
                         brut);

        std::string url = std::string(kOrigineApplication) + "/" + cfg.url;
        webkit_web_view_load_uri(f->vue_, url.c_str());
        if (cfg.maximisee) gtk_window_maximize(f->fenetre_);
        gtk_widget_show_all(w);
        gtk_widget_grab_focus(vue);
        fenetres.push_back(std::move(f));
        return brut;
    }

    static void activer(GtkApplication*, gpointer p) {
        auto* e = static_cast<EtatApplication*>(p);
        if (e->active) {
            if (e->seconde_instance) e->seconde_instance(*e->app, {}, {});
            return;
        }
        e->active = true;
        e->creer_contexte_web();
        for (const auto& cfg : e->contexte.configuration.fenetres) e->creer_fenetre(cfg);
        if (e->crochet) {
            auto r = e->crochet(*e->app);
            if (!r) {
                g_printerr("Oravelis : échec de l'installation de l'application : %s\n", r.erreur().c_str());
                e->statut = 1;
                g_application_quit(G_APPLICATION(e->gtk));
            }
        }
    }
};

// --- Fenetre ---------------------------------------------------------------------------

void Fenetre::executer_script(const std::string& script) {
    if (!vue_) return;
    webkit_web_view_evaluate_javascript(vue_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

void Fenetre::recharger() {
    if (vue_) webkit_web_view_reload(vue_);
}
void Fenetre::deminimiser() {
    if (fenetre_) gtk_window_deiconify(fenetre_);
}
void Fenetre::montrer() {
    if (fenetre_) gtk_widget_show(GTK_WIDGET(fenetre_));
}
void Fenetre::donner_focus() {
    if (fenetre_) gtk_window_present_with_time(fenetre_, GDK_CURRENT_TIME);
}

bool Fenetre::ecoute(const std::string& evenement) const {
    auto it = ecoutes_.find(evenement);
    return it != ecoutes_.end() && it->second > 0;
}

void Fenetre::emettre(const std::string& evenement, const std::string& charge_json) {
    if (!ecoute(evenement)) return;
    executer_script("window.__ORAVELIS_IPC__&&window.__ORAVELIS_IPC__.__recevoir(" + texte_json(evenement) + "," +
                    charge_json + ")");
}

// --- Application -----------------------------------------------------------------------

Application::Application(bool automatisation) : etat_(std::make_unique<EtatApplication>()) {
    etat_->app = this;
    etat_->automatisation = automatisation;
}

Application::~Application() {
    if (etat_->gtk) g_object_unref(etat_->gtk);
    if (etat_->contexte_web) g_object_unref(etat_->contexte_web);
}

void Application::enregistrer_instance_unique(RappelSecondeInstance rappel) {
    etat_->seconde_instance = std::move(rappel);
}
void Application::enregistrer_service_dialogues() { etat_->dialogues = true; }
void Application::enregistrer_service_fichiers() { etat_->fichiers = true; }
void Application::enregistrer_service_ouvreur() { etat_->ouvreur = true; }
void Application::installer_gestionnaire(GestionnaireCommandes g) { etat_->gestionnaire = std::move(g); }
void Application::installer_crochet(CrochetInstallation c) { etat_->crochet = std::move(c); }
void Application::ajouter_script_page(std::string script) { etat_->scripts_supplementaires.push_back(std::move(script)); }

const ContexteApplication& Application::contexte() const { return etat_->contexte; }

Fenetre* Application::fenetre(const std::string& label) {
    for (auto& f : etat_->fenetres)
        if (f->label_ == label && f->fenetre_) return f.get();
    return nullptr;
}

Resultat<void> Application::ouvrir_externe(const std::string& adresse) {
    GError* err = nullptr;
    if (!g_app_info_launch_default_for_uri(adresse.c_str(), nullptr, &err)) {
        std::string t = err ? err->message : "ouverture impossible";
        if (err) g_error_free(err);
        return erreur(t);
    }
    return {};
}

void Application::quitter() {
    if (etat_->en_sortie) return;
    etat_->en_sortie = true;
    // The page is unloaded first, as when a browser tab closes: its page-hide
    // handlers run and their last store writes leave the web process, which the
    // web engine's storage process commits to disk before it ends with us. Then
    // the loop ends; no close request is raised.
    struct Sortie {
        GApplication* app;
        int en_attente = 0;
        guint delai = 0;
        bool finie = false;
        static void terminer(Sortie* s) {
            if (s->finie) return;
            s->finie = true;
            if (s->delai) g_source_remove(s->delai);
            s->delai = 0;
            g_application_release(s->app);
            g_application_quit(s->app);
        }
    };
    auto* sortie = new Sortie{G_APPLICATION(etat_->gtk)};
    g_application_hold(sortie->app);
    for (auto& f : etat_->fenetres) {
        if (!f->vue_ || !f->fenetre_) continue;
        ++sortie->en_attente;
        gtk_widget_hide(GTK_WIDGET(f->fenetre_));
        g_signal_connect(f->vue_, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent ev, gpointer p) {
                             auto* s = static_cast<Sortie*>(p);
                             if (ev == WEBKIT_LOAD_FINISHED && --s->en_attente <= 0) Sortie::terminer(s);
                         }),
                         sortie);
        webkit_web_view_load_uri(f->vue_, "about:blank");
    }
    sortie->delai = g_timeout_add(2000, +[](gpointer p) -> gboolean {
        auto* s = static_cast<Sortie*>(p);
        s->delai = 0;
        Sortie::terminer(s);
        return G_SOURCE_REMOVE;
    }, sortie);
    if (sortie->en_attente == 0) Sortie::terminer(sortie);
    // `sortie` lives until the process ends: handlers may still name it.
}

int Application::executer(ContexteApplication contexte) {
    etat_->contexte = std::move(contexte);
    // The application has no command-line options: GTK sees only the program name.
    etat_->gtk = gtk_application_new(etat_->contexte.configuration.identifiant.c_str(), G_APPLICATION_DEFAULT_FLAGS);
    g_signal_connect(etat_->gtk, "activate", G_CALLBACK(EtatApplication::activer), etat_.get());
    char nom[] = "Oravelis";
    char* argv[] = {nom, nullptr};
    int r = g_application_run(G_APPLICATION(etat_->gtk), 1, argv);
    return etat_->statut ? etat_->statut : r;
}

}  // namespace vor
