// The native dialogues: file open / save / folder choosers and message boxes the
// page asks for, and the page's own alert and confirm boxes as the shell's.
#include "platform/dialogues.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dossiers_recents.hpp"
#include "platform/etat.hpp"
#include "platform/fenetre.hpp"
#include "platform/garde.hpp"
#include "platform/noms.hpp"
#include "platform/schemas.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

// What a dialogue needs once its answer comes, long after the function that opened it has
// returned. It is allocated when the dialogue opens, travels as signal data, and is deleted by the
// response handler.
struct AttenteDialogue {
    // An owned reference: taken when the dialogue opens, released after the reply.
    WebKitURISchemeRequest* requete;
    bool multiple = false;
    bool enregistrer = false;
    DossiersRecents* recents = nullptr;  // a save dialog: where its folder is remembered
    std::string sorte;
};

// Built on first use and then kept in the application state. Pending save dialogues hold a bare
// pointer to it, so it must not be replaced while one is open.
DossiersRecents& dossiers_recents(EtatApplication& e) {
    if (!e.dossiers_recents) {
        gchar* f = g_build_filename(g_get_user_config_dir(), e.contexte.configuration.identifiant.c_str(),
                                    "dossiers-recents.json", nullptr);
        e.dossiers_recents = std::make_unique<DossiersRecents>(f);
        g_free(f);
    }
    return *e.dossiers_recents;
}

// The page's alert and confirm boxes, as the shell's own message boxes: the
// text alone (no title); a confirmation answers true only on "Oui". The box
// is answered asynchronously: the event loop goes on while the page waits.
gboolean boite_script_(WebKitScriptDialog* dialogue, Fenetre* f) {
    const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialogue);
    // FALSE leaves the other kinds, such as a prompt, to WebKit's own handling, as it does when
    // the window is already gone.
    if ((type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) || !f->fenetre_gtk()) return FALSE;
    const bool question = type == WEBKIT_SCRIPT_DIALOG_CONFIRM;
    const char* message = webkit_script_dialog_get_message(dialogue);
    // The page's text goes through "%s", so a percent sign in it is shown as written and not read
    // as a format.
    GtkWidget* d = gtk_message_dialog_new(f->fenetre_gtk(), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          question ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO, GTK_BUTTONS_NONE, "%s",
                                          message ? message : "");
    gtk_window_set_title(GTK_WINDOW(d), "");
    if (question) gtk_dialog_add_button(GTK_DIALOG(d), "Non", GTK_RESPONSE_NO);
    gtk_dialog_add_button(GTK_DIALOG(d), question ? "Oui" : "OK", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
    // Held until the box goes, however it goes (answered, or with the window):
    // an unanswered confirmation counts as "Non".
    g_object_set_data_full(G_OBJECT(d), "vor-boite-script", webkit_script_dialog_ref(dialogue), [](gpointer p) {
        auto* dlg = static_cast<WebKitScriptDialog*>(p);
        webkit_script_dialog_close(dlg);
        webkit_script_dialog_unref(dlg);
    });
    // The answer is recorded before the box is destroyed, because destroying it releases the data
    // above and closes the page's dialogue. Escape or the window's close button gives another
    // response code, so it counts as a refusal.
    g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* boite, gint reponse, gpointer question) {
                         garder("boîte de la page", [&] {
                             auto* dlg = static_cast<WebKitScriptDialog*>(g_object_get_data(G_OBJECT(boite), "vor-boite-script"));
                             // Only a confirmation has a result to set; an alert is simply closed.
                             if (question) webkit_script_dialog_confirm_set_confirmed(dlg, reponse == GTK_RESPONSE_OK);
                         });
                         gtk_widget_destroy(GTK_WIDGET(boite));
                     }),
                     GINT_TO_POINTER(question ? 1 : 0));
    gtk_widget_show(d);
    // TRUE tells WebKit that the dialogue is taken in charge, so it shows no box of its own.
    return TRUE;
}

gboolean boite_script(WebKitWebView*, WebKitScriptDialog* dialogue, gpointer p) {
    return garder("boîte de la page", FALSE, [&] { return boite_script_(dialogue, static_cast<Fenetre*>(p)); });
}

