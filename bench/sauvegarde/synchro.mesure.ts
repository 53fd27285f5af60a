// Synchronisation panel in the desktop window, figures not a test. The backup
// folder holds 200 dossiers × 30 generations (6,000 archives); the local store
// holds 190 of those dossiers (24 entries each). Of the newest generations, a
// quarter are newer there, a quarter the same, a quarter older, a quarter newer
// but poorer; 10 dossiers are missing here. Each round clicks "Synchroniser" and
// measures:
//   - the time to the panel's list: click → the frame after the list is drawn;
//   - the web process's resident memory: its peak during the round, sampled every
//     20 ms, against its level just before the click.
import fs from 'node:fs';
import path from 'node:path';
import { it } from 'vitest';
import { ecrireZip } from '../../web/formats/zip';
// @ts-expect-error plain JavaScript helpers of the desktop benches
import { attendre, demarrerPilote, jusqua, maisonIsolee } from '../interface/pilote-bureau.mjs';
// @ts-expect-error plain JavaScript helpers of the desktop benches
import { dossierBanc } from '../interface/dossiers-banc.mjs';
// @ts-expect-error plain JavaScript helpers of the desktop benches
import { descendants, nomProcessus, rssKo } from '../commun/processus.mjs';

const DOSSIERS = 200;
const GENERATIONS = 30;
const ABSENTS = 10;
const manches = Math.max(3, Number(process.env.BANC_MANCHES ?? 5));
const binaire = process.env.BANC_BINAIRE ?? path.resolve('build/Oravelis');

const deux = (n: number) => String(n).padStart(2, '0');
const encode = (v: unknown) => new TextEncoder().encode(JSON.stringify(v));
/* eslint-disable @typescript-eslint/no-explicit-any */
const generation = (d: any) =>
  ecrireZip([
    {
      nom: 'vor-dossier-bibliotheque.json',
      octets: encode({
        app: 'quillane',
        type: 'dossier-complet',
        schema: 'quillane/dossier-complet',
        version: '0.13.18',
        date: '2026-03-01T09:00:00.000Z',
        bibliotheque: true,
        nbDocuments: 0,
        documents: [],
        dossier: d,
      }),
    },
  ]);

/** The newest version kept in the backup folder for dossier i, against `ici`. */
function versionLaBas(i: number, ici: any): any {
  const plusTard = new Date(Date.parse(ici.dateModif) + 86_400_000).toISOString();
  switch (i % 4) {
    case 0:
      return { ...ici, dateModif: plusTard, revision: 2, journal: [...ici.journal, { ...ici.journal[0], id: `x-${i}`, mois: 11 }] };
    case 1:
      return ici;
    case 2:
      return { ...ici, dateModif: new Date(Date.parse(ici.dateModif) - 86_400_000).toISOString() };
    default:
      return { ...ici, dateModif: plusTard, revision: 2, journal: ici.journal.slice(1) };
  }
}

function preparer(F: string) {
  fs.mkdirSync(F, { recursive: true });
  const magasin: Record<string, string> = {};
  const ids: string[] = [];
  for (let i = 0; i < DOSSIERS; i++) {
    const ici = dossierBanc(i, 24);
    const laBas = versionLaBas(i, ici);
    const absent = i >= DOSSIERS - ABSENTS;
    if (!absent) {
      magasin[`quillane:dossier:${ici.id}`] = JSON.stringify(ici);
      ids.push(ici.id);
    }
    const personne = `${ici.profil.nom} ${ici.profil.prenom}`;
    const ancienne = generation({ ...ici, dateModif: '2025-01-01T00:00:00.000Z' });
    for (let g = 0; g < GENERATIONS; g++) {
      const jour = new Date(Date.UTC(2025, 5, 1 + g));
      const stamp = `${jour.getUTCFullYear()}-${deux(jour.getUTCMonth() + 1)}-${deux(jour.getUTCDate())}_10h00m00`;
      fs.writeFileSync(path.join(F, `${personne}__${ici.id}__${stamp}.zip`), g === GENERATIONS - 1 ? generation(laBas) : ancienne);
    }
  }
  magasin['quillane:bac'] = JSON.stringify({ schemaBac: 1, ids, actifId: null });
  magasin['quillane:dossier-sauvegarde'] = F;
  magasin.ql_avertissement_v1 = '1';
  return magasin;
}

