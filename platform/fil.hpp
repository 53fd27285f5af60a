// Runs a piece of work on a thread of its own, with a stack of a fixed size,
// and waits for it: the application context is built this way at start-up.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/resultat.hpp"

namespace vor {

// The value `corps` returns, or the reason it has none: the thread could not be
// given that stack or started, or `corps` ended by throwing.
template <class T>
Resultat<T> executer_sur_fil(std::size_t pile, std::function<T()> corps) {
    struct Travail {
        std::function<T()> corps;
        std::optional<T> valeur;
        std::string erreur;
    } travail{std::move(corps), std::nullopt, {}};

    pthread_attr_t attr;
    if (int r = pthread_attr_init(&attr); r != 0)
        return erreur(std::string("attributs du fil indisponibles : ") + std::strerror(r));
    if (int r = pthread_attr_setstacksize(&attr, pile); r != 0) {
        pthread_attr_destroy(&attr);
        return erreur("pile de " + std::to_string(pile) + " octets refusée : " + std::strerror(r));
    }
    pthread_t fil;
    int r = pthread_create(
        &fil, &attr,
        [](void* p) -> void* {
            auto* t = static_cast<Travail*>(p);
            try {
                t->valeur.emplace(t->corps());
            } catch (const std::exception& e) {
                t->erreur = e.what();
            } catch (...) {
                t->erreur = "erreur inconnue";
            }
            return nullptr;
        },
        &travail);
    pthread_attr_destroy(&attr);
    if (r != 0) return erreur(std::string("fil non démarré : ") + std::strerror(r));
    pthread_join(fil, nullptr);
    if (!travail.valeur) return erreur(travail.erreur);
    return std::move(*travail.valeur);
}

}  // namespace vor