// The chosen names, as text for the page; a name the page could not carry keeps
// the chooser open under a message that names it, so another can be chosen.
void reponse_fichier(GtkDialog* dlg, gint reponse, gpointer p) {
    // Owned by this handler from the moment it replies. If the chooser stays open, the same object
    // serves the next response.
    auto* a = static_cast<AttenteDialogue*>(p);
    bool garder_ouvert = false;
    garder_ou(
        "sélecteur de fichiers",
        [&] {
            // Stays null when the user cancels, and the page receives "null".
            json r = nullptr;
            if (reponse == GTK_RESPONSE_ACCEPT) {
                GtkFileChooser* fc = GTK_FILE_CHOOSER(dlg);
                std::vector<std::string> noms;
                std::string refus;
                // Both modes end in one list that owns its strings: several names from GTK, or the
                // single one prepended to an empty list. The loop and the release below then serve
                // for both.
                GSList* liste = a->multiple ? gtk_file_chooser_get_filenames(fc) : nullptr;
                if (!a->multiple)
                    if (char* f = gtk_file_chooser_get_filename(fc)) liste = g_slist_prepend(liste, f);
                // The first refusal is kept for the message, and one is enough to hold back the
                // whole selection: with three files chosen and one unreadable name, the page is
                // sent nothing yet.
                for (GSList* l = liste; l; l = l->next) {
                    auto n = nom_fichier_pour_page(static_cast<const char*>(l->data));
                    if (n) noms.push_back(std::move(*n));
                    else if (refus.empty()) refus = n.erreur();
                }
                g_slist_free_full(liste, g_free);
                // Leaves without replying. The flag makes the code after garder_ou skip the
                // clean-up, so the request and `a` are still valid when the user chooses again.
                if (!refus.empty()) {
                    garder_ouvert = true;
                    montrer_avertissement(GTK_WINDOW(dlg), kTitreNomIllisible, refus);
                    return;
                }
                // The shape follows the mode and not the number of files: a multiple choice of one
                // file gives ["/home/a/x.csv"], a simple choice gives "/home/a/x.csv".
                if (a->multiple) r = noms;
                else if (!noms.empty()) r = noms.front();
                // `recents` is set for save dialogues only. Saving to /home/a/x.csv remembers
                // /home/a under this kind of file; a cancelled dialogue does not get here.
                if (a->recents && !noms.empty())
                    a->recents->retenir(a->sorte, std::filesystem::path(noms.front()).parent_path());
            }
            repondre(a->requete, ReponseCommande::json(r.dump()));
        },
        [&] {
            repondre(a->requete,
                     ReponseCommande::echec(texte_json("Le sélecteur de fichiers a rencontré une erreur interne."), 500));
        });
    // Below this point the dialogue is finished, whether the reply was a result or the internal
    // error: the request is released, then the pending state, then the chooser.
    if (garder_ouvert) return;
    g_object_unref(a->requete);
    delete a;
    gtk_widget_destroy(GTK_WIDGET(dlg));
}

}  // namespace

