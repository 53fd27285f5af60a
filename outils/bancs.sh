#!/usr/bin/env bash
# Runs the benchmarks of bench/ and prints their figures (they are not tests:
# nothing here passes or fails on a figure). Builds the test build in
# ORAVELIS_BUILD (default build/) and the interface in ORAVELIS_DIST (default
# /tmp/dist-banc) first.
#   bash outils/bancs.sh                 every bench
#   bash outils/bancs.sh coquille modele only the ones named
# Names: coquille accueil demarrage sobriete ouverture-bureau ouverture pastille tableau budget saisie profil calendrier synthese modele caches magasin formats stockage synchro documents octets langues.
# Ends non-zero when a bench could not run, after running the others.
set -uo pipefail
cd "$(dirname "$0")/.."
TOUS=(coquille accueil demarrage sobriete ouverture-bureau ouverture pastille tableau budget saisie profil calendrier synthese modele caches magasin formats stockage synchro documents octets langues)
choisis=("$@")
[ ${#choisis[@]} -eq 0 ] && choisis=("${TOUS[@]}")
for b in "${choisis[@]}"; do
  [[ " ${TOUS[*]} " == *" $b "* ]] || { echo "banc inconnu : $b (connus : ${TOUS[*]})" >&2; exit 2; }
done

bash outils/installer.sh || exit 1
export ORAVELIS_DIST="${ORAVELIS_DIST:-/tmp/dist-banc}"
construction="${ORAVELIS_BUILD:-build}"
binaire="$PWD/$construction/Oravelis"
besoin_binaire=0
for b in "${choisis[@]}"; do case "$b" in coquille | accueil | demarrage | synthese | sobriete | ouverture-bureau | synchro | documents | octets) besoin_binaire=1 ;; esac; done
if [ "$besoin_binaire" = 1 ]; then
  cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=Release -DORAVELIS_AUTOMATION=ON >/dev/null &&
    cmake --build "$construction" -j"$(nproc)" >/dev/null || { echo "construction impossible" >&2; exit 1; }
fi
npx vite build --config web/vite.config.ts --logLevel warn || { echo "interface non construite" >&2; exit 1; }

echoues=()
lancer() {
  local nom="$1"; shift
  echo
  echo "== $nom"
  "$@" || echoues+=("$nom")
}
for b in "${choisis[@]}"; do
  case "$b" in
    coquille) lancer "$b" bash bench/shell/banc.sh "$binaire" ;;
    accueil) lancer "$b" bash bench/interface/lancer.sh accueil "$binaire" ;;
    demarrage) lancer "$b" bash bench/interface/lancer.sh demarrage "$binaire" ;;
    sobriete) lancer "$b" bash bench/interface/lancer.sh sobriete "$binaire" ;;
    ouverture-bureau) lancer "$b" bash bench/interface/lancer.sh ouverture-bureau "$binaire" ;;
    ouverture) lancer "$b" bash bench/interface/lancer.sh ouverture ;;
    pastille) lancer "$b" bash bench/interface/lancer.sh pastille ;;
    tableau) lancer "$b" node bench/dashboard/mesurer.mjs ;;
    budget) lancer "$b" node bench/budget/mesurer.mjs ;;
    saisie) lancer "$b" node bench/saisie/mesurer.mjs ;;
    profil) lancer "$b" node bench/profil/mesurer.mjs ;;
    calendrier) lancer "$b" node bench/calendrier/mesurer.mjs ;;
    langues) lancer "$b" node bench/langues/mesurer.mjs ;;
    synthese) lancer "$b" bash bench/synthese/lancer.sh "$binaire" ;;
    modele) lancer "$b" bash bench/model/lancer.sh ;;
    caches) lancer "$b" bash bench/model/caches.sh ;;
    magasin) lancer "$b" bash bench/store/lancer.sh ;;
    formats) lancer "$b" bash bench/formats/lancer.sh ;;
    stockage) lancer "$b" bash bench/storage/lancer.sh ;;
    octets) lancer "$b" bash bench/shell/octets.sh "$binaire" ;;
    synchro) lancer "$b" bash bench/sauvegarde/lancer.sh "$binaire" ;;
    documents) lancer "$b" bash bench/documents/lancer.sh tout "$binaire" ;;
  esac
done
echo
if [ ${#echoues[@]} -gt 0 ]; then
  echo "Bancs qui n'ont pas pu tourner : ${echoues[*]}" >&2
  exit 1
fi
echo "Tous les bancs ont tourné."
