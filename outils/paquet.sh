#!/usr/bin/env bash
# Builds the Debian package of the application (CPack), then checks it without installing
# it on this machine: unpacked with dpkg -x into a temporary root, its files (through
# outils/verifier-installation.sh) and its dependencies are looked at.
#   bash outils/paquet.sh             builds in build-paquet/ (ORAVELIS_BUILD to change)
#   bash outils/paquet.sh --verifier  checks the .deb already built there, without building
set -euo pipefail
cd "$(dirname "$0")/.."
construction="${ORAVELIS_BUILD:-build-paquet}"
if [ "${1:-}" != "--verifier" ]; then
  bash outils/installer.sh
  export ORAVELIS_DIST="$PWD/$construction/dist"
  cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=Release -DORAVELIS_AUTOMATION=OFF >/dev/null
  # Only what the package holds: the executable and its icons (the tests are not built).
  cmake --build "$construction" -j"$(nproc)" --target Oravelis vor_icones_png
  (cd "$construction" && cpack -G DEB >/dev/null)
fi

deb="$(ls -t "$construction"/oravelis_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || { echo "Aucun paquet oravelis_*.deb dans $construction." >&2; exit 1; }
racine="$(mktemp -d)"
trap 'rm -rf "$racine"' EXIT
dpkg -x "$deb" "$racine"

echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }
bash outils/verifier-installation.sh "$racine/usr" || echecs=$((echecs + 1))
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libgtk-3-0 libwebkit2gtk-4.1-0 libbrotli; do
  [[ "$depends" == *"$lib"* ]] || echec "dépendance $lib absente de : $depends"
done
if [ "$echecs" -gt 0 ]; then
  echo "$deb : $echecs vérification(s) en échec." >&2
  exit 1
fi
echo "$deb : dépendances $depends"
case "$deb" in /*) chemin="$deb" ;; *) chemin="./$deb" ;; esac
echo "Installation : sudo apt install $chemin"
