// The shell commands granted to the page ("plugin:…": events, window, zoom, identity,
// text-file writes, native dialogues), each checked against the permission set.
#pragma once

#include "platform/ipc.hpp"

typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

namespace vor {

struct EtatApplication;
class Fenetre;

// Answers `requete` (now, or once a dialogue is answered).
void commande_coquille(EtatApplication& etat, Fenetre& fenetre, const RequeteCommande& rc,
                       WebKitURISchemeRequest* requete);

}  // namespace vor
