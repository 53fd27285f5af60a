/*
 * Drives the live GTK interface from named requests: it lists and activates menu items, answers
 * file choosers and message boxes, prints, closes the main window and captures the web view.
 * commande_automatisation compares the request's name with each command in turn and gives nullopt
 * when none matches; arguments come from the JSON body. Helpers find the widgets by walking GTK's
 * own window and child lists, so nothing is cached between requests. Activating a menu item,
 * printing and closing are queued on the GTK main loop, which lets the reply be returned first.
 * GTK calls are made directly, so this must run on the GTK thread.
 */
#include "shell/automatisation.hpp"

#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/automatisation.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

// Reads a direct GtkLabel child only; a separator or an item built around another widget gives an
// empty string. GTK returns the text as displayed, without mnemonic underscores: "_Ouvrir" set as
// a mnemonic reads "Ouvrir".
std::string libelle(GtkWidget* element) {
    GtkWidget* enfant = gtk_bin_get_child(GTK_BIN(element));
    if (enfant && GTK_IS_LABEL(enfant)) return gtk_label_get_text(GTK_LABEL(enfant));
    return {};
}

// Gives a borrowed widget, or nullptr when the main window, its menu area or the bar is absent.
// Should the area hold several bars, the last one wins.
GtkWidget* barre_menu(Application& app) {
    Fenetre* f = app.fenetre("main");
    if (!f || !f->zone_menu()) return nullptr;
    // The caller owns the list's cells but not the widgets in them, hence g_list_free without any
    // unref.
    GList* enfants = gtk_container_get_children(GTK_CONTAINER(f->zone_menu()));
    GtkWidget* barre = nullptr;
    for (GList* l = enfants; l; l = l->next)
        if (GTK_IS_MENU_BAR(l->data)) barre = GTK_WIDGET(l->data);
    g_list_free(enfants);
    return barre;
}

// Calls f(top menu label, item) for the items directly under each top menu, separators included.
// Nested submenus are not entered: their parent item is passed like any other.
template <class F>
void parcourir(GtkWidget* barre, F&& f) {
    GList* menus = gtk_container_get_children(GTK_CONTAINER(barre));
    for (GList* m = menus; m; m = m->next) {
        GtkWidget* haut = GTK_WIDGET(m->data);
        GtkWidget* sous = gtk_menu_item_get_submenu(GTK_MENU_ITEM(haut));
        // A top entry without a submenu has no items to report.
        if (!sous) continue;
        GList* elements = gtk_container_get_children(GTK_CONTAINER(sous));
        for (GList* e = elements; e; e = e->next) f(libelle(haut), GTK_WIDGET(e->data));
        g_list_free(elements);
    }
    g_list_free(menus);
}

// The application's visible dialogs of one kind, newest last.
template <class Test>
std::vector<GtkWindow*> fenetres_visibles(Test&& test) {
    // The pointers are borrowed and hold no reference; code that keeps one beyond the current call
    // must take its own.
    std::vector<GtkWindow*> r;
    GList* toutes = gtk_window_list_toplevels();
    for (GList* l = toutes; l; l = l->next)
        if (test(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) r.push_back(GTK_WINDOW(l->data));
    g_list_free(toutes);
    return r;
}

// The chooser answered as a user would: folder and name set, then "Choisir" or
// "Annuler" once the chooser has taken them in.
std::optional<ReponseCommande> repondre_selecteur(const RequeteCommande& r) {
    json a = json::parse(r.corps, nullptr, false);
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so this one test covers an empty body, broken JSON and a bare list.
    if (!a.is_object()) return ReponseCommande::echec(json("Arguments illisibles.").dump());
    auto choix = fenetres_visibles([](gpointer w) { return GTK_IS_FILE_CHOOSER_DIALOG(w); });
    if (choix.empty()) return ReponseCommande::echec(json("Aucun sélecteur de fichiers ouvert.").dump());
    GtkWindow* d = choix.back();
    bool accepter = a.value("accepter", true);
    // Folder and name are applied only when accepting; a cancel leaves the chooser as it was.
    if (accepter && a.contains("dossier") && a["dossier"].is_string()) {
        // Percent-encoded, so that any bytes of a file name can be given.
        gchar* dossier = g_uri_unescape_string(a["dossier"].get<std::string>().c_str(), nullptr);
        // Null means a broken escape such as "%G1". Returning here leaves the chooser untouched,
        // since the folder is the first thing set.
        if (!dossier) return ReponseCommande::echec(json("Dossier mal encodé.").dump());
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(d), dossier);
        g_free(dossier);
    }
    if (accepter && a.contains("nom") && a["nom"].is_string())
        gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(d), a["nom"].get<std::string>().c_str());
    // The timer callback captures nothing and receives a single pointer, so the chosen response
    // travels as data on the dialog itself.
    g_object_set_data(G_OBJECT(d), "vor-reponse", GINT_TO_POINTER(accepter ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL));
    // Keeps the object valid until the timer fires, even if the dialog is destroyed within those
    // 400 ms; the callback gives this reference back.
    g_object_ref(d);
    g_timeout_add(400, +[](gpointer p) -> gboolean {
        auto* dlg = GTK_DIALOG(p);
        // A chooser closed or hidden in the meantime gets no second response.
        if (gtk_widget_get_visible(GTK_WIDGET(dlg)))
            gtk_dialog_response(dlg, GPOINTER_TO_INT(g_object_get_data(G_OBJECT(dlg), "vor-reponse")));
        g_object_unref(dlg);
        return G_SOURCE_REMOVE;
    }, d);
    // Tells the test which chooser was taken. The title is read now, while the dialog is still
    // open.
    const char* titre = gtk_window_get_title(d);
    return ReponseCommande::json(json(titre ? titre : "").dump());
}

}  // namespace

