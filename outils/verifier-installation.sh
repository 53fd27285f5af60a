#!/usr/bin/env bash
# Checks an installed tree of the application: DIR/bin/Oravelis, the desktop entry (with
# desktop-file-validate), the hicolor icons at 32, 128 and 256 px, and nothing else.
#   bash outils/verifier-installation.sh DIR     (DIR: the prefix, e.g. ROOT/usr)
set -uo pipefail
d="${1:?dossier d\'installation attendu}"
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }
[ -x "$d/bin/Oravelis" ] || echec "l'exécutable bin/Oravelis manque"
entree="$d/share/applications/oravelis.desktop"
if [ -f "$entree" ]; then
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entree" || echec "desktop-file-validate refuse l'entrée"
  else
    echec "desktop-file-validate introuvable (paquet desktop-file-utils : bash outils/installer.sh)"
  fi
  grep -qx 'Categories=Office;Utility;' "$entree" || echec "catégories Office;Utility; absentes"
  grep -qx 'Exec=Oravelis' "$entree" || echec "Exec ne lance pas Oravelis"
  grep -qx 'Icon=oravelis' "$entree" || echec "Icon ne nomme pas l'icône oravelis"
else
  echec "l'entrée share/applications/oravelis.desktop manque"
fi
for n in 32 128 256; do
  png="$d/share/icons/hicolor/${n}x${n}/apps/oravelis.png"
  if [ -f "$png" ]; then
    # Width and height from the PNG header (bytes 16 to 23, big-endian).
    dimensions="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
    [ "$dimensions" = "${n}x${n}" ] || echec "icône ${n}x${n} : $dimensions"
  else
    echec "icône ${n}x${n} absente"
  fi
done
[ -f "$d/share/icons/hicolor/scalable/apps/oravelis.svg" ] || echec "icône vectorielle absente"
autres="$(cd "$d" && find . -type f | grep -v -e '^./bin/Oravelis$' -e '^./share/applications/oravelis.desktop$' \
  -e '^./share/icons/hicolor/[0-9]*x[0-9]*/apps/oravelis.png$' -e '^./share/icons/hicolor/scalable/apps/oravelis.svg$' || true)"
[ -z "$autres" ] || echec "fichiers inattendus : $autres"
[ "$echecs" -eq 0 ] || { echo "$d : $echecs vérification(s) en échec." >&2; exit 1; }
echo "$d : exécutable, entrée de bureau validée, icônes 32, 128 et 256 px."
