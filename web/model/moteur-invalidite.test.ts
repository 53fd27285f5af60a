import { describe, expect, it } from 'vitest';
import {
  bilanAnnuel,
  categorieAuMois,
  compterEcriture,
  moisHorsDirozuvare,
  plafondParPeriode,
  plafondsDates,
} from './moteur';
import { JUIN_2026, e, profil } from './moteur-essai';

describe('ceiling history and sub-periods', () => {
  const dates = profil({
    smc: '24 000',
    smcEffet: '2026-04-01',
    plafonds: [{ dateEffet: '2025-04-01', smc: '12 000', smab: '' }],
  });
  const douzeMois = (ajout = 0) =>
    Array.from({ length: 12 }, (_, m) => e('salaire', m === 2 ? 1000 + ajout : 1000, m, 2026));

  it('prorates each sub-period when the ceiling changes in April', () => {
    expect(plafondsDates(dates)).toBe(true);
    const b = bilanAnnuel(douzeMois(), dates, 2026, JUIN_2026);
    expect(b.parPeriode).toBe(true);
    expect(b.seuil).toBe(3000 + 18000);
    expect(b.periodes).toMatchObject([
      { moisDebut: 0, moisFin: 2, plafond: 3000, cumul: 3000, statut: 'alerte' },
      { moisDebut: 3, moisFin: 11, plafond: 18000, cumul: 9000, statut: 'ok' },
    ]);
    expect(b.periodes[0].pct).toBe(100);
    expect(b).toMatchObject({ statut: 'alerte', pct: 100, depassement: 0, reduction: 0 });
  });

  it('adds the overrun of each sub-period', () => {
    const b = bilanAnnuel(douzeMois(120), dates, 2026, JUIN_2026);
    expect(b.statut).toBe('depassement');
    expect(b.depassement).toBe(120);
    expect(b.reduction).toBe(5);
  });

  it('takes yearly records from January and the earliest value before them', () => {
    const p = profil({ smc: '21 000', annee: 2026, plafonds: [{ annee: 2025, smc: '20 000', smab: '' }] });
    expect(plafondsDates(p)).toBe(false);
    expect(bilanAnnuel([], p, 2026, JUIN_2026).seuil).toBe(21000);
    expect(bilanAnnuel([], p, 2025, JUIN_2026).seuil).toBe(20000);
    expect(bilanAnnuel([], p, 2020, JUIN_2026).seuil).toBe(20000);
    expect(bilanAnnuel([], p, 2030, JUIN_2026).seuil).toBe(21000);
  });

  it('uses the ceilings of the periods only when they differ', () => {
    const copie = profil({ smc: '25 000', situationPeriodes: [{ id: 'p1', debut: '2020-01', fin: null, cat: 'CAT 1', smc: '20 000' }] });
    expect(plafondParPeriode(copie)).toBe(false);
    expect(bilanAnnuel([], copie, 2026, JUIN_2026).seuil).toBe(25000);
    const parCat = profil({
      smc: '25 000',
      situationPeriodes: [
        { id: 'p1', debut: '2020-01', fin: '2026-06', cat: 'CAT 1', smc: '12 000' },
        { id: 'p2', debut: '2026-07', fin: null, cat: 'CAT 2', smc: '24 000' },
      ],
    });
    expect(plafondParPeriode(parCat)).toBe(true);
    const b = bilanAnnuel([], parCat, 2026, JUIN_2026);
    expect(b.parPeriode).toBe(true);
    expect(b.seuil).toBe(6000 + 12000);
    expect(categorieAuMois(parCat, 2026, 6, JUIN_2026)).toBe('CAT 2');
  });

  it('does not change the ceiling on a change of category alone', () => {
    const p = profil({
      situationPeriodes: [
        { id: 'p1', debut: '2020-01', fin: '2026-05', cat: 'CAT 1' },
        { id: 'p2', debut: '2026-06', fin: null, cat: 'CAT 2' },
      ],
    });
    const b = bilanAnnuel([], p, 2026, JUIN_2026);
    expect(b.parPeriode).toBe(false);
    expect(b.seuil).toBe(20000);
  });
});

