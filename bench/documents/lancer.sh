#!/usr/bin/env bash
# Figures of the documents (not tests):
#   bash bench/documents/lancer.sh logique                  guess of 10,000 file names, reconciliation of 2,000 records (node)
#   bash bench/documents/lancer.sh bureau [binaire] [tours]  the documents tab opened on a 2,000-file vault in the desktop window (Xvfb)
#   bash bench/documents/lancer.sh                          both; the desktop one needs a test build (-DORAVELIS_AUTOMATION=ON), build/Oravelis by default
set -euo pipefail
cd "$(dirname "$0")/../.."
quoi="${1:-tout}"
shift || true
logique() {
  local sortie
  sortie="$(mktemp -d)"
  npx rolldown bench/documents/devinette.ts --file "$sortie/devinette.mjs" --format esm --platform node >/dev/null
  node "$sortie/devinette.mjs"
  rm -rf "$sortie"
}
bureau() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/documents/onglet-bureau.mjs "$@"
  else
    node bench/documents/onglet-bureau.mjs "$@"
  fi
}
case "$quoi" in
  logique) logique ;;
  bureau) bureau "$@" ;;
  tout) logique && bureau "$@" ;;
  *) echo "usage : $0 [logique|bureau [binaire] [tours]]" >&2; exit 2 ;;
esac
