// Cold start of the desktop application to its home screen drawn with 50 stored
// dossiers, against the bare WebKitGTK window of bench/shell/plancher.cpp (time
// from process start to its page's first script). Figures, not a test.
//
//   cmake -S . -B build-x -DORAVELIS_AUTOMATION=ON && cmake --build build-x
//   bash bench/interface/lancer.sh accueil build-x/Oravelis [runs]
//
// The application is driven by Debian's WebKitWebDriver (already running before
// the clock starts); the home screen marks the frame after its first drawing on
// the page's timeline ("oravelis:accueil"). The time counted runs from the
// session request (which starts the process) to that frame, so it also holds the
// driver's session set-up: the ratio is an upper bound. Every run uses the same
// isolated home folder, whose web storage holds the 50 dossiers (put there by a
// first, uncounted start that restores them from the durable copy).
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { magasinBanc } from './dossiers-banc.mjs';
import { demarrerPilote, jusqua, maisonIsolee } from './pilote-bureau.mjs';
import { compilerPlancher, lancerPlancher } from '../commun/processus.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const tours = Math.max(1, Number(process.argv[3] ?? 7));
const N = 50;

// ------------------------------------------------------------ the floor
const plancher = async (programme) => (await lancerPlancher(programme, 'PREMIER_SCRIPT')).ms;

// ------------------------------------------------------------ the application through WebDriver
const maison = maisonIsolee(magasinBanc(N, 120));
const pilote = await demarrerPilote(maison.env, binaire);

/** One start: from the session request to the home screen's marked frame, then "Quitter". */
async function demarrer() {
  const t0 = Date.now();
  const s = await pilote.session();
  const r = await jusqua(() =>
    s.executer(`const m = performance.getEntriesByName('oravelis:accueil')[0];
      const n = document.querySelectorAll('.carte-dossier').length;
      return m ? { fin: performance.timeOrigin + m.startTime, depuisNavigation: m.startTime, n } : null;`),
  );
  // leave through the menu's quit item, as a user would
  await s.quitter();
  return { ms: r.fin - t0, depuisNavigation: r.depuisNavigation, n: r.n };
}

const sol = compilerPlancher('vor-banc-plancher-accueil');
const premier = await demarrer(); // restores the 50 dossiers from the durable copy into the web storage
await plancher(sol); // warm-up of the floor
const app = [];
const page = [];
const bas = [];
let cartes = premier.n;
for (let i = 0; i < tours; i++) {
  bas.push(await plancher(sol));
  const r = await demarrer();
  app.push(r.ms);
  page.push(r.depuisNavigation);
  cartes = r.n;
}
pilote.arreter();
maison.nettoyer();

const med = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const bornes = (l) => `(min ${Math.min(...l).toFixed(0)}, max ${Math.max(...l).toFixed(0)})`;
console.log(`Démarrage à froid jusqu'à l'accueil dessiné avec ${N} dossiers stockés (médiane de ${tours})`);
console.log(`  cartes dessinées                       ${cartes}`);
console.log(`  application (demande de session → accueil)  ${med(app).toFixed(0)} ms ${bornes(app)}`);
console.log(`    dont navigation de la page → accueil      ${med(page).toFixed(0)} ms ${bornes(page)}`);
console.log(`  fenêtre WebKitGTK nue → premier script      ${med(bas).toFixed(0)} ms ${bornes(bas)}`);
console.log(`  rapport                                      ${(med(app) / med(bas)).toFixed(2)}`);
console.log(`  premier démarrage (restauration de la copie durable) ${premier.ms.toFixed(0)} ms`);
