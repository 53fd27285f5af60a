import { describe, expect, it } from 'vitest';
import {
  courriersAvec,
  courriersSans,
  documentsCandidats,
  estDateIso,
  libelleExpediteur,
  majusculeInitiale,
  nouvelIdCourrier,
  optionsExpediteur,
  preparerCourrier,
  resoudreExpediteur,
} from './courriers';
import { aQuelqueChose, dateLongue, espacesReduits, notesAvec, notesSans, notesTriees, nouvelleNote } from './notes';

const general = { regimeSocial: 'regime-general' };
const ieg = { regimeSocial: 'ieg' };

describe('expéditeurs', () => {
  it.each([
    [general, 'caisse', 'Ma caisse (CPAM, CRAMIF…)'],
    [ieg, 'caisse', 'Ma caisse (CNIEG)'],
    [ieg, 'cse', 'Ma CMCAS (activités sociales)'],
    [{ regimeSocial: 'cnracl' }, 'caisse', 'Ma caisse (CPAM, CRAMIF…)'],
    [general, 'mdph', 'MDPH'],
    [general, 'Cabinet Dupont', 'Cabinet Dupont'],
    [general, 'constructor', 'constructor'],
    [general, undefined, 'Autre'],
    [general, '  ', 'Autre'],
  ])('%o / %s → %s', (profil, exp, attendu) => {
    expect(libelleExpediteur(profil, exp)).toBe(attendu);
  });

  it('liste : clés dans l’ordre, récents non répétés, l’expéditeur courant inconnu en tête', () => {
    const o = optionsExpediteur(general, ['Notaire', 'mutuelle', 'MUTUELLE', '  Notaire  ', 'Employeur'], 'Huissier');
    expect(o.map((x) => x.valeur)).toEqual(['Huissier', 'caisse', 'employeur', 'cse', 'prevoyance', 'mutuelle', 'mdph', 'francetravail', 'autre', 'Notaire']);
    expect(optionsExpediteur(ieg, [], 'cse').find((x) => x.valeur === 'cse')?.libelle).toBe('Ma CMCAS (activités sociales)');
    expect(optionsExpediteur(general, ['Notaire'], 'Notaire')[0].valeur).toBe('caisse');
  });

  it.each([
    ['', null],
    ['   ', null],
    ['mdph', { valeur: 'mdph', nouveau: false }],
    ['  france   TRAVAIL ', { valeur: 'francetravail', nouveau: false }],
    ['ma caisse (cpam, cramif…)', { valeur: 'caisse', nouveau: false }],
    ['  Cabinet   Dupont ', { valeur: 'Cabinet Dupont', nouveau: true }],
    ['x'.repeat(60), { valeur: 'x'.repeat(48), nouveau: true }],
  ])('saisie %j → %o', (saisie, attendu) => {
    expect(resoudreExpediteur(general, saisie)).toEqual(attendu);
  });
});

describe('pièces proposées', () => {
  const coffre = [
    { id: 'd1', type: 'Courrier', nomFichier: 'a.pdf' },
    { id: 'd2', ecritureIds: ['e1'], ecritureId: 'e1' },
    { id: 'd3', ecritureId: 'e9' },
    { id: 'd4', nomFichier: 'b.pdf' },
    { id: 'd5' },
    { nomFichier: 'sans-id.pdf' },
  ];
  const courriers = [
    { id: 'cr1', docId: 'd4' },
    { id: 'cr2', docId: 'd5' },
  ];
  it.each([
    [null, ['d1']],
    ['cr1', ['d1', 'd4']],
    ['cr2', ['d1', 'd5']],
  ])('courrier %s → %o', (id, attendu) => {
    expect(documentsCandidats(coffre, courriers, id).map((d) => d.id)).toEqual(attendu);
  });
});

