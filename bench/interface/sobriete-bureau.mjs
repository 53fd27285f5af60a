// Rest, sober rendering and start of the desktop window under Xvfb (software GL),
// figures, not a test. Each paired round starts the bare WebKitGTK window of
// bench/shell/plancher.cpp and the application twice, once as drawn normally and
// once in sober rendering (the class "sobre" set on the document, as the start
// does where the window finds OpenGL drawn in software, or its frame-time probe
// finds frames slow), the order alternating. Under Xvfb the window paints without
// GL compositing in both (software OpenGL); the bare window keeps the web view's
// default:
//   - start: from the session request to the home painted under the opening and to
//     the home visible once the opening is gone, against the bare window's first paint;
//   - at rest (home, then dashboard): CPU of the native and web processes together,
//     from /proc over 10 s, against the bare window at rest;
//   - the web process's resident memory at home, against the bare window's;
//   - opening the ten-year, eight-source dossier: click → the frame after the
//     dashboard's last card;
//   - the dashboard shown: frames a second over 3 s, as drawn with its animations,
//     then scrolled by 40 px at each frame.
// Usage: bash bench/interface/lancer.sh sobriete [build/Oravelis] [rounds]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { magasinBancAvec } from './dossiers-banc.mjs';
import { attendre, demarrerPilote, jusqua, maisonIsolee } from './pilote-bureau.mjs';
import { dossierMensuel } from '../commun/chromium.mjs';
import { coeursOccupes, compilerPlancher, descendants, lancerPlancher, nomProcessus, rssKo } from '../commun/processus.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const manches = Math.max(5, Number(process.argv[3] ?? 5));
const REPOS_MS = 10_000;
const WEB = 'WebKitWebProces';
const rssWebMo = (pids) => rssKo(pids.filter((p) => nomProcessus(p).startsWith(WEB))) / 1024;

/** The bare window: its first paint, its CPU at rest and its web process's memory. */
const plancher = (programme) =>
  lancerPlancher(programme, 'PREMIERE_IMAGE', async (pid) => {
    await attendre(2000);
    return { repos: await coeursOccupes(() => descendants(pid), REPOS_MS), web: rssWebMo(descendants(pid)) };
  }).then((r) => ({ ...r, premiereImage: r.ms }));

// ------------------------------------------------------------ the application
const dix = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'SOBRE' });
const maison = maisonIsolee(magasinBancAvec(dix, 50, 120));
const pilote = await demarrerPilote(maison.env, binaire);

// In the page: the time the opening overlay goes, watched from the first script the bench runs.
const GUETTER = `if (!window.__banc) {
  window.__banc = {};
  let vue = false;
  const voir = () => {
    if (document.getElementById('ql-ouverture')) vue = true;
    else if (vue) { window.__banc.finOuverture = performance.timeOrigin + performance.now(); return true; }
    return false;
  };
  if (!voir()) { const o = new MutationObserver(() => { if (voir()) o.disconnect(); }); o.observe(document.body, { childList: true }); }
}
const m = performance.getEntriesByName('oravelis:accueil')[0];
const mp = performance.getEntriesByName('oravelis:module-principal')[0];
const fcp = performance.getEntriesByName('first-contentful-paint')[0];
return m ? { accueil: performance.timeOrigin + m.startTime, page: m.startTime, module: mp ? mp.startTime : NaN, fcp: fcp ? fcp.startTime : NaN } : null;`;

// In the page: click the dossier's card, then the frame after the dashboard's last card.
const OUVRIR = `window.__banc.ouverture = null;
const t0 = performance.now();
document.querySelector('button[aria-label="Ouvrir le dossier de Banc SOBRE"]').click();
const voir = () => {
  if (document.querySelector('[data-carte="rav"]')) requestAnimationFrame(() => { window.__banc.ouverture = performance.now() - t0; });
  else requestAnimationFrame(voir);
};
voir();
return 1;`;

// In the page: frames a second over 3 s, rest lifted, the dashboard as shown (its own
// animations drawing) or, with \`defiler\`, scrolled by 40 px up and down at each frame.
const IMAGES = (defiler) => `window.__banc.ips = null;
window.dispatchEvent(new Event('pointermove'));
const fin = performance.now() + 3000;
let n = 0, sens = 1;
const image = (t) => {
  if (t >= fin) { window.__banc.ips = n / 3; return; }
  n++;
  if (${defiler}) { sens = -sens; window.scrollBy(0, sens * 40); }
  requestAnimationFrame(image);
};
requestAnimationFrame(image);
return 1;`;

// The application's native, web, network and GPU processes (the driver and the bench left out).
const processusApp = () =>
  descendants(process.pid).filter((p) => ['Oravelis', WEB, 'WebKitNetworkP', 'WebKitGPUProces'].some((n) => nomProcessus(p).startsWith(n)));

