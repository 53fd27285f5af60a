// The application's two URL schemes: the pages scheme serving the embedded files
// under their security policy, and the IPC scheme with its origin check and replies.
#pragma once

#include "platform/ipc.hpp"

typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

namespace vor {

struct EtatApplication;

// Registers both schemes on the application's web context, as secure, the IPC
// one open to cross-origin requests from the application's pages.
void enregistrer_schemas(EtatApplication& etat);

// True for an address of the application's own origin ("oravelis://localhost/…").
bool adresse_application(const char* uri);

// Ends an IPC request with the command's reply.
void repondre(WebKitURISchemeRequest* requete, ReponseCommande reponse);

}  // namespace vor
