// A window of the application and its web view: creation, the navigation policy,
// the zoom keys and wheel, the close request and the events delivered to the page.
#include "platform/fenetre.hpp"

#include <epoxy/gl.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "platform/dialogues.hpp"
#include "platform/etat.hpp"
#include "platform/garde.hpp"
#include "platform/glisser_deposer.hpp"
#include "platform/impression.hpp"
#include "platform/polices.hpp"
#include "platform/rendu.hpp"
#include "platform/schemas.hpp"
#include "platform/script_page.hpp"

namespace vor {

namespace {

// Sent by `suppression` when the page has a listener for it; `compter_ecoute` keeps that count
// under this same name.
constexpr const char* kEvenementFermeture = "fenetre:fermeture-demandee";

// Must stay in ascending order: `changer_zoom` takes the first entry as the lowest zoom, the last
// as the highest, and stops at the first neighbour it meets.
const double kPasZoom[] = {0.3, 0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

bool schema_externe(const char* uri) {
    if (!uri) return false;
    for (const char* s : {"http:", "https:", "mailto:", "tel:"})
        if (g_ascii_strncasecmp(uri, s, std::strlen(s)) == 0) return true;
    return false;
}

// The window's own start page ("oravelis://localhost/index.html").
std::string page_de_depart(const EtatApplication& e, const Fenetre& f) {
    // The configuration is found again by label; a label without an entry falls back to the root
    // of the application's origin.
    for (const auto& cfg : e.contexte.configuration.fenetres)
        if (cfg.label == f.label()) return std::string(kOrigineApplication) + "/" + cfg.url;
    return std::string(kOrigineApplication) + "/";
}

// An address of the application that names no file would leave the window on a
// bare "404" for good: the window goes back to its start page instead.
gboolean reponse_introuvable(WebKitWebView* vue, WebKitResponsePolicyDecision* decision, EtatApplication& e) {
    // A 404 for an image, a script or an inner frame is left to the default handling; only the
    // document of the window itself counts.
    if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) return FALSE;
    WebKitURIResponse* reponse = webkit_response_policy_decision_get_response(decision);
    if (webkit_uri_response_get_status_code(reponse) != 404 || !adresse_application(webkit_uri_response_get_uri(reponse)))
        return FALSE;
    // With no window for this view, or while the application is leaving, no new load is started
    // and the default handling applies.
    Fenetre* f = e.fenetre_de_vue(vue);
    if (!f || e.en_sortie) return FALSE;
    // The failed response is dropped here, but the new load waits for the main loop to be idle, so
    // that it starts after this policy handler has returned.
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    struct Retour {
        WebKitWebView* vue;
        std::string adresse;
    };
    g_idle_add(
        +[](gpointer p) -> gboolean {
            // Owns the heap block handed to g_idle_add and frees it on leaving. The reference
            // taken on the view when the block was made keeps the view alive until this runs, and
            // is given back below.
            std::unique_ptr<Retour> r(static_cast<Retour*>(p));
            webkit_web_view_load_uri(r->vue, r->adresse.c_str());
            g_object_unref(r->vue);
            return G_SOURCE_REMOVE;
        },
        new Retour{WEBKIT_WEB_VIEW(g_object_ref(vue)), page_de_depart(e, *f)});
    return TRUE;
}

// Answers each request in order: responses first, then about:blank on leaving, then the
// application's own pages, then links for the outside. What remains is refused. TRUE tells WebKit
// that the decision has been made, FALSE leaves it to the default.
gboolean decider_(WebKitWebView* vue, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, EtatApplication* e) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return reponse_introuvable(vue, WEBKIT_RESPONSE_POLICY_DECISION(decision), *e);
    // Responses have returned by now; the other decision types carry a navigation decision, which
    // this cast relies on.
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* req = webkit_navigation_action_get_request(action);
    const char* uri = webkit_uri_request_get_uri(req);
    bool interne = adresse_application(uri);
    // Accepted only while the application is leaving; `uri` is tested first because strcmp can't
    // take null.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && e->en_sortie && uri &&
        std::strcmp(uri, "about:blank") == 0) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    // Only a navigation in place passes here. An application address that asks for a new window
    // goes on to the refusal at the end.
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
        // Button 0 means no mouse button, such as a link followed from the keyboard, and 1 is the
        // left button.
        const bool lien_modifie = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
                                  webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                                  webkit_navigation_action_get_mouse_button(action) <= 1 &&
                                  (m & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) != 0;
        if (!exclu && (nouvelle || lien_modifie)) e->app->ouvrir_externe(uri);
    }
    // Reached also after the address was opened outside: the window itself stays on its page in
    // both cases.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

