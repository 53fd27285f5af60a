// Test build only (-DORAVELIS_AUTOMATION=ON, started with --automation): two
// commands that let the desktop tests read the native menu and choose its items,
// which WebDriver cannot reach.
#pragma once

#include <optional>

#include "platform/application.hpp"
#include "platform/ipc.hpp"

namespace vor {

// "__automatisation:menu" → [{menu, libelle, id, actif}], "__automatisation:choisir" {libelle},
// "__automatisation:fermer" (the close button), "__automatisation:boites" → [{titre, texte}]
// (message boxes on screen), "__automatisation:fermer_boite" (the newest one, first button),
// "__automatisation:selecteur" {dossier (percent-encoded bytes), nom, accepter} (the open file chooser),
// "__automatisation:dossier_selecteur" (the folder the open chooser shows), "__automatisation:textes_selecteur"
// (its labels), "__automatisation:imprimer" (window.print() of the page, which WebDriver sessions disable),
// "__automatisation:capture" {source: "ecran" | "dessin"} → {largeur, hauteur, acceleration, png (base64)} (the web
// view's pixels, see capturer_vue);
// nullopt for any other name.
std::optional<ReponseCommande> commande_automatisation(Application& app, const RequeteCommande& r);

}  // namespace vor
