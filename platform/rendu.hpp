// Whether the display draws OpenGL in software: then the web view paints without
// GL compositing and the page starts in its sober rendering.
#pragma once

#include <string_view>

namespace vor {

// True for the renderer string (GL_RENDERER) of a software rasteriser, such as
// Mesa's under a display server without a working GPU driver; false for a GPU,
// a virtual GPU drawn by its host, and an unknown (empty) renderer.
bool rendu_gl_logiciel(std::string_view moteur);

}  // namespace vor
