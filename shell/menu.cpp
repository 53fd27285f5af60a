#include "shell/menu.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <vector>

#include "storage/commandes.hpp"

namespace vor {

namespace {

// The shell event that carries the window's close request to the page.
constexpr const char* kEvenementDemandeFermeture = "fenetre:fermeture-demandee";

class PoigneesGtk : public PoigneesMenuEdition {
public:
    std::vector<GtkWidget*> elements;
    std::size_t nombre() const override { return elements.size(); }
    Resultat<void> activer(std::size_t i, bool actif) override {
        if (i >= elements.size() || !GTK_IS_WIDGET(elements[i])) return erreur("Élément de menu introuvable.");
        gtk_widget_set_sensitive(elements[i], actif);
        return {};
    }
};

struct ContexteMenu {
    Application* app;
    std::string id;
};

void element_personnalise(GtkWidget* menu, Application& app, const char* libelle, const char* id, bool actif,
                          GtkWidget** sortie = nullptr) {
    GtkWidget* e = gtk_menu_item_new_with_label(libelle);
    gtk_widget_set_name(e, id);
    g_object_set_data_full(G_OBJECT(e), "vor-id", g_strdup(id), g_free);
    gtk_widget_set_sensitive(e, actif);
    auto* c = new ContexteMenu{&app, id};
    g_signal_connect_data(e, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer p) {
                              auto* c = static_cast<ContexteMenu*>(p);
                              on_menu_event(*c->app, c->id);
                          }),
                          c, [](gpointer p, GClosure*) { delete static_cast<ContexteMenu*>(p); }, GConnectFlags(0));
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), e);
    if (sortie) *sortie = e;
}

// A predefined clipboard item: performs the web view's editing command. The
// shortcut is only shown; the keys themselves stay with the page, whose text
// fields handle them natively.
void element_edition(GtkWidget* menu, Application& app, const char* libelle, const char* commande, guint touche) {
    GtkWidget* e = gtk_menu_item_new_with_label(libelle);
    if (GtkWidget* l = gtk_bin_get_child(GTK_BIN(e)); GTK_IS_ACCEL_LABEL(l))
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(l), touche, GDK_CONTROL_MASK);
    g_object_set_data(G_OBJECT(e), "vor-commande", const_cast<char*>(commande));
    g_signal_connect(e, "activate", G_CALLBACK(+[](GtkMenuItem* item, gpointer p) {
                         auto* app = static_cast<Application*>(p);
                         Fenetre* f = app->fenetre("main");
                         if (!f || !f->vue()) return;
                         const char* c = static_cast<const char*>(g_object_get_data(G_OBJECT(item), "vor-commande"));
                         webkit_web_view_execute_editing_command(f->vue(), c);
                     }),
                     &app);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), e);
}

GtkWidget* menu_haut(GtkWidget* barre, const char* libelle) {
    GtkWidget* titre = gtk_menu_item_new_with_label(libelle);
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(titre), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(barre), titre);
    return menu;
}

void separateur(GtkWidget* menu) { gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new()); }

}  // namespace

std::string script_menu(const std::string& id) {
    if (id == "edition-annuler") return "window.dispatchEvent(new CustomEvent('app:annuler'))";
    if (id == "edition-retablir") return "window.dispatchEvent(new CustomEvent('app:retablir'))";
    if (id == "edition-recuperer") return "window.dispatchEvent(new CustomEvent('app:recuperer'))";
    if (id == "aide-apropos") return "window.dispatchEvent(new CustomEvent('app:apropos'))";
    if (id == "recharger") return "window.location.reload()";
    return {};
}

void quitter_depuis_menu(Application& app) {
    // The same road as the window's close button: while the interface listens
    // to close requests it runs its quit flow (backup, unsaved work, last
    // writes) and closes the window itself; with nothing unsaved that is at once.
    // The request goes to the page as the close button's does, directly: a
    // synthesised delete event would be lost while one of our boxes is modal.
    Fenetre* f = app.fenetre("main");
    if (f && f->fenetre_gtk() && f->ecoute(kEvenementDemandeFermeture)) {
        f->emettre(kEvenementDemandeFermeture, "null");
        return;
    }
    // No interface to ask (a page that failed to start): end as before.
    app.quitter();
}

