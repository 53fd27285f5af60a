// Synchronisation and earlier versions in the real window. A backup folder
// prepared by hand holds generations of three dossiers (newer there, poorer
// there, missing here) and an unreadable one: the panel lists them in order,
// changes nothing before the confirmation, takes the newer and the missing one,
// leaves the poorer, and the dossiers stored are those of the generations.
// "Récupérer une version antérieure…" of the Édition menu restores a snapshot,
// and the banner's button undoes it.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type SessionBureau } from './webdriver';
import { ecrireZip } from '../../web/formats/zip';

const banc = new Banc();
afterEach(() => banc.nettoyer());

const note = (id: string) => ({ id, date: '2026-01-05', texte: 'Rendez-vous avec l’assistante sociale' });
const ecriture = (id: string, mois: number) => ({ id, sourceKey: 'salaire', montantBrut: 1000 + mois, mois, annee: 2026 });
const dossier = (id: string, prenom: string, nom: string, extra: Record<string, unknown> = {}) => ({
  id,
  libelle: `${prenom} ${nom}`,
  schema: 5,
  dateModif: '2026-02-01T10:00:00.000Z',
  revision: 3,
  profil: { prenom, nom, regimeSocial: 'regime-general', caisse: 'CPAM', suiviSocial: [note('sn1')] },
  journal: [ecriture('e1', 0)],
  coffre: [],
  ...extra,
});

/** A generation as the backup writes it: the library-variant archive, its single manifest entry. */
function generation(d: Record<string, unknown>): Uint8Array {
  const manifeste = {
    app: 'quillane',
    type: 'dossier-complet',
    schema: 'quillane/dossier-complet',
    version: '0.13.18',
    date: '2026-03-01T09:00:00.000Z',
    bibliotheque: true,
    nbDocuments: 0,
    documents: [],
    dossier: d,
  };
  return ecrireZip([{ nom: 'vor-dossier-bibliotheque.json', octets: new TextEncoder().encode(JSON.stringify(manifeste)) }]);
}

const AIDES = `
  window.__bouton = (texte) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === texte || b.getAttribute('aria-label') === texte);
  window.__cliquer = (texte) => {
    const b = window.__bouton(texte);
    if (!b) throw new Error('bouton absent : ' + texte);
    b.click();
  };
  window.__stocke = (id) => JSON.parse(localStorage.getItem('quillane:dossier:' + id) ?? 'null');`;

/** axe-core run in the window on one element: its serious and critical violations. */
async function violationsGraves(s: SessionBureau, selecteur: string) {
  const source = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  await s.executer(source + '\n;window.__axe = axe;');
  return s.executerAsync<{ id: string; cibles: string[] }[]>(
    `const r = await window.__axe.run(document.querySelector(args[0]));
     return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
       .map((v) => ({ id: v.id, cibles: v.nodes.map((n) => n.target.join(' ')) }));`,
    [selecteur],
  );
}

async function ouvrirProfil(s: SessionBureau, libelle: string) {
  await s.attendreElement(`[aria-label="Ouvrir le dossier de ${libelle}"]`);
  await s.executer(`__cliquer(arguments[0])`, [`Ouvrir le dossier de ${libelle}`]);
  await s.attendreElement('[role="tab"]');
  await s.executer(`[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent === 'Profil').click()`);
  await s.attendreElement('.sav-ecran');
}

