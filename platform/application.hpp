// Our desktop web-view shell over GTK 3 and WebKitGTK: the application with its
// single-instance guard, the window "main" and its web view, the application
// URL scheme serving the embedded files, the IPC channel and the shell services
// the page is granted.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/contexte.hpp"
#include "platform/ipc.hpp"
#include "platform/resultat.hpp"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GtkBox GtkBox;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _GtkApplication GtkApplication;

namespace vor {

class Application;

class Fenetre {
public:
    const std::string& label() const { return label_; }
    GtkWindow* fenetre_gtk() const { return fenetre_; }
    WebKitWebView* vue() const { return vue_; }
    // Box above the web view where the menu bar goes.
    GtkBox* zone_menu() const { return zone_menu_; }

    // Runs a script in the page without waiting for its result.
    void executer_script(const std::string& script);
    void recharger();
    void deminimiser();
    void montrer();
    void donner_focus();
    // Delivers a shell event to the page's listeners.
    void emettre(const std::string& evenement, const std::string& charge_json);
    bool ecoute(const std::string& evenement) const;

private:
    friend class Application;
    friend struct EtatApplication;
    std::string label_;
    GtkWindow* fenetre_ = nullptr;
    WebKitWebView* vue_ = nullptr;
    GtkBox* zone_menu_ = nullptr;
    std::map<std::string, int> ecoutes_;
    double defilement_zoom_ = 0;
};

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
