// The guard every GTK and WebKit callback of the platform layer runs under: no
// exception ever goes back into the toolkit's C code; it is reported instead.
#pragma once

#include <glib.h>

#include <exception>
#include <utility>

namespace vor {

inline void signaler_exception(const char* ou, const char* quoi) {
    g_printerr("Oravelis : erreur interne (%s) : %s\n", ou, quoi);
}

// Runs `f`; an exception is reported on the standard error stream and `defaut`
// is returned in place of its value.
template <class R, class F>
R garder(const char* ou, R defaut, F&& f) noexcept {
    try {
        return std::forward<F>(f)();
    } catch (const std::exception& e) {
        signaler_exception(ou, e.what());
    } catch (...) {
        signaler_exception(ou, "exception inconnue");
    }
    return defaut;
}

// The same for a callback without a value; `apres` runs after a caught exception
// (to answer a request the callback left unanswered, say) and is guarded too.
template <class F, class G>
void garder_ou(const char* ou, F&& f, G&& apres) noexcept {
    bool echec = true;
    try {
        std::forward<F>(f)();
        echec = false;
    } catch (const std::exception& e) {
        signaler_exception(ou, e.what());
    } catch (...) {
        signaler_exception(ou, "exception inconnue");
    }
    if (echec) {
        try {
            std::forward<G>(apres)();
        } catch (...) {
            signaler_exception(ou, "échec de la reprise après l'erreur");
        }
    }
}

template <class F>
void garder(const char* ou, F&& f) noexcept {
    garder_ou(ou, std::forward<F>(f), [] {});
}

}  // namespace vor
