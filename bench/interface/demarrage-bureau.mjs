// Cold start of the desktop window to its home screen under Xvfb, against the bare
// WebKitGTK window of bench/shell/plancher.cpp. Figures, not a test. Each paired
// round, in the same order, starts:
//   - the bare window, timed from its process start to the frame after its first paint;
//   - the application alone (its test build, ORAVELIS_BANC_DEMARRAGE set), timed the
//     same way: from its process start to the frame after the home's first drawing
//     (the page's mark "oravelis:accueil"; and, as an upper bound, the next frame the
//     bench's own page script sees), with 50 dossiers and one ten-year dossier in its
//     web storage; and to the opening's end;
//   - the application through WebKitWebDriver, as the other desktop benches start it:
//     from the session request, so the driver's own session set-up is counted too.
// The honest ratio is the first one (both from process start, no driver on either side).
// Usage: bash bench/interface/lancer.sh demarrage [build/Oravelis] [rounds]
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { magasinBancAvec } from './dossiers-banc.mjs';
import { attendre, demarrerPilote, jusqua, maisonIsolee } from './pilote-bureau.mjs';
import { dossierMensuel } from '../commun/chromium.mjs';
import { compilerPlancher, lancerPlancher } from '../commun/processus.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const manches = Math.max(3, Number(process.argv[3] ?? 7));

const dix = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'SOBRE' });
const maison = maisonIsolee(magasinBancAvec(dix, 50, 120));
const pilote = await demarrerPilote(maison.env, binaire);

/**
 * The application started alone in the bench's home folder: milliseconds from its
 * process start to each line it prints (see shell/principal.cpp), with the page's
 * figures that come with them; then it is ended.
 */
