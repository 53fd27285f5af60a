// Figures of the documents' logic, outside any page: the guess of issuer, type and
// period for 10,000 file names, and the reconciliation of 2,000 records with a
// vault listing of 2,000 files. Medians over rounds; figures, not a test.
//
//   bash bench/documents/lancer.sh logique
import { performance } from 'node:perf_hooks';
import { devinerDocument } from '../../web/documents/deviner';
import { rapprocher } from '../../web/documents/fiche';

const MOTS = ['bulletin_salaire', 'Avis-Imposition', 'releve', 'Attestation Sécurité Sociale', 'courrier', 'notification', 'scan', 'IMG', 'décompte IJ', 'justificatif domicile'];
const EMETTEURS = ['cpam', 'URSSAF', 'Améli', 'Malakoff Humanis', 'pole-emploi', 'MDPH', 'Boulangerie Éclair', 'dgfip', '', 'edf'];
const MOIS = ['janvier', 'Février', 'mars', '04', 'mai', 'JUIN', '07', 'août', 'sept', '10', 'novembre', 'Déc'];

/** Real-looking names: words, an issuer, a month in words or digits, a year, separators and an extension. */
export function noms(n: number): string[] {
  const sep = ['_', '-', ' ', '.'];
  const ext = ['pdf', 'PDF', 'jpg', 'png', 'heic', 'jpeg'];
  const l: string[] = [];
  for (let i = 0; i < n; i++) {
    const s = sep[i % sep.length];
    l.push([MOTS[i % MOTS.length], EMETTEURS[(i * 7) % EMETTEURS.length], MOIS[(i * 5) % MOIS.length], String(2014 + (i % 13))].join(s) + `${s}${i}.${ext[i % ext.length]}`);
  }
  return l;
}

const median = (v: number[]) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const ms = (x: number) => x.toFixed(2).replace('.', ',') + ' ms';

function mesurer(tours: number, f: () => unknown): number {
  for (let i = 0; i < 3; i++) f();
  const t: number[] = [];
  for (let i = 0; i < tours; i++) {
    const d = performance.now();
    f();
    t.push(performance.now() - d);
  }
  return median(t);
}

const dixMille = noms(10_000);
const connus = ['Boulangerie Éclair', 'Cabinet Roux', 'EDF SA'];
let trouves = 0;
const deviner = mesurer(21, () => {
  trouves = 0;
  for (const n of dixMille) if (devinerDocument(n, connus).type) trouves++;
});
console.log(`Deviner 10 000 noms de fichiers : ${ms(deviner)} (médiane de 21), ${ms((deviner / 10_000) * 1000).replace(' ms', ' µs')} par nom ; ${trouves} types reconnus`);

const fichiers = noms(2_000);
// 1,800 records name a listed file, 200 name a file that has gone; 200 files have no record.
const fiches = [...fichiers.slice(0, 1_800), ...noms(2_200).slice(2_000)].map((nomFichier, i) => ({ id: 'doc_' + i, nomFichier }));
let r = rapprocher(fiches, fichiers, connus);
const rapprochement = mesurer(21, () => (r = rapprocher(fiches, fichiers, connus)));
console.log(`Rapprocher 2 000 fiches et 2 000 fichiers : ${ms(rapprochement)} (médiane de 21) ; ${r.aClasser.length} à classer, ${r.manquants.size} introuvables`);
