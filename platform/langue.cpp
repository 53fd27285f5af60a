// The interface's language as the window's own: the web view's preferred languages
// (date fields, navigator.language) and the language of GTK's texts in the native dialogs.
#include "platform/langue.hpp"

#include <clocale>
#include <cstring>

#include <glib.h>
#include <webkit2/webkit2.h>

#include "platform/etat.hpp"
#include "platform/noms.hpp"

// GNU gettext's catalogue counter: raised, it makes gettext look its texts up afresh.
extern "C" int _nl_msg_cat_cntr;

namespace vor {

void appliquer_langue(EtatApplication& e, const std::string& code) {
    static std::string appliquee;
    if (code == appliquee || !e.contexte_web) return;
    appliquee = code;
    // The web view: Accept-Language, navigator.language, the fields' own formats.
    const gchar* langues[] = {code.c_str(), nullptr};
    webkit_web_context_set_preferred_languages(e.contexte_web, langues);
    // GTK's own texts (file chooser columns, places, buttons it adds): gettext
    // follows LANGUAGE, which the "C" locale ignores; C.UTF-8 keeps the C
    // conventions and lets it through. The catalogue counter renews gettext's
    // cache, so the next dialog speaks the new language.
    g_setenv("LANGUAGE", code.c_str(), TRUE);
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    ++_nl_msg_cat_cntr;
}

}  // namespace vor