async function seule() {
  const debut = process.hrtime.bigint();
  const enfant = spawn(binaire, [], { env: { ...maison.env, ORAVELIS_BANC_DEMARRAGE: '1' }, detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  const vus = {};
  let tampon = '';
  await new Promise((ok, ko) => {
    const delai = setTimeout(() => ko(new Error("pas d'accueil ni de fin d'ouverture")), 30_000);
    enfant.stdout.on('data', (x) => {
      tampon += String(x);
      let i;
      while ((i = tampon.indexOf('\n')) >= 0) {
        const m = /^([A-Z_]+) (\d+) (.*)$/.exec(tampon.slice(0, i));
        tampon = tampon.slice(i + 1);
        if (m) vus[m[1]] = { ms: Number(BigInt(m[2]) - debut) / 1e6, page: JSON.parse(m[3]) };
      }
      if (vus.ACCUEIL && vus.FIN_OUVERTURE) {
        clearTimeout(delai);
        ok();
      }
    });
    enfant.on('exit', () => ko(new Error("fin prématurée de l'application")));
  });
  enfant.removeAllListeners('exit');
  const fini = new Promise((r) => enfant.once('exit', r));
  process.kill(-enfant.pid, 'SIGTERM');
  await Promise.race([fini, attendre(3000)]);
  try {
    process.kill(-enfant.pid, 'SIGKILL');
  } catch {
    /* gone */
  }
  await attendre(300);
  const a = vus.ACCUEIL;
  return {
    premierScript: vus.PREMIER_SCRIPT?.ms ?? NaN,
    // the page's mark, put on the process clock through the report's own time
    marqueLancement: a.ms - (a.page.page - a.page.marque),
    accueil: a.ms,
    visible: vus.FIN_OUVERTURE.ms,
    ipsOuverture: (vus.FIN_OUVERTURE.page.images * 1000) / vus.FIN_OUVERTURE.page.duree,
    navigation: a.ms - a.page.page, // process start → the page's navigation start
    module: a.page.module,
    marque: a.page.marque,
    fcp: a.page.fcp ?? NaN,
    cartes: a.page.cartes,
    marques: a.page.marques ?? {},
  };
}

/** The application through the driver: from the session request to its home mark, then "Quitter". */
async function parPilote() {
  const t0 = Date.now();
  const s = await pilote.session();
  const r = await jusqua(
    () =>
      s.executer(`const m = performance.getEntriesByName('oravelis:accueil')[0];
        return m ? { accueil: performance.timeOrigin + m.startTime, origine: performance.timeOrigin, page: m.startTime } : null;`),
    30_000,
    10,
  );
  await s.quitter();
  return { accueil: r.accueil - t0, navigation: r.origine - t0, page: r.page };
}

const sol = compilerPlancher('vor-banc-plancher-demarrage');
await parPilote(); // the first start restores the dossiers from the durable copy, and quits cleanly
await plancher();
await seule(); // warm-up: disk and shader caches
const R = { plancher: [], seule: [], pilote: [] };
for (let i = 0; i < manches; i++) {
  R.plancher.push(await plancher());
  R.seule.push(await seule());
  R.pilote.push(await parPilote());
}
pilote.arreter();
maison.nettoyer();

async function plancher() {
  const [image, script] = [await lancerPlancher(sol, 'PREMIERE_IMAGE'), await lancerPlancher(sol, 'PREMIER_SCRIPT')];
  return { image: image.ms, script: script.ms };
}

// ------------------------------------------------------------ figures
const stat = (l) => {
  const t = [...l].sort((a, b) => a - b);
  return { min: t[0], med: t[Math.floor(t.length / 2)], max: t[t.length - 1] };
};
const f = (x) => x.toFixed(0).padStart(6);
function ligne(nom, l, note = '') {
  const s = stat(l);
  console.log(`  ${nom.padEnd(58)} min ${f(s.min)}  médiane ${f(s.med)}  max ${f(s.max)} ms  ${note}`);
  return s.med;
}
const col = (r, k) => R[r].map((x) => x[k]);
console.log(`== Démarrage à froid jusqu'à l'accueil, fenêtre de bureau sous Xvfb, ${manches} manches appariées`);
console.log(`   (${R.seule[0].cartes} cartes : 50 dossiers + un de ${dix.journal.length} écritures)`);
const solImage = ligne('fenêtre WebKitGTK nue : image après la première peinture', col('plancher', 'image'), '(référence, depuis le lancement)');
ligne('fenêtre nue : premier script', col('plancher', 'script'));
console.log('-- application seule, depuis le lancement du processus (comme la fenêtre nue)');
ligne('premier script de la page', col('seule', 'premierScript'));
ligne('début de la navigation de la page', col('seule', 'navigation'));
const a = ligne("accueil peint sous l'ouverture (marque de la page)", col('seule', 'marqueLancement'), "(l'image après son premier dessin)");
console.log(`    rapport à la fenêtre nue : ${(a / solImage).toFixed(2)} (objectif ≤ 1,3)`);
const a2 = ligne("  l'image suivante, vue par le banc", col('seule', 'accueil'), '(borne haute : une image de plus)');
console.log(`    rapport à la fenêtre nue : ${(a2 / solImage).toFixed(2)}`);
ligne('  page : première image (ouverture)', col('seule', 'fcp'), '(depuis le début de la navigation)');
ligne('  page : module principal chargé', col('seule', 'module'), '(idem)');
ligne('  page : accueil dessiné (marque)', col('seule', 'marque'), '(idem)');
// any other mark the page sets on its way (a developer's, while profiling the start)
for (const nom of Object.keys(R.seule[0].marques).sort((x, y) => R.seule[0].marques[x] - R.seule[0].marques[y]))
  if (nom !== 'oravelis:accueil' && nom !== 'oravelis:module-principal') ligne(`    marque ${nom}`, R.seule.map((x) => x.marques[nom] ?? NaN), '(idem)');
ligne("accueil visible, l'ouverture partie", col('seule', 'visible'), "(l'ouverture dure 6,2 s ou jusqu'à « Passer »)");
{
  const s = stat(col('seule', 'ipsOuverture'));
  console.log(`  ${"images par seconde de l'ouverture, l'accueil dessous".padEnd(58)} min ${s.min.toFixed(1).padStart(6)}  médiane ${s.med.toFixed(1).padStart(6)}  max ${s.max.toFixed(1).padStart(6)} im/s`);
}
console.log('-- application par WebKitWebDriver, depuis la demande de session (mise en place du pilote comprise)');
ligne('début de la navigation de la page', col('pilote', 'navigation'));
const p = ligne("accueil dessiné (marque)", col('pilote', 'accueil'));
console.log(`    rapport à la fenêtre nue : ${(p / solImage).toFixed(2)} (borne haute : le pilote compte d'un seul côté)`);
ligne('  page : accueil dessiné (marque)', col('pilote', 'page'), '(depuis le début de la navigation)');