describe('months outside invalidity', () => {
  const p = profil({
    smc: '12 000',
    situationPeriodes: [
      { id: 'p1', debut: '2020-01', fin: '2026-02', cat: 'CAT 1' },
      { id: 'p2', debut: '2026-03', fin: null, cat: 'Sans invalidité' },
    ],
  });

  it('does not count them and gives no ceiling to them', () => {
    const r = compterEcriture(e('salaire', 1000, 3, 2026), p, JUIN_2026);
    expect(r).toEqual({
      compte: false,
      comptePourCPAM: 0,
      label: 'Salaire',
      icon: '💼',
      horsDirozuvare: true,
      horsPeriode: { debut: '2026-03', fin: null },
    });
    expect(moisHorsDirozuvare(p, 2026, 3, JUIN_2026)).toBe(true);
    expect(moisHorsDirozuvare(p, 2026, 1, JUIN_2026)).toBe(false);
    expect(categorieAuMois(p, 2026, 3, JUIN_2026)).toBe('Sans invalidité');
    const b = bilanAnnuel([e('salaire', 1000, 0, 2026), e('salaire', 1000, 3, 2026, { montantNet: 800 })], p, 2026, JUIN_2026);
    expect(b.totalCompte).toBe(1000);
    expect(b.totalPoche).toBe(1800);
    expect(b.parPeriode).toBe(true);
    expect(b.seuil).toBe(2000);
    expect(b.periodes[1]).toMatchObject({ moisDebut: 2, moisFin: 11, plafond: 0, cumul: 0, statut: 'ok', hors: true });
    expect(b).toMatchObject({ statut: 'ok', pct: 50 });
  });

  it.each([
    // [dateReco, periods, year, month, outside]
    ['2022-05-10', [], 2022, 3, true],
    ['2022-05-10', [], 2022, 4, false],
    ['', [], 2010, 0, false],
    ['2021-01-01', [{ debut: '2022-01', fin: null, cat: 'CAT 2' }], 2021, 6, false],
    ['', [{ debut: '2022-01', fin: null, cat: 'CAT 2' }], 2021, 6, true],
    ['', [{ debut: '2022-01', fin: '2022-06', cat: 'CAT 2' }, { debut: '2023-01', fin: null, cat: 'CAT 1' }], 2022, 9, false],
    ['', [{ debut: '2022-06', fin: '2022-01', cat: 'CAT 2' }], 2022, 3, false],
    ['', [{ debut: '2022-06', fin: '2022-01', cat: 'CAT 2' }], 2022, 6, true],
    ['', [{ debut: '2022-01', fin: '2022-06', cat: 'CAT 2' }], 2024, 0, true],
  ])('dateReco %j, periods %j: %d-%d outside: %j', (dateReco, situationPeriodes, a, m, hors) => {
    expect(moisHorsDirozuvare(profil({ dateReco, situationPeriodes }), a, m, JUIN_2026)).toBe(hors);
  });

  it('counts a month forgotten between two periods and names the end of a closed last period', () => {
    const q = profil({ situationPeriodes: [{ debut: '2022-01', fin: '2022-06', cat: 'CAT 2' }, { debut: '2023-01', fin: null, cat: 'CAT 1' }] });
    expect(compterEcriture(e('salaire', 1, 9, 2022), q, JUIN_2026).compte).toBe(true);
    expect(categorieAuMois(q, 2022, 9, JUIN_2026)).toBe('CAT 2');
    const fermee = profil({ situationPeriodes: [{ debut: '2022-01', fin: '2022-06', cat: 'CAT 2' }] });
    expect(compterEcriture(e('salaire', 1, 9, 2022), fermee, JUIN_2026).horsPeriode).toEqual({ debut: '2022-07', fin: null });
    expect(categorieAuMois(fermee, 2022, 9, JUIN_2026)).toBeUndefined();
  });
});

describe('impossible days in date texts', () => {
  it('reads "2025-02-30" as February, never as March', () => {
    const p = profil({ dateReco: '2025-02-30' });
    expect(moisHorsDirozuvare(p, 2025, 0, JUIN_2026)).toBe(true);
    expect(moisHorsDirozuvare(p, 2025, 1, JUIN_2026)).toBe(false);
    const q = profil({ smc: '24 000', smcEffet: '2026-02-30', plafonds: [{ dateEffet: '2025-04-01', smc: '12 000', smab: '' }] });
    const b = bilanAnnuel([], q, 2026, JUIN_2026);
    expect(b.periodes.map((x) => [x.moisDebut, x.moisFin, x.plafond])).toEqual([
      [0, 0, 1000],
      [1, 11, 22000],
    ]);
  });
});
