// The test build's automation hooks: the web context accepts a WebDriver session,
// which drives the window "main" under the application's name and version.
#pragma once

namespace vor {

struct EtatApplication;

// Allows automation on the application's web context and answers its sessions.
void autoriser_automatisation(EtatApplication& etat);

}  // namespace vor
