/*
 * Finds interface files in the embedded table and turns them back into the bytes to serve. A
 * caller looks up the entry by path, decompresses it, and takes the content type from the ending
 * of the path. The table is only read, and nothing decompressed is kept between calls.
 */
#include "context/fichiers_embarques.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace vor {

const FichierEmbarque* chercher_fichier(const TableEmbarquee& table, std::string_view chemin) {
    const FichierEmbarque* debut = table.fichiers;
    const FichierEmbarque* fin = table.fichiers + table.nombre;
    // The binary search relies on the table being sorted by path in byte order. It stops at the
    // first path not below the one sought, so the equality test after it is what tells a hit from
    // a neighbour.
    auto it = std::lower_bound(debut, fin, chemin,
                               [](const FichierEmbarque& f, std::string_view c) { return f.chemin < c; });
    if (it == fin || it->chemin != chemin) return nullptr;
    return it;
}

std::optional<std::string> decompresser(const FichierEmbarque& fichier) {
    std::string sortie(fichier.taille_servie, '\0');
    std::size_t taille = sortie.size();
    // One extra byte of room would let us see a stream longer than recorded;
    // BrotliDecoderDecompress fails when the output buffer is too small.
    auto r = BrotliDecoderDecompress(fichier.taille_stockee, fichier.donnees, &taille,
                                     reinterpret_cast<std::uint8_t*>(sortie.data()));
    // On success `taille` holds the bytes really written: a stream giving 90 bytes where 100 were
    // recorded is refused too.
    if (r != BROTLI_DECODER_RESULT_SUCCESS || taille != fichier.taille_servie) return std::nullopt;
    return sortie;
}

namespace {
bool finit_par(std::string_view s, std::string_view fin) {
    // The length test comes first, as the unsigned subtraction would wrap for a short path.
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}
}  // namespace

bool est_page(std::string_view chemin) { return finit_par(chemin, ".html") || finit_par(chemin, ".htm"); }

std::string_view type_contenu(std::string_view chemin) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".ico", "image/x-icon"},
        {".mp4", "video/mp4"},
        {".webm", "video/webm"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".txt", "text/plain; charset=utf-8"},
        {".wasm", "application/wasm"},
    };
    // The leading dot keeps ".js" from matching "a.mjs". Comparison is case-sensitive, so "A.PNG"
    // gets the generic type.
    for (const auto& [ext, type] : kTypes)
        if (finit_par(chemin, ext)) return type;
    return "application/octet-stream";
}

}  // namespace vor
