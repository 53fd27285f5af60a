// Desktop services over GLib/GIO: XDG known folders, the default-handler opener,
// the freedesktop file-manager interface and the freedesktop trash.
#pragma once

#include <memory>

#include "platform/services.hpp"

namespace vor {

class ServicesGio : public ServicesBureau {
public:
    std::optional<std::filesystem::path> dossier(DossierConnu quel) const override;
    // A text starting with "/" is a file path (it must exist); anything else an address.
    Resultat<void> ouvrir(const std::string& uri_ou_chemin) override;
    // Asks the file manager through org.freedesktop.FileManager1, else opens the folder.
    Resultat<void> montrer_dossier(const std::filesystem::path& dossier) override;
    // Never deletes: where the trash is not supported the error is answered.
    Resultat<void> corbeille(const std::filesystem::path& fichier) override;
};

std::unique_ptr<ServicesBureau> creer_services_gio();

}  // namespace vor
