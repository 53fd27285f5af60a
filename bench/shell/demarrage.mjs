// Start-up bench of the desktop shell (figures, not a test):
//   time from process start to the page's first script, for the application and
//   for a bare WebKitGTK window loading an empty page (the floor), and their ratio;
//   the resident memory of the running application (with its web-engine processes);
//   the binary's size.
// Usage: bash bench/shell/banc.sh [test build binary] [runs]
// The binary must be a test build (-DORAVELIS_AUTOMATION=ON): its first page
// script reports the time when ORAVELIS_BANC_DEMARRAGE is set.
import { spawn } from 'node:child_process';
import { compilerPlancher, descendants, rssKo } from '../commun/processus.mjs';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const tours = Number(process.argv[3] ?? 7);

async function lancer(programme, mesurerMemoire) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vor-banc-'));
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: path.join(home, 'donnees'),
    XDG_CACHE_HOME: path.join(home, 'cache'),
    XDG_CONFIG_HOME: path.join(home, 'config'),
    ORAVELIS_BANC_DEMARRAGE: '1',
  };
  const debut = process.hrtime.bigint();
  const enfant = spawn(programme, [], { env, detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  let tampon = '';
  const ns = await new Promise((resoudre, rejeter) => {
    const delai = setTimeout(() => rejeter(new Error(`pas de premier script : ${programme}`)), 30_000);
    enfant.stdout.on('data', (d) => {
      tampon += String(d);
      const m = /PREMIER_SCRIPT (\d+)/.exec(tampon);
      if (m) {
        clearTimeout(delai);
        resoudre(BigInt(m[1]));
      }
    });
    enfant.on('exit', () => rejeter(new Error(`fin prématurée : ${programme}`)));
  });
  let memoire = 0;
  if (mesurerMemoire) {
    await new Promise((r) => setTimeout(r, 3000));
    memoire = rssKo(descendants(enfant.pid));
  }
  enfant.removeAllListeners('exit');
  const fini = new Promise((r) => enfant.once('exit', r));
  process.kill(-enfant.pid, 'SIGTERM');
  await Promise.race([fini, new Promise((r) => setTimeout(r, 3000))]);
  try {
    process.kill(-enfant.pid, 'SIGKILL');
  } catch {
    /* already gone */
  }
  fs.rmSync(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
  return { ms: Number(ns - debut) / 1e6, memoire };
}

const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

const plancher = compilerPlancher('vor-banc-plancher');
await lancer(plancher, false); // warm-up of both: disk caches, shader caches
await lancer(binaire, false);
const tempsApp = [];
const tempsPlancher = [];
for (let i = 0; i < tours; i++) {
  tempsPlancher.push((await lancer(plancher, false)).ms);
  tempsApp.push((await lancer(binaire, false)).ms);
}
const { memoire } = await lancer(binaire, true);
const { memoire: memoirePlancher } = await lancer(plancher, true);
const app = mediane(tempsApp);
const sol = mediane(tempsPlancher);
console.log(`Démarrage jusqu'au premier script de la page (médiane de ${tours}) :`);
console.log(`  application        ${app.toFixed(1)} ms   (min ${Math.min(...tempsApp).toFixed(1)}, max ${Math.max(...tempsApp).toFixed(1)})`);
console.log(`  fenêtre WebKitGTK nue  ${sol.toFixed(1)} ms   (min ${Math.min(...tempsPlancher).toFixed(1)}, max ${Math.max(...tempsPlancher).toFixed(1)})`);
console.log(`  rapport            ${(app / sol).toFixed(2)}   (objectif < 1.5)`);
console.log(`Mémoire résidente en marche (avec les processus du moteur web) :`);
console.log(`  application        ${(memoire / 1024).toFixed(1)} Mo`);
console.log(`  fenêtre nue        ${(memoirePlancher / 1024).toFixed(1)} Mo`);
console.log(`Taille de l'exécutable ${binaire} : ${(fs.statSync(binaire).size / 1024).toFixed(0)} Kio`);
