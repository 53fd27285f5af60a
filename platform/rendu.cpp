#include "platform/rendu.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace vor {

bool rendu_gl_logiciel(std::string_view moteur) {
    std::string bas(moteur);
    std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
    // Mesa's rasterisers (also under a GL-over-Vulkan layer), and the fallback
    // adapter of a system without a GPU driver. A GPU's own string may name LLVM
    // (its shader compiler): that alone says nothing.
    for (const char* logiciel :
         {"llvmpipe", "softpipe", "lavapipe", "swrast", "software rasterizer", "basic render driver", "mesa offscreen"})
        if (bas.find(logiciel) != std::string::npos) return true;
    return false;
}

}  // namespace vor
