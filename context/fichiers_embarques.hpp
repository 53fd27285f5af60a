// The interface files carried inside the program. Each file is one Brotli
// stream; it is decompressed when the web view asks for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vor {

struct FichierEmbarque {
    std::string_view chemin;      // "/index.html", "/assets/…"
    const std::uint8_t* donnees;  // Brotli stream
    std::size_t taille_stockee;
    std::size_t taille_servie;
};

struct HachagesPage {
    std::string_view chemin;
    const std::string_view* hachages;  // inline scripts of the page
    std::size_t nombre;
};

struct TableEmbarquee {
    const FichierEmbarque* fichiers;  // sorted by path
    std::size_t nombre;
    const std::string_view* hachages_scripts;  // "'sha256-…'", one per .js file
    std::size_t nombre_hachages;
    const HachagesPage* pages;
    std::size_t nombre_pages;
};

// Generated at build time from the built interface folder.
const TableEmbarquee& interface_embarquee();

const FichierEmbarque* chercher_fichier(const TableEmbarquee& table, std::string_view chemin);

// nullopt when the stream is damaged or does not give the recorded size.
std::optional<std::string> decompresser(const FichierEmbarque& fichier);

// Content type served for a path.
std::string_view type_contenu(std::string_view chemin);

bool est_page(std::string_view chemin);

}  // namespace vor
