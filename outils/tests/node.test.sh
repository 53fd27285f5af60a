#!/usr/bin/env bash
# Test of the installer's Node.js step, with stand-ins for node and npm on PATH.
set -uo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../node.sh
source "$ici/../node.sh"
echecs=0
verifier() {  # verifier DESCRIPTION ATTENDU OBTENU
  if [ "$2" != "$3" ]; then
    echo "ÉCHEC $1 : attendu « $2 », obtenu « $3 »" >&2
    echecs=$((echecs + 1))
  fi
}

# The version check, as a table.
while read -r version attendu; do
  if node_assez_recent "$version"; then obtenu=oui; else obtenu=non; fi
  verifier "version $version" "$attendu" "$obtenu"
done <<'TABLE'
v18.20.4 non
v20.18.3 non
v20.19.0 oui
v20.20.2 oui
v22.12.0 oui
v24.1.0 oui
v100.0.0 oui
v9.99.0 non
22 non
absent non
TABLE
verifier "version vide" non "$(node_assez_recent "" && echo oui || echo non)"

# The command it runs.
verifier "commande" "npm install -g --no-audit --no-fund node@22" "$(id() { echo 0; }; commande_node_lts)"
verifier "commande hors root" "sudo npm install -g --no-audit --no-fund node@22" "$(id() { echo 1000; }; commande_node_lts)"

# The whole step: an old node, an npm that installs a new one ahead on PATH.
bac="$(mktemp -d)"
trap 'rm -rf "$bac"' EXIT
mkdir -p "$bac/systeme" "$bac/local"
printf '#!/bin/sh\necho v18.20.4\n' >"$bac/systeme/node"
cat >"$bac/systeme/npm" <<NPM
#!/bin/sh
echo "\$*" >>"$bac/appels"
[ -f "$bac/refuser" ] && exit 3
[ -f "$bac/rien" ] && exit 0
printf '#!/bin/sh\necho v22.12.0\n' >"$bac/local/node"
chmod +x "$bac/local/node"
NPM
chmod +x "$bac/systeme/node" "$bac/systeme/npm"
lancer() { (id() { echo 0; }; PATH="$bac/local:$bac/systeme:/usr/bin:/bin"; assurer_node) >"$bac/sortie" 2>&1; echo $?; }

verifier "étape réussie" 0 "$(lancer)"
verifier "npm appelé" "install -g --no-audit --no-fund node@22" "$(cat "$bac/appels")"
grep -q "Node.js v22.12.0 installé" "$bac/sortie" || { echo "ÉCHEC message final : $(cat "$bac/sortie")" >&2; echecs=$((echecs + 1)); }
# A recent node is left alone: npm is not called again.
verifier "déjà récent" 0 "$(lancer)"
verifier "pas de second appel" 1 "$(wc -l <"$bac/appels" | tr -d ' ')"
# npm fails, or installs nothing usable: a French message and a failure.
rm -f "$bac/local/node"; touch "$bac/refuser"
verifier "npm échoue" 1 "$(lancer)"
grep -q "L'installation de Node.js 22 a échoué" "$bac/sortie" || { echo "ÉCHEC message npm : $(cat "$bac/sortie")" >&2; echecs=$((echecs + 1)); }
rm -f "$bac/refuser"; touch "$bac/rien"
verifier "rien d'installé" 1 "$(lancer)"
grep -q "donne encore v18.20.4" "$bac/sortie" || { echo "ÉCHEC message PATH : $(cat "$bac/sortie")" >&2; echecs=$((echecs + 1)); }

[ "$echecs" -eq 0 ] && echo "Étape Node.js : tout est bon." || exit 1