gboolean decider(WebKitWebView* vue, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer p) {
    // Undecided after an error: the web view's default (pages of the application only
    // reach this far once decided above).
    return garder("navigation", FALSE, [&] { return decider_(vue, decision, type, static_cast<EtatApplication*>(p)); });
}

// The page's font stacks named for this system, from the embedded style sheets
// (see polices.hpp); worked out once, for the first window.
const std::string& feuille_polices_interface(const TableEmbarquee& t) {
    // Worked out at the first call and kept for the whole run; the table passed to later calls is
    // not read.
    static const std::string feuille = [&] {
        std::vector<std::string> feuilles;
        for (std::size_t i = 0; i < t.nombre; ++i) {
            // The length test keeps the subtraction below from wrapping round on a short path, and
            // leaves out a file named just ".css". A sheet that can't be decompressed is skipped.
            std::string_view c = t.fichiers[i].chemin;
            if (c.size() > 4 && c.substr(c.size() - 4) == ".css")
                if (auto texte = decompresser(t.fichiers[i])) feuilles.push_back(std::move(*texte));
        }
        return feuille_polices(feuilles);
    }();
    return feuille;
}

// The GL renderer of the display (GL_RENDERER), from a GL context made on the
// realised window `w`; "" where the display gives no GL.
std::string moteur_gl(GtkWidget* w) {
    // A GdkWindow exists only once the widget is realised, and the GL context is made from it.
    gtk_widget_realize(w);
    GdkWindow* gw = gtk_widget_get_window(w);
    if (!gw) return {};
    GError* erreur = nullptr;
    GdkGLContext* contexte = gdk_window_create_gl_context(gw, &erreur);
    std::string moteur;
    // The second call runs only when the first gave a context, so `erreur` is still null when it
    // is passed again, as GError requires.
    if (contexte && gdk_gl_context_realize(contexte, &erreur)) {
        gdk_gl_context_make_current(contexte);
        // glGetString needs a current context and may return null; the text is copied before the
        // context is released.
        if (const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) moteur = r;
        gdk_gl_context_clear_current();
    }
    if (erreur) g_error_free(erreur);
    if (contexte) g_object_unref(contexte);
    return moteur;
}

// Where OpenGL is drawn in software, GL compositing costs the web process far
// more memory and time per frame than painting without it: the view paints
// without, and the page is told to start in its sober rendering. Asked once;
// on a GPU nothing changes.
bool rendu_logiciel(GtkWidget* w) {
    // Only the first window's widget is examined, and the answer then holds for the later windows
    // too.
    static const bool logiciel = rendu_gl_logiciel(moteur_gl(w));
    return logiciel;
}

constexpr const char* kScriptRenduSobre = "document.documentElement.setAttribute('data-rendu', 'sobre');";

}  // namespace

// The GTK and WebKit handlers of a window, nested in the class so that they reach its private
// fields. Each gets the raw `Fenetre*` given at connection, so that object must outlive the
// signals connected to it.
struct Fenetre::Interne {
    static void changer_zoom(Fenetre& f, int sens) {
        // Moves to the next step of the table above or below the current zoom, or to 1.0 when
        // `sens` is 0. From 1.0, +1 gives 1.1; from 1.2, which is not a step, -1 gives 1.1; at
        // 3.0, +1 finds nothing larger and stays at 3.0. The 1e-3 margin keeps a level read back
        // with a rounding error, say 1.0999999, from counting as below 1.1 and blocking the step.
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
        return garder("touches de zoom", FALSE, [&] { return touche_(ev, static_cast<Fenetre*>(p)); });
    }

