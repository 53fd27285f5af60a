#!/usr/bin/env bash
# `cmake --install` of a built tree into a temporary prefix gives the files of the package.
#   bash outils/tests/installation.test.sh BUILD_DIR
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
prefixe="$(mktemp -d)"
trap 'rm -rf "$prefixe"' EXIT
cmake --install "${1:?dossier de construction attendu}" --prefix "$prefixe" >/dev/null
bash "$ici/../verifier-installation.sh" "$prefixe"
