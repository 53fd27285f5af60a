// The folder each kind of file (its extension) was last saved in, kept across
// runs in a small file of the user's configuration, and where a save dialog opens.
#include "platform/dossiers_recents.hpp"

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "storage/interne.hpp"

namespace vor {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string minuscule_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool est_dossier(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

}  // namespace

DossiersRecents::DossiersRecents(fs::path fichier) : fichier_(std::move(fichier)) {
    std::ifstream f(fichier_);
    if (!f) return;
    std::stringstream texte;
    texte << f.rdbuf();
    json j = json::parse(texte.str(), nullptr, false);
    if (!j.is_object()) return;  // unreadable: start afresh
    for (const auto& [cle, v] : j.items())
        if (v.is_string()) dossiers_[cle] = v.get<std::string>();
}

std::string DossiersRecents::sorte(const std::optional<std::string>& extension_filtre, const std::string& nom_propose) {
    if (extension_filtre && !extension_filtre->empty() && *extension_filtre != "*")
        return minuscule_ascii(*extension_filtre);
    const std::string ext = fs::path(nom_propose).extension().string();
    return ext.size() > 1 ? minuscule_ascii(ext.substr(1)) : std::string();
}

fs::path DossiersRecents::depart(const std::string& sorte, const std::optional<fs::path>& documents,
                                 const fs::path& accueil) const {
    if (auto it = dossiers_.find(sorte); it != dossiers_.end() && est_dossier(it->second)) return it->second;
    if (documents && est_dossier(*documents)) return *documents;
    return accueil;
}

void DossiersRecents::retenir(const std::string& sorte, const fs::path& dossier) {
    if (dossier.empty() || dossiers_[sorte] == dossier.string()) return;
    dossiers_[sorte] = dossier.string();
    json j = json::object();
    for (const auto& [cle, v] : dossiers_) j[cle] = v;
    const std::string texte = j.dump(-1, ' ', false, json::error_handler_t::replace);
    std::error_code ec;
    fs::create_directories(fichier_.parent_path(), ec);
    ::chmod(fichier_.parent_path().c_str(), 0700);
    // A failed write only loses the memory of a folder: nothing to tell the user.
    (void)stockage::write_file_atomically(fichier_, texte.data(), texte.size());
}

}  // namespace vor
