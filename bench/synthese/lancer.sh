#!/usr/bin/env bash
# Figures of the synthesis tab (not tests):
#   bash bench/synthese/lancer.sh chromium [tours]                 summary PDF and chart drag in headless Chromium
#   bash bench/synthese/lancer.sh bureau [binaire] [tours]         chart drag in the desktop window (Xvfb)
#   bash bench/synthese/lancer.sh [binaire]                        both; the desktop one needs a test build (-DORAVELIS_AUTOMATION=ON), build/Oravelis by default
# The built interface is read from ORAVELIS_DIST (default build/dist).
set -euo pipefail
cd "$(dirname "$0")/../.."
quoi="${1:-tout}"
case "$quoi" in chromium | bureau | tout) shift || true ;; *) quoi=tout ;; esac
bureau() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/synthese/glisse-bureau.mjs "$@"
  else
    node bench/synthese/glisse-bureau.mjs "$@"
  fi
}
case "$quoi" in
  chromium) node bench/synthese/mesurer.mjs "$@" ;;
  bureau) bureau "$@" ;;
  tout) node bench/synthese/mesurer.mjs && bureau "$@" ;;
esac
