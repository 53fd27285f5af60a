// The test build's automation hooks: the web context accepts a WebDriver session,
// which drives the window "main" under the application's name and version; the
// tests read back what a window draws.
#include "platform/automatisation.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/etat.hpp"
#include "platform/fenetre.hpp"
#include "platform/garde.hpp"

namespace vor {

namespace {

// ORAVELIS_TEST_ACCELERATION ("toujours" or "jamais") imposes the web view's
// compositing mode, whatever the window chose for the display, so that the tests
// can draw the page in each; the next page loaded is drawn in it.
void imposer_acceleration(WebKitWebView* vue) {
    // The variable is read each time a session asks for its view. Unset, the policy stays as the
    // window chose it, and so does any value other than the two words tested below.
    const char* voulue = g_getenv("ORAVELIS_TEST_ACCELERATION");
    if (!voulue) return;
    WebKitSettings* reglages = webkit_web_view_get_settings(vue);
    if (g_strcmp0(voulue, "toujours") == 0)
        webkit_settings_set_hardware_acceleration_policy(reglages, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
    else if (g_strcmp0(voulue, "jamais") == 0)
        webkit_settings_set_hardware_acceleration_policy(reglages, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

// Answers the session's "create-web-view" signal. It hands over the view already standing in the
// window "main" instead of building one, so the tests drive the real interface; the answer is null
// while that window or its view does not exist.
GtkWidget* creer_vue_automatisee(WebKitAutomationSession*, gpointer p) {
    return garder("session d'automatisation", static_cast<GtkWidget*>(nullptr), [&]() -> GtkWidget* {
        Fenetre* f = static_cast<EtatApplication*>(p)->app->fenetre("main");
        if (!f || !f->vue()) return nullptr;
        imposer_acceleration(f->vue());
        return GTK_WIDGET(f->vue());
    });
}

// Names the application to the session, then waits for its request for a view. `e` travels as bare
// signal data, so it has to outlive the session.
void automatisation_demarree_(WebKitAutomationSession* session, EtatApplication* e) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, e->contexte.paquet.nom.c_str());
    const auto& v = e->contexte.paquet.version;
    webkit_application_info_set_version(info, static_cast<guint64>(v.majeure), static_cast<guint64>(v.mineure),
                                        static_cast<guint64>(v.correctif));
    webkit_automation_session_set_application_info(session, info);
    // Drops this function's own reference only; the session took one when the information was set.
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(creer_vue_automatisee), e);
}

// Signal entry point: it casts the untyped data back and runs the work under garder, since GLib's
// C frames are no place for a C++ exception to pass through.
void automatisation_demarree(WebKitWebContext*, WebKitAutomationSession* session, gpointer p) {
    garder("session d'automatisation", [&] { automatisation_demarree_(session, static_cast<EtatApplication*>(p)); });
}

// A pixbuf's PNG bytes, taking the pixbuf.
Resultat<CaptureVue> en_png(GdkPixbuf* image) {
    gchar* octets = nullptr;
    gsize taille = 0;
    GError* err = nullptr;
    const bool ok = gdk_pixbuf_save_to_buffer(image, &octets, &taille, "png", &err, nullptr);
    // The size is read here because the next line gives up the pixbuf, on failure as on success.
    // The acceleration field stays empty until capturer_vue fills it.
    CaptureVue c{gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image), {}, {}};
    g_object_unref(image);
    if (!ok) {
        std::string texte = "Image illisible : " + std::string(err ? err->message : "raison inconnue");
        if (err) g_error_free(err);
        return erreur(texte);
    }
    // Assigned with its length, because PNG data holds zero bytes that would end a C string early.
    c.png.assign(octets, taille);
    g_free(octets);
    return c;
}

Resultat<CaptureVue> capturer_vue_(Fenetre& f, SourceCapture source) {
    GtkWidget* vue = GTK_WIDGET(f.vue());
    GtkWidget* haut = GTK_WIDGET(f.fenetre_gtk());
    // An unmapped widget has no pixels to read, so both sources are refused here, before any size
    // is asked for.
    if (!vue || !haut || !gtk_widget_get_mapped(vue)) return erreur("La vue n'est pas à l'écran.");
    const int largeur = gtk_widget_get_allocated_width(vue);
    const int hauteur = gtk_widget_get_allocated_height(vue);
    if (largeur <= 0 || hauteur <= 0) return erreur("La vue n'a pas de surface.");
    if (source == SourceCapture::Ecran) {
        // Read from the toplevel's own X window, at the web view's place in it.
        int x = 0, y = 0;
        // Turns the view's own corner (0, 0) into its place in the toplevel. With a 40-unit bar
        // above the view, for instance, x = 0 and y = 40.
        if (!gtk_widget_translate_coordinates(vue, haut, 0, 0, &x, &y)) return erreur("La vue n'est pas dans sa fenêtre.");
        GdkWindow* gw = gtk_widget_get_window(haut);
        GdkPixbuf* image = gw ? gdk_pixbuf_get_from_window(gw, x, y, largeur, hauteur) : nullptr;
        if (!image) return erreur("Les pixels de la fenêtre ne peuvent pas être lus.");
        return en_png(image);
    }
    // At the window's scale, as its pixels on screen are.
    const int echelle = gtk_widget_get_scale_factor(vue);
    // Allocated sizes are in logical units: a view of 800 by 600 at scale 2 needs an image of 1600
    // by 1200. The device scale set next lets GTK go on drawing in 800 by 600 units.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, largeur * echelle, hauteur * echelle);
    cairo_surface_set_device_scale(surface, echelle, echelle);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(vue, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Back to one unit per pixel, since the copy below asks for its rectangle in image pixels.
    // Left at 2, the surface would measure only 800 by 600 units in that copy.
    cairo_surface_set_device_scale(surface, 1, 1);
    // Cairo keeps the first error in the surface instead of returning it from each call, so this
    // one test also covers a failed allocation above.
    GdkPixbuf* image = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
                           ? gdk_pixbuf_get_from_surface(surface, 0, 0, largeur * echelle, hauteur * echelle)
                           : nullptr;
    cairo_surface_destroy(surface);
    if (!image) return erreur("La vue n'a pas pu être dessinée.");
    return en_png(image);
}

const char* nom_acceleration(WebKitWebView* vue) {
    switch (webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(vue))) {
        case WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS: return "toujours";
        case WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER: return "jamais";
        default: return "a-la-demande";
    }
}

}  // namespace

Resultat<CaptureVue> capturer_vue(Fenetre& f, SourceCapture source) {
    auto c = capturer_vue_(f, source);
    // Read only after a successful capture, which has already established that the view exists.
    if (c) c->acceleration = nom_acceleration(f.vue());
    return c;
}

std::optional<std::string> page_automatisation(const std::string& chemin) {
    if (chemin == "/__page-neutre__") return std::string("<!doctype html><html lang=\"fr\"><title>Page neutre</title></html>");
    return std::nullopt;
}

// To be called once the web context exists. The address of `e` is kept as signal data, so `e` must
// stay in place as long as the context can start sessions.
void autoriser_automatisation(EtatApplication& e) {
    webkit_web_context_set_automation_allowed(e.contexte_web, TRUE);
    g_signal_connect(e.contexte_web, "automation-started", G_CALLBACK(automatisation_demarree), &e);
}

}  // namespace vor
