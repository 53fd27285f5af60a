// The application's life cycle over GTK 3 and WebKitGTK: its registrations, the
// single-instance guard, start (web context, windows, set-up hook) and quit.
#include "platform/application.hpp"

#include <gtk/gtk.h>
#include <glib/gstdio.h>
#include <webkit2/webkit2.h>

#include "platform/automatisation.hpp"
#include "platform/etat.hpp"
#include "platform/garde.hpp"
#include "platform/schemas.hpp"

namespace vor {

namespace {

void creer_contexte_web(EtatApplication& e) {
    std::string id = e.contexte.configuration.identifiant;
    gchar* donnees = g_build_filename(g_get_user_data_dir(), id.c_str(), "webview", nullptr);
    gchar* cache = g_build_filename(g_get_user_cache_dir(), id.c_str(), "webview", nullptr);
    // The page's stored dossiers live there: folders for the user only, also when
    // an earlier version made them readable by others.
    for (const gchar* d : {donnees, cache}) {
        g_mkdir_with_parents(d, 0700);
        gchar* parent = g_path_get_dirname(d);
        g_chmod(parent, 0700);
        g_chmod(d, 0700);
        g_free(parent);
    }
    WebKitWebsiteDataManager* gestion =
        webkit_website_data_manager_new("base-data-directory", donnees, "base-cache-directory", cache, nullptr);
    g_free(donnees);
    g_free(cache);
    e.contexte_web = webkit_web_context_new_with_website_data_manager(gestion);
    g_object_unref(gestion);
    webkit_web_context_set_cache_model(e.contexte_web, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    enregistrer_schemas(e);
    if (e.automatisation) autoriser_automatisation(e);
}

// A second start of the program reaches the running one here.
void activer_(EtatApplication* e) {
    if (e->active) {
        if (e->seconde_instance) e->seconde_instance(*e->app, {}, {});
        return;
    }
    e->active = true;
    creer_contexte_web(*e);
    for (const auto& cfg : e->contexte.configuration.fenetres) creer_fenetre(*e, cfg);
    if (e->crochet) {
        auto r = e->crochet(*e->app);
        if (!r) {
            g_printerr("Oravelis : échec de l'installation de l'application : %s\n", r.erreur().c_str());
            e->statut = 1;
            g_application_quit(G_APPLICATION(e->gtk));
        }
    }
}

void activer(GtkApplication*, gpointer p) {
    auto* e = static_cast<EtatApplication*>(p);
    garder_ou("démarrage", [&] { activer_(e); }, [&] {
        // A start that failed half-way ends the process with an error status.
        if (e->active && !e->statut) {
            e->statut = 1;
            g_application_quit(G_APPLICATION(e->gtk));
        }
    });
}

}  // namespace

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
        if (f->label() == label && f->fenetre_gtk()) return f.get();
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
        if (!f->vue() || !f->fenetre_gtk()) continue;
        ++sortie->en_attente;
        gtk_widget_hide(GTK_WIDGET(f->fenetre_gtk()));
        g_signal_connect(f->vue(), "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent ev, gpointer p) {
                             auto* s = static_cast<Sortie*>(p);
                             if (ev == WEBKIT_LOAD_FINISHED && --s->en_attente <= 0) Sortie::terminer(s);
                         }),
                         sortie);
        webkit_web_view_load_uri(f->vue(), "about:blank");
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
    g_signal_connect(etat_->gtk, "activate", G_CALLBACK(activer), etat_.get());
    char nom[] = "Oravelis";
    char* argv[] = {nom, nullptr};
    int r = g_application_run(G_APPLICATION(etat_->gtk), 1, argv);
    return etat_->statut ? etat_->statut : r;
}

}  // namespace vor
