// The test build's automation hooks: the web context accepts a WebDriver session,
// which drives the window "main" under the application's name and version; the
// tests read back what a window draws.
#pragma once

#include <optional>
#include <string>

#include "platform/resultat.hpp"

namespace vor {

struct EtatApplication;
class Fenetre;

// Allows automation on the application's web context and answers its sessions
// (with ORAVELIS_TEST_ACCELERATION "toujours" or "jamais", the session's web view
// is drawn in that compositing mode).
void autoriser_automatisation(EtatApplication& etat);

// The pages only the test build serves: "/__page-neutre__", a page of the
// application's origin that runs none of the interface (the shell's script only).
std::optional<std::string> page_automatisation(const std::string& chemin);

// Where a capture of the web view's pixels comes from.
enum class SourceCapture {
    // The pixels the X server holds for the window now: what the user sees,
    // stale parts included (nothing is redrawn for the capture).
    Ecran,
    // The web view drawn again by GTK into an image, from what the web engine
    // last handed to the window.
    Dessin,
};

struct CaptureVue {
    int largeur = 0;
    int hauteur = 0;
    std::string png;  // the PNG file's bytes
    // The view's hardware acceleration policy when it was read: "toujours",
    // "jamais" or "a-la-demande".
    std::string acceleration;
};

// The web view of `fenetre`, its whole area, as a PNG. An error text when the
// window is not on screen or the pixels cannot be read.
Resultat<CaptureVue> capturer_vue(Fenetre& fenetre, SourceCapture source);

}  // namespace vor
