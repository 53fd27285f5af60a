// The interface's language as the window's own: the web view's preferred languages
// (date fields, navigator.language) and the language of GTK's texts in the native dialogs.
#pragma once

#include <optional>
#include <string>

namespace vor {

struct EtatApplication;

// Applies `code` (already checked) to the web context and to GTK's translations;
// nothing happens when it is the language already applied.
void appliquer_langue(EtatApplication& etat, const std::string& code);

}  // namespace vor
