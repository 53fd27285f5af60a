// A window of the application and its web view: creation, the navigation policy,
// the zoom keys and wheel, the close request and the events delivered to the page.
#pragma once

#include <map>
#include <string>

#include "context/configuration.hpp"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GtkBox GtkBox;
typedef struct _WebKitWebView WebKitWebView;

namespace vor {

struct EtatApplication;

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
    // Prints the page as window.print() does (the web engine ignores that call
    // while a WebDriver session drives the view: the test build calls this).
    void imprimer();
    // Delivers a shell event to the page's listeners.
    void emettre(const std::string& evenement, const std::string& charge_json);
    bool ecoute(const std::string& evenement) const;
    // One more (+1) or one less (-1) page listener of `evenement`.
    void compter_ecoute(const std::string& evenement, int sens);

private:
    struct Interne;
    friend struct Interne;
    friend Fenetre* creer_fenetre(EtatApplication& etat, const FenetreConfig& cfg);
    std::string label_;
    GtkWindow* fenetre_ = nullptr;
    WebKitWebView* vue_ = nullptr;
    GtkBox* zone_menu_ = nullptr;
    std::map<std::string, int> ecoutes_;
    double defilement_zoom_ = 0;
};

// Builds the window `cfg` describes in the application's web context, loads its
// page and shows it; the application keeps it.
Fenetre* creer_fenetre(EtatApplication& etat, const FenetreConfig& cfg);

}  // namespace vor
