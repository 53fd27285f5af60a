// Desktop services over GLib/GIO: XDG known folders, the default-handler opener,
// the freedesktop file-manager interface and the freedesktop trash.
#include "platform/gio_services.hpp"

#include <cerrno>
#include <cstring>
#include <gio/gio.h>
#include <sys/stat.h>

namespace vor {

namespace {

std::string texte_os(int code) {
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

// Takes ownership of `e` and frees it, so the caller must not touch it afterwards; the message is
// copied out first. A null error gives the text "erreur inconnue".
Erreur erreur_glib(GError* e) {
    std::string t = e && e->message ? e->message : "erreur inconnue";
    if (e) g_error_free(e);
    return erreur(std::move(t));
}

std::optional<std::filesystem::path> maison() {
    const char* h = g_get_home_dir();
    if (!h || !*h) return std::nullopt;
    return std::filesystem::path(h);
}

std::optional<std::filesystem::path> special(GUserDirectory d) {
    const char* p = g_get_user_special_dir(d);
    if (!p || !*p) return std::nullopt;
    return std::filesystem::path(p);
}

Resultat<void> lancer_uri(const char* uri) {
    GError* e = nullptr;
    if (!g_app_info_launch_default_for_uri(uri, nullptr, &e)) return erreur_glib(e);
    return Rien{};
}

}  // namespace

std::optional<std::filesystem::path> ServicesGio::dossier(DossierConnu quel) const {
    switch (quel) {
        case DossierConnu::Documents: {
            // XDG may define no Documents folder; the home's "Documents" then stands in, without a
            // check that it exists. The desktop and downloads folders have no such fallback.
            if (auto p = special(G_USER_DIRECTORY_DOCUMENTS)) return p;
            if (auto h = maison()) return *h / "Documents";
            return std::nullopt;
        }
        case DossierConnu::Bureau:
            return special(G_USER_DIRECTORY_DESKTOP);
        case DossierConnu::Telechargements:
            return special(G_USER_DIRECTORY_DOWNLOAD);
        case DossierConnu::Profil:
            return maison();
        case DossierConnu::DonneesItinerantes: {
            const char* d = g_get_user_data_dir();
            if (!d || !*d) return std::nullopt;
            return std::filesystem::path(d);
        }
    }
    return std::nullopt;
}

Resultat<void> ServicesGio::ouvrir(const std::string& cible) {
    // Only an absolute path takes this branch: "/tmp/a.pdf" does, while "notes.txt" goes on to the
    // address test and is refused for want of a scheme.
    if (!cible.empty() && cible.front() == '/') {
        struct stat st;
        // stat follows symbolic links, so a link to a vanished file is refused too. errno is read
        // at once, before another call can change it.
        if (::stat(cible.c_str(), &st) != 0) return erreur(texte_os(errno));
        GError* e = nullptr;
        gchar* uri = g_filename_to_uri(cible.c_str(), nullptr, &e);
        if (!uri) return erreur_glib(e);
        auto r = lancer_uri(uri);
        g_free(uri);
        return r;
    }
    if (!g_uri_is_valid(cible.c_str(), G_URI_FLAGS_NONE, nullptr)) {
        // Let GIO judge addresses that are merely loose (spaces, unescaped characters).
        if (!g_uri_peek_scheme(cible.c_str())) return erreur("adresse invalide : " + cible);
    }
    return lancer_uri(cible.c_str());
}

Resultat<void> ServicesGio::montrer_dossier(const std::filesystem::path& dossier) {
    struct stat st;
    if (::stat(dossier.c_str(), &st) != 0) return erreur(texte_os(errno));
    GError* e = nullptr;
    // GLib wants an absolute path here: a relative one that exists passes stat and then fails with
    // GLib's error.
    gchar* uri = g_filename_to_uri(dossier.c_str(), nullptr, &e);
    if (!uri) return erreur_glib(e);

    bool montre = false;
    // Errors are not collected: without a session bus, without a file manager that answers, or
    // after the 5000 ms limit, `montre` stays false and the folder is opened through its URI
    // instead.
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        const gchar* uris[] = {uri, nullptr};
        GVariant* rep = g_dbus_connection_call_sync(
            bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
            "ShowFolders", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
            nullptr);
        if (rep) {
            montre = true;
            g_variant_unref(rep);
        }
        g_object_unref(bus);
    }
    Resultat<void> r;
    // The URI serves both routes, so it is freed only after this fallback.
    if (!montre) r = lancer_uri(uri);
    g_free(uri);
    return r;
}

Resultat<void> ServicesGio::corbeille(const std::filesystem::path& fichier) {
    GFile* f = g_file_new_for_path(fichier.c_str());
    GError* e = nullptr;
    gboolean ok = g_file_trash(f, nullptr, &e);
    // The handle is released before the result is looked at, so success and failure both let go of
    // it; `e` does not depend on it.
    g_object_unref(f);
    if (!ok) return erreur_glib(e);
    return Rien{};
}

std::unique_ptr<ServicesBureau> creer_services_gio() { return std::make_unique<ServicesGio>(); }

}  // namespace vor
