// Test tool for the desktop tests: a small window at the top-left corner of the
// screen whose whole surface is a drag source offering the files named on the
// command line as a "text/uri-list", as a file manager does (an argument that is
// already a file:// address goes as it is, so any bytes can be named). It ends after a drop.
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> uris;

void donner(GtkWidget*, GdkDragContext*, GtkSelectionData* donnees, guint, guint, gpointer) {
    std::vector<gchar*> liste;
    for (auto& u : uris) liste.push_back(u.data());
    liste.push_back(nullptr);
    gtk_selection_data_set_uris(donnees, liste.data());
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    for (int i = 1; i < argc; ++i)
        if (g_str_has_prefix(argv[i], "file://")) uris.emplace_back(argv[i]);
        else if (gchar* u = g_filename_to_uri(argv[i], nullptr, nullptr)) {
            uris.emplace_back(u);
            g_free(u);
        }
    GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(w), "source-glisser");
    gtk_window_set_default_size(GTK_WINDOW(w), 200, 120);
    gtk_window_move(GTK_WINDOW(w), 0, 0);
    GtkWidget* zone = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(zone), gtk_label_new("fichiers"));
    gtk_container_add(GTK_CONTAINER(w), zone);
    GtkTargetEntry cible{const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_source_set(zone, GDK_BUTTON1_MASK, &cible, 1, GDK_ACTION_COPY);
    g_signal_connect(zone, "drag-data-get", G_CALLBACK(donner), nullptr);
    g_signal_connect(zone, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer) { gtk_main_quit(); }), nullptr);
    g_signal_connect(w, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(w);
    gtk_main();
    return 0;
}
