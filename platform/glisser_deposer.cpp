// Files dragged over and dropped on a window: the paths dropped, the position
// under the pointer and the end of a drag, delivered to the page as events.
#include "platform/glisser_deposer.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>

#include "platform/fenetre.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

constexpr const char* kEvenementDepot = "fenetre:glisser-deposer";

void depot(GtkWidget*, GdkDragContext*, gint x, gint y, GtkSelectionData* donnees, guint, guint, gpointer p) {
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

gboolean survol(GtkWidget*, GdkDragContext*, gint x, gint y, guint, gpointer p) {
    auto* f = static_cast<Fenetre*>(p);
    json charge = {{"type", "survol"}, {"chemins", json::array()}, {"position", {{"x", x}, {"y", y}}}};
    f->emettre(kEvenementDepot, charge.dump());
    return FALSE;
}

void depart(GtkWidget*, GdkDragContext*, guint, gpointer p) {
    auto* f = static_cast<Fenetre*>(p);
    f->emettre(kEvenementDepot, json{{"type", "annule"}, {"chemins", json::array()}}.dump());
}

}  // namespace

void brancher_glisser_deposer(Fenetre* fenetre) {
    GtkWidget* vue = GTK_WIDGET(fenetre->vue());
    g_signal_connect(vue, "drag-data-received", G_CALLBACK(depot), fenetre);
    g_signal_connect(vue, "drag-motion", G_CALLBACK(survol), fenetre);
    g_signal_connect(vue, "drag-leave", G_CALLBACK(depart), fenetre);
}

}  // namespace vor
