// The floor of the start-up bench: a bare GTK window with a WebKitGTK web view
// loading an empty page from a custom scheme; its first script reports the time
// on the monotonic clock, like the application's test build does, and so does the
// frame after its first paint.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <ctime>

static void servir(WebKitURISchemeRequest* requete, gpointer) {
    const char* chemin = webkit_uri_scheme_request_get_path(requete);
    const char* marque = !chemin ? nullptr
                         : std::strcmp(chemin, "/premier") == 0 ? "PREMIER_SCRIPT"
                         : std::strcmp(chemin, "/image") == 0   ? "PREMIERE_IMAGE"
                                                                : nullptr;
    if (marque) {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("%s %lld\n", marque, static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        std::fflush(stdout);
    }
    static const char page[] = "<!doctype html><html><head><title>plancher</title></head><body></body></html>";
    GInputStream* flux = g_memory_input_stream_new_from_data(page, sizeof page - 1, nullptr);
    webkit_uri_scheme_request_finish(requete, flux, sizeof page - 1, "text/html");
    g_object_unref(flux);
}

static void activer(GtkApplication* app, gpointer) {
    WebKitWebContext* ctx = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(ctx, "plancher", servir, nullptr, nullptr);
    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    WebKitUserScript* s = webkit_user_script_new("fetch('plancher://localhost/premier').catch(() => {});",
                                                 WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, s);
    // The frame after the first one drawn: the page's first paint.
    WebKitUserScript* image = webkit_user_script_new(
        "requestAnimationFrame(() => requestAnimationFrame(() => fetch('plancher://localhost/image').catch(() => {})));",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, image);
    GtkWidget* w = gtk_application_window_new(app);
    gtk_window_set_default_size(GTK_WINDOW(w), 1280, 860);
    GtkWidget* vue = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", ctx, "user-content-manager", ucm, nullptr));
    gtk_container_add(GTK_CONTAINER(w), vue);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(vue), "plancher://localhost/index.html");
    gtk_widget_show_all(w);
}

int main() {
    GtkApplication* app = gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE);
    g_signal_connect(app, "activate", G_CALLBACK(activer), nullptr);
    char nom[] = "plancher";
    char* argv[] = {nom, nullptr};
    return g_application_run(G_APPLICATION(app), 1, argv);
}
