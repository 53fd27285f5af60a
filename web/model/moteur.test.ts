import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import {
  bilanAnnuel,
  bilanGlissant,
  categorieAuMois,
  compterEcriture,
  datationPlafond,
  estimerPension,
  estimerSmc,
  moisHorsDirozuvare,
  pensionAttendue,
  plafondParPeriode,
  plafondsDates,
  situationA,
  sommesAnnee,
  sourceComptee,
  sourcesProposees,
  statutDossier,
  valeurComptee,
} from './moteur';
import { nouveauProfil } from './dossier';
import { retenueSurPension } from './format';
import type { Ecriture, Profil } from './types';

const JUIN_2026 = new Date(2026, 5, 15);
let n = 0;
function e(sourceKey: string, montantBrut: number, mois: number, annee: number, extra: Partial<Ecriture> = {}): Ecriture {
  n++;
  return { id: 'e' + n, sourceKey, montantBrut, mois, annee, ...extra };
}
function profil(champs: Partial<Profil> = {}): Profil {
  return nouveauProfil({ annee: 2026, smc: '20 000', ...champs });
}

/** Jan-May 2026: pension 500 and salary 1 000 each month, plus the mixed entries below. */
function journalMixte(): Ecriture[] {
  const j: Ecriture[] = [];
  for (let m = 0; m <= 4; m++) j.push(e('pension', 500, m, 2026), e('salaire', 1000, m, 2026, { montantNet: 780 }));
  j.push(
    e('activite', 1000, 2, 2026, { regime: 'Services (BIC)', activite: 'Atelier' }),
    e('rente_prev', 300, 1, 2026),
    e('fonciers', 200, 3, 2026, { activiteProfessionnelle: true }),
    e('fonciers', 999, 3, 2026),
    e('chomage', 400, 4, 2026, { chomagePostDirozuvare: false }),
    e('autre', 100, 0, 2026, { autreCompte: true, autreLabel: 'Bourse' }),
    e('salaire', 999, 1, 2026, { reclame: true, risqueReclamation: true }),
    e('salaire', 50, 3, 2025),
  );
  return j;
}

