// Synthesis tab figures in headless Chromium (Debian's /usr/bin/chromium), for a
// dossier of ten years of monthly entries across eight sources, one year of it
// made the busiest (three more entries a month):
//   - the annual-summary PDF of that year: from the click on "Imprimer / PDF" to
//     the download, split into capture (html2canvas-pro), paging (jsPDF) and
//     saving, with the peak resident memory of the page's renderer processes
//     and of its JavaScript heap during the export;
//   - the rolling view's redraw while the chart is dragged, and while the right
//     handle of the timeline's magnifier is stretched: frames per second, frame
//     intervals, and how many times the window changed.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/synthese/mesurer.mjs [runs]
//
// Prints figures only; it is not a test.
import fs from 'node:fs';
import { SANS_ARRIERE_PLAN, dossierMensuel, interfaceConstruite, lancerChromium, ligneMesures, magasinDe, semer, servir } from '../commun/chromium.mjs';
import { descendants, rssKo } from '../commun/processus.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 8));
const { base, fermer } = await servir(dist);

const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'DOSSIER' });
const chargee = new Date().getFullYear() - 3;
for (let mois = 0; mois < 12; mois++) {
  for (const [k, cle] of ['ijss', 'interim', 'chomage'].entries()) {
    dossier.journal.push({ id: `x${mois}-${k}`, sourceKey: cle, montantBrut: 90 + k, montantNet: 80, mois, annee: chargee });
  }
}
const parAnnee = new Map();
for (const e of dossier.journal) parAnnee.set(e.annee, (parAnnee.get(e.annee) ?? 0) + 1);
const [annee, nombre] = [...parAnnee.entries()].sort((a, b) => b[1] - a[1])[0];
const cles = magasinDe(dossier);

const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);
const renderers = () =>
  descendants(process.pid).filter((p) => {
    try {
      return fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').includes('--type=renderer');
    } catch {
      return false;
    }
  });

async function ouvrir() {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce', acceptDownloads: true });
  await semer(contexte, cles);
  const page = await contexte.newPage();
  await page.goto(base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  await page.click('button[aria-label="Ouvrir le dossier de Banc DOSSIER"]');
  await page.click('#onglet-synthese');
  await page.waitForSelector('.synthese');
  return { contexte, page };
}

// ------------------------------------------------------------------ PDF
const total = [];
const capture = [];
const pages = [];
const ecriture = [];
const pointeRss = [];
const pointeTas = [];
let octetsPdf = 0;
for (let i = 0; i < essais; i++) {
  const { contexte, page } = await ouvrir();
  await page.selectOption('select[aria-label="Année du bilan"]', String(annee));
  await page.waitForSelector('[data-chiffre="total-compte"]');
  const cdp = await contexte.newCDPSession(page);
  await cdp.send('Performance.enable');
  await cdp.send('HeapProfiler.collectGarbage');
  const pids = renderers();
  const avant = rssKo(pids);
  let rss = avant;
  let tas = 0;
  let echantillonner = true;
  const echantillons = (async () => {
    while (echantillonner) {
      rss = Math.max(rss, rssKo(pids));
      const m = await cdp.send('Performance.getMetrics').catch(() => ({ metrics: [] }));
      tas = Math.max(tas, m.metrics.find((x) => x.name === 'JSHeapUsedSize')?.value ?? 0);
      await new Promise((r) => setTimeout(r, 15));
    }
  })();
  const t0 = Date.now();
  const [d] = await Promise.all([page.waitForEvent('download'), page.click('button:has-text("Imprimer / PDF")')]);
  const chemin = await d.path();
  const duree = Date.now() - t0;
  echantillonner = false;
  await echantillons;
  octetsPdf = fs.statSync(chemin).size;
  const marques = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('mark').filter((m) => m.name.startsWith('pdf:')).map((m) => [m.name, m.startTime])));
  total.push(duree);
  capture.push(marques['pdf:capture'] - marques['pdf:debut']);
  pages.push(marques['pdf:pages'] - marques['pdf:capture']);
  ecriture.push(marques['pdf:fin'] - marques['pdf:pages']);
  pointeRss.push((rss - avant) / 1024);
  pointeTas.push(tas / 1024 / 1024);
  await contexte.close();
}

