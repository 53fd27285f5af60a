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

// The files of a drag, as the web view fetched them: during the hover already (it
// asks for the data to show the page what is held), or only at the drop. Kept on
// the drag until the user lets go; never delivered for a drag that passes by.
struct Glisse {
    json chemins = json::array();
    std::vector<std::string> refus;
    bool recu = false;   // the data has come
    bool lache = false;  // the user let go over the window
    bool livre = false;
    gint x = 0, y = 0;
};

constexpr const char* kCleGlisse = "vor-glisse";

Glisse& glisse_de(GdkDragContext* c) {
    auto* g = static_cast<Glisse*>(g_object_get_data(G_OBJECT(c), kCleGlisse));
    if (!g) {
        g = new Glisse();
        g_object_set_data_full(G_OBJECT(c), kCleGlisse, g, [](gpointer d) { delete static_cast<Glisse*>(d); });
    }
    return *g;
}

// Once the user has let go and the data is in: the page gets the drop, once.
void livrer_si_pret(Fenetre& f, Glisse& g) {
    if (!g.recu || !g.lache || g.livre) return;
    g.livre = true;
    refuser(f, g.refus);
    if (g.chemins.empty()) return;
    json charge = {{"type", "depot"}, {"chemins", g.chemins}, {"position", {{"x", g.x}, {"y", g.y}}}};
    f.emettre(kEvenementDepot, charge.dump());
}

void donnees(GtkWidget*, GdkDragContext* c, gint, gint, GtkSelectionData* sel, guint, guint, gpointer p) {
    garder("fichiers glissés", [&] {
        auto* f = static_cast<Fenetre*>(p);
        Glisse& g = glisse_de(c);
        if (g.recu) return;
        gchar** uris = gtk_selection_data_get_uris(sel);
        if (!uris) return;
        for (gchar** u = uris; *u; ++u)
            if (gchar* nom = g_filename_from_uri(*u, nullptr, nullptr)) {
                auto texte = nom_fichier_pour_page(nom);
                if (texte) g.chemins.push_back(std::move(*texte));
                else g.refus.push_back(texte.erreur());
                g_free(nom);
            }
        g_strfreev(uris);
        g.recu = true;
        livrer_si_pret(*f, g);
    });
}

gboolean lacher(GtkWidget*, GdkDragContext* c, gint x, gint y, guint, gpointer p) {
    garder("dépôt de fichiers", [&] {
        auto* f = static_cast<Fenetre*>(p);
        Glisse& g = glisse_de(c);
        g.lache = true;
        g.x = x;
        g.y = y;
        livrer_si_pret(*f, g);
    });
    return FALSE;  // the web view goes on with its own end of the drop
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
    g_signal_connect(vue, "drag-data-received", G_CALLBACK(donnees), fenetre);
    g_signal_connect(vue, "drag-drop", G_CALLBACK(lacher), fenetre);
    g_signal_connect(vue, "drag-motion", G_CALLBACK(survol), fenetre);
    g_signal_connect(vue, "drag-leave", G_CALLBACK(depart), fenetre);
}

}  // namespace vor