async function application(sobre) {
  const t0 = Date.now();
  const s = await pilote.session();
  const debut = await jusqua(() => s.executer(GUETTER), 30_000, 10);
  // The mode is imposed on the page (the start's probe then leaves it alone).
  await s.executer(`document.documentElement.setAttribute('data-rendu', '${sobre ? 'sobre' : 'plein'}'); document.documentElement.classList.toggle('sobre', ${sobre}); return 1;`);
  const fin = await jusqua(() => s.executer(`return window.__banc.finOuverture ?? null;`), 30_000, 20);
  await attendre(6500); // rest comes 5 s after the last input
  const reposAccueil = await coeursOccupes(processusApp, REPOS_MS);
  const web = rssWebMo(processusApp());
  await s.executer(OUVRIR);
  const ouverture = await jusqua(() => s.executer(`return window.__banc.ouverture;`), 30_000, 10);
  await attendre(500);
  await s.executer(IMAGES(false));
  const ips = await jusqua(() => s.executer(`return window.__banc.ips;`), 30_000, 100);
  await s.executer(IMAGES(true));
  const ipsDefile = await jusqua(() => s.executer(`return window.__banc.ips;`), 30_000, 100);
  await s.executer(`window.scrollTo(0, 0); return 1;`);
  await attendre(6500);
  const reposTableau = await coeursOccupes(processusApp, REPOS_MS);
  await s.quitter();
  return { accueil: debut.accueil - t0, page: debut.page, module: debut.module, fcp: debut.fcp, visible: fin - t0, reposAccueil, reposTableau, web, ouverture, ips, ipsDefile };
}

const sol = compilerPlancher('vor-banc-plancher-sobriete');
await application(false); // the first start restores the dossiers from the durable copy
await plancher(sol);
const R = { normal: [], sobre: [], plancher: [] };
for (let i = 0; i < manches; i++) {
  R.plancher.push(await plancher(sol));
  const ordre = i % 2 ? [true, false] : [false, true];
  for (const sobre of ordre) R[sobre ? 'sobre' : 'normal'].push(await application(sobre));
}
pilote.arreter();
maison.nettoyer();

// ------------------------------------------------------------ figures
const stat = (l) => {
  const t = [...l].sort((a, b) => a - b);
  return { min: t[0], med: t[Math.floor(t.length / 2)], max: t[t.length - 1] };
};
const f = (x, d) => x.toFixed(d).padStart(7);
function ligne(nom, l, unite, d, reference) {
  const s = stat(l);
  console.log(`  ${nom.padEnd(44)} min ${f(s.min, d)}  médiane ${f(s.med, d)}  max ${f(s.max, d)} ${unite}   ${reference}`);
  return s.med;
}
const sol0 = R.plancher;
const medSol = (k) => stat(sol0.map((x) => x[k])).med;
console.log(`== Fenêtre de bureau sous Xvfb (rendu logiciel), ${manches} manches appariées, 50 dossiers + un de ${dix.journal.length} écritures`);
ligne('fenêtre WebKitGTK nue : première image', sol0.map((x) => x.premiereImage), 'ms', 0, '(référence)');
ligne('fenêtre nue au repos', sol0.map((x) => x.repos), 'cœur', 3, '(référence)');
ligne('fenêtre nue : mémoire du processus web', sol0.map((x) => x.web), 'Mo', 0, '(référence)');
for (const mode of ['normal', 'sobre']) {
  const r = R[mode];
  console.log(`-- rendu ${mode === 'normal' ? 'habituel' : 'sobre'}`);
  const a = ligne("accueil peint sous l'ouverture", r.map((x) => x.accueil), 'ms', 0, '');
  console.log(`    rapport à la première image de la fenêtre nue : ${(a / medSol('premiereImage')).toFixed(2)} (objectif ≤ 1,3)`);
  ligne('  dont page : première image (ouverture)', r.map((x) => x.fcp), 'ms', 0, '(depuis le début de la navigation)');
  ligne('  dont page : module principal chargé', r.map((x) => x.module), 'ms', 0, '');
  ligne('  dont page : accueil dessiné', r.map((x) => x.page), 'ms', 0, '');
  ligne("accueil visible, l'ouverture partie", r.map((x) => x.visible), 'ms', 0, "(l'ouverture dure 6,2 s ou jusqu'à « Passer »)");
  ligne('au repos, accueil (natif + web)', r.map((x) => x.reposAccueil), 'cœur', 3, '(objectif < 0,2)');
  ligne('au repos, tableau de bord (natif + web)', r.map((x) => x.reposTableau), 'cœur', 3, '(objectif < 0,2)');
  const m = ligne('mémoire du processus web, accueil', r.map((x) => x.web), 'Mo', 0, '');
  console.log(`    rapport à la fenêtre nue : ${(m / medSol('web')).toFixed(2)} (objectif ≤ 1,3 en rendu sobre)`);
  ligne('ouverture du dossier de dix ans → 1re image', r.map((x) => x.ouverture), 'ms', 0, '(objectif ≤ 250 en rendu sobre)');
  ligne('tableau de bord affiché (ses animations)', r.map((x) => x.ips), 'im/s', 1, '(objectif ≥ 30 en rendu sobre)');
  ligne('tableau de bord défilé de 40 px à chaque image', r.map((x) => x.ipsDefile), 'im/s', 1, '');
}
