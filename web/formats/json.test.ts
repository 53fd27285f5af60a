import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CoquilleFactice } from './coquille-factice';
import {
  construirePortefeuille,
  dossierPartageRecu,
  exporterDossierJson,
  exporterPartage,
  exporterPortefeuille,
  importerPortefeuille,
  lirePortefeuille,
  nomFichierPartage,
  nomFichierPortefeuille,
  slugTitulaire,
  verifierFormatDossier,
} from './json';
import { filtrerPourRole } from '../model';

const d = (id: string, extra: Record<string, unknown> = {}) => ({ id, libelle: id, profil: { nom: 'N' + id, prenom: 'P' + id }, journal: [], ...extra });
const quand = new Date(2026, 1, 3, 4, 5, 6);

let coquille: CoquilleFactice;
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(quand);
  coquille = new CoquilleFactice().installer();
});
afterEach(() => {
  vi.useRealTimers();
  CoquilleFactice.retirer();
});

describe('portfolio', () => {
  it('holds every non-sample dossier with its index, members in order', () => {
    const p = construirePortefeuille([d('a'), d('demo', { demo: true }), { id: 'b', profil: {} }], '0.13.18');
    expect(Object.keys(p)).toEqual(['app', 'type', 'schema', 'version', 'date', 'nbDossiers', 'index', 'dossiers']);
    expect(p).toMatchObject({ app: 'quillane', type: 'portefeuille', schema: 'quillane/portefeuille', version: '0.13.18', nbDossiers: 2 });
    expect(p.index).toEqual([{ id: 'a', nom: 'Na', prenom: 'Pa' }, { id: 'b', nom: '', prenom: '' }]);
    expect(p.dossiers.map((x) => x.id)).toEqual(['a', 'b']);
  });

  it.each([
    [1, 'mon-portefeuille_2026-02-03_04h05m06_1-dossier.json'],
    [2, 'mon-portefeuille_2026-02-03_04h05m06_2-dossiers.json'],
  ])('file name for %i', (n, nom) => {
    expect(nomFichierPortefeuille(n)).toBe(nom);
  });

  it('writes through the save dialog and file service, indented by two spaces', async () => {
    coquille.reponseEnregistrer.push('/home/u/p.json', null, '/mnt/ailleurs/p.json');
    expect(await exporterPortefeuille([d('a'), d('b')], '1')).toEqual({ ok: true, nb: 2 });
    const texte = coquille.textes.get('/home/u/p.json')!;
    expect(texte.startsWith('{\n  "app": "quillane",')).toBe(true);
    expect(coquille.appels.find((a) => a.commande === 'plugin:dialog|save')!.args.options).toEqual({
      defaultPath: 'mon-portefeuille_2026-02-03_04h05m06_2-dossiers.json',
      filters: [{ name: 'Portefeuille Oravelis', extensions: ['json'] }],
    });
    expect(await exporterPortefeuille([d('a')], '1')).toEqual({ ok: false, annule: true });
    expect(await exporterPortefeuille([d('a')], '1')).toEqual({ ok: false, erreur: 'forbidden path' });
  });

  it('reads a portfolio: samples skipped, missing and future entries counted, pro dossiers come in as new', () => {
    const r = lirePortefeuille({
      type: 'portefeuille',
      dossiers: [d('a'), null, d('demo', { demo: true }), d('futur', { schema: 7 }), { id: 'x' }, d('pro', { pro: true, libelle: 'Mon dossier pro' }), d('ancien', { schema: 6 })],
    });
    expect(r.ignores).toBe(3);
    expect(r.dossiers.map((x) => x.id)).toEqual(['a', expect.not.stringMatching(/^pro$/), 'ancien']);
    expect(r.dossiers[1]).not.toHaveProperty('pro');
    expect(r.dossiers[1].libelle).not.toBe('Mon dossier pro');
    expect(r.dossiers[0].profil).toMatchObject({ nom: 'Na', caisse: 'CPAM' });
  });

  it.each([
    ['a single-dossier file', { type: 'dossier', dossier: d('a') }, ['a']],
    ['a bare dossier record', d('b'), ['b']],
    ['a portfolio recognised by its schema', { schema: 'quillane/portefeuille', dossiers: [d('c')] }, ['c']],
  ])('accepts %s', (_n, valeur, ids) => {
    expect(lirePortefeuille(valeur).dossiers.map((x) => x.id)).toEqual(ids);
  });

  it.each([
    [null, 'Fichier vide ou illisible.'],
    [[d('a')], 'Fichier vide ou illisible.'],
    [{ type: 'autre' }, "Ce fichier n'est pas un fichier Oravelis."],
    [{ type: 'portefeuille', dossiers: 'non' }, "Ce fichier n'est pas un fichier Oravelis."],
  ])('refuses %j', (valeur, message) => {
    expect(() => lirePortefeuille(valeur)).toThrow(message);
  });

  it('importerPortefeuille refuses text that does not parse', async () => {
    await expect(importerPortefeuille(new File(['{pas du json'], 'p.json'))).rejects.toThrow(
      "Fichier illisible : ce n'est pas un portefeuille Oravelis.",
    );
    const r = await importerPortefeuille(new File([JSON.stringify(construirePortefeuille([d('a')], '1'))], 'p.json'));
    expect(r.dossiers.map((x) => x.id)).toEqual(['a']);
  });
});

