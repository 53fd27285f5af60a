// A full disk in the real window: the durable copy's folder lies on a small
// file system filled to the brim. A change then shows "Non enregistré" instead
// of "Sauvegardé", a box tells the user that the disk is full, and once room is
// made the copy is written again by itself and the error goes. Closing the
// window meanwhile offers a copy in a file first, and writes it where chosen.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, expect, it } from 'vitest';
import { Banc, jusqua, repondreBoite, type Isolement } from './webdriver';
import { dossierFaure } from './semis';

const banc = new Banc();
const montes: string[] = [];
afterEach(async () => {
  await banc.nettoyer();
  while (montes.length) {
    try {
      execFileSync('umount', [montes.pop()!]);
    } catch {
      /* already gone */
    }
  }
});

/** Mounts a 256 KiB file system on `dossier`; false where the machine does not allow it. */
function monterPetit(dossier: string): boolean {
  fs.mkdirSync(dossier, { recursive: true });
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=256k,mode=0700', 'tmpfs', dossier], { stdio: 'ignore' });
    montes.push(dossier);
    return true;
  } catch {
    return false;
  }
}

/** Fills the file system of `dossier` until no byte is left. */
function remplir(dossier: string): string {
  const f = path.join(dossier, 'remplissage');
  const fd = fs.openSync(f, 'w');
  const bloc = Buffer.alloc(4096, 1);
  try {
    for (;;) fs.writeSync(fd, bloc);
  } catch {
    /* full */
  }
  try {
    for (;;) fs.writeSync(fd, bloc, 0, 1);
  } catch {
    /* full to the byte */
  }
  fs.closeSync(fd);
  return f;
}

const DOSSIER = dossierFaure('d_p');

const durable = (iso: Isolement) => path.join(iso.env.XDG_DATA_HOME, 'Oravelis - sauvegarde locale');

/**
 * The durable copy's folder on a small file system filled to the byte, the stored
 * dossier opened and changed (its regime chosen); null where mounting is not allowed.
 */
async function changerSurDisquePlein() {
  const iso = banc.isoler();
  const dossier = durable(iso);
  if (!monterPetit(dossier)) {
    console.warn('montage impossible ici : test sauté');
    return null;
  }
  const s = await banc.ouvrir(iso);
  await s.rechargerApres(
    `localStorage.setItem('ql_avertissement_v1', '1');
     localStorage.setItem('quillane:dossier:d_p', arguments[0]);
     localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_p'], actifId: null }));`,
    [JSON.stringify(DOSSIER)],
  );
  await s.attendreElement('[aria-label="Ouvrir le dossier de Nora FAURE"]');
  const rempli = remplir(dossier);
  await s.executer(`document.querySelector('[aria-label="Ouvrir le dossier de Nora FAURE"]').click()`);
  await s.attendreElement('.regime-porte');
  await s.executer(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith('Régime général · CPAM')).click()`);
  return { iso, s, dossier, rempli };
}

it('disque plein : « Non enregistré », une boîte le dit, puis la place faite, la copie est réécrite d’elle-même', async () => {
  const depart = await changerSurDisquePlein();
  if (!depart) return;
  const { s, dossier, rempli } = depart;

  // the box of the notice, titled with the brand's name, and the pill in error
  await repondreBoite('Oravelis', 'Return');
  const pastille = () => s.executer<string>(`return document.querySelector('.pastille-sauve')?.textContent ?? ''`);
  await jusqua(async () => (await pastille()) === 'Non enregistré', 10_000);
  expect(fs.existsSync(path.join(dossier, 'espace-local.json'))).toBe(false);

  // room made: the copy is written again without a new change, and the pill leaves the error
  fs.rmSync(rempli);
  await jusqua(() => fs.existsSync(path.join(dossier, 'espace-local.json')), 20_000, 250);
  const copie = JSON.parse(fs.readFileSync(path.join(dossier, 'espace-local.json'), 'utf8'));
  expect(JSON.parse(copie['quillane:dossier:d_p']).profil.regimeSocial).toBe('regime-general');
  await jusqua(async () => (await pastille()) !== 'Non enregistré', 10_000);
  expect(await pastille()).toBe('Sauvegardé');
}, 120_000);

it('disque plein puis fermeture : la question propose une copie, « Enregistrer une copie… » l’écrit où l’on choisit, puis la fenêtre se ferme', async () => {
  const depart = await changerSurDisquePlein();
  if (!depart) return;
  const { iso, s } = depart;
  await repondreBoite('Oravelis', 'Return');

  const xdo = (...a: string[]) => {
    try {
      return execFileSync('xdotool', a, { encoding: 'utf8' }).trim();
    } catch {
      return '';
    }
  };
  const fenetres = () => xdo('search', '--onlyvisible', '--class', '.').split('\n').filter(Boolean);
  const avant = new Set(fenetres());
  await s.invoke('__automatisation:fermer').catch(() => {});
  // "Enregistrer une copie…" is the first button of the quit question when nothing could be written
  await repondreBoite('Quitter Oravelis', 'Return');
  const copie = path.join(iso.racine, 'copie-de-secours.json');
  // the save dialog: a window that was not there before the question
  const dialogue = await jusqua(() => fenetres().find((w) => !avant.has(w) && xdo('getwindowname', w) !== 'Quitter Oravelis') ?? '', 20_000, 200);
  await jusqua(async () => {
    xdo('windowfocus', '--sync', dialogue);
    xdo('key', 'ctrl+a');
    xdo('type', '--delay', '20', copie);
    xdo('key', 'Return');
    await new Promise((r) => setTimeout(r, 1000));
    return fs.existsSync(copie);
  }, 20_000, 200);
  await s.attendreFin(30_000);
  const lu = JSON.parse(fs.readFileSync(copie, 'utf8'));
  const d = lu.dossiers.find((x: { id: string }) => x.id === 'd_p');
  expect(d.profil.regimeSocial).toBe('regime-general');
}, 120_000);
