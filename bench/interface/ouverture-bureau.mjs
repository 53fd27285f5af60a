// Opening the ten-year, eight-source dossier in the desktop window under Xvfb
// (software GL), figures, not a test. Each round starts the application afresh
// with 50 dossiers plus the ten-year one, in sober rendering (the class "sobre"
// on the document, as the start's frame-time probe sets it where frames are
// slow) or as drawn normally, the order alternating; the home is left at rest
// (7 s, as a user reading it would), then the dossier's card is clicked:
//   - to the frame after the dashboard's last card (`[data-carte="rav"]`), the
//     figure the user waits for;
//   - on the way: the frame's header in the page, the tab's "…" placeholder if
//     one was drawn, the last card in the page, the style and layout then (forced
//     there to be timed apart from the painting), the longest gap between two frames;
//   - the same opening a second time, after going back to the home.
// Given several builds, each round runs them all, the order alternating, so that
// their figures are paired (a build before and after a change, on the same load).
// Usage: bash bench/interface/lancer.sh ouverture-bureau [build/Oravelis ...] [rounds]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { magasinBancAvec } from './dossiers-banc.mjs';
import { attendre, demarrerPilote, jusqua, maisonIsolee } from './pilote-bureau.mjs';
import { dossierMensuel } from '../commun/chromium.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../..');
const args = process.argv.slice(2);
const nombre = args.length && /^\d+$/.test(args[args.length - 1]) ? Number(args.pop()) : 6;
const manches = Math.max(3, nombre);
const binaires = (args.length ? args : [path.join(racine, 'build', 'Oravelis')]).map((b) => path.resolve(b));

const dix = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'OUVERTURE' });
const maison = maisonIsolee(magasinBancAvec(dix, 50, 120));
const pilotes = [];
for (const b of binaires) pilotes.push(await demarrerPilote(maison.env, b));

// In the page: the home drawn and the opening overlay gone.
const ACCUEIL = `return !document.getElementById('ql-ouverture') && !!document.querySelector('button[aria-label="Ouvrir le dossier de Banc OUVERTURE"]');`;

// In the page: click the dossier's card; every DOM change and every frame is looked at.
const OUVRIR = `window.__ouv = null;
const t0 = performance.now();
const r = { entete: null, attente: null, carte: null, mise: null, image: null, trou: 0 };
const voirDom = () => {
  const t = performance.now() - t0;
  if (r.entete === null && document.querySelector('.cadre-entete')) r.entete = t;
  if (r.attente === null && document.querySelector('.cadre-chargement')) r.attente = t;
  if (r.carte === null && document.querySelector('[data-carte="rav"]')) {
    r.carte = t;
    // The style and layout the next frame needs, done here to be timed apart from the painting.
    document.body.getBoundingClientRect();
    r.mise = performance.now() - t0 - t;
  }
};
const obs = new MutationObserver(voirDom);
obs.observe(document.body, { subtree: true, childList: true });
let avant = t0;
const image = (t) => {
  r.trou = Math.max(r.trou, t - avant);
  avant = t;
  voirDom();
  if (r.carte !== null) {
    obs.disconnect();
    requestAnimationFrame(() => { r.image = performance.now() - t0; window.__ouv = r; });
  } else requestAnimationFrame(image);
};
document.querySelector('button[aria-label="Ouvrir le dossier de Banc OUVERTURE"]').click();
requestAnimationFrame(image);
return 1;`;

async function manche(pilote, sobre) {
  const s = await pilote.session();
  await jusqua(() => s.executer(`return !!document.querySelector('button[aria-label="Ouvrir le dossier de Banc OUVERTURE"]');`), 30_000, 20);
  await s.executer(`document.documentElement.setAttribute('data-rendu', '${sobre ? 'sobre' : 'plein'}'); document.documentElement.classList.toggle('sobre', ${sobre}); return 1;`);
  await s.executer(`document.querySelector('.ouv-passer, #ql-ouverture button')?.click(); return 1;`).catch(() => {});
  await jusqua(() => s.executer(ACCUEIL), 30_000, 20);
  await attendre(7000); // the home as a user reads it, at rest
  await s.executer(OUVRIR);
  const premiere = await jusqua(() => s.executer(`return window.__ouv;`), 30_000, 10);
  await attendre(1000);
  await s.executer(`document.querySelector('.topbar-accueil').click(); return 1;`);
  await jusqua(() => s.executer(ACCUEIL), 30_000, 20);
  await attendre(2000);
  await s.executer(OUVRIR);
  const seconde = await jusqua(() => s.executer(`return window.__ouv;`), 30_000, 10);
  await s.quitter();
  return { premiere, seconde };
}

await manche(pilotes[0], true); // the first start restores the dossiers from the durable copy
const R = binaires.map(() => ({ sobre: [], normal: [] }));
for (let i = 0; i < manches; i++) {
  const ordre = binaires.map((_, k) => k);
  if (i % 2) ordre.reverse();
  for (const k of ordre) {
    for (const sobre of i % 2 ? [false, true] : [true, false]) R[k][sobre ? 'sobre' : 'normal'].push(await manche(pilotes[k], sobre));
  }
}
for (const p of pilotes) p.arreter();
maison.nettoyer();

const stat = (l) => {
  const t = l.filter((x) => typeof x === 'number' && !Number.isNaN(x)).sort((a, b) => a - b);
  return t.length ? { min: t[0], med: t[Math.floor(t.length / 2)], max: t[t.length - 1], n: t.length } : null;
};
const f = (x) => x.toFixed(0).padStart(6);
function ligne(nom, l, note = '') {
  const s = stat(l);
  if (!s) return console.log(`  ${nom.padEnd(46)} (jamais)`);
  const part = s.n < l.length ? ` (${s.n}/${l.length} manches)` : '';
  console.log(`  ${nom.padEnd(46)} min ${f(s.min)}  médiane ${f(s.med)}  max ${f(s.max)} ms${part}   ${note}`);
}
console.log(`== Ouverture du dossier de dix ans (${dix.journal.length} écritures), fenêtre de bureau sous Xvfb, ${manches} manches appariées`);
for (const mode of ['sobre', 'normal']) for (const [k, b] of binaires.entries()) {
  console.log(`-- rendu ${mode === 'sobre' ? 'sobre' : 'habituel'}${binaires.length > 1 ? ` : ${path.relative(racine, b)}` : ''}`);
  for (const quand of ['premiere', 'seconde']) {
    const l = R[k][mode].map((x) => x[quand]);
    console.log(`   ${quand === 'premiere' ? 'première ouverture' : 'seconde ouverture'}`);
    ligne('clic → image après la dernière carte', l.map((x) => x.image), mode === 'sobre' && quand === 'premiere' ? '(objectif ≤ 250)' : '');
    ligne('  en-tête du dossier dans la page', l.map((x) => x.entete));
    ligne('  « … » de l’onglet dans la page', l.map((x) => x.attente));
    ligne('  dernière carte dans la page', l.map((x) => x.carte));
    ligne('  puis style et mise en page', l.map((x) => x.mise));
    ligne('  plus long écart entre deux images', l.map((x) => x.trou));
  }
}
