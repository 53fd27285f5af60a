#include "shell/automatisation.hpp"

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <string>

namespace vor {

using json = nlohmann::json;

namespace {

std::string libelle(GtkWidget* element) {
    GtkWidget* enfant = gtk_bin_get_child(GTK_BIN(element));
    if (enfant && GTK_IS_LABEL(enfant)) return gtk_label_get_text(GTK_LABEL(enfant));
    return {};
}

GtkWidget* barre_menu(Application& app) {
    Fenetre* f = app.fenetre("main");
    if (!f || !f->zone_menu()) return nullptr;
    GList* enfants = gtk_container_get_children(GTK_CONTAINER(f->zone_menu()));
    GtkWidget* barre = nullptr;
    for (GList* l = enfants; l; l = l->next)
        if (GTK_IS_MENU_BAR(l->data)) barre = GTK_WIDGET(l->data);
    g_list_free(enfants);
    return barre;
}

template <class F>
void parcourir(GtkWidget* barre, F&& f) {
    GList* menus = gtk_container_get_children(GTK_CONTAINER(barre));
    for (GList* m = menus; m; m = m->next) {
        GtkWidget* haut = GTK_WIDGET(m->data);
        GtkWidget* sous = gtk_menu_item_get_submenu(GTK_MENU_ITEM(haut));
        if (!sous) continue;
        GList* elements = gtk_container_get_children(GTK_CONTAINER(sous));
        for (GList* e = elements; e; e = e->next) f(libelle(haut), GTK_WIDGET(e->data));
        g_list_free(elements);
    }
    g_list_free(menus);
}

}  // namespace

std::optional<ReponseCommande> commande_automatisation(Application& app, const RequeteCommande& r) {
    if (r.nom == "__automatisation:fermer") {
        // The window manager's close button: raises the window's close request.
        Fenetre* f = app.fenetre("main");
        if (!f) return ReponseCommande::echec(json("Pas de fenêtre « main ».").dump());
        g_idle_add(
            [](gpointer p) -> gboolean {
                if (GTK_IS_WINDOW(p)) gtk_window_close(GTK_WINDOW(p));
                g_object_unref(p);
                return G_SOURCE_REMOVE;
            },
            g_object_ref(f->fenetre_gtk()));
        return ReponseCommande::json("null");
    }
    if (r.nom != "__automatisation:menu" && r.nom != "__automatisation:choisir") return std::nullopt;
    GtkWidget* barre = barre_menu(app);
    if (!barre) return ReponseCommande::echec(json("Pas de barre de menus.").dump());
    if (r.nom == "__automatisation:menu") {
        json liste = json::array();
        parcourir(barre, [&](const std::string& menu, GtkWidget* e) {
            bool separateur = GTK_IS_SEPARATOR_MENU_ITEM(e);
            const char* nom = static_cast<const char*>(g_object_get_data(G_OBJECT(e), "vor-id"));
            liste.push_back({{"menu", menu},
                             {"libelle", separateur ? "" : libelle(e)},
                             {"id", nom ? nom : ""},
                             {"separateur", separateur},
                             {"actif", static_cast<bool>(gtk_widget_get_sensitive(e))}});
        });
        return ReponseCommande::json(liste.dump());
    }
    json a = json::parse(r.corps, nullptr, false);
    std::string voulu = a.is_object() && a.contains("libelle") && a["libelle"].is_string() ? a["libelle"].get<std::string>() : "";
    GtkWidget* trouve = nullptr;
    parcourir(barre, [&](const std::string&, GtkWidget* e) {
        if (!GTK_IS_SEPARATOR_MENU_ITEM(e) && libelle(e) == voulu) trouve = e;
    });
    if (!trouve) return ReponseCommande::echec(json("Élément de menu introuvable : " + voulu).dump());
    // Chosen after the reply has left, as a click would.
    g_object_ref(trouve);
    g_idle_add(
        [](gpointer p) -> gboolean {
            auto* e = GTK_MENU_ITEM(p);
            if (gtk_widget_get_sensitive(GTK_WIDGET(e))) gtk_menu_item_activate(e);
            g_object_unref(e);
            return G_SOURCE_REMOVE;
        },
        trouve);
    return ReponseCommande::json("null");
}

}  // namespace vor