// ------------------------------------------------------------------ drags
// In the rolling face, the pointer pressed at (x0, y) (from `cible`, the box of
// the element to grab) and swept four times to x1 and back, 90 moves each way,
// with every animation frame counted and the chart's window read at each one.
async function glisse(page, cible, versX1) {
  await page.locator(cible).scrollIntoViewIfNeeded();
  const b = await page.locator(cible).boundingBox();
  const { x0, x1, y } = versX1(b, await page.locator('.frise-svg').boundingBox());
  await page.evaluate(() => {
    const w = window;
    w.__images = [];
    w.__valeurs = new Set();
    w.__suivre = true;
    const boucle = (t) => {
      if (!w.__suivre) return;
      w.__images.push(t);
      w.__valeurs.add(document.querySelector('.glis-zone')?.getAttribute('aria-valuetext'));
      requestAnimationFrame(boucle);
    };
    requestAnimationFrame(boucle);
  });
  await page.mouse.move(x0, y);
  await page.mouse.down();
  for (let k = 0; k < 4; k++) await page.mouse.move(k % 2 ? x0 : x1, y, { steps: 90 });
  await page.mouse.up();
  const r = await page.evaluate(() => {
    const w = window;
    w.__suivre = false;
    return { images: w.__images, valeurs: w.__valeurs.size };
  });
  const im = r.images;
  return {
    fps: (im.length - 1) / ((im[im.length - 1] - im[0]) / 1000),
    intervalles: im.slice(1).map((t, k) => t - im[k]),
    fenetres: r.valeurs,
  };
}

async function mesurerGlisse(cible, versX1) {
  const m = { fps: [], intervalles: [], fenetres: [] };
  for (let i = 0; i < Math.min(essais, 5); i++) {
    const { contexte, page } = await ouvrir();
    await page.click('.syn-bascule button[data-mode="glissant"]');
    await page.waitForSelector('[data-frise="cadre-loupe"]');
    const r = await glisse(page, cible, versX1);
    m.fps.push(r.fps);
    m.intervalles.push(...r.intervalles);
    m.fenetres.push(r.fenetres);
    await contexte.close();
  }
  return m;
}

// The chart itself, from its right edge to its left edge: the window moves back in time.
const graphe = await mesurerGlisse('.glis-svg', (b) => ({ x0: b.x + b.width - 10, x1: b.x + 10, y: b.y + b.height / 2 }));
// The right handle of the timeline's magnifier stretched and released: every month
// of travel changes the chart's window, which is redrawn.
const poignee = await mesurerGlisse('[data-frise="cadre-loupe"] rect:last-child', (p, frise) => ({
  x0: p.x + p.width / 2,
  x1: Math.min(frise.x + frise.width - 4, p.x + p.width / 2 + frise.width * 0.3),
  y: p.y + p.height / 2,
}));
await navigateur.close();
fermer();

console.log(`== Synthèse, dossier de ${dossier.journal.length} écritures sur 10 ans ; année la plus chargée ${annee} (${nombre} écritures), Chromium sans tête`);
console.log(`PDF du bilan annuel ${annee} (${(octetsPdf / 1024).toFixed(0)} Kio)`);
ligneMesures('clic → fichier', total);
ligneMesures('  capture', capture);
ligneMesures('  pages', pages);
ligneMesures('  écriture', ecriture);
const ligneMo = (nom, v) => {
  const t = [...v].sort((a, b) => a - b);
  console.log(`  ${nom.padEnd(16)} médiane ${t[Math.floor((t.length - 1) / 2)].toFixed(1).padStart(7)} Mo  max ${t[t.length - 1].toFixed(1).padStart(7)} Mo  (${t.length} mesures)`);
};
ligneMo('pointe RSS +', pointeRss);
ligneMo('pointe tas JS', pointeTas);
const ligneFps = (m, quoi) => {
  const t = [...m.fps].sort((a, b) => a - b);
  console.log(`  ${'images/s'.padEnd(16)} médiane ${t[Math.floor((t.length - 1) / 2)].toFixed(1).padStart(7)}     min ${t[0].toFixed(1).padStart(7)}     max ${t[t.length - 1].toFixed(1).padStart(7)}  (${t.length} glissés)`);
  ligneMesures('intervalle', m.intervalles);
  console.log(`  ${quoi} : ${Math.min(...m.fenetres)} à ${Math.max(...m.fenetres)} fenêtres distinctes par glissé`);
};
console.log('Vue glissante, graphique glissé (4 balayages de 90 mouvements)');
ligneFps(graphe, 'fenêtre déplacée');
console.log('Poignée droite de la loupe de la frise étirée (4 allers-retours de 90 mouvements), le graphique suit');
ligneFps(poignee, 'fenêtre étirée');
