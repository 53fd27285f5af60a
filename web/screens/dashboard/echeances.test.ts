// Deadlines of the profile's organisations.
import { describe, expect, it } from 'vitest';
import { anneeDeDate, dateStricte, echeancesDeLAnnee, echeancesOrganisme, organismesSansEcheance } from './echeances';

describe('dateStricte', () => {
  it.each([
    ['2026-04-30', true],
    ['2026-04-31', false],
    ['2024-02-29', true],
    ['2026-02-29', false],
    ['2026-13-01', false],
    ['2026-00-10', false],
    ['2026-01-00', false],
    ['2026-4-01', false],
    ['2026-04-01T00:00', false],
    [20260401, false],
    [null, false],
  ])('%j → %s', (t, attendu) => {
    expect(dateStricte(t)).toBe(attendu);
  });

  it('anneeDeDate reads the leading year only', () => {
    expect([anneeDeDate('2026-04-31'), anneeDeDate('26-04-01'), anneeDeDate(undefined)]).toEqual([2026, null, null]);
  });
});

describe('echeancesOrganisme', () => {
  const org = {
    nom: 'CAF',
    echeances: [
      { id: 7, libelle: '  Déclaration trimestrielle ', date: '2025-03-15', recurrence: 'trimestrielle' },
      { libelle: 'Contrôle', date: '2026-09-01' },
      { id: 'x', libelle: 'Ancien rendez-vous', date: '2025-06-01', recurrence: 'aucune' },
      { id: 'y', libelle: 'Date impossible', date: '2026-02-30' },
      { id: 'z', libelle: 'Autre année', date: '2027-01-10', recurrence: '  ' },
      'pas une échéance',
    ],
  };

  it('keeps the valid dates of the year and the recurring ones, sorted, with their id, trimmed label and recurrence', () => {
    expect(echeancesOrganisme(org, 2026)).toEqual([
      { id: '7', libelle: 'Déclaration trimestrielle', date: '2025-03-15', recurrence: 'trimestrielle' },
      { id: '2026-09-01', libelle: 'Contrôle', date: '2026-09-01', recurrence: 'aucune' },
    ]);
    expect(echeancesOrganisme(org, 2025).map((e) => e.id)).toEqual(['7', 'x']);
    expect(echeancesOrganisme({ nom: 'X' }, 2026)).toEqual([]);
  });
});

describe('organisations without a date, deadlines of the year', () => {
  const profil = {
    organismes: [
      { nom: ' CPAM de Lyon ', type: 'CPAM', echeances: [] },
      { nom: '', type: 'Autre' },
      { nom: '', type: 'CAF', echeances: [{ date: '2025-05-01' }] },
      { nom: 'Employeur', type: 'Employeur', echeances: [{ id: 'e1', libelle: 'Visite', date: '2026-03-02' }] },
      { nom: 'Impôts', type: 'Impôts', echeances: [{ id: 'i1', libelle: 'Déclaration', date: '2025-05-20', recurrence: 'annuelle' }] },
      null,
    ],
  };

  it('lists the named organisations, or typed other than "Autre", that have no date that year', () => {
    expect(organismesSansEcheance(profil, 2026)).toEqual([
      { index: 0, nom: 'CPAM de Lyon', type: 'CPAM' },
      { index: 2, nom: 'CAF', type: 'CAF' },
    ]);
    expect(organismesSansEcheance(profil, 2025).map((o) => o.index)).toEqual([0, 3]);
    expect(organismesSansEcheance({}, 2026)).toEqual([]);
  });

  it('gathers every deadline of the year with its organisation, sorted by date', () => {
    expect(echeancesDeLAnnee(profil, 2026).map((e) => [e.date, e.orgIndex, e.orgNom, e.orgType])).toEqual([
      ['2025-05-20', 4, 'Impôts', 'Impôts'],
      ['2026-03-02', 3, 'Employeur', 'Employeur'],
    ]);
  });
});
