// Prints how long building the fifteen sample dossiers takes (what "Charger les
// 15" on the home screen does), against a deep copy of the same dossiers, the
// least any build has to spend producing that much data.
import { copieProfonde } from '../../web/model/dossier';
import { dossierExemple, echantillons } from '../../web/model/echantillons';

const n = echantillons.length;
const tous = () => Array.from({ length: n }, (_, i) => dossierExemple(i));

function mediane(v: number[]): number {
  const t = [...v].sort((a, b) => a - b);
  return t[Math.floor(t.length / 2)];
}

function mesurer(f: () => unknown, tours: number): number {
  const temps: number[] = [];
  for (let r = 0; r < 15; r++) {
    const t0 = performance.now();
    for (let k = 0; k < tours; k++) f();
    temps.push((performance.now() - t0) / tours);
  }
  return mediane(temps);
}

for (let k = 0; k < 20; k++) tous();
const modeles = tous();
const entrees = modeles.reduce((s, d) => s + (d?.journal.length ?? 0), 0);
const msConstruction = mesurer(tous, 20);
const msCopie = mesurer(() => copieProfonde(modeles), 20);
const octets = JSON.stringify(modeles).length;
console.log(`Échantillons : ${n} dossiers, ${entrees} entrées, ${Math.round(octets / 1024)} kio de JSON`);
console.log(`Construction des ${n} échantillons : ${msConstruction.toFixed(3)} ms`);
console.log(`Copie profonde des mêmes dossiers : ${msCopie.toFixed(3)} ms`);
console.log(`Rapport : ${(msConstruction / msCopie).toFixed(1)}`);
