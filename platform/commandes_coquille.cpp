// The shell commands granted to the page ("plugin:…": events, window, zoom, identity,
// text-file writes, native dialogues), each checked against the permission set.
#include "platform/commandes_coquille.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>

#include "platform/dialogues.hpp"
#include "platform/etat.hpp"
#include "platform/schemas.hpp"
#include "storage/interne.hpp"

namespace vor {

using json = nlohmann::json;

namespace {

// Checks and performs one text-file write for both forms of the command. Malformed arguments
// answer 400, a forbidden place 403, a failed write 500. Empty contents are accepted and give an
// empty file.
ReponseCommande ecrire_texte(const json& args, const Portee* portee) {
    if (!args.contains("path") || !args["path"].is_string() || !args.contains("contents") ||
        !args["contents"].is_string())
        return ReponseCommande::echec(texte_json("Chemin ou contenu manquant."), 400);
    const std::string& demande = args["path"].get_ref<const std::string&>();
    // A NUL byte would cut the path short at the system call: never a path of the user's.
    if (demande.find('\0') != std::string::npos)
        return ReponseCommande::echec(texte_json("Chemin refusé : il contient un caractère nul."), 400);
    // From here on only the resolved path counts: the hidden-file test, the scope test and the
    // write all take the same value, so what was checked is what gets written.
    auto reel = chemin_reel_cible(demande);
    if (!reel) return ReponseCommande::echec(texte_json(reel.erreur()), 400);
    std::error_code ec;
    // When the home folder cannot be resolved, `ec` is set and the hidden-file test is skipped;
    // the scope test further down then refuses the write because of that same `ec`.
    std::filesystem::path accueil = std::filesystem::canonical(g_get_home_dir(), ec);
    if (!ec && cache_sous_accueil(*reel, accueil))
        return ReponseCommande::echec(
            texte_json("Écriture refusée : les fichiers et dossiers cachés du dossier personnel (dont le nom commence "
                       "par un point) ne reçoivent pas d'export. Choisissez un autre emplacement que " +
                       reel->string()),
            403);
    // The order matters: `portee` is tested before it is dereferenced. A command granted without a
    // scope therefore writes nothing.
    if (ec || !portee || !portee_autorise(*portee, *reel, accueil))
        return ReponseCommande::echec(
            texte_json("Écriture refusée hors du dossier personnel : " + reel->string()), 403);
    // Whole-file write: on a full disk or a crash the former file stays as it was.
    const std::string& contenu = args["contents"].get_ref<const std::string&>();
    auto r = stockage::write_file_atomically(*reel, contenu.data(), contenu.size());
    if (!r) return ReponseCommande::echec(texte_json(r.erreur()), 500);
    return ReponseCommande::json("null");
}

}  // namespace

void commande_coquille(EtatApplication& e, Fenetre& fenetre, const RequeteCommande& rc, WebKitURISchemeRequest* requete) {
    // The permission check comes before the arguments are even parsed. Its result also carries the
    // optional scope that the file write uses below.
    auto verdict = verifier_appel(e.contexte.permissions.ensemble, rc.nom, fenetre.label(), true);
    if (!verdict) {
        repondre(requete, ReponseCommande::echec(texte_json(verdict.erreur()), 403));
        return;
    }
    json args;
    if (!rc.brut && !rc.corps.empty()) {
        // With exceptions turned off, bad JSON comes back as a discarded value and is answered
        // with 400.
        args = json::parse(rc.corps, nullptr, false);
        if (args.is_discarded()) {
            repondre(requete, ReponseCommande::echec(texte_json("Arguments illisibles pour « " + rc.nom + " »."), 400));
            return;
        }
    }
    // An empty body, a raw one, or valid JSON that is not an object (such as [1]) becomes {}, so
    // the lookups below can use contains() without testing the type again.
    if (!args.is_object()) args = json::object();
    auto texte = [&](const char* cle) -> std::string {
        return args.contains(cle) && args[cle].is_string() ? args[cle].get<std::string>() : std::string();
    };
    const std::string& c = rc.nom;
    if (c == "plugin:event|listen" || c == "plugin:event|unlisten") {
        std::string ev = texte("event");
        if (ev.empty()) return repondre(requete, ReponseCommande::echec(texte_json("Événement non nommé."), 400));
        // Each listen adds one and each unlisten takes one away, so the page has to pair its calls
        // for the count to come back to zero.
        fenetre.compter_ecoute(ev, c == "plugin:event|listen" ? 1 : -1);
        return repondre(requete, ReponseCommande::json("null"));
    }
    if (c == "plugin:window|destroy") {
        // Answered first, because destroying the window takes its web view along. `fenetre` is not
        // touched after that.
        repondre(requete, ReponseCommande::json("null"));
        gtk_widget_destroy(GTK_WIDGET(fenetre.fenetre_gtk()));
        return;
    }
    if (c == "plugin:webview|set_webview_zoom") {
        if (!args.contains("value") || !args["value"].is_number())
            return repondre(requete, ReponseCommande::echec(texte_json("Facteur de zoom manquant."), 400));
        double v = args["value"].get<double>();
        // Zero and negative factors are refused and 10 is the largest accepted: 1.5 passes, 10.5
        // does not. Written as a negated range, the test would also turn away a NaN.
        if (!(v > 0.0 && v <= 10.0))
            return repondre(requete, ReponseCommande::echec(texte_json("Facteur de zoom hors limites."), 400));
        webkit_web_view_set_zoom_level(fenetre.vue(), v);
        return repondre(requete, ReponseCommande::json("null"));
    }
    if (c == "plugin:app|version") return repondre(requete, ReponseCommande::json(texte_json(e.contexte.configuration.version)));
    if (c == "plugin:app|name") return repondre(requete, ReponseCommande::json(texte_json(e.contexte.paquet.nom)));
    if (c == "plugin:app|identifier")
        return repondre(requete, ReponseCommande::json(texte_json(e.contexte.configuration.identifiant)));
    if (c == "plugin:window|title") {
        // GTK returns null for a window without a title; the page then gets an empty string.
        const char* t = gtk_window_get_title(fenetre.fenetre_gtk());
        return repondre(requete, ReponseCommande::json(texte_json(t ? t : "")));
    }
    if (c == "plugin:fs|write_text_file" && e.fichiers) {
        auto portee = verdict.valeur();
        // In the raw form the body is the file's contents and the path comes percent-encoded in a
        // header: "/home/a/mon%20plan.txt" is decoded to "/home/a/mon plan.txt".
        if (rc.brut) {
            auto chemin = rc.entetes.find("path");
            if (chemin == rc.entetes.end())
                return repondre(requete, ReponseCommande::echec(texte_json("Chemin manquant."), 400));
            char* decode = g_uri_unescape_string(chemin->second.c_str(), nullptr);
            if (!decode) return repondre(requete, ReponseCommande::echec(texte_json("Chemin illisible."), 400));
            // The bytes go into a JSON string merely to share ecrire_texte. They are read back by
            // reference and not serialised, so they need not be valid UTF-8.
            json a = {{"path", std::string(decode)}, {"contents", std::string(rc.octets.begin(), rc.octets.end())}};
            g_free(decode);
            return repondre(requete, ecrire_texte(a, portee ? &*portee : nullptr));
        }
        return repondre(requete, ecrire_texte(args, portee ? &*portee : nullptr));
    }
    if (e.dialogues && (c == "plugin:dialog|open" || c == "plugin:dialog|save")) {
        // The page may nest its settings under "options" or give them at the top level; both reach
        // the dialogue in the same shape.
        const json& options = args.contains("options") && args["options"].is_object() ? args["options"] : args;
        return dialogue_fichier(e, fenetre, options, c == "plugin:dialog|save", requete);
    }
    if (e.dialogues && c == "plugin:dialog|message") return dialogue_message(fenetre, args, requete);
    // Also reached by the file and dialogue commands when their service was not registered, since
    // those branches test `e.fichiers` and `e.dialogues` first.
    repondre(requete, ReponseCommande::echec(texte_json("Commande « " + c + " » non prise en charge par l'application."), 501));
}

}  // namespace vor
