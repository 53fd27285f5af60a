// The folder each kind of file (its extension) was last saved in, kept across
// runs in a small file of the user's configuration, and where a save dialog opens.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vor {

class DossiersRecents {
public:
    // `fichier`: where the folders are kept (read now, written at each change).
    explicit DossiersRecents(std::filesystem::path fichier);

    // The kind of a file to save: the extension of the dialog's first filter,
    // else that of the proposed name, in lower case; "" without either.
    static std::string sorte(const std::optional<std::string>& extension_filtre, const std::string& nom_propose);

    // Where a save dialog for `sorte` opens: the folder last used for it when it
    // still exists, else `documents` when it exists, else `accueil`.
    std::filesystem::path depart(const std::string& sorte, const std::optional<std::filesystem::path>& documents,
                                 const std::filesystem::path& accueil) const;

    // `dossier` was just chosen for a file of `sorte`.
    void retenir(const std::string& sorte, const std::filesystem::path& dossier);

private:
    std::filesystem::path fichier_;
    std::map<std::string, std::string> dossiers_;
};

}  // namespace vor
