// The native dialogues: file open / save / folder choosers and message boxes the
// page asks for, and the page's own alert and confirm boxes as the shell's.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;
typedef struct _GtkWindow GtkWindow;

namespace vor {

class Fenetre;
struct EtatApplication;

// A file chooser over `fenetre`; answers `requete` with the chosen path(s), or null.
// A save dialog opens in the folder last used for that kind of file, else in Documents.
void dialogue_fichier(EtatApplication& etat, Fenetre& fenetre, const nlohmann::json& args, bool enregistrer,
                      WebKitURISchemeRequest* requete);
// A message box over `fenetre`; answers `requete` with true for the first button.
void dialogue_message(Fenetre& fenetre, const nlohmann::json& args, WebKitURISchemeRequest* requete);
// Title of the box that refuses a file name the page could not carry.
inline constexpr const char* kTitreNomIllisible = "Nom de fichier illisible";

// A warning box over `parent`, closed by its "OK"; the caller does not wait for it.
void montrer_avertissement(GtkWindow* parent, const char* titre, const std::string& texte);
// Shows the page's alert and confirm boxes as native message boxes.
void brancher_boites_script(Fenetre* fenetre);

}  // namespace vor
