// The dashboard's own computations: starting period, year list, figures of a
// period, pace, margin and months left, and when the projection is shown.
import { describe, expect, it } from 'vitest';
import { bilanAnnuel, bilanGlissant } from '../../model';
import { anneesTableau, chiffresPeriode, periodeInitiale, projectionVisible, rythme } from './tableau';

describe('periodeInitiale', () => {
  it.each([
    ['general regime', { regimeSocial: 'regime-general' }, [], 'glissant'],
    ['IEG', { regimeSocial: 'ieg' }, [], 'annuel'],
    ['independent activity ticked', { regimeSocial: 'regime-general', srcIndep: true }, [], 'annuel'],
    ['pension of a self-employed person', { pensionOrigine: 'independant' }, [], 'annuel'],
    ['an activity entry in the journal', {}, [{ sourceKey: 'activite', montantBrut: 1 }], 'annuel'],
    ['salaried, no activity entry', { pensionOrigine: 'salarie' }, [{ sourceKey: 'salaire' }], 'glissant'],
    ['no profile', null, [], 'glissant'],
  ])('%s → %s', (_n, profil, journal, attendu) => {
    expect(periodeInitiale(profil, journal)).toBe(attendu);
  });
});

describe('anneesTableau', () => {
  it('distinct years, newest first, an entry without a year in the current year, unreadable years left out', () => {
    const j = [{ annee: 2024 }, { annee: 2026 }, {}, { annee: '2025' }, { annee: 'deux mille' }, { annee: 2024 }, null];
    expect(anneesTableau(j, 2027)).toEqual([2027, 2026, 2025, 2024]);
    expect(anneesTableau([], 2026)).toEqual([]);
  });
});

describe('rythme', () => {
  it.each([
    ['7 filled months, 12,600 counted, ceiling 24,000', { moisRemplis: 7, totalCompte: 12600 }, 24000, 12600, { moyenne: 1800, marge: 11400, moisRestants: 11400 / 1800 }],
    ['over the ceiling: no margin, 0 months left', { moisRemplis: 6, totalCompte: 15000 }, 12000, 15000, { moyenne: 2500, marge: 0, moisRestants: 0 }],
    ['no month filled', { moisRemplis: 0, totalCompte: 0 }, 24000, 0, { moyenne: 0, marge: 24000, moisRestants: null }],
    ['filled months worth nothing', { moisRemplis: 3, totalCompte: 0 }, 24000, 0, { moyenne: 0, marge: 24000, moisRestants: null }],
    ['no status', {}, 0, 500, { moyenne: 0, marge: 0, moisRestants: null }],
  ])('%s', (_n, statut, seuil, compte, attendu) => {
    expect(rythme(statut, seuil, compte)).toEqual(attendu);
  });
});

describe('projectionVisible', () => {
  it.each([
    ['annuel', 2026, 24000, 1, true],
    ['annuel', 2026, 24000, 11, true],
    ['annuel', 2026, 24000, 0, false],
    ['annuel', 2026, 24000, 12, false],
    ['annuel', 2025, 24000, 6, false],
    ['annuel', 2026, 0, 6, false],
    ['glissant', 2026, 24000, 6, false],
  ] as const)('%s %i, ceiling %i, %i months → %s', (periode, annee, seuil, mois, attendu) => {
    expect(projectionVisible(periode, annee, 2026, seuil, mois)).toBe(attendu);
  });
});

describe('chiffresPeriode', () => {
  const now = new Date(2026, 6, 15);
  const profil = { smc: '24000', annee: 2026 };
  const journal = [
    { sourceKey: 'salaire', montantBrut: 1000, montantNet: 800, mois: 6, annee: 2025 },
    { sourceKey: 'salaire', montantBrut: 1000, montantNet: 800, mois: 8, annee: 2025 },
    { sourceKey: 'salaire', montantBrut: 2000, montantNet: 1500, mois: 1, annee: 2026 },
    { sourceKey: 'aah', montantBrut: 300, mois: 1, annee: 2026 },
  ];
  const a = bilanAnnuel(journal, profil, 2026, now);
  const g = bilanGlissant(journal, profil, now);

  it('takes the year’s counted total or the window’s total, with the matching pocket and ceiling', () => {
    // July 2025 is outside the window Aug 2025 – Jul 2026.
    expect(chiffresPeriode('annuel', a, g)).toMatchObject({ utilise: 2000, poche: 1800, seuil: 24000, statut: 'ok', parPeriode: false });
    expect(chiffresPeriode('glissant', a, g)).toMatchObject({ utilise: 3000, poche: 2600, seuil: 24000, statut: 'ok', parPeriode: false });
  });
});