std::optional<ReponseCommande> commande_automatisation(Application& app, const RequeteCommande& r) {
    if (r.nom == "__automatisation:selecteur") return repondre_selecteur(r);
    if (r.nom == "__automatisation:textes_selecteur") {
        // Every label of the open file chooser, as drawn (in the language GTK speaks).
        auto choix = fenetres_visibles([](gpointer w) { return GTK_IS_FILE_CHOOSER_DIALOG(w); });
        if (choix.empty()) return ReponseCommande::echec(json("Aucun sélecteur de fichiers ouvert.").dump());
        json textes = json::array();
        // An explicit stack replaces recursion. Children are pushed in order and popped from the
        // end, so for children A then B the labels under B come out before those under A.
        std::vector<GtkWidget*> pile{GTK_WIDGET(choix.back())};
        while (!pile.empty()) {
            GtkWidget* w = pile.back();
            pile.pop_back();
            if (GTK_IS_LABEL(w)) textes.push_back(gtk_label_get_text(GTK_LABEL(w)));
            if (GTK_IS_CONTAINER(w)) {
                GList* enfants = gtk_container_get_children(GTK_CONTAINER(w));
                for (GList* l = enfants; l; l = l->next) pile.push_back(GTK_WIDGET(l->data));
                g_list_free(enfants);
            }
        }
        // Invalid UTF-8 is replaced rather than making dump throw.
        return ReponseCommande::json(textes.dump(-1, ' ', false, json::error_handler_t::replace));
    }
    if (r.nom == "__automatisation:dossier_selecteur") {
        // The folder the open file chooser shows.
        auto choix = fenetres_visibles([](gpointer w) { return GTK_IS_FILE_CHOOSER_DIALOG(w); });
        if (choix.empty()) return ReponseCommande::echec(json("Aucun sélecteur de fichiers ouvert.").dump());
        gchar* d = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(choix.back()));
        // GTK may have no current folder to give, which becomes JSON null. The text is copied into
        // the JSON value before it is freed.
        json r = d ? json(d) : json(nullptr);
        g_free(d);
        return ReponseCommande::json(r.dump(-1, ' ', false, json::error_handler_t::replace));
    }
    if (r.nom == "__automatisation:imprimer") {
        // window.print() of the page, which the web engine ignores under WebDriver.
        Fenetre* f = app.fenetre("main");
        if (!f) return ReponseCommande::echec(json("Pas de fenêtre « main ».").dump());
        g_idle_add(
            [](gpointer p) -> gboolean {
                // The window is looked up again because it may have closed between the reply and
                // this idle call.
                if (auto* fen = static_cast<Application*>(p)->fenetre("main")) fen->imprimer();
                return G_SOURCE_REMOVE;
            },
            &app);
        return ReponseCommande::json("null");
    }
    if (r.nom == "__automatisation:capture") {
        // The web view's pixels as the window holds them ("ecran") or drawn again ("dessin").
        json a = json::parse(r.corps.empty() ? "{}" : r.corps, nullptr, false);
        // An empty body counts as {} and selects "ecran". A body that is not an object gives an
        // empty source, which the next test refuses.
        std::string source = a.is_object() ? a.value("source", std::string("ecran")) : "";
        if (source != "ecran" && source != "dessin") return ReponseCommande::echec(json("Source de capture inconnue.").dump());
        Fenetre* f = app.fenetre("main");
        if (!f) return ReponseCommande::echec(json("Pas de fenêtre « main ».").dump());
        auto c = capturer_vue(*f, source == "ecran" ? SourceCapture::Ecran : SourceCapture::Dessin);
        if (!c) return ReponseCommande::echec(json(c.erreur()).dump());
        // Raw PNG bytes cannot stand in a JSON string, hence base64. The reply holds its own copy
        // before g_free.
        gchar* png = g_base64_encode(reinterpret_cast<const guchar*>(c->png.data()), c->png.size());
        json reponse = {{"largeur", c->largeur}, {"hauteur", c->hauteur}, {"acceleration", c->acceleration}, {"png", png}};
        g_free(png);
        return ReponseCommande::json(reponse.dump());
    }
    if (r.nom == "__automatisation:boites") {
        // The message boxes on screen: title and text, oldest first.
        json liste = json::array();
        for (GtkWindow* w : fenetres_visibles([](gpointer w) { return GTK_IS_MESSAGE_DIALOG(w); })) {
            gchar* texte = nullptr;
            // g_object_get hands over a newly allocated copy, freed below; the title belongs to
            // the window and is not freed.
            g_object_get(w, "text", &texte, nullptr);
            const char* titre = gtk_window_get_title(w);
            liste.push_back({{"titre", titre ? titre : ""}, {"texte", texte ? texte : ""}});
            g_free(texte);
        }
        return ReponseCommande::json(liste.dump(-1, ' ', false, json::error_handler_t::replace));
    }
    if (r.nom == "__automatisation:fermer_boite") {
        // The newest message box closed as with its first button.
        auto boites = fenetres_visibles([](gpointer w) { return GTK_IS_MESSAGE_DIALOG(w); });
        if (boites.empty()) return ReponseCommande::echec(json("Aucune boîte ouverte.").dump());
        // Emitted at once, not queued: the box's response handlers run before the reply is built.
        gtk_dialog_response(GTK_DIALOG(boites.back()), GTK_RESPONSE_OK);
        return ReponseCommande::json("null");
    }
    if (r.nom == "__automatisation:fermer") {
        // The window manager's close button: raises the window's close request.
        Fenetre* f = app.fenetre("main");
        if (!f) return ReponseCommande::echec(json("Pas de fenêtre « main ».").dump());
        g_idle_add(
            [](gpointer p) -> gboolean {
                // The reference taken when queuing keeps the pointer valid even if the window has
                // been destroyed by now; it is released whether or not the close is requested.
                if (GTK_IS_WINDOW(p)) gtk_window_close(GTK_WINDOW(p));
                g_object_unref(p);
                return G_SOURCE_REMOVE;
            },
            g_object_ref(f->fenetre_gtk()));
        return ReponseCommande::json("null");
    }
    // From here on the name is one of the two menu commands, which share the search for the menu
    // bar.
    if (r.nom != "__automatisation:menu" && r.nom != "__automatisation:choisir") return std::nullopt;
    GtkWidget* barre = barre_menu(app);
    if (!barre) return ReponseCommande::echec(json("Pas de barre de menus.").dump());
    if (r.nom == "__automatisation:menu") {
        json liste = json::array();
        parcourir(barre, [&](const std::string& menu, GtkWidget* e) {
            bool separateur = GTK_IS_SEPARATOR_MENU_ITEM(e);
            // Items without a "vor-id" are listed with an empty id.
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
        // The match is exact and covers all menus; if two items share a label, the last one found
        // is kept. Separators are excluded because their label also reads as empty.
        if (!GTK_IS_SEPARATOR_MENU_ITEM(e) && libelle(e) == voulu) trouve = e;
    });
    if (!trouve) return ReponseCommande::echec(json("Élément de menu introuvable : " + voulu).dump());
    // Chosen after the reply has left, as a click would.
    g_object_ref(trouve);
    g_idle_add(
        [](gpointer p) -> gboolean {
            auto* e = GTK_MENU_ITEM(p);
            // Sensitivity is tested at the moment of activation, as for a real click. The reply
            // has already gone, so an item greyed out is skipped without an error.
            if (gtk_widget_get_sensitive(GTK_WIDGET(e))) gtk_menu_item_activate(e);
            g_object_unref(e);
            return G_SOURCE_REMOVE;
        },
        trouve);
    return ReponseCommande::json("null");
}

}  // namespace vor
