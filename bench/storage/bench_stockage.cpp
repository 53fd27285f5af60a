// Figures for the storage commands: folder search against find(1) on a generated tree,
// and whole reads of large generations and documents, by the commands and through the
// dispatcher (speed and peak memory).
// Usage: bench_stockage [work folder]   (default: a new folder under /tmp)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/dispatcher.hpp"
#include "storage/commandes.hpp"
#include "storage/interne.hpp"

namespace fs = std::filesystem;
using namespace vor;
using namespace vor::stockage;
using horloge = std::chrono::steady_clock;

namespace {

// Takes both readings from a steady clock, so a change of the system time during a run can't
// distort or reverse the interval.
double secondes(horloge::time_point a, horloge::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Desktop services reduced to what the storage commands need here: every folder answer derives
// from one root given at construction, and the actions report success without doing anything.
// Folders other than Documents and Profil come back as nullopt.
class Services : public ServicesBureau {
public:
    explicit Services(fs::path maison) : maison_(std::move(maison)) {}
    std::optional<fs::path> dossier(DossierConnu q) const override {
        if (q == DossierConnu::Documents) return maison_ / "Documents";
        if (q == DossierConnu::Profil) return maison_;
        return std::nullopt;
    }
    Resultat<void> ouvrir(const std::string&) override { return Rien{}; }
    Resultat<void> montrer_dossier(const fs::path&) override { return Rien{}; }
    Resultat<void> corbeille(const fs::path&) override { return Rien{}; }

private:
    fs::path maison_;
};

// 100,000 entries: 10 top folders x 10 x 10 folders (1,110 folders) each holding ~89 files,
// with a vault marker in every tenth leaf, all within depth 3.
std::size_t generer_arbre(const fs::path& racine) {
    // Counts the entries this call writes, folders and markers included. After the three nested
    // loops it holds 10 + 100 + 1,000 folders and 100 markers, so 1,210, which leaves 98,790 files
    // for the loop below.
    std::size_t n = 0;
    const std::size_t cible = 100000;
    for (int a = 0; a < 10; ++a) {
        fs::path pa = racine / ("a" + std::to_string(a));
        fs::create_directories(pa);
        ++n;
        for (int b = 0; b < 10; ++b) {
            fs::path pb = pa / ("b" + std::to_string(b));
            fs::create_directories(pb);
            ++n;
            for (int c = 0; c < 10; ++c) {
                fs::path pc = pb / ("c" + std::to_string(c));
                fs::create_directories(pc);
                ++n;
                // The marker goes into the c0 folder of each b folder, which gives 10 x 10 = 100
                // markers in the whole tree.
                if (c == 0) {
                    std::ofstream(pc / ".coffre-dossier.json") << "{}";
                    ++n;
                }
            }
        }
    }
    // Files spread evenly over the leaf folders up to the target count.
    std::size_t i = 0;
    while (n < cible) {
        // The decimal digits of i choose the folders, lowest digit first: i = 123 gives
        // a3/b2/c1/f123.pdf. After every 1,000 files the cycle starts again at a0/b0/c0, so leaf
        // folders differ by one file at most. The full i in the name keeps names distinct.
        int a = i % 10, b = (i / 10) % 10, c = (i / 100) % 10;
        fs::path f = racine / ("a" + std::to_string(a)) / ("b" + std::to_string(b)) / ("c" + std::to_string(c)) /
                     ("f" + std::to_string(i) + ".pdf");
        std::ofstream(f).put('x');
        ++n;
        ++i;
    }
    return n;
}

// Runs the work in a forked child and returns that child's peak resident memory, which Linux
// reports in KiB. A peak never goes down within a process, so measuring in the parent would mix
// each read with the largest one before it. The child inherits the parent's memory image, hence
// the empty run that callers use as a baseline.
long pic_memoire_enfant_ko(const std::function<void()>& travail) {
    pid_t pid = ::fork();
    if (pid == 0) {
        travail();
        // Leaves without running exit handlers or destructors of static objects, and without
        // flushing stdio. Text still sitting in the output buffer copied from the parent would
        // otherwise be printed twice.
        std::_Exit(0);
    }
    int st = 0;
    struct rusage ru {};
    ::wait4(pid, &st, 0, &ru);
    return ru.ru_maxrss;
}

// Writes exactly `taille` bytes by repeating a 1 MiB block, so that making a 200 MiB file needs
// only 1 MiB of memory. The parent's own footprint matters because the children measured later
// start from it.
void fichier_de(const fs::path& p, std::size_t taille) {
    std::ofstream f(p, std::ios::binary);
    std::string bloc(1 << 20, '\0');
    // The multiplication comes before the shift, and the cast keeps the low byte: i = 0 gives 0, i
    // = 1 gives 0x9E. The block therefore holds varied bytes rather than a run of zeros.
    for (std::size_t i = 0; i < bloc.size(); ++i) bloc[i] = static_cast<char>(i * 2654435761u >> 24);
    // The last write is cut to what remains, so a size that isn't a multiple of 1 MiB still comes
    // out exact.
    for (std::size_t k = 0; k < taille; k += bloc.size()) f.write(bloc.data(), std::min(bloc.size(), taille - k));
}

// One whole read: the number of bytes handed back, or nullopt with `erreur` set.
using Lecture = std::function<std::optional<std::size_t>(std::string& erreur)>;

// Adapts a direct command call to the common form. The bytes are released before the closure
// returns, so the measured time covers both the read and the release. The callables passed by main
// capture by reference, so the variables they name must outlive the measurement.
Lecture commande(const std::function<Resultat<Octets>()>& lire) {
    return [lire](std::string& erreur) -> std::optional<std::size_t> {
        auto r = lire();
        if (!r) {
            erreur = r.erreur();
            return std::nullopt;
        }
        return r->size();
    };
}

// Through the dispatcher, as the page asks: JSON arguments in, the raw reply body out.
Lecture par_repartiteur(EnvironnementCommandes& env, std::string nom, std::string arguments) {
    // The name and arguments are copied because the closure outlives this function's parameters;
    // `env` is held by reference and must stay alive until the last call.
    return [&env, nom, arguments](std::string& erreur) -> std::optional<std::size_t> {
        RequeteCommande q;
        q.nom = nom;
        q.corps = arguments;
        auto rep = command_dispatcher(q, env);
        // Three cases count as failure: no reply at all, a reply marked unsuccessful, and a reply
        // that isn't flagged as raw bytes. When there is a reply, its body serves as the error
        // text.
        if (!rep || !rep->succes || !rep->octets) {
            erreur = rep ? rep->corps : "commande inconnue";
            return std::nullopt;
        }
        return rep->corps.size();
    };
}

// Keeps the fastest of three runs, then measures memory in separate children, so forking never
// falls inside the timed part. A failed read or a wrong size prints a line and skips the figures.
void mesurer_lecture(const char* quoi, std::size_t taille, const Lecture& lire) {
    double meilleur = 1e9;
    for (int essai = 0; essai < 3; ++essai) {
        std::string erreur;
        auto t0 = horloge::now();
        auto n = lire(erreur);
        auto t1 = horloge::now();
        if (!n || *n != taille) {
            std::printf("%s : échec (%s)\n", quoi, n ? "taille" : erreur.c_str());
            return;
        }
        meilleur = std::min(meilleur, secondes(t0, t1));
    }
    long base = pic_memoire_enfant_ko([] {});
    // The child's result is dropped, since it can't reach the parent; the three runs above have
    // already checked the size.
    long pic = pic_memoire_enfant_ko([&] {
        std::string e;
        (void)lire(e);
    });
    // Units for the line below: a peak of 102,400 KiB on a 50 MiB read prints as 100.0 Mio and
    // 2.00 times the size. The baseline is printed beside it, not subtracted.
    double mio = taille / 1048576.0;
    std::printf("%-44s %6.0f Mio  %7.1f Mio/s  pic mémoire %6.1f Mio (%.2f x la taille ; processus vide %.1f Mio)\n",
                quoi, mio, mio / meilleur, pic / 1024.0, (pic * 1024.0) / taille, base / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path travail;
    if (argc > 1) {
        travail = argv[1];
        fs::create_directories(travail);
    } else {
        // mkdtemp replaces the six X characters in place, so it needs this writable string and not
        // a literal.
        std::string m = "/tmp/vor-bench-XXXXXX";
        travail = ::mkdtemp(m.data());
    }
    std::printf("Dossier de travail : %s\n\n", travail.c_str());

    // --- Folder search -----------------------------------------------------
    const fs::path arbre = travail / "maison" / "Documents";
    auto t0 = horloge::now();
    std::size_t n = generer_arbre(arbre);
    std::printf("Arbre généré : %zu entrées en %.1f s\n", n, secondes(t0, horloge::now()));

    // Warm the directory cache once for both sides.
    (void)std::system(("find '" + arbre.string() + "' > /dev/null").c_str());

    // Paired rounds: each round times the search and find(1) over the same tree, in
    // alternating order, and gives one ratio; min / median / max of the rounds.
    const int kTours = 9;
    std::vector<double> t_walk, t_find, rapports;
    std::size_t trouves = 0;
    std::uint64_t vus = 0;
    // find: the same depth (folders listed down to depth 3, so entries down to depth 4).
    const std::string cmd = "find '" + arbre.string() + "' -maxdepth 4 -name .coffre-dossier.json -type f > /dev/null";
    for (int tour = 0; tour < kTours; ++tour) {
        double w = 0, f = 0;
        auto marcher = [&] {
            // A new search state for each round, so the budget and the entry counter start afresh.
            Recherche r;
            r.budget = 1000000;  // the whole tree, to compare like with like
            auto a = horloge::now();
            search_vault_markers(arbre, 0, r, {});
            w = secondes(a, horloge::now());
            trouves = r.resultats.size();
            vus = r.compteur;
        };
        auto trouver = [&] {
            auto a = horloge::now();
            (void)std::system(cmd.c_str());
            f = secondes(a, horloge::now());
        };
        // With nine rounds the search goes first five times and find four times.
        if (tour % 2 == 0) { marcher(); trouver(); } else { trouver(); marcher(); }
        t_walk.push_back(w);
        t_find.push_back(f);
        // Both times come from the same round, so a slow spell of the machine weighs on both sides
        // of the ratio.
        rapports.push_back(w / f);
    }
    // Takes the vector by copy, because sorting must not disturb the round order of the original.
    // With nine values the median is v[4]. `facteur` turns seconds into milliseconds, and is 1 for
    // ratios; the vector must not be empty.
    auto resume = [](std::vector<double> v, double facteur) {
        std::sort(v.begin(), v.end());
        char b[96];
        std::snprintf(b, sizeof b, "min %.2f / médiane %.2f / max %.2f", v.front() * facteur, v[v.size() / 2] * facteur,
                      v.back() * facteur);
        return std::string(b);
    };
    std::printf("Recherche des marqueurs (arbre entier, %llu entrées vues, %zu marqueurs), %d tours appariés :\n",
                static_cast<unsigned long long>(vus), trouves, kTours);
    std::printf("  recherche (ms)                       : %s\n", resume(t_walk, 1000).c_str());
    std::printf("  find -maxdepth 4, même arbre (ms)    : %s (lancement du processus compris)\n",
                resume(t_find, 1000).c_str());
    std::printf("  rapport recherche / find             : %s (objectif : 0,70 au plus)\n", resume(rapports, 1).c_str());

    // The root is chosen so that its Documents folder is the tree generated above.
    Services s(travail / "maison");
    double t_cmd = 1e9;
    std::size_t n_cmd = 0;
    for (int essai = 0; essai < 5; ++essai) {
        auto a = horloge::now();
        auto r = retrouver_coffres(s);
        t_cmd = std::min(t_cmd, secondes(a, horloge::now()));
        n_cmd = r->size();
    }
    std::printf("retrouver_coffres (budget 20 000 entrées) : %.1f ms, %zu racines candidates\n\n", t_cmd * 1000, n_cmd);

    // --- Whole reads -------------------------------------------------------
    const fs::path sauvegardes = travail / "sauvegardes";
    fs::create_directories(sauvegardes);
    const std::size_t cinquante = 50u << 20, deux_cents = 200u << 20;
    fichier_de(sauvegardes / "Martin__d1__2025-01-31_18h05m09.zip", cinquante);
    fichier_de(sauvegardes / "Martin__d1__2025-02-01_18h05m09.zip", deux_cents);
    const std::string g50 = "Martin__d1__2025-01-31_18h05m09.zip", g200 = "Martin__d1__2025-02-01_18h05m09.zip";
    mesurer_lecture("lire_generation 50 Mio", cinquante,
                    commande([&] { return lire_generation(sauvegardes.string(), g50); }));
    mesurer_lecture("lire_generation 200 Mio", deux_cents,
                    commande([&] { return lire_generation(sauvegardes.string(), g200); }));
    // This folder lies inside the searched tree, so it is filled only after the search timings are
    // done.
    const fs::path coffre = travail / "maison" / "Documents" / "Oravelis" / "documents" / "Martin__d1";
    fs::create_directories(coffre);
    fichier_de(coffre / "releve.pdf", cinquante);
    mesurer_lecture("lire_document_coffre 50 Mio", cinquante,
                    commande([&] { return lire_document_coffre(s, "Martin__d1", "releve.pdf", std::nullopt); }));

    // The same reads answered by the dispatcher (bytes sent raw to the page).
    EnvironnementCommandes env;
    env.services = &s;
    // dump() adds the quotes and escapes the path, which is why the requests below insert it bare
    // while quoting the file name themselves.
    const std::string dossier_json = nlohmann::json(sauvegardes.string()).dump();
    mesurer_lecture("répartiteur lire_generation 50 Mio", cinquante,
                    par_repartiteur(env, "lire_generation", "{\"dossier\":" + dossier_json + ",\"fichier\":\"" + g50 + "\"}"));
    mesurer_lecture("répartiteur lire_generation 200 Mio", deux_cents,
                    par_repartiteur(env, "lire_generation", "{\"dossier\":" + dossier_json + ",\"fichier\":\"" + g200 + "\"}"));
    mesurer_lecture("répartiteur lire_document_coffre 50 Mio", cinquante,
                    par_repartiteur(env, "lire_document_coffre", R"({"sousDossier":"Martin__d1","nom":"releve.pdf"})"));
    std::printf("\n(Objectif : pic mémoire sous 3 x la taille pour une génération de 200 Mio.)\n");

    // Removes only a folder created here; one named on the command line stays, with its generated
    // files.
    if (argc <= 1) fs::remove_all(travail);
    return 0;
}
