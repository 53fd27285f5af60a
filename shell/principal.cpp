// Process entry: registers the shell's services in their fixed order, builds the
// application context on a thread of its own and runs the event loop.
#include <glib.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "context/contexte.hpp"
#include "platform/application.hpp"
#include "platform/fil.hpp"
#include "platform/gio_services.hpp"
#include "shell/dispatcher.hpp"
#include "shell/menu.hpp"
#ifdef ORAVELIS_AUTOMATION
#include "shell/automatisation.hpp"
#endif

namespace vor {

namespace {

constexpr std::size_t kPileContexte = 8 * 1024 * 1024;

ContexteApplication build_context_thread_body() {
#ifdef ORAVELIS_AUTOMATION
    // Test build: lets the tests see a failed context build end the process.
    if (g_getenv("ORAVELIS_TEST_ECHEC_CONTEXTE")) throw std::runtime_error("échec provoqué pour les tests");
#endif
    return build_application_context(interface_embarquee());
}

[[noreturn]] void echec_contexte(const std::string& message) {
    std::fprintf(stderr, "Oravelis : impossible de construire le contexte de l'application : %s\n", message.c_str());
    std::exit(101);
}

ContexteApplication construire_sur_fil() {
    auto r = executer_sur_fil<ContexteApplication>(kPileContexte, build_context_thread_body);
    if (!r) echec_contexte(r.erreur());
    return std::move(*r);
}

#ifdef ORAVELIS_AUTOMATION
// The start-up benches' page script: the first script at once; then, once the home
// marks its first drawing, the frame after it (so the home is on screen, as the bare
// window's "first paint" is the frame after its first one) with the page's own marks;
// then the moment the opening overlay leaves the page.
std::string script_banc_demarrage() {
    return R"JS((() => {
  // a plain-text body: a simple request, sent without a preflight that would delay the time
  const signaler = (nom, corps) =>
    fetch('ipc://localhost/__banc:' + nom, { method: 'POST', body: JSON.stringify(corps ?? null) }).catch(() => {});
  signaler('premier_script');
  const temps = (nom) => { const e = performance.getEntriesByName(nom)[0]; return e ? e.startTime : null; };
  // from the home drawn to the opening's end: the frames the page drew meanwhile
  const finOuverture = () => {
    const debut = performance.now();
    let images = 0, fini = false;
    const compter = () => { if (!fini) { images++; requestAnimationFrame(compter); } };
    requestAnimationFrame(compter);
    const finir = () => { fini = true; signaler('fin_ouverture', { page: performance.now(), images, duree: performance.now() - debut }); };
    if (!document.getElementById('ql-ouverture')) return finir();
    const o = new MutationObserver(() => {
      if (!document.getElementById('ql-ouverture')) { o.disconnect(); finir(); }
    });
    o.observe(document.body, { childList: true });
  };
  new PerformanceObserver((liste, obs) => {
    if (!liste.getEntries().some((e) => e.name === 'oravelis:accueil')) return;
    obs.disconnect();
    requestAnimationFrame(() => {
      signaler('accueil', {
        page: performance.now(),
        marque: temps('oravelis:accueil'),
        module: temps('oravelis:module-principal'),
        fcp: temps('first-contentful-paint'),
        cartes: document.querySelectorAll('.carte-dossier').length,
        marques: Object.fromEntries(performance.getEntriesByType('mark').filter((e) => e.name.startsWith('oravelis:')).map((e) => [e.name, e.startTime])),
      });
      finOuverture();
    });
  }).observe({ type: 'mark', buffered: true });
})();)JS";
}
#endif

void on_second_instance(Application& app, const std::vector<std::string>&, const std::string&) {
    Fenetre* f = app.fenetre("main");
    if (!f) return;
    f->deminimiser();
    f->montrer();
    f->donner_focus();
}

}  // namespace

int run_application(bool automatisation) {
    Application app(automatisation);
    ServicesGio services;
    static EnvironnementCommandes env;
    env.services = &services;

    app.enregistrer_instance_unique(on_second_instance);
    app.enregistrer_service_dialogues();
    app.enregistrer_service_fichiers();
    app.enregistrer_service_ouvreur();
#ifdef ORAVELIS_AUTOMATION
    // Start-up benches (bench/shell, bench/interface): the page reports its first
    // script, the frame after the home's first drawing and the opening's end; each
    // time is printed on the monotonic clock, with the page's own figures (the JSON
    // text it sent), and the application goes on running.
    if (g_getenv("ORAVELIS_BANC_DEMARRAGE")) {
        app.ajouter_script_page(script_banc_demarrage());
        app.installer_gestionnaire([](const RequeteCommande& r) -> std::optional<ReponseCommande> {
            static const std::pair<const char*, const char*> marques[] = {
                {"__banc:premier_script", "PREMIER_SCRIPT"},
                {"__banc:accueil", "ACCUEIL"},
                {"__banc:fin_ouverture", "FIN_OUVERTURE"},
            };
            for (const auto& [nom, marque] : marques) {
                if (r.nom != nom) continue;
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::string corps(r.octets.begin(), r.octets.end());
                std::printf("%s %lld %s\n", marque, static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec,
                            corps.empty() ? "null" : corps.c_str());
                std::fflush(stdout);
                return ReponseCommande::json("null");
            }
            return command_dispatcher(r, env);
        });
    } else if (automatisation) {
        app.installer_gestionnaire([&app](const RequeteCommande& r) {
            if (auto t = commande_automatisation(app, r)) return t;
            return command_dispatcher(r, env);
        });
    } else
#endif
        app.installer_gestionnaire([](const RequeteCommande& r) { return command_dispatcher(r, env); });
    app.installer_crochet([](Application& a) { return setup_application(a, env); });

    ContexteApplication contexte = construire_sur_fil();
    return app.executer(std::move(contexte));
}

}  // namespace vor

int main(int argc, char** argv) {
    // Everything the application writes holds personal data: files for the user
    // only (0600), folders likewise (0700), including the web engine's own stores
    // and those of its helper processes, which inherit this mask.
    ::umask(077);
    bool automatisation = false;
#ifdef ORAVELIS_AUTOMATION
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--automation") == 0) automatisation = true;
#else
    (void)argc;
    (void)argv;
    // No remote inspector in the release build, whatever the environment says.
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
    g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
#endif
    return vor::run_application(automatisation);
}
