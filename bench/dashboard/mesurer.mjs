// Dashboard drawing figures in headless Chromium (Debian's /usr/bin/chromium), for a
// dossier holding ten years of monthly entries across eight sources (960 entries):
//   - opening the dossier (the frame, then the dashboard tab with its chunk);
//   - opening the dashboard tab again from a light tab (the screen is mounted anew);
//   - switching the gauge period (year ↔ twelve rolling months).
// Each time runs from the click to the moment the screen's last card (or the pressed
// period button) is in the page, and to the animation frame after it.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/dashboard/mesurer.mjs [runs]
//
// Prints figures only; it is not a test.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.env.ORAVELIS_DIST ?? path.join(ici, '../../build/dist'));
const essais = Math.max(1, Number(process.argv[2] ?? 20));
if (!fs.existsSync(path.join(dist, 'index.html'))) {
  console.error(`Interface non construite : ${dist}/index.html absent`);
  process.exit(1);
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml', '.png': 'image/png', '.mp4': 'video/mp4', '.woff2': 'font/woff2', '.json': 'application/json' };
const serveur = http.createServer((req, res) => {
  let chemin = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
  if (chemin === '/') chemin = '/index.html';
  const fichier = path.join(dist, path.normalize(chemin));
  if (!fichier.startsWith(dist) || !fs.existsSync(fichier) || fs.statSync(fichier).isDirectory()) return res.writeHead(404).end();
  res.writeHead(200, { 'content-type': TYPES[path.extname(fichier)] ?? 'application/octet-stream' });
  fs.createReadStream(fichier).pipe(res);
});
await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
const base = `http://127.0.0.1:${serveur.address().port}`;

// ------------------------------------------------------------------ the dossier
const SOURCES = [
  ['salaire', 1450, 1130],
  ['interim', 380, 300],
  ['pension', 720, 660],
  ['ijss', 210, 190],
  ['chomage', 160, 145],
  ['rente_prev', 95, 95],
  ['aah', 120, 120],
  ['logement', 180, 180],
];
const maintenant = new Date();
const fin = maintenant.getFullYear() * 12 + maintenant.getMonth();
const journal = [];
for (let idx = fin - 119; idx <= fin; idx++) {
  const annee = Math.floor(idx / 12);
  const mois = idx % 12;
  for (const [cle, brut, net] of SOURCES) {
    journal.push({ id: `${idx}-${cle}`, sourceKey: cle, montantBrut: brut + (idx % 7) * 3, montantNet: net, mois, annee });
  }
}
const ID = 'd_banc';
const dossier = {
  id: ID,
  libelle: 'Banc DOSSIER',
  schema: 5,
  dateModif: new Date().toISOString(),
  revision: 1,
  journal,
  coffre: [],
  profil: { prenom: 'Banc', nom: 'DOSSIER', regimeSocial: 'regime-general', caisse: 'CPAM', cat: 'CAT 1', smc: '26000', annee: maintenant.getFullYear(), pensionMensuelle: '720' },
};
const cles = {
  ql_avertissement_v1: '1',
  [`quillane:dossier:${ID}`]: JSON.stringify(dossier),
  'quillane:bac': JSON.stringify({ schemaBac: 1, ids: [ID], actifId: ID }),
};

// ------------------------------------------------------------------ measures
const navigateur = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Clicks the element; answers the milliseconds until `pret` holds in the page (DOM
// ready, looked at on every animation frame) and until the frame after it.
async function chrono(page, cliquer, pret) {
  return page.evaluate(
    ({ cliquer, pret }) =>
      new Promise((ok) => {
        const t0 = performance.now();
        let dom = null;
        const obs = new MutationObserver(() => {
          if (dom === null && document.querySelector(pret)) dom = performance.now() - t0;
        });
        obs.observe(document.body, { subtree: true, childList: true, attributes: true });
        document.querySelector(cliquer).click();
        const voir = () => {
          if (document.querySelector(pret)) {
            if (dom === null) dom = performance.now() - t0;
            obs.disconnect();
            requestAnimationFrame(() => ok([dom, performance.now() - t0]));
          } else requestAnimationFrame(voir);
        };
        voir();
      }),
    { cliquer, pret },
  );
}

const ouverture = [];
const onglet = [];
const bascule = [];
const DERNIERE = '[data-carte="rav"]';
for (let i = 0; i < essais; i++) {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
  await contexte.addInitScript((c) => {
    if (sessionStorage.getItem('__banc')) return;
    sessionStorage.setItem('__banc', '1');
    for (const [k, v] of Object.entries(c)) localStorage.setItem(k, v);
  }, cles);
  const page = await contexte.newPage();
  await page.goto(base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  const carte = 'button[aria-label="Ouvrir le dossier de Banc DOSSIER"]';
  await page.waitForSelector(carte);
  ouverture.push(await chrono(page, carte, DERNIERE));
  for (let k = 0; k < 5; k++) {
    await page.click('#onglet-ressources');
    await page.waitForSelector('#onglet-ressources[aria-selected="true"]');
    onglet.push(await chrono(page, '#onglet-dashboard', DERNIERE));
    const autre = (await page.getAttribute('.tdb-bascule button[aria-pressed="true"]', 'data-periode')) === 'annuel' ? 'glissant' : 'annuel';
    bascule.push(await chrono(page, `.tdb-bascule button[data-periode="${autre}"]`, `.tdb-bascule button[data-periode="${autre}"][aria-pressed="true"]`));
  }
  await contexte.close();
}
await navigateur.close();
serveur.close();

const ms = (v) => v.toFixed(1).padStart(7) + ' ms';
function ligne(nom, v) {
  const t = [...v].sort((a, b) => a - b);
  const q = (p) => t[Math.min(t.length - 1, Math.floor(p * (t.length - 1)))];
  console.log(`  ${nom.padEnd(16)} médiane ${ms(q(0.5))}  min ${ms(t[0])}  p90 ${ms(q(0.9))}  max ${ms(t[t.length - 1])}  (${t.length} mesures)`);
}
function bloc(nom, mesures) {
  console.log(nom);
  ligne('DOM prêt', mesures.map((m) => m[0]));
  ligne('image suivante', mesures.map((m) => m[1]));
}
console.log(`== Tableau de bord, ${journal.length} écritures (10 ans × 12 mois × ${SOURCES.length} sources), Chromium sans tête`);
bloc('ouverture du dossier (cadre + onglet, module chargé à la demande)', ouverture);
bloc("retour sur l'onglet Tableau de bord depuis un onglet léger", onglet);
bloc('bascule de période de la jauge (12 mois → année)', bascule);
