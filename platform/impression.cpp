// Printing of the page: the web view's print request answered with the GTK print
// dialog (a printer, or a PDF file named from the page title), A4 portrait.
#include "platform/impression.hpp"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>

#include "platform/etat.hpp"
#include "platform/fenetre.hpp"
#include "platform/garde.hpp"
#include "platform/noms.hpp"

namespace vor {

namespace {

constexpr const char* kEvenementImpression = "fenetre:impression-terminee";

struct Impression {
    EtatApplication* etat;
    Fenetre* fenetre;
};

// The printer that writes files (GTK's own file back end), for the test build.
GtkPrinter* imprimante_fichier() {
    GtkPrinter* trouvee = nullptr;
    gtk_enumerate_printers(
        +[](GtkPrinter* p, gpointer data) -> gboolean {
            auto** t = static_cast<GtkPrinter**>(data);
            if (std::strcmp(G_OBJECT_TYPE_NAME(gtk_printer_get_backend(p)), "GtkPrintBackendFile") != 0) return FALSE;
            *t = GTK_PRINTER(g_object_ref(p));
            return TRUE;
        },
        &trouvee, nullptr, TRUE);
    return trouvee;
}

gboolean imprimer_(WebKitWebView* vue, WebKitPrintOperation* operation, Impression& imp) {
    const std::string nom = nom_fichier_depuis_titre(webkit_web_view_get_title(vue));

    GtkPageSetup* page = gtk_page_setup_new();
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size_and_default_margins(page, a4);
    gtk_paper_size_free(a4);
    gtk_page_setup_set_orientation(page, GTK_PAGE_ORIENTATION_PORTRAIT);

    // To a file, the dialog proposes a PDF named from the title, in the Documents folder.
    GtkPrintSettings* reglages = gtk_print_settings_new();
    gtk_print_settings_set(reglages, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, nom.c_str());
    gtk_print_settings_set(reglages, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    gchar* dossier_uri = g_filename_to_uri(documents ? documents : g_get_home_dir(), nullptr, nullptr);
    if (dossier_uri) gtk_print_settings_set(reglages, "output-dir", dossier_uri);
    g_free(dossier_uri);

    const char* sortie_test = imp.etat->automatisation ? g_getenv("ORAVELIS_TEST_IMPRESSION") : nullptr;
    if (sortie_test && *sortie_test) {
        GtkPrinter* fichier = imprimante_fichier();
        if (fichier) {
            gtk_print_settings_set_printer(reglages, gtk_printer_get_name(fichier));
            g_object_unref(fichier);
        }
        gchar* chemin = g_build_filename(sortie_test, (nom + ".pdf").c_str(), nullptr);
        gchar* uri = g_filename_to_uri(chemin, nullptr, nullptr);
        gtk_print_settings_set(reglages, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        g_free(uri);
        g_free(chemin);
    }
    // The page learns when its pages are rendered (printed, saved, failed or
    // cancelled): it keeps the language of the print until then.
    g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer f) {
                         garder("fin d'impression", [&] { static_cast<Fenetre*>(f)->emettre(kEvenementImpression, "null"); });
                     }),
                     imp.fenetre);
    webkit_print_operation_set_page_setup(operation, page);
    webkit_print_operation_set_print_settings(operation, reglages);
    g_object_unref(page);
    g_object_unref(reglages);

    if (sortie_test && *sortie_test) {
        webkit_print_operation_print(operation);
        return TRUE;
    }
    // The GTK print dialog over the window; the print goes once it is accepted.
    webkit_print_operation_run_dialog(operation, imp.fenetre->fenetre_gtk());
    return TRUE;
}

gboolean imprimer(WebKitWebView* vue, WebKitPrintOperation* operation, gpointer p) {
    // After an error the web view's own print dialog is shown, without our settings.
    return garder("impression", FALSE, [&] { return imprimer_(vue, operation, *static_cast<Impression*>(p)); });
}

}  // namespace

void brancher_impression(EtatApplication& etat, Fenetre* fenetre) {
    g_signal_connect_data(fenetre->vue(), "print", G_CALLBACK(imprimer), new Impression{&etat, fenetre},
                          +[](gpointer p, GClosure*) { delete static_cast<Impression*>(p); }, GConnectFlags(0));
}

}  // namespace vor