const mediane = (l: number[]) => {
  const t = [...l].sort((a, b) => a - b);
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};
const web = () => descendants(process.pid).filter((p: number) => nomProcessus(p).startsWith('WebKitWebProces'));

const CLIQUER = `window.__banc = { liste: null };
const t0 = performance.now();
document.querySelector('[data-role="synchroniser"]').click();
const voir = () => {
  if (document.querySelector('.sync-carte')) requestAnimationFrame(() => {
    window.__banc.liste = performance.now() - t0;
    window.__banc.lignes = document.querySelectorAll('.sync-ligne').length;
  });
  else requestAnimationFrame(voir);
};
voir();
return 1;`;

it('synchronisation : 200 dossiers × 30 générations', async () => {
  const maison = maisonIsolee(null);
  const F = path.join(maison.home, 'Cloud', 'Sauvegardes');
  const magasin = preparer(F);
  const octets = fs.readdirSync(F).reduce((s, n) => s + fs.statSync(path.join(F, n)).size, 0);
  const pilote = await demarrerPilote(maison.env, binaire);
  try {
    const s = await pilote.session();
    await jusqua(() => s.executer(`return !!window.__ORAVELIS_IPC__ && document.readyState === 'complete'`));
    await s.executer(`const m = arguments[0]; for (const [k, v] of Object.entries(m)) localStorage.setItem(k, v); location.reload(); return 1;`, [magasin]);
    await attendre(500);
    const ouvrir = 'button[aria-label="Ouvrir le dossier de Marie DURAND"]';
    await jusqua(() => s.executer(`return !!document.querySelector(arguments[0])`, [ouvrir]));
    await s.executer(`document.querySelector(arguments[0]).click(); return 1;`, [ouvrir]);
    await jusqua(() => s.executer(`const t = [...document.querySelectorAll('[role=tab]')].find((x) => x.textContent === 'Profil'); if (t) t.click(); return !!t;`));
    await jusqua(() => s.executer(`return !!document.querySelector('[data-role="synchroniser"]')`));

    const temps: number[] = [];
    const pics: number[] = [];
    const hausses: number[] = [];
    let lignes = 0;
    for (let m = 0; m < manches + 1; m++) {
      await attendre(1000);
      const avant = rssKo(web()) / 1024;
      let pic = avant;
      const sonde = setInterval(() => (pic = Math.max(pic, rssKo(web()) / 1024)), 20);
      await s.executer(CLIQUER);
      const t = await jusqua(() => s.executer(`return window.__banc.liste`), 120_000, 20);
      clearInterval(sonde);
      pic = Math.max(pic, rssKo(web()) / 1024);
      lignes = await s.executer(`return window.__banc.lignes`);
      await s.executer(`[...document.querySelectorAll('.sync-carte button')].find((b) => b.textContent === 'Annuler').click(); return 1;`);
      if (m === 0) continue; // the first round loads the panel's code
      temps.push(t);
      pics.push(pic);
      hausses.push(pic - avant);
    }
    console.log(
      [
        `Dossier de sauvegarde : ${DOSSIERS} dossiers × ${GENERATIONS} générations (${(octets / 1048576).toFixed(1)} Mo), ${DOSSIERS - ABSENTS} dossiers ici`,
        `Lignes du panneau : ${lignes}`,
        `Clic → liste du panneau affichée : médiane ${mediane(temps).toFixed(0)} ms (min ${Math.min(...temps).toFixed(0)}, max ${Math.max(...temps).toFixed(0)}) sur ${temps.length} manches`,
        `Mémoire résidente du processus web : pic médian ${mediane(pics).toFixed(1)} Mo, hausse médiane pendant la comparaison ${mediane(hausses).toFixed(1)} Mo`,
      ].join('\n'),
    );
    await s.quitter();
  } finally {
    pilote.arreter();
    maison.nettoyer();
  }
});
