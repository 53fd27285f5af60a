// What the Chromium benches share: the built interface (ORAVELIS_DIST) served over
// a local port, Debian's Chromium launched headless, a local store seeded once per
// tab, measures from an action in the page to the animation frame after the
// result, and the figures printed from them.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

/** The built interface's folder; ends the process with a message when it holds no index.html. */
export function interfaceConstruite() {
  const dist = path.resolve(process.env.ORAVELIS_DIST ?? path.join(racine, 'build/dist'));
  if (!fs.existsSync(path.join(dist, 'index.html'))) {
    console.error(`Interface non construite : ${dist}/index.html absent`);
    process.exit(1);
  }
  return dist;
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.mp4': 'video/mp4',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
};

/** Serves `dist` on a free local port; answers its base address (no trailing slash) and how to stop. */
export async function servir(dist) {
  const serveur = http.createServer((req, res) => {
    let chemin = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    if (chemin === '/') chemin = '/index.html';
    const fichier = path.join(dist, path.normalize(chemin));
    if (!fichier.startsWith(dist) || !fs.existsSync(fichier) || fs.statSync(fichier).isDirectory()) return res.writeHead(404).end();
    res.writeHead(200, { 'content-type': TYPES[path.extname(fichier)] ?? 'application/octet-stream' });
    fs.createReadStream(fichier).pipe(res);
  });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  return { base: `http://127.0.0.1:${serveur.address().port}`, fermer: () => serveur.close() };
}

/** Debian's Chromium (or CHROMIUM), headless, without GPU; `drapeaux` are added to its command line. */
export function lancerChromium(drapeaux = []) {
  const chemin = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'].find((c) => c && fs.existsSync(c));
  return chromium.launch({ executablePath: chemin, headless: true, args: ['--disable-gpu', '--no-first-run', ...drapeaux] });
}

/** Chromium's background traffic turned off, for the benches that time clicks. */
export const SANS_ARRIERE_PLAN = ['--disable-background-networking', '--disable-component-update', '--disable-sync'];

/** Puts the local-store keys `cles` into `cible` (a context or a page) at its first load only, not on reloads. */
export function semer(cible, cles) {
  return cible.addInitScript((c) => {
    if (sessionStorage.getItem('__banc_seme')) return;
    sessionStorage.setItem('__banc_seme', '1');
    for (const [k, v] of Object.entries(c)) localStorage.setItem(k, v);
  }, cles);
}

/** The keys of a local store holding `dossier` alone, opened, with the first-run warning already seen. */
export const magasinDe = (dossier) => ({
  ql_avertissement_v1: '1',
  [`quillane:dossier:${dossier.id}`]: JSON.stringify(dossier),
  'quillane:bac': JSON.stringify({ schemaBac: 1, ids: [dossier.id], actifId: dossier.id }),
});

/** Eight income sources: key, gross, net. */
export const SOURCES_MENSUELLES = [
  ['salaire', 1450, 1130],
  ['interim', 380, 300],
  ['pension', 720, 660],
  ['ijss', 210, 190],
  ['chomage', 160, 145],
  ['rente_prev', 95, 95],
  ['aah', 120, 120],
  ['logement', 180, 180],
];

/**
 * A dossier with one entry per source and month over the `annees` years up to this month.
 * `profil` and `reste` are merged into its profile and into the dossier.
 */
export function dossierMensuel({ annees, prenom, nom, profil = {}, ...reste }) {
  const maintenant = new Date();
  const fin = maintenant.getFullYear() * 12 + maintenant.getMonth();
  const journal = [];
  for (let idx = fin - annees * 12 + 1; idx <= fin; idx++) {
    for (const [cle, brut, net] of SOURCES_MENSUELLES) {
      journal.push({ id: `${idx}-${cle}`, sourceKey: cle, montantBrut: brut + (idx % 7) * 3, montantNet: net, mois: idx % 12, annee: Math.floor(idx / 12) });
    }
  }
  return {
    id: 'd_banc',
    libelle: `${prenom} ${nom}`,
    schema: 5,
    dateModif: maintenant.toISOString(),
    revision: 1,
    journal,
    coffre: [],
    ...reste,
    profil: {
      prenom,
      nom,
      regimeSocial: 'regime-general',
      caisse: 'CPAM',
      cat: 'CAT 1',
      smc: '26000',
      annee: maintenant.getFullYear(),
      pensionMensuelle: '720',
      ...profil,
    },
  };
}

// In the page: `avant(arg)` gives the state the others see, then the clock starts, `agir`
// runs, and the answer is the milliseconds until `pret` holds (looked at on every DOM
// change and every animation frame, where `parImage` runs first) and until the frame after.
function jusquaImage({ avant, agir, pret, parImage }, arg, { texte, uneImageDabord }) {
  return new Promise((ok) => {
    const etat = avant ? avant(arg) : {};
    const t0 = performance.now();
    let dom = null;
    const obs = new MutationObserver(() => {
      if (dom === null && pret(arg, etat)) dom = performance.now() - t0;
    });
    obs.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: texte });
    agir(arg, etat);
    const voir = () => {
      if (parImage) parImage(arg, etat);
      if (pret(arg, etat)) {
        if (dom === null) dom = performance.now() - t0;
        obs.disconnect();
        requestAnimationFrame(() => ok([dom, performance.now() - t0]));
      } else requestAnimationFrame(voir);
    };
    if (uneImageDabord) requestAnimationFrame(voir);
    else voir();
  });
}

/**
 * Times an action in `page` to the DOM change that shows its result and to the frame after
 * it: answers [ms to DOM ready, ms to the next frame]. The steps are arrow functions run
 * in the page, given `arg` (JSON) and the state `avant` answered:
 *   avant(arg)          before the clock starts (optional)
 *   agir(arg, etat)     the action
 *   pret(arg, etat)     whether the result is in the page
 *   parImage(arg, etat) at each animation frame, before `pret` (optional)
 * `texte` also counts text changes as DOM changes; `uneImageDabord` first looks at the next frame
 * instead of right after the action.
 */
export function chronoImage(page, etapes, arg = null, { texte = false, uneImageDabord = false } = {}) {
  const f = (nom) => (etapes[nom] ? `(${etapes[nom]})` : 'null');
  const code = `(${jusquaImage})({ avant: ${f('avant')}, agir: ${f('agir')}, pret: ${f('pret')}, parImage: ${f('parImage')} }, ${JSON.stringify(arg)}, ${JSON.stringify({ texte, uneImageDabord })})`;
  return page.evaluate(code);
}

// ------------------------------------------------------------------ figures
const ms = (v) => v.toFixed(1).padStart(7) + ' ms';

/** One line: median, min, 90th percentile and max of `v`. */
export function ligneMesures(nom, v) {
  const t = [...v].sort((a, b) => a - b);
  const q = (p) => t[Math.min(t.length - 1, Math.floor(p * (t.length - 1)))];
  console.log(`  ${nom.padEnd(16)} médiane ${ms(q(0.5))}  min ${ms(t[0])}  p90 ${ms(q(0.9))}  max ${ms(t[t.length - 1])}  (${t.length} mesures)`);
}

/** A title, then the lines of the DOM times and of the next-frame times of `mesures` (from chronoImage). */
export function blocImage(nom, mesures) {
  console.log(nom);
  ligneMesures('DOM prêt', mesures.map((m) => m[0]));
  ligneMesures('image suivante', mesures.map((m) => m[1]));
}
