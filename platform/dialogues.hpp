// The native dialogues: file open / save / folder choosers and message boxes the
// page asks for, and the page's own alert and confirm boxes as the shell's.
#pragma once

#include <nlohmann/json.hpp>

typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

namespace vor {

class Fenetre;

// A file chooser over `fenetre`; answers `requete` with the chosen path(s), or null.
void dialogue_fichier(Fenetre& fenetre, const nlohmann::json& args, bool enregistrer, WebKitURISchemeRequest* requete);
// A message box over `fenetre`; answers `requete` with true for the first button.
void dialogue_message(Fenetre& fenetre, const nlohmann::json& args, WebKitURISchemeRequest* requete);
// Shows the page's alert and confirm boxes as native message boxes.
void brancher_boites_script(Fenetre* fenetre);

}  // namespace vor
