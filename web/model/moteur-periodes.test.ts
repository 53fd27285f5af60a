import { describe, expect, it } from 'vitest';
import {
  bilanAnnuel,
  bilanGlissant,
  datationPlafond,
  statutDossier,
} from './moteur';
import { JUIN_2026, e, profil } from './moteur-essai';
import { retenueSurPension } from './format';

describe('status boundaries in cents', () => {
  const p = profil({ smc: '10 000' });
  it.each([
    [7000, 'ok'],
    [7000.01, 'vigilance'],
    [9000, 'vigilance'],
    [9000.01, 'alerte'],
    [10000, 'alerte'],
    [10000.01, 'depassement'],
  ])('%d counted against 10 000 is %s', (montant, statut) => {
    const b = bilanAnnuel([e('salaire', montant, 0, 2026)], p, 2026, JUIN_2026);
    expect(b.statut).toBe(statut);
  });

  it('does not flip on floating-point noise', () => {
    // 70 × 100,1 adds up to 7007.000000000008 in floating point: exactly 70 % of 10 010.
    const j = Array.from({ length: 70 }, (_, i) => e('salaire', 100.1, i % 12, 2026));
    const b = bilanAnnuel(j, profil({ smc: '10 010' }), 2026, JUIN_2026);
    expect(b.totalCompte).toBe(7007);
    expect(b.statut).toBe('ok');
    expect(b.depassement).toBe(0);
  });

  it('has no usable ceiling without a ceiling or with an undated one', () => {
    expect(bilanAnnuel([e('salaire', 10, 0, 2026)], profil({ smc: '' }), 2026, JUIN_2026).statut).toBe('plafondInconnu');
    const sansAnnee = profil({ smc: '20 000', annee: '' });
    expect(bilanAnnuel([e('salaire', 10, 0, 2026)], sansAnnee, 2026, JUIN_2026)).toMatchObject({ statut: 'plafondInconnu', seuil: 0 });
    expect(datationPlafond(sansAnnee, 2026)).toBe('nonDatable');
    expect(datationPlafond(profil(), 2026)).toBe('annee');
    expect(datationPlafond(profil({ smc: '' }), 2026)).toBe('absent');
    expect(datationPlafond(profil({ smcEffet: '2026-04-01' }), 2026)).toBe('date');
    const s = statutDossier([], profil({ smc: '' }), JUIN_2026);
    expect(s).toMatchObject({ seuil: 0, statut: 'plafondInconnu', statutProj: 'plafondInconnu', depProjete: 0, reduction: 0, moisRemplis: 0 });
  });
});

describe('status boundaries in cents, rolling window and projection', () => {
  const MARS_2026 = new Date(2026, 2, 15);
  const bornes: [number, string][] = [
    [7000, 'ok'],
    [7000.01, 'vigilance'],
    [9000, 'vigilance'],
    [9000.01, 'alerte'],
    [10000, 'alerte'],
    [10000.01, 'depassement'],
  ];

  it.each(bornes)('%d counted in the rolling window against 10 000 is %s', (montant, statut) => {
    // Two entries, one on each side of the year boundary, adding up to the amount.
    const j = [e('salaire', 4000, 10, 2025), e('salaire', Math.round((montant - 4000) * 100) / 100, 1, 2026)];
    const g = bilanGlissant(j, profil({ smc: '10 000', annee: 2025 }), MARS_2026);
    expect(g.total).toBe(montant);
    expect(g.statut).toBe(statut);
  });

  it.each([
    [700, 'ok'],
    [700.01, 'vigilance'],
    [1000, 'alerte'],
    [1000.01, 'depassement'],
  ])('one month of %d projected over the year against 12 000 is %s', (montant, statut) => {
    const s = statutDossier([e('salaire', montant, 0, 2026)], profil({ smc: '12 000' }), JUIN_2026);
    expect(s.moisRemplis).toBe(1);
    expect(s.projete).toBe(Math.round(montant * 1200) / 100);
    expect(s.statutProj).toBe(statut);
  });

  it.each([
    [[700, 700, 700], 'ok'],
    [[700, 700, 700.01], 'vigilance'],
    // Adds up to 2100.0000000000005 in floating point: exactly 70 % in cents.
    [[1932.89, 125.83, 41.28], 'ok'],
  ])('a prorated sub-period (3 000 for January to March) holding %j is %s', (montants, statut) => {
    const p = profil({ smc: '24 000', smcEffet: '2026-04-01', plafonds: [{ dateEffet: '2025-04-01', smc: '12 000', smab: '' }] });
    const j = montants.map((m, i) => e('salaire', m, i, 2026));
    const b = bilanAnnuel(j, p, 2026, JUIN_2026);
    expect(b.periodes[0].plafond).toBe(3000);
    expect(b.periodes[0].statut).toBe(statut);
    expect(b.statut).toBe(statut);
  });
});

describe('reduction unit', () => {
  // Jan-Jun 2026: 2 400 a month against a ceiling of 12 000. Year and rolling window: 2 400 over;
  // projection at the pace of six months: 28 800, 16 800 over.
  const six = () => Array.from({ length: 6 }, (_, m) => e('salaire', 2400, m, 2026));
  it.each([
    ['regime-general', 24, 100, 100, 700],
    ['ieg', 12, 200, 200, 1400],
  ])('%s: every result gives the overrun ÷ %d, in euros a month', (regimeSocial, _div, annuel, glissant, projete) => {
    const p = profil({ smc: '12 000', annee: 2025, regimeSocial });
    const b = bilanAnnuel(six(), p, 2026, JUIN_2026);
    const g = bilanGlissant(six(), p, JUIN_2026);
    const s = statutDossier(six(), p, JUIN_2026);
    expect([b.depassement, g.depassement, s.depProjete]).toEqual([2400, 2400, 16800]);
    expect([b.reduction, g.reduction, s.reduction]).toEqual([annuel, glissant, projete]);
  });

  it('is per month and works with retenueSurPension beside the monthly pension', () => {
    const p = profil({ smc: '12 000', pensionMensuelle: '400' });
    const b = bilanAnnuel([e('salaire', 24000, 0, 2026)], p, 2026, JUIN_2026);
    expect(b.depassement).toBe(12000);
    expect(b.reduction).toBe(500);
    expect(retenueSurPension(b.reduction, p.pensionMensuelle)).toEqual({ retenue: 400, suspensionTotale: true });
  });
});