    static gboolean touche_(GdkEventKey* ev, Fenetre* f) {
        // FALSE lets the key go on to the page. Alt and Super are excluded so that combinations
        // such as Ctrl+Alt+0 keep their other uses.
        if ((ev->state & GDK_CONTROL_MASK) == 0 || (ev->state & (GDK_MOD1_MASK | GDK_SUPER_MASK))) return FALSE;
        switch (ev->keyval) {
            // The "=" key counts as plus and "_" as minus, so the shortcuts work with or without
            // Shift on layouts where the signs share a key. KP_Insert is the keypad's 0 with Num
            // Lock off.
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
        return garder("molette de zoom", FALSE, [&] { return molette_(ev, static_cast<Fenetre*>(p)); });
    }

    static gboolean molette_(GdkEventScroll* ev, Fenetre* f) {
        // Without Ctrl the event goes on to the web view, which scrolls as usual.
        if ((ev->state & GDK_CONTROL_MASK) == 0) return FALSE;
        if (ev->direction == GDK_SCROLL_UP) changer_zoom(*f, +1);
        else if (ev->direction == GDK_SCROLL_DOWN) changer_zoom(*f, -1);
        else if (ev->direction == GDK_SCROLL_SMOOTH) {
            // Touchpads send fractions of a notch, which add up until a whole one is reached.
            // Three events of -0.4 make -1.2: one step in, and -0.2 is kept for the next event. A
            // large delta can give several steps.
            f->defilement_zoom_ += ev->delta_y;
            while (f->defilement_zoom_ <= -1.0) { changer_zoom(*f, +1); f->defilement_zoom_ += 1.0; }
            while (f->defilement_zoom_ >= 1.0) { changer_zoom(*f, -1); f->defilement_zoom_ -= 1.0; }
        }
        // Taken even when no step was made, otherwise the page would scroll during a Ctrl+wheel
        // gesture.
        return TRUE;
    }

    static gboolean suppression(GtkWidget*, GdkEvent*, gpointer p) {
        auto* f = static_cast<Fenetre*>(p);
        // After an error the window closes as it would without a listener.
        return garder("demande de fermeture", FALSE, [&]() -> gboolean {
            // TRUE stops GTK from destroying the window. Without a listener nobody would answer
            // the request, so FALSE lets the close go through.
            if (f->ecoute(kEvenementFermeture)) {
                f->emettre(kEvenementFermeture, "null");
                return TRUE;  // the interface decides, then destroys the window
            }
            return FALSE;
        });
    }

    static void chargement(WebKitWebView*, WebKitLoadEvent ev, gpointer p) {
        // The listeners belonged to the page being left. If their counts stayed, a close request
        // could be sent to a page that no longer listens, and the window would not close.
        if (ev == WEBKIT_LOAD_STARTED) garder("chargement", [&] { static_cast<Fenetre*>(p)->ecoutes_.clear(); });
    }

    static void detruite(GtkWidget*, gpointer p) {
        auto* fen = static_cast<Fenetre*>(p);
        // The widgets are going away while the `Fenetre` object remains; its methods test these
        // pointers and do nothing once they are null.
        fen->vue_ = nullptr;
        fen->fenetre_ = nullptr;
    }
};

// Builds the window in an order that matters: scripts, style sheet and settings are ready before
// the view is created, the handlers are connected before the first load, and the object is handed
// to `e.fenetres` last.
Fenetre* creer_fenetre(EtatApplication& e, const FenetreConfig& cfg) {
    auto f = std::make_unique<Fenetre>();
    f->label_ = cfg.label;
    GtkWidget* w = gtk_application_window_new(e.gtk);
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
    const IconeFenetre& ic = e.contexte.icone;
    // The icon is set only when the pixels fill exactly width × height × 4 bytes: 32 × 32 needs
    // 4096. g_bytes_new copies them, and the references dropped below are only this function's
    // own.
    if (ic.rgba.size() == static_cast<std::size_t>(ic.largeur * ic.hauteur * 4)) {
        GBytes* b = g_bytes_new(ic.rgba.data(), ic.rgba.size());
        GdkPixbuf* pix = gdk_pixbuf_new_from_bytes(b, GDK_COLORSPACE_RGB, TRUE, 8, ic.largeur, ic.hauteur, ic.largeur * 4);
        gtk_window_set_icon(f->fenetre_, pix);
        g_object_unref(pix);
        g_bytes_unref(b);
    }

    GtkWidget* boite = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    // Stays at its natural height above the view, which takes the remaining space.
    GtkWidget* zone = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    f->zone_menu_ = GTK_BOX(zone);
    gtk_box_pack_start(GTK_BOX(boite), zone, FALSE, FALSE, 0);

    // These scripts run at document start, in the top frame only, before the page's own scripts.
    // The manager keeps its own reference to each, hence the unref after each addition.
    WebKitUserContentManager* contenu = webkit_user_content_manager_new();
    WebKitUserScript* script = webkit_user_script_new(kScriptPage, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(contenu, script);
    webkit_user_script_unref(script);
    // Realises `w` at the first call, and is needed here because both the scripts and the settings
    // depend on it.
    const bool logiciel = rendu_logiciel(w);
    if (logiciel) {
        WebKitUserScript* sobre = webkit_user_script_new(kScriptRenduSobre, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(contenu, sobre);
        webkit_user_script_unref(sobre);
    }
    if (const std::string& polices = feuille_polices_interface(*e.contexte.fichiers); !polices.empty()) {
        // Inside this block `f` is the style sheet and hides the window's `f`.
        WebKitUserStyleSheet* f = webkit_user_style_sheet_new(polices.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                              WEBKIT_USER_STYLE_LEVEL_AUTHOR, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(contenu, f);
        webkit_user_style_sheet_unref(f);
    }
    for (const auto& autre : e.scripts_supplementaires) {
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
    if (logiciel) webkit_settings_set_hardware_acceleration_policy(reglages, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

    // The context, the content manager and the automation flag can only be given at construction,
    // hence g_object_new with properties. The view takes its own references, so the local ones are
    // dropped just after.
    GtkWidget* vue = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", e.contexte_web,
                                             "user-content-manager", contenu, "settings", reglages,
                                             "is-controlled-by-automation", e.automatisation ? TRUE : FALSE,
                                             nullptr));
    g_object_unref(contenu);
    g_object_unref(reglages);
    f->vue_ = WEBKIT_WEB_VIEW(vue);
    gtk_box_pack_start(GTK_BOX(boite), vue, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(w), boite);

    // Stays valid after `f` is moved into the list, since moving a unique_ptr does not move the
    // object it owns.
    Fenetre* brut = f.get();
    if (cfg.raccourcis_zoom) {
        // Connected on the window, so the zoom keys are seen before GTK passes the key to the
        // focused web view.
        g_signal_connect(w, "key-press-event", G_CALLBACK(Fenetre::Interne::touche), brut);
        g_signal_connect(vue, "scroll-event", G_CALLBACK(Fenetre::Interne::molette), brut);
    }
    g_signal_connect(vue, "decide-policy", G_CALLBACK(decider), &e);
    if (e.dialogues) brancher_boites_script(brut);
    g_signal_connect(vue, "load-changed", G_CALLBACK(Fenetre::Interne::chargement), brut);
    // Destroys the window directly, without a "delete-event": the page's own window.close() does
    // not raise the close request again.
    g_signal_connect(vue, "close", G_CALLBACK(+[](WebKitWebView*, gpointer fen) {
                         gtk_widget_destroy(GTK_WIDGET(fen));
                     }),
                     w);
    g_signal_connect(w, "delete-event", G_CALLBACK(Fenetre::Interne::suppression), brut);
    if (cfg.glisser_deposer) brancher_glisser_deposer(brut);
    brancher_impression(e, brut);
    g_signal_connect(w, "destroy", G_CALLBACK(Fenetre::Interne::detruite), brut);

    std::string url = std::string(kOrigineApplication) + "/" + cfg.url;
    // This first load goes through `decider` like later ones, and is accepted as an address of the
    // application.
    webkit_web_view_load_uri(f->vue_, url.c_str());
    if (cfg.maximisee) gtk_window_maximize(f->fenetre_);
    gtk_widget_show_all(w);
    gtk_widget_grab_focus(vue);
    e.fenetres.push_back(std::move(f));
    return brut;
}

// The null arguments mean the page's default script world, no source name, no cancellation and no
// callback: the result and errors of the script are dropped.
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

void Fenetre::imprimer() {
    if (!vue_) return;
    WebKitPrintOperation* operation = webkit_print_operation_new(vue_);
    // Held until the print has gone (or failed, or was cancelled).
    g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation* o, gpointer) { g_object_unref(o); }),
                     nullptr);
    // Emitted as the engine would for window.print(), so a connected handler may take the
    // operation over by returning TRUE; it is then released by "finished". Otherwise the dialog is
    // run here, and on cancel the reference is dropped at once because no print starts.
    gboolean pris = FALSE;
    g_signal_emit_by_name(vue_, "print", operation, &pris);
    if (!pris && webkit_print_operation_run_dialog(operation, fenetre_) == WEBKIT_PRINT_OPERATION_RESPONSE_CANCEL)
        g_object_unref(operation);
}

bool Fenetre::ecoute(const std::string& evenement) const {
    // Uses find rather than [], so that asking about an unknown event adds no entry.
    auto it = ecoutes_.find(evenement);
    return it != ecoutes_.end() && it->second > 0;
}

void Fenetre::compter_ecoute(const std::string& evenement, int sens) {
    int& n = ecoutes_[evenement];
    // Never goes below zero: a removal that arrives after `chargement` cleared the counts gives 0,
    // not -1, and the next listener added still counts as 1.
    n = std::max(0, n + sens);
}

void Fenetre::emettre(const std::string& evenement, const std::string& charge_json) {
    // The name is encoded here as a JSON string, but `charge_json` is pasted into the script as it
    // is, so the caller must pass complete JSON, such as "null". The && test makes the script do
    // nothing in a page where the receiving object is absent.
    if (!ecoute(evenement)) return;
    executer_script("window.__ORAVELIS_IPC__&&window.__ORAVELIS_IPC__.__recevoir(" + texte_json(evenement) + "," +
                    charge_json + ")");
}

}  // namespace vor
