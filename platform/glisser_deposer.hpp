// Files dragged over and dropped on a window: the paths dropped, the position
// under the pointer and the end of a drag, delivered to the page as events.
#pragma once

namespace vor {

class Fenetre;

// Delivers "fenetre:glisser-deposer" events ({type: survol|depot|annule, chemins, position}).
void brancher_glisser_deposer(Fenetre* fenetre);

}  // namespace vor