// Opens the chooser and returns at once; the request is answered later by reponse_fichier.
void dialogue_fichier(EtatApplication& e, Fenetre& fenetre, const json& args, bool enregistrer,
                      WebKitURISchemeRequest* requete) {
    // Saving takes precedence: "directory" and "multiple" are ignored when `enregistrer` is true,
    // as a save names a single file.
    bool dossier = args.value("directory", false) && !enregistrer;
    bool multiple = args.value("multiple", false) && !enregistrer;
    std::string titre = args.contains("title") && args["title"].is_string() ? args["title"].get<std::string>() : "";
    GtkFileChooserAction action = enregistrer ? GTK_FILE_CHOOSER_ACTION_SAVE
                                  : dossier   ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                              : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkWidget* d = gtk_file_chooser_dialog_new(titre.empty() ? nullptr : titre.c_str(), fenetre.fenetre_gtk(), action,
                                               "Annuler", GTK_RESPONSE_CANCEL,
                                               enregistrer ? "Enregistrer" : "Choisir", GTK_RESPONSE_ACCEPT,
                                               nullptr);
    GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
    gtk_file_chooser_set_select_multiple(fc, multiple);
    gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
    const std::string propose =
        args.contains("defaultPath") && args["defaultPath"].is_string() ? args["defaultPath"].get<std::string>() : "";
    // Only the first extension of the first filter decides the kind of file: filters listing
    // ["csv", "txt"] give "csv". With no usable filter it stays empty, and the kind is worked out
    // with the proposed path alone.
    std::optional<std::string> extension;
    if (args.contains("filters") && args["filters"].is_array() && !args["filters"].empty()) {
        const json& f = args["filters"][0];
        if (f.is_object() && f.contains("extensions") && f["extensions"].is_array() && !f["extensions"].empty() &&
            f["extensions"][0].is_string())
            extension = f["extensions"][0].get<std::string>();
    }
    std::string sorte = DossiersRecents::sorte(extension, propose);
    // Tells the fallback further down whether the page already named a folder that exists.
    bool dossier_donne = false;
    if (!propose.empty()) {
        std::filesystem::path p = propose;
        // The error-code form of is_directory makes an unreadable path count as "not a folder"
        // without throwing.
        std::error_code ec;
        if (enregistrer) {
            // For "/home/a/bilan.csv", the chooser opens in /home/a if that folder exists, with
            // bilan.csv as the name. For a bare "bilan.csv", the name is still proposed but the
            // folder is left to the fallback below.
            if (p.has_parent_path() && std::filesystem::is_directory(p.parent_path(), ec)) {
                gtk_file_chooser_set_current_folder(fc, p.parent_path().c_str());
                dossier_donne = true;
            }
            if (!p.filename().empty()) gtk_file_chooser_set_current_name(fc, p.filename().c_str());
        } else if (std::filesystem::is_directory(p, ec)) {
            // When opening, a proposed path is used only if it is an existing folder; the path of
            // a file has no effect here.
            gtk_file_chooser_set_current_folder(fc, p.c_str());
        }
    }
    if (enregistrer && !dossier_donne) {
        // Never the program's working folder: where this kind of file went last, else Documents.
        const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
        // GLib returns null when no Documents folder is configured; the usual name under the home
        // folder then stands in.
        std::optional<std::filesystem::path> docs =
            documents ? std::filesystem::path(documents) : std::filesystem::path(g_get_home_dir()) / "Documents";
        auto depart = dossiers_recents(e).depart(sorte, docs, g_get_home_dir());
        gtk_file_chooser_set_current_folder(fc, depart.c_str());
    }
    if (args.contains("filters") && args["filters"].is_array()) {
        for (const auto& f : args["filters"]) {
            if (!f.is_object()) continue;
            // The new filter carries a floating reference that the chooser takes over when it is
            // added, so nothing is released here.
            GtkFileFilter* filtre = gtk_file_filter_new();
            gtk_file_filter_set_name(filtre, f.value("name", std::string()).c_str());
            // Extensions come without a dot or star: "csv" becomes the pattern "*.csv". Entries
            // that are not strings are passed over.
            if (f.contains("extensions") && f["extensions"].is_array())
                for (const auto& x : f["extensions"])
                    if (x.is_string()) gtk_file_filter_add_pattern(filtre, ("*." + x.get<std::string>()).c_str());
            gtk_file_chooser_add_filter(fc, filtre);
        }
    }
    // The reference keeps the request alive after this function returns and until reponse_fichier
    // has answered it. The pointer to the remembered folders is null for an open dialogue, which
    // therefore records nothing.
    auto* attente = new AttenteDialogue{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(requete)), multiple, enregistrer,
                                        enregistrer ? &dossiers_recents(e) : nullptr, sorte};
    g_signal_connect(d, "response", G_CALLBACK(reponse_fichier), attente);
    gtk_window_set_modal(GTK_WINDOW(d), TRUE);
    gtk_widget_show(d);
}