describe('hand-worked dossiers', () => {
  it('general regime, salaried origin', () => {
    const p = profil();
    const b = bilanAnnuel(journalMixte(), p, 2026, JUIN_2026);
    // 2 500 pension + 5 000 salary + 1 000 × 50 % × 1,25 + 200 property income + 100 other.
    expect(b.totalCompte).toBe(8425);
    expect(b.seuil).toBe(20000);
    expect(b.pct).toBeCloseTo(42.125, 10);
    expect(b.statut).toBe('ok');
    expect(b.parPeriode).toBe(false);
    expect(b.rows[2]).toEqual({ mois: 2, compte: 2125, poche: 2280, cumul: 5225 });
    expect(b.rows[11].cumul).toBe(8425);
    expect(b.parSource['activite|Atelier']).toMatchObject({ compte: 625, poche: 1000, activite: 'Atelier' });
    expect(b.parSource['autre:Bourse']).toMatchObject({ label: 'Bourse', compte: 100 });
    expect(b.parSource.rente_prev).toMatchObject({ compte: 0, poche: 300 });

    const s = statutDossier(journalMixte(), p, JUIN_2026);
    expect(s).toMatchObject({ annee: 2026, totalCompte: 8425, seuil: 20000, moisRemplis: 5, statut: 'ok' });
    // Pace of 5 months: 8 425 × 12 ÷ 5 = 20 220, 220 above the ceiling, half of it brought to the month.
    expect(s.projete).toBe(20220);
    expect(s.statutProj).toBe('depassement');
    expect(s.depProjete).toBe(220);
    expect(s.reduction).toBe(9.17);
    expect(s.pctProj).toBeCloseTo(101.1, 10);
  });

  it('"ieg": no sub-choices, no 25 % increase, the whole overrun cut', () => {
    const p = profil({ regimeSocial: 'ieg' });
    const b = bilanAnnuel(journalMixte(), p, 2026, JUIN_2026);
    // Activity at 500, unemployment counted (table), property income not counted (table).
    expect(b.totalCompte).toBe(2500 + 5000 + 500 + 400 + 100);
    const s = statutDossier(journalMixte(), p, JUIN_2026);
    expect(s.projete).toBe(20400);
    expect(s.depProjete).toBe(400);
    expect(s.reduction).toBe(33.33);
  });

  it('independent origin: no 25 % increase', () => {
    const p = profil({ pensionOrigine: 'independant' });
    expect(bilanAnnuel(journalMixte(), p, 2026, JUIN_2026).totalCompte).toBe(8300);
  });

  it.each([
    ['Vente (BIC)', 'salarie', 'regime-general', 362.5],
    ['Services (BIC)', 'salarie', 'regime-general', 625],
    ['BNC (libéral)', 'salarie', 'regime-general', 825],
    ['CIPAV', 'independant', 'regime-general', 660],
    ['Réel / autre', 'salarie', 'regime-general', 1250],
    ['Réel / autre', 'salarie', 'ieg', 1000],
    ['inconnu', 'salarie', 'regime-general', 625],
  ])('activity of 1 000 under %s (%s, %s) counts %d', (regime, origine, reg, attendu) => {
    const r = compterEcriture(e('activite', 1000, 0, 2026, { regime }), profil({ pensionOrigine: origine, regimeSocial: reg }), JUIN_2026);
    expect(r).toMatchObject({ compte: true, comptePourCPAM: attendu, horsDirozuvare: false });
  });

  it('takes the rate of the profile activity when the entry has none', () => {
    const p = profil({ activites: [{ alias: 'Boutique', regime: 'Vente (BIC)' }] });
    expect(compterEcriture(e('activite', 1000, 0, 2026, { activite: 'Boutique' }), p, JUIN_2026).comptePourCPAM).toBe(362.5);
  });

  it('rounds an activity once, half up, to the cent', () => {
    // 333,33 × 0,5 × 1,25 = 208,33125
    expect(compterEcriture(e('activite', 333.33, 0, 2026, { regime: 'Services (BIC)' }), profil(), JUIN_2026).comptePourCPAM).toBe(208.33);
    // 0,02 × 0,5 × 1,25 = 0,0125 → 0,01
    expect(compterEcriture(e('activite', 0.02, 0, 2026, { regime: 'Services (BIC)' }), profil(), JUIN_2026).comptePourCPAM).toBe(0.01);
  });
});

describe('sub-choices', () => {
  it.each([
    ['chomage', {}, true],
    ['chomage', { chomagePostDirozuvare: false }, false],
    ['ij_prev', {}, true],
    ['ij_prev', { prevContrat: 'individuel' }, false],
    ['ij_prev', { prevContrat: 'collectif', postAttribution: false }, false],
    ['ijss', { ijssVersement: 'subrogation' }, true],
    ['ijss', { postAttribution: false }, false],
    ['maintien', { postAttribution: false }, false],
    ['fonciers', {}, false],
    ['capital', { activiteProfessionnelle: true }, true],
    ['rente_viag', { activiteProfessionnelle: false }, false],
    ['rente_at', {}, false],
    ['aah', {}, false],
    ['complement_ieg', {}, true],
    ['autre', { autreCompte: true }, true],
    ['autre', {}, false],
    ['xyz', {}, false],
  ])('general regime: %s with %j counts: %j', (cle, sous, attendu) => {
    expect(sourceComptee(cle, profil(), { sourceKey: cle, ...sous } as never)).toBe(attendu);
    expect(compterEcriture(e(cle, 100, 0, 2026, sous as Partial<Ecriture>), profil(), JUIN_2026).compte).toBe(attendu);
  });

  it('"ieg" ignores the sub-choices', () => {
    const p = profil({ regimeSocial: 'ieg' });
    expect(sourceComptee('chomage', p, { chomagePostDirozuvare: false })).toBe(true);
    expect(sourceComptee('fonciers', p, { activiteProfessionnelle: true })).toBe(false);
    expect(sourceComptee('ij_prev', p, null)).toBe(true);
  });

  it('offers the IEG complement only under "ieg"', () => {
    expect(sourcesProposees(profil())).not.toContain('complement_ieg');
    expect(sourcesProposees(profil({ regimeSocial: 'ieg' }))).toContain('complement_ieg');
    expect(sourcesProposees(profil())).toContain('salaire');
  });
});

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

