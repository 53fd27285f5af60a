// The test build's automation hooks: the web context accepts a WebDriver session,
// which drives the window "main" under the application's name and version.
#include "platform/automatisation.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/etat.hpp"
#include "platform/garde.hpp"

namespace vor {

namespace {

GtkWidget* creer_vue_automatisee(WebKitAutomationSession*, gpointer p) {
    return garder("session d'automatisation", static_cast<GtkWidget*>(nullptr), [&]() -> GtkWidget* {
        Fenetre* f = static_cast<EtatApplication*>(p)->app->fenetre("main");
        return f ? GTK_WIDGET(f->vue()) : nullptr;
    });
}

void automatisation_demarree_(WebKitAutomationSession* session, EtatApplication* e) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, e->contexte.paquet.nom.c_str());
    const auto& v = e->contexte.paquet.version;
    webkit_application_info_set_version(info, static_cast<guint64>(v.majeure), static_cast<guint64>(v.mineure),
                                        static_cast<guint64>(v.correctif));
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(creer_vue_automatisee), e);
}

void automatisation_demarree(WebKitWebContext*, WebKitAutomationSession* session, gpointer p) {
    garder("session d'automatisation", [&] { automatisation_demarree_(session, static_cast<EtatApplication*>(p)); });
}

}  // namespace

std::optional<std::string> page_automatisation(const std::string& chemin) {
    if (chemin == "/__page-neutre__") return std::string("<!doctype html><html lang=\"fr\"><title>Page neutre</title></html>");
    return std::nullopt;
}

void autoriser_automatisation(EtatApplication& e) {
    webkit_web_context_set_automation_allowed(e.contexte_web, TRUE);
    g_signal_connect(e.contexte_web, "automation-started", G_CALLBACK(automatisation_demarree), &e);
}

}  // namespace vor
