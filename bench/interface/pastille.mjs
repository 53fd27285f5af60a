// Time from a keystroke in a dossier field to the save pill's "saved" state, with a
// local store of about 4 MB, in headless Chromium on the built interface.
// The keystroke is Space on a payment line's "overpayment risk" box of the journal
// tab: one change of the open dossier, saved at once (record, list, durable copy,
// snapshot); the pill says "saved" 700 ms after the last change by design, so the
// figure is 700 ms plus what the save and the drawing cost. Figures, not a test.
//
//   ORAVELIS_DIST=/tmp/dist-x npm run build
//   ORAVELIS_DIST=/tmp/dist-x node bench/interface/pastille.mjs [keystrokes] [store MB]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { magasinBanc, tailleMagasin } from './dossiers-banc.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.env.ORAVELIS_DIST ?? path.join(ici, '../../build/dist'));
const frappes = Math.max(5, Number(process.argv[2] ?? 40));
const mo = Number(process.argv[3] ?? 4);
if (!fs.existsSync(path.join(dist, 'index.html'))) {
  console.error(`Interface non construite : ${dist}/index.html absent`);
  process.exit(1);
}

// The open dossier holds 300 entries; the others, of 1,000 entries (about 110 kB
// each), fill the store up to the size asked.
const PAR_AUTRE = 1000;
const taille = (n) => tailleMagasin(magasinBanc(n, (i) => (i === 0 ? 300 : PAR_AUTRE)));
let n = 1;
while (taille(n + 1) <= mo * 1_000_000) n++;
const cles = magasinBanc(n, (i) => (i === 0 ? 300 : PAR_AUTRE));
const caracteres = tailleMagasin(cles);

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.mp4': 'video/mp4', '.png': 'image/png', '.svg': 'image/svg+xml' };
const serveur = http.createServer((req, res) => {
  let p = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
  if (p === '/') p = '/index.html';
  const f = path.join(dist, path.normalize(p));
  if (!f.startsWith(dist) || !fs.existsSync(f) || fs.statSync(f).isDirectory()) return res.writeHead(404).end();
  res.writeHead(200, { 'content-type': TYPES[path.extname(f)] ?? 'application/octet-stream' });
  fs.createReadStream(f).pipe(res);
});
await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${serveur.address().port}/`;

const chemin = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'].find((c) => c && fs.existsSync(c));
const navigateur = await chromium.launch({ executablePath: chemin, headless: true, args: ['--disable-gpu', '--no-first-run'] });
const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 900 }, reducedMotion: 'reduce' });
const page = await contexte.newPage();
await page.addInitScript((c) => {
  if (sessionStorage.getItem('__banc_seme')) return;
  sessionStorage.setItem('__banc_seme', '1');
  for (const [k, v] of Object.entries(c)) localStorage.setItem(k, v);
}, cles);
// In the page: the time of each keydown, and of each pill that enters the "saved" state.
await page.addInitScript(() => {
  const w = window;
  w.__banc = { touches: [], sauves: [], erreurs: 0 };
  window.addEventListener('keydown', () => w.__banc.touches.push(performance.now()), true);
  const voir = (noeud) => {
    if (!(noeud instanceof Element)) return;
    for (const e of [noeud, ...noeud.querySelectorAll('.pastille-sauve')]) {
      if (!e.classList?.contains('pastille-sauve')) continue;
      if (e.classList.contains('saved')) w.__banc.sauves.push(performance.now());
      if (e.classList.contains('erreur')) w.__banc.erreurs++;
    }
  };
  new MutationObserver((liste) => {
    for (const m of liste) {
      if (m.type === 'attributes') voir(m.target);
      else m.addedNodes.forEach(voir);
    }
  }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['class'] });
});

await page.goto(url);
await page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: 20_000 });
await page.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' }).click();
await page.getByRole('tab', { name: 'Saisie' }).click();
const caseRisque = page.locator('td > input[type="checkbox"][aria-label^="Trop-perçu probable"]').first();
await caseRisque.waitFor({ timeout: 20_000 });
await caseRisque.focus();

const mesures = [];
for (let i = 0; i < frappes; i++) {
  const avant = await page.evaluate(() => ({ t: window.__banc.touches.length, s: window.__banc.sauves.length }));
  await page.keyboard.press('Space');
  await page.waitForFunction((a) => window.__banc.sauves.length > a.s || window.__banc.erreurs > 0, avant, { timeout: 20_000 });
  const r = await page.evaluate((a) => ({ touche: window.__banc.touches[a.t], sauve: window.__banc.sauves[a.s], erreurs: window.__banc.erreurs }), avant);
  if (r.erreurs > 0) {
    console.error('La pastille est passée en « erreur » : le stockage a refusé une écriture (quota ?).');
    process.exit(1);
  }
  mesures.push(r.sauve - r.touche);
  // back to idle (1,400 ms after "saved") before the next keystroke
  await page.waitForFunction(() => !document.querySelector('.pastille-sauve.saved'), null, { timeout: 10_000 });
  await caseRisque.focus();
}
const stockeApres = await page.evaluate(() => {
  let s = 0;
  for (let i = 0; i < localStorage.length; i++) {
    const k = localStorage.key(i);
    s += k.length + (localStorage.getItem(k) ?? '').length;
  }
  return s;
});
await navigateur.close();
serveur.close();

const tri = [...mesures].sort((a, b) => a - b);
const q = (p) => tri[Math.min(tri.length - 1, Math.ceil((p / 100) * tri.length) - 1)];
console.log(`Frappe → pastille « saved » (Chromium sans écran, ${frappes} frappes)`);
console.log(`  magasin : ${n} dossiers, ${(caracteres / 1e6).toFixed(2)} M caractères au départ, ${(stockeApres / 1e6).toFixed(2)} M après (instantanés compris)`);
console.log(`  p50 ${q(50).toFixed(1)} ms   p95 ${q(95).toFixed(1)} ms   min ${tri[0].toFixed(1)} ms   max ${tri[tri.length - 1].toFixed(1)} ms`);
console.log(`  au-delà des 700 ms d'attente voulue : p50 ${(q(50) - 700).toFixed(1)} ms   p95 ${(q(95) - 700).toFixed(1)} ms`);