describe('rolling window', () => {
  const MARS_2026 = new Date(2026, 2, 15);
  const j = (): Ecriture[] => {
    const out: Ecriture[] = [];
    for (let i = 0; i < 15; i++) out.push(e('salaire', 1000, i % 12, 2025 + Math.floor(i / 12)));
    return out;
  };

  it('covers the twelve months ending with the current month, across the year boundary', () => {
    const g = bilanGlissant(j(), profil({ smc: '15 000', annee: 2025 }), MARS_2026);
    expect(g.debutIdx).toBe(2025 * 12 + 3);
    expect(g.finIdx).toBe(2026 * 12 + 2);
    expect(g.total).toBe(12000);
    expect(g.seuil).toBe(15000);
    expect(g.pct).toBe(80);
    expect(g.statut).toBe('vigilance');
    expect(g.courbe[0]).toEqual({ finIdx: 2025 * 12, total: 1000, pct: (1000 / 15000) * 100, seuilAn: 15000 });
    const dec = g.courbe.find((p) => p.finIdx === 2025 * 12 + 11);
    expect(dec?.total).toBe(12000);
    expect(g.courbe[g.courbe.length - 1].finIdx).toBe(g.finIdx);
  });

  it('prorates a ceiling that changes within the window', () => {
    const p = profil({ smc: '18 000', annee: 2026, plafonds: [{ annee: 2025, smc: '12 000', smab: '' }] });
    const g = bilanGlissant(j(), p, MARS_2026);
    expect(g.parPeriode).toBe(true);
    // Apr-Dec 2025: 12 000 × 9 ÷ 12; Jan-Mar 2026: 18 000 × 3 ÷ 12.
    expect(g.seuil).toBe(9000 + 4500);
    expect(g.periodes.map((x) => [x.debutIdx, x.finIdx, x.plafond, x.cumul])).toEqual([
      [2025 * 12 + 3, 2025 * 12 + 11, 9000, 9000],
      [2026 * 12, 2026 * 12 + 2, 4500, 3000],
    ]);
    expect(g.statut).toBe('alerte');
  });

  it('extends the curve to hypothetical entries ahead', () => {
    const hypo = { id: 'h0', sourceKey: 'salaire', montantBrut: 5000, mois: 8, annee: 2026, _hypo: true };
    const g = bilanGlissant([...j(), hypo], profil({ smc: '15 000', annee: 2025 }), MARS_2026);
    const der = g.courbe[g.courbe.length - 1];
    expect(der.finIdx).toBe(2026 * 12 + 8);
    // Oct 2025 - Sep 2026: 3 + 3 salaries and the simulated 5 000.
    expect(der.total).toBe(6000 + 5000 - 0);
    expect(g.total).toBe(12000);
  });

  it('gives a short curve for an empty journal', () => {
    const g = bilanGlissant([], profil(), MARS_2026);
    expect(g.courbe).toHaveLength(12);
    expect(g.total).toBe(0);
    expect(g.statut).toBe('ok');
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

describe('estimates and expected pension', () => {
  it.each([
    ['regime-general', '30 000', 30000],
    ['regime-general', '80 000', 72090],
    ['regime-general', '10 000', 22404.24],
    ['ieg', '80 000', 80000],
    ['regime-general', '', 0],
  ])('estimerSmc %s %j', (reg, sal, est) => {
    expect(estimerSmc(profil({ regimeSocial: reg }), sal, JUIN_2026)).toEqual({ est, smicAn: 22404.24, plafondHaut: 72090 });
  });

  it.each([
    ['regime-general', 'CAT 2', '30 000', 1250, 0.5],
    ['regime-general', 'CAT 2', '60 000', 2002.5, 0.5],
    ['regime-general', 'CAT 1', '24 000', 600, 0.3],
    ['ieg', 'CAT 1', '60 000', 2000, 0.4],
    ['regime-general', 'Sans invalidité', '30 000', 0, 0],
  ])('estimerPension %s %s %j', (reg, cat, base, mens, taux) => {
    expect(estimerPension(profil({ regimeSocial: reg, cat }), base, JUIN_2026)).toEqual({ mens, taux, pass: 48060 });
  });

  it('prorates the expected pension by category', () => {
    expect(pensionAttendue(profil({ smab: '24 000', pensionMensuelle: '600' }), 2026, JUIN_2026)).toEqual({ annuel: 7200, mensActuel: 600, multiCat: false });
    const p = profil({
      smab: '24 000',
      situationPeriodes: [
        { debut: '2020-01', fin: '2026-06', cat: 'CAT 1' },
        { debut: '2026-07', fin: null, cat: 'CAT 2' },
      ],
    });
    expect(pensionAttendue(p, 2026, JUIN_2026)).toEqual({ annuel: 9600, mensActuel: null, multiCat: true });
    expect(pensionAttendue(profil({ smab: '' }), 2026, JUIN_2026).annuel).toBe(0);
  });

  it('reads the situation in force', () => {
    const periodes = [
      { debut: '2020-01', fin: '2025-12', cat: 'CAT 1', smc: '10 000' },
      { debut: '2026-01', fin: null, cat: 'CAT 3', smc: '' },
    ];
    expect(situationA(periodes, profil({ smab: '9' }), JUIN_2026)).toEqual({ cat: 'CAT 3', smc: '20 000', smab: '9' });
    expect(situationA([], profil({ cat: 'CAT 2' }), JUIN_2026).cat).toBe('CAT 2');
    expect(situationA([{ debut: '2027-01', fin: null, cat: 'CAT 2' }], profil(), JUIN_2026).cat).toBe('CAT 2');
  });
});

describe('journal sums', () => {
  it('sums the counted and the received amounts', () => {
    const j = [e('salaire', 900, 0, 2026, { montantNet: 710 }), e('salaire', 400, 1, 2026), e('rente_prev', 50, 1, 2026)];
    expect(sommesAnnee(j, profil(), JUIN_2026)).toEqual({ gauche: 1300, droite: 1160 });
    const r = compterEcriture(j[2], profil(), JUIN_2026);
    expect(valeurComptee(j[2], r)).toEqual({ valeur: undefined, manque: false });
    expect(valeurComptee(j[0], compterEcriture(j[0], profil(), JUIN_2026))).toEqual({ valeur: 900, manque: false });
  });

  it('reads legacy and unconverted entries', () => {
    expect(compterEcriture({ id: 1, sourceKey: 'salaire', montant: '1 200,50', mois: 0 }, profil(), JUIN_2026).comptePourCPAM).toBe(1200.5);
    expect(compterEcriture(null, profil(), JUIN_2026).compte).toBe(false);
  });

  it('leaves entries with an impossible month out of every total', () => {
    const j = [e('salaire', 100, 12, 2026), e('salaire', 100, 0, 2026)];
    expect(bilanAnnuel(j, profil(), 2026, JUIN_2026).totalCompte).toBe(100);
  });
});

describe('lines by source', () => {
  it('keep one line per source, label and activity, in the order met, however many', () => {
    const j: Ecriture[] = [];
    // 30 labels of other income, each twice, between salary entries and two activities.
    for (let k = 0; k < 60; k++) {
      j.push(e('autre', 10 + (k % 30), k % 12, 2026, { autreCompte: true, autreLabel: ` Revenu ${k % 30} ` }));
      if (k % 10 === 0) j.push(e('salaire', 100, k % 12, 2026), e('activite', 200, k % 12, 2026, { activite: k % 20 ? 'Atelier' : 'Cours' }));
    }
    const b = bilanAnnuel(j, profil(), 2026, JUIN_2026);
    const cles = Object.keys(b.parSource);
    expect(cles.slice(0, 4)).toEqual(['autre:Revenu 0', 'salaire', 'activite|Cours', 'autre:Revenu 1']);
    expect(cles).toHaveLength(30 + 3);
    expect(b.parSource['autre:Revenu 29']).toMatchObject({ label: 'Revenu 29', compte: 78, poche: 78 });
    expect(b.parSource.salaire).toMatchObject({ compte: 600, poche: 600 });
    expect(b.parSource['activite|Atelier']).toMatchObject({ activite: 'Atelier', compte: 375, poche: 600 });
    const somme = Object.values(b.parSource).reduce((t, l) => t + Math.round(l.compte * 100), 0);
    expect(somme).toBe(Math.round(b.totalCompte * 100));
  });

  it('are own properties whatever the key, and leave the prototypes alone', () => {
    const j = [e('constructor', 40, 0, 2026), e('__proto__', 30, 1, 2026), e('toString', 20, 1, 2026), e('__proto__', 5, 2, 2026)];
    const b = bilanAnnuel(j, profil(), 2026, JUIN_2026);
    expect(Object.keys(b.parSource)).toEqual(['constructor', '__proto__', 'toString']);
    expect(Object.getPrototypeOf(b.parSource)).toBe(Object.prototype);
    expect(Object.getOwnPropertyDescriptor(b.parSource, '__proto__')?.value).toMatchObject({ label: '__proto__', compte: 0, poche: 35 });
    expect(b.parSource.constructor).toMatchObject({ label: 'constructor', poche: 40 });
    expect(Object.prototype).not.toHaveProperty('poche');
    expect(Object).not.toHaveProperty('poche');
  });
});

describe('property: the yearly total is the sum of the counted entries', () => {
  const sourceArb = fc.constantFrom('salaire', 'pension', 'activite', 'chomage', 'ij_prev', 'fonciers', 'autre', 'aah', 'xyz');
  const entreeArb = fc.record({
    id: fc.string(),
    sourceKey: sourceArb,
    montantBrut: fc.integer({ min: -100000, max: 5000000 }).map((c) => c / 100),
    montantNet: fc.option(fc.integer({ min: 0, max: 5000000 }).map((c) => c / 100), { nil: undefined }),
    mois: fc.integer({ min: -1, max: 12 }),
    annee: fc.option(fc.integer({ min: 2024, max: 2027 }), { nil: undefined }),
    regime: fc.constantFrom('Vente (BIC)', 'Services (BIC)', 'BNC (libéral)', 'Réel / autre', undefined),
    chomagePostDirozuvare: fc.option(fc.boolean(), { nil: undefined }),
    activiteProfessionnelle: fc.option(fc.boolean(), { nil: undefined }),
    autreCompte: fc.option(fc.boolean(), { nil: undefined }),
    reclame: fc.option(fc.boolean(), { nil: undefined }),
  });
  const profilArb = fc.record({
    regimeSocial: fc.constantFrom('regime-general', 'ieg', ''),
    pensionOrigine: fc.constantFrom('salarie', 'independant'),
    smc: fc.constantFrom('', '20 000', '15 500,50'),
    smcEffet: fc.constantFrom(undefined, '2026-04-01'),
    situationPeriodes: fc.constantFrom(
      [],
      [{ debut: '2024-01', fin: '2026-02', cat: 'CAT 1' }, { debut: '2026-03', fin: '2026-05', cat: 'Sans invalidité' }, { debut: '2026-06', fin: null, cat: 'CAT 2' }],
    ),
    plafonds: fc.constantFrom([], [{ dateEffet: '2025-04-01', smc: '19 000' }]),
  });

  it('holds for random journals and profiles', () => {
    fc.assert(
      fc.property(fc.array(entreeArb, { maxLength: 40 }), profilArb, fc.constantFrom(2024, 2025, 2026, 2027), (journal, champs, annee) => {
        const p = nouveauProfil({ annee: 2025, ...champs } as unknown as Partial<Profil>);
        const b = bilanAnnuel(journal, p, annee, JUIN_2026);
        const duMois = journal.filter((x) => (x.annee ?? 2026) === annee && x.mois >= 0 && x.mois <= 11);
        let attenduC = 0;
        for (const x of duMois) attenduC += Math.round(compterEcriture(x, p, JUIN_2026).comptePourCPAM * 100);
        expect(Math.round(b.totalCompte * 100)).toBe(attenduC);
        expect(b.rows[11].cumul).toBe(b.totalCompte);
        expect(b.totalPoche).toBe(sommesAnnee(duMois, p, JUIN_2026).droite);
        const parSource = Object.values(b.parSource).reduce((s, l) => s + Math.round(l.compte * 100), 0);
        expect(parSource).toBe(attenduC);

        // The current year's status and the rolling window add up the same counted entries.
        const cents = (x: (typeof journal)[number]) => Math.round(compterEcriture(x, p, JUIN_2026).comptePourCPAM * 100);
        const valides = journal.filter((x) => x.mois >= 0 && x.mois <= 11);
        const an2026 = valides.filter((x) => (x.annee ?? 2026) === 2026);
        const s = statutDossier(journal, p, JUIN_2026);
        expect(Math.round(s.totalCompte * 100)).toBe(an2026.reduce((t, x) => t + cents(x), 0));
        expect(s.moisRemplis).toBe(new Set(an2026.map((x) => x.mois)).size);
        const fenetre = valides.filter((x) => {
          const idx = (x.annee ?? 2026) * 12 + x.mois;
          return idx >= 2025 * 12 + 6 && idx <= 2026 * 12 + 5;
        });
        expect(Math.round(bilanGlissant(journal, p, JUIN_2026).total * 100)).toBe(fenetre.reduce((t, x) => t + cents(x), 0));
      }),
      { numRuns: 300 },
    );
  });

  it('gives each of two journals its own results when the calls alternate between them', () => {
    fc.assert(
      fc.property(fc.array(entreeArb, { maxLength: 40 }), fc.array(entreeArb, { maxLength: 40 }), profilArb, (ja, jb, champs) => {
        const p = nouveauProfil({ annee: 2025, ...champs } as unknown as Partial<Profil>);
        const seul = (j: unknown[]) => [
          bilanAnnuel(j.slice(), p, 2026, JUIN_2026),
          bilanGlissant(j.slice(), p, JUIN_2026),
          statutDossier(j.slice(), p, JUIN_2026),
          bilanAnnuel(j.slice(), p, 2025, JUIN_2026),
        ];
        const attenduA = seul(ja);
        const attenduB = seul(jb);
        const a1 = bilanAnnuel(ja, p, 2026, JUIN_2026);
        const b1 = bilanAnnuel(jb, p, 2026, JUIN_2026);
        const a2 = bilanGlissant(ja, p, JUIN_2026);
        const b3 = statutDossier(jb, p, JUIN_2026);
        const a3 = statutDossier(ja, p, JUIN_2026);
        const b2 = bilanGlissant(jb, p, JUIN_2026);
        const a4 = bilanAnnuel(ja, p, 2025, JUIN_2026);
        const b4 = bilanAnnuel(jb, p, 2025, JUIN_2026);
        expect([a1, a2, a3, a4]).toEqual(attenduA);
        expect([b1, b2, b3, b4]).toEqual(attenduB);
      }),
      { numRuns: 150 },
    );
  });
});

describe('kept passes between calls', () => {
  it('leave nothing behind when a pass fails half-way', () => {
    const p = profil({ smc: '10 000' });
    const piege = { id: 'x', mois: 1, annee: 2026, montantBrut: 1, get sourceKey(): string { throw new Error('illisible'); } };
    expect(() => bilanGlissant([e('salaire', 5000, 0, 2026), piege], p, JUIN_2026)).toThrow('illisible');
    const j = [e('salaire', 1000, 0, 2026)];
    expect(bilanGlissant(j, p, JUIN_2026).total).toBe(1000);
    expect(statutDossier(j, p, JUIN_2026)).toMatchObject({ totalCompte: 1000, moisRemplis: 1 });
  });

  it('see a journal or a profile changed in place', () => {
    const p = profil({ smc: '10 000' });
    const j: Ecriture[] = [e('salaire', 1000, 0, 2026)];
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(1000);
    j.push(e('salaire', 500, 1, 2026));
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(1500);
    j[0] = e('salaire', 2000, 0, 2026);
    expect(bilanGlissant(j, p, JUIN_2026).total).toBe(2500);
    p.smc = '2 000';
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).statut).toBe('depassement');
    p.situationPeriodes = [{ debut: '2026-01', fin: null, cat: 'Sans invalidité' }];
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(0);
    (p.situationPeriodes[0] as { cat: string }).cat = 'CAT 2';
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(2500);
    expect(statutDossier(j, p, new Date(2027, 0, 5)).totalCompte).toBe(0);
  });
});
