// The window's native menu bar and what its items do.
#pragma once

#include <string>

#include "platform/application.hpp"
#include "shell/dispatcher.hpp"

namespace vor {

// Builds and installs the menu; keeps the Édition handles in `env`.
Resultat<void> setup_application(Application& app, EnvironnementCommandes& env);

// Effect of a custom item, by id; unknown ids do nothing.
void on_menu_event(Application& app, const std::string& id);

// "Quitter": the window's close request when the interface handles it (its
// quit flow runs, as for the close button), else the end of the event loop.
void quitter_depuis_menu(Application& app);

// The page script run for an item, or empty when the item runs none.
std::string script_menu(const std::string& id);

}  // namespace vor
