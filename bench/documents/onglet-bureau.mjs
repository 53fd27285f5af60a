// Opening the "Mes documents" tab in the desktop window for a dossier whose vault
// folder holds 2,000 files (1,800 named by a record, 200 without one) and whose
// list has 200 further records whose file has gone. Times, from the click on the
// tab: the frame after the cards are drawn (first paint), and the frame after
// the "à classer" card (the folder listed by the native side and reconciled with
// the records); and, alone, the native listing as the page sees it. The first
// opening also loads the screen's code; the others are counted apart. Figures,
// not a test.
//
//   bash bench/documents/lancer.sh bureau [binaire] [tours]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { demarrerPilote, jusqua, maisonIsolee } from '../interface/pilote-bureau.mjs';

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const tours = Math.max(1, Number(process.argv[3] ?? 9));

const TYPES = ['Fiche de paye', 'Attestation', "Avis d'imposition", 'Relevé / décompte', 'Courrier'];
const SOURCES = ['CPAM', 'URSSAF', 'Impôts', 'Prévoyance', 'Employeur'];
const MOIS = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'];
const nomFichier = (i) => `${['bulletin_salaire', 'attestation', 'avis-imposition', 'releve', 'courrier'][i % 5]}_${MOIS[i % 12]}_${2014 + (i % 12)}_${i}.pdf`;

const id = 'd_banc_docs';
const dossier = {
  id,
  libelle: 'Banc Documents',
  schema: 5,
  dateModif: '2026-01-01T10:00:00.000Z',
  revision: 1,
  profil: { prenom: 'Banc', nom: 'DOCUMENTS', regimeSocial: 'regime-general', caisse: 'CPAM' },
  journal: [],
  coffre: [...Array(2_000).keys()]
    .filter((i) => i < 1_800 || i >= 2_000)
    .concat([...Array(200).keys()].map((i) => 2_000 + i))
    .map((i) => ({
      id: 'doc_' + i.toString(36),
      nomFichier: nomFichier(i),
      sousDossier: 'Banc Documents__' + id,
      source: SOURCES[i % 5],
      type: TYPES[i % 5],
      periode: { annee: String(2014 + (i % 12)), mois: i % 3 ? MOIS[i % 12] : '' },
      montant: '',
      note: '',
      personneId: null,
      ecritureIds: [],
      ecritureId: null,
      dateAjout: '2025-01-01T00:00:00.000Z',
    })),
};
const magasin = {
  ql_avertissement_v1: '1',
  [`quillane:dossier:${id}`]: JSON.stringify(dossier),
  'quillane:bac': JSON.stringify({ schemaBac: 1, ids: [id], actifId: id }),
};

const maison = maisonIsolee(magasin);
const coffre = path.join(maison.home, 'Documents', 'Oravelis', 'documents', 'Banc Documents__' + id);
fs.mkdirSync(coffre, { recursive: true });
for (let i = 0; i < 2_000; i++) fs.writeFileSync(path.join(coffre, nomFichier(i)), '%PDF-1.4\n');

const pilote = await demarrerPilote(maison.env, binaire);
const s = await pilote.session();
await jusqua(() => s.executer(`return !!document.querySelector('[aria-label="Ouvrir le dossier de Banc DOCUMENTS"]')`));
await s.executer(`document.querySelector('[aria-label="Ouvrir le dossier de Banc DOCUMENTS"]').click()`);
await jusqua(() => s.executer(`return !!document.querySelector('[role="tablist"]')`));

const onglet = (nom) => `[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim() === '${nom}').click();`;

/** One opening of the tab, timed in the page. */
async function ouvrir() {
  await s.executer(`${onglet('Tableau de bord')}`);
  await jusqua(() => s.executer(`return !document.querySelector('.doc-ecran')`));
  await s.executer(`
    const r = (window.__banc = {});
    const t0 = performance.now();
    // The task after the frame that shows it: that frame has been painted.
    const apres = (cle) => requestAnimationFrame(() => setTimeout(() => (r[cle] = performance.now() - t0), 0));
    let cartes = false, classer = false;
    const suivre = () => {
      if (!cartes && document.querySelector('.doc-carte')) { cartes = true; r.n = document.querySelectorAll('.doc-carte').length; apres('cartes'); }
      if (!classer && document.querySelector('.doc-a-classer')) { classer = true; r.texte = document.querySelector('.doc-a-classer-titre').textContent; apres('classer'); }
      if (r.tout === undefined && document.querySelectorAll('.doc-carte').length === 2000) apres('tout');
      if (!cartes || !classer || r.tout === undefined) requestAnimationFrame(suivre);
    };
    ${onglet('Mes documents')}
    requestAnimationFrame(suivre);`);
  return jusqua(() => s.executer(`const r = window.__banc; return r && r.cartes !== undefined && r.classer !== undefined && r.tout !== undefined ? r : null`));
}

const premier = await ouvrir();
const cartes = [];
const classer = [];
const tout = [];
let dernier = premier;
for (let i = 0; i < tours; i++) {
  dernier = await ouvrir();
  cartes.push(dernier.cartes);
  classer.push(dernier.classer);
  tout.push(dernier.tout);
}
const listage = [];
for (let i = 0; i < tours; i++) {
  listage.push(
    await jusqua(async () => {
      await s.executer(`window.__liste = null; const t0 = performance.now();
        window.__ORAVELIS_IPC__.invoke('lister_documents_coffre', { sousDossier: 'Banc Documents__${id}' })
          .then((l) => (window.__liste = { ms: performance.now() - t0, n: l.length }));`);
      return jusqua(() => s.executer('return window.__liste'));
    }),
  );
}
await s.quitter();
pilote.arreter();
maison.nettoyer();

const med = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const f = (x) => `${x.toFixed(0)} ms`;
const bornes = (l) => `(min ${Math.min(...l).toFixed(0)}, max ${Math.max(...l).toFixed(0)})`;
console.log(`Onglet « Mes documents », coffre de 2 000 fichiers, ${dossier.coffre.length} fiches (médiane de ${tours} ouvertures)`);
console.log(`  cartes au premier dessin                   ${dernier.n} ; ${dernier.texte.trim()}`);
console.log(`  clic → premières cartes peintes            ${f(med(cartes))} ${bornes(cartes)}`);
console.log(`  clic → « à classer » peint (liste + rapprochement) ${f(med(classer))} ${bornes(classer)}`);
console.log(`  clic → les 2 000 cartes dessinées          ${f(med(tout))} ${bornes(tout)}`);
console.log(`  listage natif seul, vu de la page          ${med(listage.map((l) => l.ms)).toFixed(1)} ms (${listage[0].n} fichiers)`);
console.log(`  première ouverture (code de l'écran chargé) : cartes ${f(premier.cartes)}, à classer ${f(premier.classer)}`);
