// What the native commands need from the desktop around them: the user's known
// folders and the opener / trash services. The real implementation sits on GLib/GIO;
// tests pass a fake with temporary folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "resultat.hpp"

namespace vor {

enum class DossierConnu { Documents, Bureau, Telechargements, Profil, DonneesItinerantes };

class ServicesBureau {
public:
    virtual ~ServicesBureau() = default;
    // nullopt when the folder cannot be determined.
    virtual std::optional<std::filesystem::path> dossier(DossierConnu quel) const = 0;
    // Opens a file path or an address with its default handler.
    virtual Resultat<void> ouvrir(const std::string& uri_ou_chemin) = 0;
    // Shows a folder in the file manager.
    virtual Resultat<void> montrer_dossier(const std::filesystem::path& dossier) = 0;
    // Moves a file to the trash; never deletes it outright.
    virtual Resultat<void> corbeille(const std::filesystem::path& fichier) = 0;
};

}  // namespace vor