void on_menu_event(Application& app, const std::string& id) {
    if (id == "aide-site" || id == "aide-maj") {
        (void)app.ouvrir_externe(app.contexte().configuration.marque.site());
        return;
    }
    std::string script = script_menu(id);
    if (script.empty()) return;
    if (Fenetre* f = app.fenetre("main")) f->executer_script(script);
}

Resultat<void> setup_application(Application& app, EnvironnementCommandes& env) {
    // 1. The earlier brand's documents folder; whatever happens there is ignored.
    if (env.services) fusionner_ancien_dossier(*env.services);

    Fenetre* f = app.fenetre("main");
    if (!f || !f->zone_menu()) return erreur("Fenêtre « main » introuvable : menu non installé.");
    const Marque& marque = app.contexte().configuration.marque;

    GtkWidget* barre = gtk_menu_bar_new();
    GtkAccelGroup* raccourcis = gtk_accel_group_new();
    gtk_window_add_accel_group(f->fenetre_gtk(), raccourcis);

    // 2. Fichier.
    GtkWidget* fichier = menu_haut(barre, "Fichier");
    GtkWidget* quitter = gtk_menu_item_new_with_label("Quitter");
    gtk_widget_add_accelerator(quitter, "activate", raccourcis, GDK_KEY_q, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE);
    g_signal_connect(quitter, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer p) {
                         quitter_depuis_menu(*static_cast<Application*>(p));
                     }),
                     &app);
    gtk_menu_shell_append(GTK_MENU_SHELL(fichier), quitter);
    g_object_unref(raccourcis);

    // 3. Édition: the three custom items start insensitive and carry no shortcut.
    auto poignees = std::make_unique<PoigneesGtk>();
    poignees->elements.resize(3);
    GtkWidget* edition = menu_haut(barre, "Édition");
    element_personnalise(edition, app, "Annuler", "edition-annuler", false, &poignees->elements[0]);
    element_personnalise(edition, app, "Rétablir", "edition-retablir", false, &poignees->elements[1]);
    separateur(edition);
    element_personnalise(edition, app, "Récupérer une version antérieure\u2026", "edition-recuperer", false,
                         &poignees->elements[2]);
    separateur(edition);
    element_edition(edition, app, "Couper", WEBKIT_EDITING_COMMAND_CUT, GDK_KEY_x);
    element_edition(edition, app, "Copier", WEBKIT_EDITING_COMMAND_COPY, GDK_KEY_c);
    element_edition(edition, app, "Coller", WEBKIT_EDITING_COMMAND_PASTE, GDK_KEY_v);
    element_edition(edition, app, "Tout sélectionner", WEBKIT_EDITING_COMMAND_SELECT_ALL, GDK_KEY_a);

    // 4. Affichage.
    GtkWidget* affichage = menu_haut(barre, "Affichage");
    element_personnalise(affichage, app, "Recharger la page", "recharger", true);

    // 5. Aide.
    GtkWidget* aide = menu_haut(barre, "Aide");
    element_personnalise(aide, app, ("Aller sur " + marque.domaine).c_str(), "aide-site", true);
    element_personnalise(aide, app, "Télécharger la dernière version (site)", "aide-maj", true);
    separateur(aide);
    element_personnalise(aide, app, ("À propos d'" + marque.nom_court).c_str(), "aide-apropos", true);

    // 6. Install the bar above the web view.
    gtk_box_pack_start(f->zone_menu(), barre, FALSE, FALSE, 0);
    gtk_widget_show_all(barre);

    // 7. Keep the Édition handles for "menu_dossier_ouvert".
    static std::unique_ptr<PoigneesGtk> gardees;
    gardees = std::move(poignees);
    env.poignees = gardees.get();
    return {};
}

}  // namespace vor
