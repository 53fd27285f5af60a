// The test build's automation hooks: the web context accepts a WebDriver session,
// which drives the window "main" under the application's name and version.
#pragma once

#include <optional>
#include <string>

namespace vor {

struct EtatApplication;

// Allows automation on the application's web context and answers its sessions.
void autoriser_automatisation(EtatApplication& etat);

// The pages only the test build serves: "/__page-neutre__", a page of the
// application's origin that runs none of the interface (the shell's script only).
std::optional<std::string> page_automatisation(const std::string& chemin);

}  // namespace vor
