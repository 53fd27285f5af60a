#!/usr/bin/env bash
# The Debian package made from a built tree (cpack into a temporary folder), unpacked and
# checked by outils/paquet.sh --verifier.
#   bash outils/tests/paquet.test.sh BUILD_DIR
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
sortie="$(mktemp -d)"
trap 'rm -rf "$sortie"' EXIT
cpack -G DEB -B "$sortie" --config "${1:?dossier de construction attendu}/CPackConfig.cmake" >/dev/null
ORAVELIS_BUILD="$sortie" bash "$ici/../paquet.sh" --verifier
