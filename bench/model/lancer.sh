#!/usr/bin/env bash
# Prints the figures of the calculation engine: a full recomputation
# (bilanAnnuel, bilanGlissant, statutDossier) of a dossier holding ten years of
# monthly entries across eight sources, against a plain loop summing the same
# entries, and their ratio.
set -euo pipefail
cd "$(dirname "$0")/../.."
npx vitest run --config bench/model/vitest.config.ts --silent=false
