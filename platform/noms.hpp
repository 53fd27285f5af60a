// Names that cross between the system and the page: file names given by GTK and the
// file system, the IPC command name, and file names made from a page's title.
#pragma once

#include <optional>
#include <string>

#include "platform/resultat.hpp"

namespace vor {

// A file name of the system as UTF-8 text for the page (GLib's filename
// conversion, so G_FILENAME_ENCODING is honoured), or the French refusal naming
// it as it can be shown.
Resultat<std::string> nom_fichier_pour_page(const char* nom_systeme);

// The command name of an IPC request from its address path ("/nom%20encodé"):
// percent-decoded, UTF-8, without a NUL byte; else the French refusal.
Resultat<std::string> decoder_nom_commande(const char* chemin);

// A file name (without extension) from a page title: separators and control
// characters become spaces, blanks are folded, at most 200 bytes cut on a
// character boundary; "Oravelis" when nothing is left.
std::string nom_fichier_depuis_titre(const char* titre);

// A language code the page may name ("fr", "en", "pt-BR", "zh-Hans"), or nullopt.
std::optional<std::string> code_langue(const std::string& texte);

}  // namespace vor
