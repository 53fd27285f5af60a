// The application's life cycle over GTK 3 and WebKitGTK: its registrations, the
// single-instance guard, start (web context, windows, set-up hook) and quit.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/contexte.hpp"
#include "platform/fenetre.hpp"
#include "platform/ipc.hpp"
#include "platform/resultat.hpp"

typedef struct _GtkApplication GtkApplication;

namespace vor {

struct EtatApplication;

class Application {
public:
    using RappelSecondeInstance =
        std::function<void(Application&, const std::vector<std::string>&, const std::string&)>;
    using CrochetInstallation = std::function<Resultat<void>(Application&)>;

    explicit Application(bool automatisation);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Registrations, in the order start-up makes them.
    void enregistrer_instance_unique(RappelSecondeInstance rappel);
    void enregistrer_service_dialogues();
    void enregistrer_service_fichiers();
    void enregistrer_service_ouvreur();
    void installer_gestionnaire(GestionnaireCommandes gestionnaire);
    void installer_crochet(CrochetInstallation crochet);
    // One more page script, injected after the shell's own (test build tools).
    void ajouter_script_page(std::string script);

    // Runs the event loop with the context; returns the process status.
    int executer(ContexteApplication contexte);

    const ContexteApplication& contexte() const;
    Fenetre* fenetre(const std::string& label);
    // Opens a web address or file with its default handler.
    Resultat<void> ouvrir_externe(const std::string& adresse);
    // Ends the event loop once the page's stored data has reached the disk;
    // no close request is raised.
    void quitter();

private:
    std::unique_ptr<EtatApplication> etat_;
};

}  // namespace vor
