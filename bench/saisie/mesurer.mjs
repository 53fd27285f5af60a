// Payment-save figures in headless Chromium (Debian's /usr/bin/chromium): the time
// from the click on the entry form's "Enregistrer" to
//   - the journal showing the new row (form closed, row drawn), and
//   - the dashboard showing the new figures (form closed, then the "Tableau de bord"
//     tab clicked at the next frame, until its panel text has changed),
// each to the DOM change and to the animation frame after it, for a dossier of one
// year and for one of ten years of monthly entries across eight sources.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/saisie/mesurer.mjs [saves per dossier]
//
// Prints figures only; it is not a test.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.env.ORAVELIS_DIST ?? path.join(ici, '../../build/dist'));
const essais = Math.max(1, Number(process.argv[2] ?? 15));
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

// ------------------------------------------------------------------ dossiers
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

function dossier(annees) {
  const journal = [];
  for (let idx = fin - annees * 12 + 1; idx <= fin; idx++) {
    for (const [cle, brut, net] of SOURCES) {
      journal.push({ id: `${idx}-${cle}`, sourceKey: cle, montantBrut: brut + (idx % 7) * 3, montantNet: net, mois: idx % 12, annee: Math.floor(idx / 12) });
    }
  }
  return {
    id: 'd_banc',
    libelle: 'Banc SAISIE',
    schema: 5,
    dateModif: new Date().toISOString(),
    revision: 1,
    journal,
    coffre: [],
    reglages: { modeSaisie: 'rapide' },
    profil: {
      prenom: 'Banc',
      nom: 'SAISIE',
      regimeSocial: 'regime-general',
      caisse: 'CPAM',
      cat: 'CAT 1',
      smc: '26000',
      annee: maintenant.getFullYear(),
      pensionMensuelle: '720',
      srcSalaire: true,
    },
  };
}

// ------------------------------------------------------------------ measures
const navigateur = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Clicks "Enregistrer" in the open form; answers the milliseconds until `pret()`
// holds (looked at on every DOM change and animation frame) and until the frame
// after it. With `versTableau`, the dashboard tab is clicked at the first frame
// after the form has closed.
async function chronoEnregistrer(page, versTableau) {
  return page.evaluate(
    (versTableau) =>
      new Promise((ok) => {
        const panneau = () => document.getElementById('cadre-ecran');
        const lignesAvant = document.querySelectorAll('tr.sai-ligne').length;
        const avantTableau = window.__texteTableau ?? '';
        const formulaireOuvert = () => !!document.querySelector('.sai-formulaire');
        let tabClique = false;
        const pret = () => {
          if (formulaireOuvert()) return false;
          if (!versTableau) return document.querySelectorAll('tr.sai-ligne').length > lignesAvant;
          const p = panneau();
          return (
            !!document.querySelector('#onglet-dashboard[aria-selected="true"]') &&
            !!p?.querySelector('[data-carte="jauge"]') &&
            p.textContent !== avantTableau
          );
        };
        const bouton = [...document.querySelectorAll('.sai-formulaire .sai-actions button')].find((b) => b.textContent.trim() === 'Enregistrer');
        const t0 = performance.now();
        let dom = null;
        const obs = new MutationObserver(() => {
          if (dom === null && pret()) dom = performance.now() - t0;
        });
        obs.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
        bouton.click();
        const voir = () => {
          if (versTableau && !tabClique && !formulaireOuvert()) {
            tabClique = true;
            document.getElementById('onglet-dashboard').click();
          }
          if (pret()) {
            if (dom === null) dom = performance.now() - t0;
            obs.disconnect();
            requestAnimationFrame(() => ok([dom, performance.now() - t0]));
          } else requestAnimationFrame(voir);
        };
        requestAnimationFrame(voir);
      }),
    versTableau,
  );
}

async function ouvrirFormulaire(page) {
  await page.click('#onglet-saisie');
  await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
  const f = page.locator('.sai-formulaire');
  await f.getByRole('button', { name: 'Salaire', exact: true }).click();
  await f.locator('input[inputmode="decimal"]').first().fill('1 000');
  await f.locator('button', { hasText: /^Enregistrer$/ }).waitFor();
}

async function mesurer(annees) {
  const d = dossier(annees);
  const cles = {
    ql_avertissement_v1: '1',
    [`quillane:dossier:${d.id}`]: JSON.stringify(d),
    'quillane:bac': JSON.stringify({ schemaBac: 1, ids: [d.id], actifId: d.id }),
  };
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
  await contexte.addInitScript((c) => {
    if (sessionStorage.getItem('__banc')) return;
    sessionStorage.setItem('__banc', '1');
    for (const [k, v] of Object.entries(c)) localStorage.setItem(k, v);
  }, cles);
  const page = await contexte.newPage();
  await page.goto(base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  await page.click('button[aria-label="Ouvrir le dossier de Banc SAISIE"]');
  await page.waitForSelector('[data-carte="jauge"]');
  const journal = [];
  const tableau = [];
  for (let i = 0; i < essais; i++) {
    await ouvrirFormulaire(page);
    journal.push(await chronoEnregistrer(page, false));
    await page.click('#onglet-dashboard');
    await page.waitForSelector('[data-carte="jauge"]');
    await page.evaluate(() => {
      window.__texteTableau = document.getElementById('cadre-ecran')?.textContent ?? '';
    });
    await ouvrirFormulaire(page);
    tableau.push(await chronoEnregistrer(page, true));
  }
  const n = await page.evaluate(() => {
    const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
    return JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}').journal?.length ?? 0;
  });
  await contexte.close();
  if (n !== d.journal.length + 2 * essais) throw new Error(`journal stocké : ${n} écritures, ${d.journal.length + 2 * essais} attendues`);
  return { entrees: d.journal.length, journal, tableau };
}

const resultats = [await mesurer(1), await mesurer(10)];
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
for (const r of resultats) {
  console.log(`== « Enregistrer » du formulaire de saisie, dossier de ${r.entrees} écritures (${SOURCES.length} sources), Chromium sans tête`);
  bloc('jusqu’à la nouvelle ligne du journal (formulaire fermé)', r.journal);
  bloc('jusqu’au tableau de bord à jour (formulaire fermé, onglet ouvert)', r.tableau);
}
