#!/usr/bin/env bash
# Prints the figures of the calculation engine, then those of building the
# fifteen sample dossiers. The engine: a full recomputation
# (bilanAnnuel, bilanGlissant, statutDossier) of a dossier holding ten years of
# monthly entries across eight sources, against a plain loop summing the same
# entries, and their ratio. The script is bundled with rolldown (from Vite) and
# run by node directly, so that module wrappers of a test runner do not weigh on
# the figures.
set -euo pipefail
cd "$(dirname "$0")/../.."
sortie="$(mktemp -d)"
trap 'rm -rf "$sortie"' EXIT
npx rolldown bench/model/recalcul.ts --file "$sortie/recalcul.mjs" --format esm --platform node >/dev/null
node "$sortie/recalcul.mjs"
npx rolldown bench/model/echantillons.ts --file "$sortie/echantillons.mjs" --format esm --platform node >/dev/null
node "$sortie/echantillons.mjs"
