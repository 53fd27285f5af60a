// Bulk bytes across the IPC channel (figures, not a test): the native process's
// peak extra memory while the page writes a 200 MB file (ecrire_fichier), a 16 MB
// document (ecrire_document_coffre, raw body) and reads a 200 MB generation back
// (lire_generation), each as a ratio to the file's size; min / median / max over
// the rounds. Peak: /proc/<pid>/status VmHWM after the peak was reset through
// /proc/<pid>/clear_refs, less the resident memory just before the call. Bodies
// above 8 MiB cross in pieces (the page's script and the IPC scheme gather them).
// Usage: bash bench/shell/octets.sh [test build binary] [rounds]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { demarrerPilote, jusqua, maisonIsolee } from '../interface/pilote-bureau.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const tours = Math.max(5, Number(process.argv[3] ?? 5));
const MO = 1_000_000;

/** The application's own process (not its web-engine helpers), found by its home folder. */
function processusNatif(home) {
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      if (fs.readFileSync(`/proc/${d}/comm`, 'utf8').trim() !== 'Oravelis') continue;
      const env = fs.readFileSync(`/proc/${d}/environ`, 'utf8').split('\0');
      if (env.includes(`HOME=${home}`)) return Number(d);
    } catch {
      /* gone, or not ours */
    }
  }
  return 0;
}

const champKo = (pid, champ) => Number(new RegExp(`${champ}:\\s+(\\d+) kB`).exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);

/** Peak extra resident memory of `pid` (bytes) while `operation` runs. */
async function pointe(pid, operation) {
  fs.writeFileSync(`/proc/${pid}/clear_refs`, '5');
  const avant = champKo(pid, 'VmRSS');
  await operation();
  return (champKo(pid, 'VmHWM') - avant) * 1024;
}

function resume(valeurs) {
  const t = [...valeurs].sort((a, b) => a - b);
  const f = (x) => x.toFixed(2);
  return `min ${f(t[0])} · médiane ${f(t[Math.floor(t.length / 2)])} · max ${f(t[t.length - 1])}`;
}

const maison = maisonIsolee();
const pilote = await demarrerPilote(maison.env, binaire);
try {
  const s = await pilote.session();
  await jusqua(() => s.executer('return !!window.__ORAVELIS_IPC__ && document.readyState === "complete"'));
  const pid = await jusqua(() => processusNatif(maison.home));
  const sauvegardes = path.join(maison.home, 'Documents', 'Sauvegardes');
  fs.mkdirSync(sauvegardes, { recursive: true });
  const generation = 'Banc__d_banc__2026-01-01_10h00m00.zip';
  fs.writeFileSync(path.join(sauvegardes, generation), Buffer.alloc(200 * MO, 7));

  // The page holds its bytes once, made before the clock.
  await s.executer(`window.__gros = new Uint8Array(${200 * MO}).fill(3); window.__doc = new Uint8Array(${16 * MO}).fill(5); return 1;`);
  const appel = (corps) => s.executer(`return (async () => { ${corps} })().then(() => 'ok', (e) => 'échec : ' + e);`);
  const verifier = (r) => {
    if (r !== 'ok') throw new Error(r);
  };
  const mesures = { ecrire_fichier: [], ecrire_document_coffre: [], lire_generation: [] };
  for (let i = 0; i < tours; i++) {
    const cible = path.join(maison.home, 'Documents', `gros-${i}.bin`);
    mesures.ecrire_fichier.push(
      (await pointe(pid, async () =>
        verifier(await appel(`await window.__ORAVELIS_IPC__.invoke('ecrire_fichier', window.__gros, { headers: { 'x-vor-chemin': ${JSON.stringify(encodeURIComponent(cible))} } });`)),
      )) / (200 * MO),
    );
    fs.rmSync(cible);
    const valeurs = encodeURIComponent(JSON.stringify({ sousDossier: 'Banc__d_banc', nom: `doc-${i}.pdf` }));
    mesures.ecrire_document_coffre.push(
      (await pointe(pid, async () =>
        verifier(await appel(`await window.__ORAVELIS_IPC__.invoke('ecrire_document_coffre', window.__doc, { headers: { 'x-vor-arguments': '${valeurs}' } });`)),
      )) / (16 * MO),
    );
    mesures.lire_generation.push(
      (await pointe(pid, async () =>
        verifier(await appel(`const o = await window.__ORAVELIS_IPC__.invoke('lire_generation', { dossier: ${JSON.stringify(sauvegardes)}, fichier: '${generation}' });
          if (!(o instanceof Uint8Array) || o.length !== ${200 * MO}) throw 'taille ' + (o && o.length);`)),
      )) / (200 * MO),
    );
  }
  console.log(`Mémoire supplémentaire du processus natif, en multiple de la taille du fichier (${tours} tours ; visé ≤ 2) :`);
  console.log(`  ecrire_fichier (200 Mo)          ${resume(mesures.ecrire_fichier)}`);
  console.log(`  ecrire_document_coffre (16 Mo)   ${resume(mesures.ecrire_document_coffre)}`);
  console.log(`  lire_generation (200 Mo)         ${resume(mesures.lire_generation)}`);
  await s.quitter();
} finally {
  pilote.arreter();
  maison.nettoyer();
}