describe('courrier enregistré', () => {
  const maintenant = new Date(2026, 4, 10, 23, 30);
  const champs = { dateReception: '2026-05-10', expediteur: 'Cabinet Dupont', titre: '  Notification ', note: ' à relire ', docId: null };
  it.each([
    [{ ...champs, titre: '   ' }, 'titre'],
    [{ ...champs, dateReception: '' }, 'date'],
    [{ ...champs, dateReception: '2026-02-30' }, 'date'],
    [{ ...champs, dateReception: '2026-05-11' }, 'futur'],
  ])('refusé %#', (c, erreur) => {
    expect(preparerCourrier(null, c, maintenant)).toEqual({ ok: false, erreur });
  });

  it('garde l’id et l’expéditeur libre d’un courrier modifié, nettoie les textes', () => {
    const r = preparerCourrier({ id: 'cr5', docId: 'd1', extra: 1 }, champs, maintenant);
    expect(r).toEqual({
      ok: true,
      courrier: { id: 'cr5', extra: 1, dateReception: '2026-05-10', expediteur: 'Cabinet Dupont', titre: 'Notification', note: 'à relire', docId: null },
    });
    expect(preparerCourrier(null, { ...champs, expediteur: '' }, maintenant)).toMatchObject({ courrier: { expediteur: 'autre' } });
  });

  it('ajout avec un id neuf, remplacement à son id, suppression', () => {
    const l1 = courriersAvec([], { titre: 'A' }, 1000);
    expect(l1).toEqual([{ titre: 'A', id: 'cr1000' }]);
    const l2 = courriersAvec(l1, { titre: 'B' }, 1000);
    expect(l2.map((c) => c.id)).toEqual(['cr1000', 'cr1001']);
    const l3 = courriersAvec(l2, { id: 'cr1000', titre: 'A2' }, 5000);
    expect(l3).toEqual([{ id: 'cr1000', titre: 'A2' }, { titre: 'B', id: 'cr1001' }]);
    expect(courriersSans(l3, 'cr1000').map((c) => c.id)).toEqual(['cr1001']);
    expect(courriersSans(l3, 'absent')).toHaveLength(2);
    expect(nouvelIdCourrier([{ id: 'cr7' }, { id: 'cr8' }], 7)).toBe('cr9');
  });

  it.each([
    ['notification', 'Notification'],
    ['  été', '  Été'],
    ['', ''],
    ['🙂 ok', '🙂 ok'],
    ['éric', 'Éric'],
  ])('majuscule %j → %j', (v, attendu) => expect(majusculeInitiale(v)).toBe(attendu));

  it.each([
    ['2024-02-29', true],
    ['2025-02-29', false],
    ['2026-04-31', false],
    ['2026-13-01', false],
    ['2026-1-01', false],
    [null, false],
  ])('date %j valide : %s', (v, ok) => expect(estDateIso(v)).toBe(ok));
});

describe('notes de suivi', () => {
  it('triées par date décroissante, les notes d’une date dans leur ordre', () => {
    const l = [
      { id: 'a', date: '2025-01-02' },
      { id: 'b', date: '2026-03-01' },
      { id: 'c', date: '2025-01-02' },
      { id: 'd' },
    ];
    expect(notesTriees(l).map((n) => n.id)).toEqual(['b', 'a', 'c', 'd']);
  });

  it('nouvelle note datée du jour local, id libre ; sauvegarde en tête puis à son id ; retrait', () => {
    const tard = new Date(2026, 11, 31, 23, 50);
    const n = nouvelleNote([{ id: 'sn' + tard.getTime() }], tard);
    expect(n).toEqual({ id: 'sn' + (tard.getTime() + 1), date: '2026-12-31', auteur: '', texte: '' });
    expect(aQuelqueChose(n)).toBe(false);
    expect(aQuelqueChose({ ...n, auteur: ' Mme Martin' })).toBe(true);
    expect(aQuelqueChose({ ...n, texte: '  \n ' })).toBe(false);
    const l = notesAvec([{ id: 'x' }], { ...n, auteur: 'M' });
    expect(l.map((x) => x.id)).toEqual([n.id, 'x']);
    const l2 = notesAvec(l, { id: 'x', texte: 'modifié' });
    expect(l2).toEqual([{ ...n, auteur: 'M' }, { id: 'x', texte: 'modifié' }]);
    expect(notesSans(l2, n.id)).toEqual([{ id: 'x', texte: 'modifié' }]);
  });

  it.each([
    ['2026-03-01', 'fr', '1 mars 2026'],
    ['2026-12-31', 'en', 'December 31, 2026'],
    ['2026-02-30', 'fr', ''],
    ['', 'fr', ''],
  ])('date longue %s (%s) → %j', (iso, langue, attendu) => expect(dateLongue(iso, langue)).toBe(attendu));

  it('auteur : espaces réduits', () => expect(espacesReduits('  Mme   Martin \t AS ')).toBe('Mme Martin AS'));
});