describe('single and shared dossier', () => {
  it('single dossier file', async () => {
    coquille.reponseEnregistrer.push('/home/u/d.json');
    expect(await exporterDossierJson(d('a'))).toEqual({ ok: true });
    const v = JSON.parse(coquille.textes.get('/home/u/d.json')!);
    expect(Object.keys(v)).toEqual(['app', 'type', 'version', 'date', 'dossier']);
    expect(v).toMatchObject({ app: 'Oravelis', type: 'dossier', dossier: d('a') });
    expect(coquille.appels.find((a) => a.commande === 'plugin:dialog|save')!.args.options).toEqual({
      defaultPath: 'mon-dossier-precieux_2026-02-03_04h05m06.json',
      filters: [{ name: 'Dossier Oravelis', extensions: ['json'] }],
    });
  });

  it('a failed write shows the box and answers ok false', async () => {
    coquille.reponseEnregistrer.push('/etc/d.json');
    expect(await exporterDossierJson(d('a'))).toEqual({ ok: false });
    expect(coquille.messages).toEqual([{ message: "Échec de l'enregistrement du fichier.", title: 'Oravelis', kind: 'error' }]);
  });

  it('holder slug and shared file name', () => {
    expect(slugTitulaire('Éloïse  de la Tour-Ménard')).toBe('eloise-de-la-tour-menard');
    expect(nomFichierPartage('aidant', 'Léa Martin')).toBe('partage-aidant-lea-martin_2026-02-03_04h05m06.json');
  });

  it('shared file: members in order, declared title only for a carer', async () => {
    coquille.reponseEnregistrer.push('/home/u/s1.json', '/home/u/s2.json');
    await exporterPartage(d('a'), 'aidant', 'Léa Martin', { statut: true, financier: false }, true);
    await exporterPartage(d('a'), 'rh_paie', 'Léa Martin', null, true);
    const s1 = JSON.parse(coquille.textes.get('/home/u/s1.json')!);
    expect(Object.keys(s1)).toEqual(['app', 'type', 'version', 'date', 'role', 'titulaireLibelle', 'perimetre', 'titreDeclare', 'dossier']);
    expect(s1).toMatchObject({ type: 'dossier-partage', role: 'aidant', titulaireLibelle: 'Léa Martin', perimetre: { statut: true, financier: false }, titreDeclare: true });
    expect(JSON.parse(coquille.textes.get('/home/u/s2.json')!)).toMatchObject({ role: 'rh_paie', perimetre: null, titreDeclare: false });
  });

  it('a sample dossier is not shared: nothing is asked, nothing is written', async () => {
    const avant = coquille.textes.size;
    const copie = filtrerPourRole({ ...d('a'), demo: true, demoIndex: 4 }, 'aidant', { statut: true, financier: true });
    expect(await exporterPartage(copie as never, 'aidant', 'Inès L.', null, false)).toEqual({ ok: false });
    expect(coquille.textes.size).toBe(avant);
  });

  it('received share carries its role, read-only flag and origin', () => {
    const r = dossierPartageRecu({ role: 'rh_paie', titulaireLibelle: 'Léa', perimetre: { financier: true }, dossier: d('a') }, quand);
    expect(r).toMatchObject({ id: 'a', role: 'rh_paie', lectureSeule: true });
    expect(r.partageDe).toEqual({ titulaireLibelle: 'Léa', role: 'rh_paie', perimetre: { financier: true }, titreDeclare: false, recuLe: quand.toISOString() });
    expect(dossierPartageRecu({ role: 'aidant', dossier: d('a') }).lectureSeule).toBe(false);
  });

  it.each([
    ['not an object', 'texte', 'format'],
    ['a shared file', { type: 'dossier-partage', dossier: d('a') }, 'partage'],
    ['a shared view', { partageVue: {}, profil: {} }, 'partage'],
    ['a shared view inside', { type: 'dossier', dossier: { ...d('a'), partageVue: 1 } }, 'partage'],
    ['a portfolio', { type: 'portefeuille', dossiers: [] }, 'portefeuille'],
    ['no profile', { type: 'dossier', dossier: { id: 'a' } }, 'format'],
    ['a newer schema', { type: 'dossier', dossier: d('a', { schema: 7 }) }, 'futur'],
  ])('verifierFormatDossier refuses %s', (_n, valeur, raison) => {
    expect(verifierFormatDossier(valeur)).toEqual({ ok: false, raison });
  });

  it('verifierFormatDossier accepts a file or a bare record and applies the pro rule', () => {
    expect(verifierFormatDossier({ type: 'dossier', dossier: d('a') })).toEqual({ ok: true, dossier: d('a') });
    expect(verifierFormatDossier(d('b'))).toEqual({ ok: true, dossier: d('b') });
    const pro = verifierFormatDossier(d('c', { pro: true, libelle: 'Cabinet' }));
    expect(pro).toEqual({ ok: true, dossier: { libelle: 'Cabinet', profil: d('c').profil, journal: [] } });
  });
});
