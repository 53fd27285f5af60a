// Files dragged over and dropped on a window: the paths dropped, the position
// under the pointer and the end of a drag, delivered to the page as events.
#include "platform/glisser_deposer.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/dialogues.hpp"
#include "platform/fenetre.hpp"
#include "platform/garde.hpp"
#include "platform/noms.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

constexpr const char* kEvenementDepot = "fenetre:glisser-deposer";

// Names the page cannot carry are left out of the drop and named in a message
// box over the window; the others arrive as usual.
void refuser(Fenetre& f, const std::vector<std::string>& refus) {
    if (refus.empty() || !f.fenetre_gtk()) return;
    std::string texte = refus.size() == 1 ? refus.front()
                                          : "Ces fichiers n'ont pas été déposés :\n\n";
    if (refus.size() > 1)
        for (const auto& r : refus) texte += "• " + r + "\n";
    montrer_avertissement(f.fenetre_gtk(), kTitreNomIllisible, texte);
}

void depot(GtkWidget*, GdkDragContext*, gint x, gint y, GtkSelectionData* donnees, guint, guint, gpointer p) {
    garder("dépôt de fichiers", [&] {
        auto* f = static_cast<Fenetre*>(p);
        gchar** uris = gtk_selection_data_get_uris(donnees);
        if (!uris) return;
        json chemins = json::array();
        std::vector<std::string> refus;
        for (gchar** u = uris; *u; ++u)
            if (gchar* nom = g_filename_from_uri(*u, nullptr, nullptr)) {
                auto texte = nom_fichier_pour_page(nom);
                if (texte) chemins.push_back(std::move(*texte));
                else refus.push_back(texte.erreur());
                g_free(nom);
            }
        g_strfreev(uris);
        refuser(*f, refus);
        if (chemins.empty()) return;
        json charge = {{"type", "depot"}, {"chemins", chemins}, {"position", {{"x", x}, {"y", y}}}};
        f->emettre(kEvenementDepot, charge.dump());
    });
}

gboolean survol(GtkWidget*, GdkDragContext*, gint x, gint y, guint, gpointer p) {
    garder("survol de fichiers", [&] {
        auto* f = static_cast<Fenetre*>(p);
        json charge = {{"type", "survol"}, {"chemins", json::array()}, {"position", {{"x", x}, {"y", y}}}};
        f->emettre(kEvenementDepot, charge.dump());
    });
    return FALSE;
}

void depart(GtkWidget*, GdkDragContext*, guint, gpointer p) {
    garder("fin du glisser", [&] {
        auto* f = static_cast<Fenetre*>(p);
        f->emettre(kEvenementDepot, json{{"type", "annule"}, {"chemins", json::array()}}.dump());
    });
}

}  // namespace

void brancher_glisser_deposer(Fenetre* fenetre) {
    GtkWidget* vue = GTK_WIDGET(fenetre->vue());
    g_signal_connect(vue, "drag-data-received", G_CALLBACK(depot), fenetre);
    g_signal_connect(vue, "drag-motion", G_CALLBACK(survol), fenetre);
    g_signal_connect(vue, "drag-leave", G_CALLBACK(depart), fenetre);
}

}  // namespace vor
