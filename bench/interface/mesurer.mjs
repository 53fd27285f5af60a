// Interface start figures: size of the entry chunk (gzip), size of the main module, and the time
// from navigation to the first rendered frame of the opening in headless Chromium.
//
//   ORAVELIS_DIST=/tmp/dist-x npm run build
//   ORAVELIS_DIST=/tmp/dist-x node bench/interface/mesurer.mjs [runs]
//
// Prints figures only; it is not a test.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { interfaceConstruite, lancerChromium, servir } from '../commun/chromium.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 15));

const ko = (n) => (n / 1024).toFixed(1) + ' kB';
const gzip = (b) => zlib.gzipSync(b, { level: 9 }).length;
const lire = (rel) => fs.readFileSync(path.join(dist, rel.replace(/^\//, '')));

// ------------------------------------------------------------------ sizes
const page = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
const entree = page.match(/<script[^>]+type="module"[^>]+src="([^"]+)"/)?.[1];
const feuille = page.match(/<link[^>]+rel="stylesheet"[^>]+href="([^"]+)"/)?.[1];
if (!entree) {
  console.error('Module d’entrée introuvable dans index.html');
  process.exit(1);
}
const octetsEntree = lire(entree);
const texteEntree = octetsEntree.toString('utf8');
const assets = fs.readdirSync(path.join(dist, 'assets'));
const principal = assets.find((f) => /^App-.*\.js$/.test(f));

// Static imports of a chunk (what the browser must fetch before running it).
function importsStatiques(texte) {
  const vus = new Set();
  for (const m of texte.matchAll(/(?:^|[;\n])\s*import\s*(?:[\w*{}\s,$]+from\s*)?["']\.\/([^"']+)["']/g)) vus.add(m[1]);
  return [...vus];
}
function fermeture(fichier, acc = new Set()) {
  if (acc.has(fichier)) return acc;
  acc.add(fichier);
  for (const d of importsStatiques(fs.readFileSync(path.join(dist, 'assets', fichier), 'utf8'))) fermeture(d, acc);
  return acc;
}

const statiquesEntree = [...fermeture(path.basename(entree))].slice(1);
const langues = assets.filter((f) => /^[a-z]{2}-[\w-]+\.js$/.test(f) && !/^(index|App)-/.test(f));
const fautifs = statiquesEntree.filter((f) => f === principal || langues.includes(f));

console.log('== Tailles');
console.log(`module d'entrée   ${path.basename(entree).padEnd(28)} ${ko(octetsEntree.length).padStart(9)}  gzip ${ko(gzip(octetsEntree)).padStart(8)}  (objectif < 60 kB gzip)`);
for (const f of statiquesEntree) {
  const b = fs.readFileSync(path.join(dist, 'assets', f));
  console.log(`  import statique ${f.padEnd(28)} ${ko(b.length).padStart(9)}  gzip ${ko(gzip(b)).padStart(8)}`);
}
if (feuille) {
  const b = lire(feuille);
  console.log(`feuille de style  ${path.basename(feuille).padEnd(28)} ${ko(b.length).padStart(9)}  gzip ${ko(gzip(b)).padStart(8)}`);
}
if (principal) {
  const b = fs.readFileSync(path.join(dist, 'assets', principal));
  const dependances = [...fermeture(principal)].filter((f) => f !== path.basename(entree));
  const total = dependances.reduce((s, f) => s + fs.statSync(path.join(dist, 'assets', f)).size, 0);
  const totalGz = dependances.reduce((s, f) => s + gzip(fs.readFileSync(path.join(dist, 'assets', f))), 0);
  console.log(`module principal  ${principal.padEnd(28)} ${ko(b.length).padStart(9)}  gzip ${ko(gzip(b)).padStart(8)}`);
  console.log(`  avec ses imports statiques hors entrée (${dependances.length} fichiers)  ${ko(total).padStart(9)}  gzip ${ko(totalGz).padStart(8)}`);
}
// Everything the start loads on demand besides the openings (React, the bridge, the main module).
const aLaDemande = [...new Set([...texteEntree.matchAll(/import\(\s*[`"']\.\/([^`"']+)[`"']\s*\)/g)].map((m) => m[1]))].filter(
  (f) => !/^ouverture/.test(f),
);
for (const f of aLaDemande) {
  const b = fs.readFileSync(path.join(dist, 'assets', f));
  console.log(`à la demande      ${f.padEnd(28)} ${ko(b.length).padStart(9)}  gzip ${ko(gzip(b)).padStart(8)}`);
}
for (const f of assets.filter((x) => /^ouverture.*\.js$/.test(x))) {
  const b = fs.readFileSync(path.join(dist, 'assets', f));
  console.log(`ouverture         ${f.padEnd(28)} ${ko(b.length).padStart(9)}  gzip ${ko(gzip(b)).padStart(8)}`);
}
console.log(
  fautifs.length
    ? `ATTENTION : le module d'entrée importe statiquement ${fautifs.join(', ')}`
    : `module principal et ${langues.length} dictionnaire(s) hors du module d'entrée : oui`,
);

// ------------------------------------------------------------------ first frame of the opening
const { base, fermer } = await servir(dist);
const url = base + '/';
const navigateur = await lancerChromium();

// In the page: when the overlay appears, the next animation frame callback runs just before that
// frame is drawn; the one after it runs once the frame has been presented.
function sonde() {
  const w = window;
  w.__mesures = {};
  const voir = () => {
    if (w.__mesures.ajout != null || !document.getElementById('ql-ouverture')) return false;
    w.__mesures.ajout = performance.now();
    requestAnimationFrame(() => requestAnimationFrame(() => (w.__mesures.image = performance.now())));
    return true;
  };
  new MutationObserver(voir).observe(document, { childList: true, subtree: true });
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) if (e.name === 'first-contentful-paint') w.__mesures.fcp = e.startTime;
  }).observe({ type: 'paint', buffered: true });
}

const series = { ajout: [], image: [], fcp: [], appli: [] };
for (let i = 0; i < essais; i++) {
  const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 800 } });
  const p = await contexte.newPage();
  await p.addInitScript(sonde);
  await p.goto(url);
  await p.waitForFunction(() => window.__mesures?.image != null, null, { timeout: 10000 });
  await p.waitForFunction(() => (document.getElementById('root')?.childElementCount ?? 0) > 0, null, { timeout: 10000 });
  const m = await p.evaluate(() => ({ ...window.__mesures, appli: performance.now() }));
  const appli = await p.evaluate(() => {
    const r = performance.getEntriesByType('resource').find((e) => /\/App-[^/]+\.js$/.test(e.name));
    return r ? r.responseEnd : null;
  });
  series.ajout.push(m.ajout);
  series.image.push(m.image);
  if (m.fcp != null) series.fcp.push(m.fcp);
  if (appli != null) series.appli.push(appli);
  await contexte.close();
}
await navigateur.close();
fermer();

const med = (l) => {
  const t = [...l].sort((a, b) => a - b);
  return t.length ? t[Math.floor(t.length / 2)] : NaN;
};
const ligne = (nom, l) =>
  console.log(`${nom.padEnd(46)} médiane ${med(l).toFixed(1).padStart(7)} ms   min ${Math.min(...l).toFixed(1).padStart(7)}   max ${Math.max(...l).toFixed(1).padStart(7)}`);
console.log(`\n== Ouverture (Chromium sans écran, ${essais} chargements, temps depuis la navigation)`);
ligne("superposition de l'ouverture ajoutée", series.ajout);
ligne("première image de l'ouverture affichée", series.image);
if (series.fcp.length) ligne('premier affichage de contenu (FCP)', series.fcp);
if (series.appli.length) ligne('module principal reçu', series.appli);
