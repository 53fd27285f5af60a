// Rights of the roles, what a received share may do, and the shared file's
// building: the filtered copy handed to the writer.
import { describe, expect, it, vi } from 'vitest';
import { CLES_ROLES, ROLES, droitsDuRole, enLectureSeule, estPartage, neutraliserSiLectureSeule, peutSaisir } from './droits';
import { genererPartage, type Ecrire } from './generer';
import { versionApp } from '../../shell/kit';

describe('droitsDuRole', () => {
  it('roles in their order with their names and modes', () => {
    expect(ROLES.map((r) => [r.cle, r.mode])).toEqual([
      ['personne', 'proprietaire'],
      ['aidant', 'delegue'],
      ['medecin_travail', 'professionnel'],
      ['assistant_social', 'professionnel'],
      ['rh_paie', 'professionnel'],
      ['correspondant_handicap', 'professionnel'],
      ['manager', 'professionnel'],
      ['lecteur_referent', 'professionnel'],
    ]);
    expect(ROLES.map((r) => r.cle)).toEqual([...CLES_ROLES]);
  });

  it.each([
    ['personne', 'oui', 'oui', 'oui', true, 'tout'],
    ['aidant', 'herite', 'herite', 'herite', true, 'restreint'],
    ['medecin_travail', 'silo', 'avis', 'non', true, 'avis'],
    ['assistant_social', 'non', 'partage', 'oui', true, 'social'],
    ['rh_paie', 'non', 'avis', 'paie', false, 'aucun'],
    ['correspondant_handicap', 'non', 'partage', 'non', false, 'aucun'],
    ['manager', 'non', 'avis', 'non', false, 'aucun'],
    ['lecteur_referent', 'non', 'partage', 'non', false, 'aucun'],
    ['inconnu', 'non', 'partage', 'non', false, 'aucun'],
    ['toString', 'non', 'partage', 'non', false, 'aucun'],
    [undefined, 'non', 'partage', 'non', false, 'aucun'],
  ])('%s', (role, medical, statut, financier, saisie, exporte) => {
    expect(droitsDuRole(role)).toEqual({ medical, statut, financier, saisie, exporte });
    expect(peutSaisir(role)).toBe(saisie);
  });
});

describe('received shares', () => {
  it.each([
    [{}, false, false],
    [{ role: '' }, false, false],
    [{ role: 'personne', lectureSeule: true }, false, false],
    [{ role: 'aidant' }, true, false],
    [{ role: 'aidant', lectureSeule: true }, true, true],
    [{ role: 'rh_paie', lectureSeule: false }, true, true],
    [{ role: 'role-inconnu' }, true, true],
    [null, false, false],
  ])('%j: shared %s, read-only %s', (d, partage, lecture) => {
    expect([estPartage(d), enLectureSeule(d)]).toEqual([partage, lecture]);
  });

  it('read-only setters do nothing; otherwise the setters are kept', () => {
    const setJournal = vi.fn();
    const setProfil = vi.fn();
    const inertes = neutraliserSiLectureSeule({ setJournal, setProfil }, true);
    inertes.setJournal(() => []);
    inertes.setProfil(() => ({}));
    expect(setJournal).not.toHaveBeenCalled();
    expect(setProfil).not.toHaveBeenCalled();
    const actifs = neutraliserSiLectureSeule({ setJournal, setProfil }, false);
    actifs.setJournal(() => []);
    expect(setJournal).toHaveBeenCalledTimes(1);
  });
});

describe('genererPartage', () => {
  const dossier = {
    id: 'd1',
    profil: { prenom: 'Léa', nom: 'MARTIN', regimeSocial: 'regime-general', smc: '24000', cat: 'CAT 2', courriersRecus: [{ id: 'c' }] },
    journal: [
      { id: 's', sourceKey: 'salaire', montantBrut: 1000, mois: 0, annee: 2026 },
      { id: 'p', sourceKey: 'pension', montantBrut: 600, mois: 0, annee: 2026 },
    ],
    coffre: [{ id: 'doc_1' }],
  };
  const ecrivain = (r: Awaited<ReturnType<Ecrire>> | Error) => {
    const f = vi.fn(async () => {
      if (r instanceof Error) throw r;
      return r;
    });
    return f as unknown as Ecrire & typeof f;
  };

  it('hands the writer the copy filtered for the role, never the dossier itself', async () => {
    const ecrire = ecrivain({ ok: true });
    expect(await genererPartage(dossier, 'rh_paie', { financier: true }, true, ecrire)).toBe('partage.fichierGenere');
    const [copie, role, titulaire, perimetre, titre, version] = ecrire.mock.calls[0] as unknown as [Record<string, any>, ...unknown[]];
    expect([role, titulaire, perimetre, titre, version]).toEqual(['rh_paie', 'Léa MARTIN', { statut: false, financier: true }, false, versionApp]);
    expect(copie.journal.map((e: { id: string }) => e.id)).toEqual(['s']);
    expect(copie.coffre).toEqual([]);
    expect(copie.profil).toMatchObject({ prenom: 'Léa', regimeSocial: '', smc: '', cat: '', courriersRecus: [] });
    expect(dossier.journal).toHaveLength(2);
    expect(dossier.profil.smc).toBe('24000');
  });

  it.each([
    ['aidant', { statut: true, financier: true }, true, { statut: true, financier: true }, true, ['s', 'p']],
    ['aidant', { statut: true }, false, { statut: true, financier: false }, false, []],
    ['medecin_travail', { statut: true, financier: true }, true, { statut: true, financier: true }, false, []],
    ['manager', { statut: true, financier: true }, true, { statut: true, financier: true }, false, []],
  ])('%s with %j, title %s', async (role, coches, titreCoche, perimetre, titre, ids) => {
    const ecrire = ecrivain({ ok: true });
    await genererPartage(dossier, role, coches, titreCoche, ecrire);
    const appel = ecrire.mock.calls[0] as unknown as [Record<string, any>, string, string, unknown, boolean];
    expect([appel[3], appel[4]]).toEqual([perimetre, titre]);
    expect(appel[0].journal.map((e: { id: string }) => e.id)).toEqual(ids);
  });

  it.each([
    ['cancelled save dialog', { ok: false as const, annule: true as const }, null],
    ['failed write', { ok: false as const }, 'partage.echecEnregistrement'],
    ['writer throwing', new Error('disque plein'), 'partage.echecEnregistrement'],
  ])('%s', async (_n, reponse, attendu) => {
    expect(await genererPartage(dossier, 'aidant', { statut: true }, false, ecrivain(reponse))).toBe(attendu);
  });
});
