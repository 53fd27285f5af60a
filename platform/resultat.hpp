// Result of a native command: either its value or a French (or OS) error text.
// Nothing else crosses the boundary between the interface and the native side.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vor {

struct Erreur {
    std::string texte;
};

inline Erreur erreur(std::string texte) { return Erreur{std::move(texte)}; }

template <class T>
class Resultat {
public:
    Resultat(T valeur) : etat_(std::in_place_index<0>, std::move(valeur)) {}
    Resultat(Erreur e) : etat_(std::in_place_index<1>, std::move(e)) {}

    bool ok() const { return etat_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& valeur() { return std::get<0>(etat_); }
    const T& valeur() const { return std::get<0>(etat_); }
    T& operator*() { return valeur(); }
    const T& operator*() const { return valeur(); }
    T* operator->() { return &valeur(); }
    const T* operator->() const { return &valeur(); }
    const std::string& erreur() const { return std::get<1>(etat_).texte; }

private:
    std::variant<T, Erreur> etat_;
};

struct Rien {};

template <>
class Resultat<void> {
public:
    Resultat() = default;
    Resultat(Rien) {}
    Resultat(Erreur e) : erreur_(std::move(e.texte)), echec_(true) {}
    bool ok() const { return !echec_; }
    explicit operator bool() const { return ok(); }
    const std::string& erreur() const { return erreur_; }

private:
    std::string erreur_;
    bool echec_ = false;
};

}  // namespace vor