describe('synchronisation et versions antérieures dans la fenêtre', () => {
  it('le panneau classe les générations, prend la plus récente et l’absente, laisse la plus pauvre', async () => {
    const iso = banc.isoler();
    const F = path.join(iso.racine, 'Cloud', 'Sauvegardes');
    fs.mkdirSync(F, { recursive: true });

    const zoeIci = dossier('d_zoe', 'Zoé', 'LAMBERT');
    const anneIci = dossier('d_anne', 'Anne', 'PERRIN');
    // newer there, with one more entry
    const zoeLaBas = dossier('d_zoe', 'Zoé', 'LAMBERT', { dateModif: '2026-03-01T08:00:00.000Z', revision: 5, journal: [ecriture('e1', 0), ecriture('e2', 1)] });
    // newer there, but its follow-up note was lost
    const anneLaBas = dossier('d_anne', 'Anne', 'PERRIN', {
      dateModif: '2026-03-01T08:00:00.000Z',
      revision: 6,
      profil: { prenom: 'Anne', nom: 'PERRIN', regimeSocial: 'regime-general', caisse: 'CPAM', suiviSocial: [] },
    });
    // only there
    const yvesLaBas = dossier('d_yves', 'Yves', 'MOREL', { journal: [ecriture('e1', 2)] });
    const ecrire = (nom: string, octets: Uint8Array | string) => fs.writeFileSync(path.join(F, nom), octets);
    ecrire('LAMBERT Zoé__d_zoe__2026-01-10_10h00m00.zip', generation(dossier('d_zoe', 'Zoé', 'LAMBERT', { dateModif: '2026-01-10T10:00:00.000Z' })));
    ecrire('LAMBERT Zoé__d_zoe__2026-03-01_09h00m00.zip', generation(zoeLaBas));
    ecrire('PERRIN Anne__d_anne__2026-03-01_09h00m00.zip', generation(anneLaBas));
    ecrire('MOREL Yves__d_yves__2026-03-01_09h00m00.zip', generation(yvesLaBas));
    ecrire('ROUX Jean__d_jean__2026-03-01_09h00m00.zip', 'pas une archive');

    const s = await banc.ouvrirAvecAides(iso, AIDES);
    await s.rechargerApres(
      `const [F, zoe, anne] = arguments;
       localStorage.setItem('ql_avertissement_v1', '1');
       localStorage.setItem('quillane:dossier-sauvegarde', F);
       localStorage.setItem('quillane:dossier:d_zoe', JSON.stringify(zoe));
       localStorage.setItem('quillane:dossier:d_anne', JSON.stringify(anne));
       localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_anne', 'd_zoe'], actifId: null }));`,
      [F, zoeIci, anneIci],
    );
    await s.executer(AIDES);
    await ouvrirProfil(s, 'Anne PERRIN');
    expect(await s.executer<string>(`return document.querySelector('.sav-chemin').textContent`)).toBe('📁 ' + F);

    await s.executer(`document.querySelector('[data-role="synchroniser"]').click()`);
    await s.attendreElement('.sync-carte .sync-ligne', 20_000);
    const lignes = await s.executer<{ id: string; etat: string; coche: boolean | null; texte: string }[]>(
      `return [...document.querySelectorAll('.sync-ligne')].map((l) => ({
         id: l.dataset.id, etat: l.dataset.etat,
         coche: l.querySelector('input[type=checkbox]') ? l.querySelector('input[type=checkbox]').checked : null,
         texte: l.textContent }))`,
    );
    expect(lignes.map((l) => [l.id, l.etat, l.coche])).toEqual([
      ['d_zoe', 'la-bas', true],
      ['d_yves', 'absent-ici', true],
      ['d_anne', 'appauvrirait', null],
    ]);
    expect(lignes[0].texte).toContain('Modifié ailleurs, plus récent');
    expect(lignes[0].texte).toContain("remplacera celui d'ici");
    expect(lignes[1].texte).toContain("vous ne l'avez pas ici");
    expect(lignes[2].texte).toContain('Cette version est plus récente, mais il lui manque quelque chose');
    expect(await s.executer<string>(`return document.querySelector('.sync-illisibles').textContent`)).toBe(
      'Sauvegardes illisibles, laissées de côté : ROUX Jean',
    );
    expect(await violationsGraves(s, '.sync-carte')).toEqual([]);
    // nothing written before the confirmation
    expect(await s.executer(`return [__stocke('d_zoe').revision, __stocke('d_yves')]`)).toEqual([3, null]);

    await s.executer(`__cliquer('Récupérer 2 dossiers')`);
    await jusqua(() => s.executer<string>(`return document.querySelector('.sync-message').textContent`), 20_000);
    expect(await s.executer<string>(`return document.querySelector('.sync-message').textContent`)).toBe(
      '2 dossiers récupérés : Zoé LAMBERT, MOREL Yves.',
    );
    // the window closed, the screen and the open dossier stayed
    expect(await s.executer<boolean>(`return !document.querySelector('.sync-carte') && !!document.querySelector('.sav-ecran')`)).toBe(true);
    expect(await s.executer<string>(`return document.querySelector('.cadre-identite h1').textContent`)).toContain('Anne PERRIN');

    // the dossiers stored are those of the generations; the poorer one was left
    const stockes = await s.executer<Record<string, Record<string, unknown>>>(
      `return { zoe: __stocke('d_zoe'), yves: __stocke('d_yves'), anne: __stocke('d_anne'), ids: JSON.parse(localStorage.getItem('quillane:bac')).ids }`,
    );
    expect(stockes.zoe).toMatchObject(zoeLaBas);
    expect(stockes.yves).toMatchObject(yvesLaBas);
    expect(stockes.anne).toMatchObject({ revision: 3, profil: { suiviSocial: [note('sn1')] } });
    expect(stockes.ids).toEqual(expect.arrayContaining(['d_anne', 'd_zoe', 'd_yves']));
    // the version replaced is kept as the before-image
    expect(await s.executer(`return JSON.parse(localStorage.getItem('quillane:avant:d_zoe')).revision`)).toBe(3);

    // searched again: the two taken are up to date, nothing more to take
    await s.executer(`document.querySelector('[data-role="synchroniser"]').click()`);
    await s.attendreElement('.sync-carte .sync-ligne', 20_000);
    expect(await s.executer(`return [...document.querySelectorAll('.sync-ligne')].map((l) => [l.dataset.id, l.dataset.etat])`)).toEqual([
      ['d_anne', 'appauvrirait'],
      ['d_yves', 'identique'],
      ['d_zoe', 'identique'],
    ]);
    expect(await s.executer<string>(`return document.querySelector('.sync-carte').textContent`)).toContain(
      "Tout est à jour : il n'y a rien à récupérer.",
    );
  });

  it('« Récupérer une version antérieure… » du menu restaure une version, et le bandeau l’annule', async () => {
    const iso = banc.isoler();
    const ici = dossier('d_zoe', 'Zoé', 'LAMBERT', { revision: 9, journal: [ecriture('e1', 0), ecriture('e2', 1), ecriture('e3', 2)] });
    const s = await banc.ouvrirAvecAides(iso, AIDES);
    await s.rechargerApres(
      `const [ici, v1, v2] = arguments;
       localStorage.setItem('ql_avertissement_v1', '1');
       localStorage.setItem('quillane:dossier:d_zoe', JSON.stringify(ici));
       localStorage.setItem('quillane:snap:d_zoe:1767000000000', JSON.stringify(v1));
       localStorage.setItem('quillane:snap:d_zoe:1767000600000', JSON.stringify(v2));
       localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_zoe'], actifId: null }));`,
      [ici, { ...ici, revision: 4, journal: [ecriture('e1', 0)] }, { ...ici, revision: 6, journal: [ecriture('e1', 0), ecriture('e2', 1)] }],
    );
    await s.executer(AIDES);
    await s.attendreElement('[aria-label="Ouvrir le dossier de Zoé LAMBERT"]');
    await s.executer(`__cliquer('Ouvrir le dossier de Zoé LAMBERT')`);
    await jusqua(async () => (await s.etatsEdition()).every((x) => x));

    await s.invoke('__automatisation:choisir', { libelle: 'Récupérer une version antérieure\u2026' });
    await s.attendreElement('.vers-carte');
    expect(await s.executer(`return [...document.querySelectorAll('.vers-ligne')].map((l) => l.dataset.ts)`)).toEqual([
      '1767000600000',
      '1767000000000',
    ]);
    await s.executer(`document.querySelector('.vers-ligne[data-ts="1767000000000"] button').click()`);
    await s.executer(`__cliquer('Confirmer la restauration')`);
    await jusqua(() => s.executer<boolean>(`return __stocke('d_zoe').revision === 4 && !!document.querySelector('.vers-bandeau')`));
    expect(await s.executer<number>(`return __stocke('d_zoe').journal.length`)).toBe(1);

    await s.executer(`__cliquer('↩ Annuler la restauration')`);
    await jusqua(() => s.executer<boolean>(`return __stocke('d_zoe').revision === 9 && !document.querySelector('.vers-bandeau')`));
    expect(await s.executer<number>(`return __stocke('d_zoe').journal.length`)).toBe(3);
  });
});
