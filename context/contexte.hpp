// The application context: one immutable record built once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/configuration.hpp"
#include "context/fichiers_embarques.hpp"
#include "context/permissions.hpp"

namespace vor {

struct IconeFenetre {
    int largeur = 32, hauteur = 32;
    std::vector<std::uint8_t> rgba;  // 8-bit RGBA, 4,096 bytes
};

struct ContexteApplication {
    Configuration configuration;
    const TableEmbarquee* fichiers = nullptr;
    std::string politique;  // with the script hashes
    IconeFenetre icone;
    InfosPaquet paquet;
    AutoritePermissions permissions;
};

// Throws on a defect of the build (bad version text, unknown permission…).
ContexteApplication build_application_context(const TableEmbarquee& fichiers);

IconeFenetre icone_par_defaut();

}  // namespace vor