// Shows the box and returns at once; the reply, true or false, is sent by the response handler
// below.
void dialogue_message(Fenetre& fenetre, const json& args, WebKitURISchemeRequest* requete) {
    std::string message = args.contains("message") && args["message"].is_string() ? args["message"].get<std::string>() : "";
    std::string titre = args.contains("title") && args["title"].is_string() ? args["title"].get<std::string>() : "";
    std::string genre = args.contains("kind") && args["kind"].is_string() ? args["kind"].get<std::string>() : "info";
    // "buttons": "Ok", "OkCancel", "YesNo", {"OkCustom": ok}, {"OkCancelCustom": [ok, cancel]},
    // {"YesNoCustom": [yes, no]}; two-button boxes answer true for the first button.
    std::string boutons = "Ok", lib_ok, lib_non;
    if (args.contains("buttons")) {
        const json& b = args["buttons"];
        if (b.is_string()) boutons = b.get<std::string>();
        else if (b.is_object() && !b.empty()) {
            // The object's key is the kind of box and its value the labels: {"YesNoCustom":
            // ["Garder", "Jeter"]} gives "YesNoCustom", "Garder" for the first button and "Jeter"
            // for the second.
            boutons = b.begin().key();
            const json& v = b.begin().value();
            if (v.is_string()) lib_ok = v.get<std::string>();
            if (v.is_array() && v.size() >= 1 && v[0].is_string()) lib_ok = v[0].get<std::string>();
            if (v.is_array() && v.size() >= 2 && v[1].is_string()) lib_non = v[1].get<std::string>();
        }
    }
    // Read after "buttons", so these labels win over those given there. They change the wording
    // only; the number of buttons still depends on `boutons`.
    if (args.contains("okLabel") && args["okLabel"].is_string()) lib_ok = args["okLabel"].get<std::string>();
    if (args.contains("cancelLabel") && args["cancelLabel"].is_string()) lib_non = args["cancelLabel"].get<std::string>();
    // Every name but the two single-button ones gives two buttons, including a name that is not in
    // the list above.
    bool deux = boutons != "Ok" && boutons != "OkCustom";
    // A prefix test, so that "YesNo" and "YesNoCustom" both fall back on "Oui" and "Non" when a
    // label is missing.
    bool oui_non = boutons.rfind("YesNo", 0) == 0;
    // An explicit "error" or "warning" decides the icon first; otherwise a box with two buttons is
    // shown as a question and one with a single button as information.
    GtkMessageType type = genre == "error" ? GTK_MESSAGE_ERROR : genre == "warning" ? GTK_MESSAGE_WARNING
                          : deux ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO;
    GtkWidget* d = gtk_message_dialog_new(fenetre.fenetre_gtk(), GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                          message.c_str());
    if (!titre.empty()) gtk_window_set_title(GTK_WINDOW(d), titre.c_str());
    if (deux) {
        const char* non = lib_non.empty() ? (oui_non ? "Non" : "Annuler") : lib_non.c_str();
        const char* oui = lib_ok.empty() ? (oui_non ? "Oui" : "OK") : lib_ok.c_str();
        // The refusing button is added first, so it is placed before the accepting one, which is
        // also the default for the Enter key.
        gtk_dialog_add_button(GTK_DIALOG(d), non, GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(GTK_DIALOG(d), oui, GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(d), lib_ok.empty() ? "OK" : lib_ok.c_str(), GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
    }
    // Only the request matters for a message box; the other fields keep their defaults.
    auto* attente = new AttenteDialogue{WEBKIT_URI_SCHEME_REQUEST(g_object_ref(requete))};
    g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* dlg, gint reponse, gpointer p) {
                         auto* a = static_cast<AttenteDialogue*>(p);
                         // Closing the box or pressing Escape gives neither code and answers
                         // false, even for a box with a single button.
                         bool oui = reponse == GTK_RESPONSE_OK || reponse == GTK_RESPONSE_YES;
                         garder("boîte de message", [&] { repondre(a->requete, ReponseCommande::json(oui ? "true" : "false")); });
                         // Released only after the reply, which still needs the request.
                         g_object_unref(a->requete);
                         delete a;
                         gtk_widget_destroy(GTK_WIDGET(dlg));
                     }),
                     attente);
    gtk_widget_show(d);
}

// A warning that expects no answer: it returns at once and the box removes itself. The parent may
// be another dialogue, as when reponse_fichier keeps its chooser open, and the box goes if that
// parent is destroyed.
void montrer_avertissement(GtkWindow* parent, const char* titre, const std::string& texte) {
    GtkWidget* d = gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", texte.c_str());
    gtk_window_set_title(GTK_WINDOW(d), titre);
    gtk_dialog_add_button(GTK_DIALOG(d), "OK", GTK_RESPONSE_OK);
    // The signal passes the dialogue as first argument, which is all gtk_widget_destroy needs; no
    // state is attached, so there is nothing else to free.
    g_signal_connect(d, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(d);
}

// The view must exist by now. The window's pointer is kept as signal data and used at each box, so
// the window has to live as long as its view can raise one.
void brancher_boites_script(Fenetre* fenetre) {
    g_signal_connect(fenetre->vue(), "script-dialog", G_CALLBACK(boite_script), fenetre);
}

}  // namespace vor
