// The process tree killed at a random moment after a change (as a power cut or
// a forced end would): every change made more than half a second before the
// kill is there at the next start. The web view writes its store to disk in
// batches, so what saves the change is the durable copy, written at once after
// it and preferred at start when it is the later state of a dossier.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { attendre, Banc, jusqua, type Isolement, type SessionBureau } from './webdriver';

const banc = new Banc();
afterEach(() => banc.nettoyer());

/**
 * Rounds of one change and one kill: the kill comes between `min` and `max` ms
 * after the change, and a change at least `garanti` ms old when the process
 * dies must survive it.
 */
const SERIES = [{ tours: 20, min: 300, max: 3000, garanti: 500 }];

function descendants(pid: number): number[] {
  let enfants: number[] = [];
  try {
    enfants = execFileSync('pgrep', ['-P', String(pid)], { encoding: 'utf8' })
      .split('\n')
      .filter(Boolean)
      .map(Number);
  } catch {
    /* no child */
  }
  return enfants.flatMap((e) => [e, ...descendants(e)]);
}

/** Kills the application started by the session's driver, with every process under it, at once. */
function tuerApplication(s: SessionBureau): number {
  const arbre = descendants(s.pilote.pid!);
  for (const pid of arbre) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      /* already gone */
    }
  }
  return arbre.length;
}

/** A single-dossier file of dossier d_k at revision `rev`, stamped now. */
function fichierDossier(iso: Isolement, rev: number): string {
  const dossier = {
    id: 'd_k',
    libelle: 'Jeanne ROUX',
    schema: 5,
    revision: rev,
    dateModif: new Date().toISOString(),
    profil: { prenom: 'Jeanne', nom: 'ROUX', regimeSocial: 'regime-general', caisse: 'CPAM', cat: 'CAT 1', refDossier: `tour-${rev}` },
    journal: Array.from({ length: rev }, (_, i) => ({ id: `e${i}`, sourceKey: 'salaire', montantBrut: 100 + i, mois: i % 12, annee: 2025 })),
    coffre: [],
  };
  const chemin = path.join(iso.racine, 'Documents', `roux-${rev}.json`);
  fs.writeFileSync(chemin, JSON.stringify({ app: 'Oravelis', type: 'dossier', version: '0.13.18', dossier }, null, 2));
  return chemin;
}

const revisionStockee = (s: SessionBureau) =>
  s.executer<number | null>(`const d = JSON.parse(localStorage.getItem('quillane:dossier:d_k') || 'null'); return d ? d.revision : null;`);

it.each(SERIES)('$tours arrêts brutaux entre $min ms et $max ms après un changement : aucun changement de plus de $garanti ms perdu', async ({ tours: TOURS, min: DELAI_MIN, max: DELAI_MAX, garanti: AGE_GARANTI }) => {
  const iso = banc.isoler();
  const s0 = await banc.ouvrir(iso);
  await s0.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1');`);
  await s0.invoke('plugin:window|destroy', { label: 'main' }).catch(() => {});
  await s0.attendreFin();

  const pertes: string[] = [];
  let attendu = 0;
  let delaiPrecedent = 0;
  for (let tour = 1; tour <= TOURS; tour++) {
    const s = await banc.ouvrir(iso);
    await s.attendreElement('main', 30_000);
    const trouve = await revisionStockee(s);
    if ((trouve ?? 0) < attendu) pertes.push(`tour ${tour - 1} (arrêt ${delaiPrecedent} ms après) : révision ${trouve}, attendue ${attendu}`);
    const base = Math.max(trouve ?? 0, attendu);

    // The change: a newer copy of the dossier loaded from a file on the home screen.
    const rev = base + 1;
    await s.choisirFichier('[data-role="charger-dossier"]', fichierDossier(iso, rev));
    await jusqua(async () => (await revisionStockee(s)) === rev, 20_000, 20);
    const delai = DELAI_MIN + Math.floor(Math.random() * (DELAI_MAX - DELAI_MIN));
    await attendre(delai);
    expect(tuerApplication(s)).toBeGreaterThan(0);
    await s.fermer();
    attendu = delai >= AGE_GARANTI ? rev : base;
    delaiPrecedent = delai;
  }
  const s = await banc.ouvrir(iso);
  await s.attendreElement('main', 30_000);
  const fin = await revisionStockee(s);
  if ((fin ?? 0) < attendu) pertes.push(`dernier tour (arrêt ${delaiPrecedent} ms après) : révision ${fin}, attendue ${attendu}`);
  expect(pertes).toEqual([]);
  // The dossier is listed and drawn on the home screen, not only stored.
  await jusqua(() => s.executer<boolean>(`return !!document.querySelector('[aria-label="Ouvrir le dossier de Jeanne ROUX"]')`), 15_000);
}, 300_000);
