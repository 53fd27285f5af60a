#!/usr/bin/env bash
# The engine's caches against the whole path a user waits on, in one run: the
# present engine (web/model/moteur*.ts) against the engine of an earlier commit
# (default: the last one that kept its caches between calls), everything else of
# the interface being the present one. Prints the node micro-benchmark of both
# (bench/model/recalcul.ts) and the dashboard's opening and "Enregistrer" →
# updated dashboard in Chromium (bench/model/chemin.mjs), paired rounds.
#   bash bench/model/caches.sh [commit] [rounds]
set -euo pipefail
cd "$(dirname "$0")/../.."
avant="${1:-${ORAVELIS_MOTEUR_AVANT:-dcb6d16}}"
manches="${2:-7}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A copy of the present tree whose engine is the earlier one.
mkdir -p "$tmp/arbre"
tar -C . --exclude=./node_modules --exclude='./build*' --exclude=./.git -cf - web bench package.json | tar -C "$tmp/arbre" -xf -
ln -s "$PWD/node_modules" "$tmp/arbre/node_modules"
rm -f "$tmp"/arbre/web/model/moteur*.ts
git show "$avant:web/model/moteur.ts" >"$tmp/arbre/web/model/moteur.ts"

echo "Moteur « avant » : web/model/moteur.ts de $avant (avec ses caches entre appels) ; « après » : le moteur présent."
for cote in avant apres; do
  racine=.
  [ "$cote" = avant ] && racine="$tmp/arbre"
  (cd "$racine" && npx rolldown bench/model/recalcul.ts --file "$tmp/recalcul-$cote.mjs" --format esm --platform node >/dev/null)
  (cd "$racine" && ORAVELIS_DIST="$tmp/dist-$cote" npx vite build --config web/vite.config.ts --logLevel warn)
done
for cote in avant apres avant apres; do
  echo "-- micro-banc du moteur ($cote)"
  node "$tmp/recalcul-$cote.mjs"
done
node bench/model/chemin.mjs "$tmp/dist-avant" avant "$tmp/dist-apres" après "$manches"
