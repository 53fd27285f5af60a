import { describe, expect, it } from 'vitest';
import {
  allerAuMois,
  bandesAnnees,
  bornerFin,
  bornesNavigation,
  cleDePoste,
  couleurJauge,
  echelle,
  enregistrerTuiles,
  finApresGlisse,
  hauteurBarre,
  indexMois,
  libelleGrille,
  moisDecales,
  nouvelIdLigne,
  ordreAffiche,
  partJauge,
  receptionDecalee,
  texteValeur,
  tuilesDuMois,
} from './budget';
import { modeleDepensesExemple } from '../../model/echantillons';
import { calculerResteAVivre, chargesDuMois } from '../../model';

const MAI_2026 = indexMois(2026, 4);

describe('chart scale and grid labels', () => {
  it.each([
    [[0, 0], 1.08, 100, []],
    [[450], 486, 100, [100, 200, 300, 400]],
    [[1000], 1080, 200, [200, 400, 600, 800, 1000]],
    [[1590, 1200], 1717.2, 500, [500, 1000, 1500]],
    [[2300], 2484, 500, [500, 1000, 1500, 2000]],
    [[3850], 4158, 1000, [1000, 2000, 3000, 4000]],
    [[5000], 5400, 1000, [1000, 2000, 3000, 4000, 5000]],
    [[12000], 12960, 2500, [2500, 5000, 7500, 10000, 12500]],
    [[400000], 432000, 50000, [50000, 100000, 150000, 200000, 250000, 300000, 350000, 400000]],
  ])('totals %j: top %d, step %d, lines %j', (totaux, haut, pas, lignes) => {
    const e = echelle(totaux);
    expect(e.haut).toBeCloseTo(haut, 6);
    expect(e.pas).toBe(pas);
    expect(e.lignes).toEqual(lignes);
  });

  it('stops the lines below 98 % of the top', () => {
    // top = 1 000 × 1.08 = 1 080, step 200: 1 000 < 1 058.4 is kept; with 926 the
    // top is 1 000.08 and 1 000 is above 98 % of it, so it goes.
    expect(echelle([926]).lignes).toEqual([200, 400, 600, 800]);
  });

  it.each([
    [100, '100 €'],
    [250, '250 €'],
    [500, '500 €'],
    [1000, '1 k€'],
    [1500, '1,5 k€'],
    [2500, '2,5 k€'],
    [10000, '10 k€'],
    [12500, '12,5 k€'],
    [250000, '250 k€'],
  ])('grid line %d reads %j', (v, texte) => {
    expect(libelleGrille(v).replace(/\u202f/g, ' ')).toBe(texte);
  });

  it.each([
    [0, 1080, 8],
    [1000, 1080, (1000 / 1080) * 120],
    [1080, 1080, 120],
    [20, 1080, 8],
    [-300, 1080, 8],
  ])('a total of %d under a top of %d draws %d px', (total, haut, h) => {
    expect(hauteurBarre(total, haut)).toBeCloseTo(h, 6);
  });

  it.each([
    [indexMois(2026, 11), [{ annee: 2026, debut: 0, n: 12 }]],
    [indexMois(2026, 4), [{ annee: 2025, debut: 0, n: 7 }, { annee: 2026, debut: 7, n: 5 }]],
    [indexMois(2027, 0), [{ annee: 2026, debut: 0, n: 11 }, { annee: 2027, debut: 11, n: 1 }]],
  ])('year bands of the window ending at %d', (fin, bandes) => {
    expect(bandesAnnees(fin)).toEqual(bandes);
  });
});

describe('navigation', () => {
  const j = [
    { sourceKey: 'pension', mois: 2, annee: 2025 },
    { sourceKey: 'pension', mois: 6, annee: 2026 },
    { sourceKey: 'pension', mois: 13, annee: 2030 },
    'pas une écriture',
  ];

  it.each([
    ['entries from March 2025 to July 2026', j, indexMois(2024, 2), indexMois(2027, 6)],
    ['no entry: 12 months either side of now', [], MAI_2026 - 12, MAI_2026 + 12],
    ['an old entry only: up to the current month', [{ mois: 0, annee: 2020 }], indexMois(2019, 0), MAI_2026],
    ['an entry without year is of the current year', [{ mois: 10 }], indexMois(2025, 10), indexMois(2027, 10)],
  ])('%s', (_, journal, min, max) => {
    expect(bornesNavigation(journal as unknown[], MAI_2026)).toEqual({ min, max });
  });

  const b = { min: indexMois(2024, 2), max: indexMois(2027, 6) };

  it.each([
    ['inside the window', MAI_2026, MAI_2026 - 3, MAI_2026 - 3, MAI_2026],
    ['after the window: it becomes the end', MAI_2026, MAI_2026 + 2, MAI_2026 + 2, MAI_2026 + 2],
    ['before the window: it becomes the first month', MAI_2026, MAI_2026 - 14, MAI_2026 - 14, MAI_2026 - 3],
    ['before the earliest month: clamped', b.min + 11, b.min - 5, b.min, b.min + 11],
    ['after the latest month: clamped', b.max, b.max + 1, b.max, b.max],
  ])('moving the selection %s', (_, fin, x, selection, finApres) => {
    expect(allerAuMois(x, fin, b)).toEqual({ selection, fin: finApres });
  });

  it('keeps the window end between the earliest month + 11 and the latest month', () => {
    expect(bornerFin(b.min, b)).toBe(b.min + 11);
    expect(bornerFin(b.max + 40, b)).toBe(b.max);
    expect(bornerFin(MAI_2026, b)).toBe(MAI_2026);
  });

  it.each([
    [0, 480, MAI_2026],
    [-39, 480, MAI_2026 - 1 + 2],
    [-80, 480, MAI_2026 + 2],
    [80, 480, MAI_2026 - 2],
    [-30, 0, MAI_2026 + 1],
    [-5000, 480, indexMois(2027, 6)],
    [5000, 480, indexMois(2024, 2) + 11],
  ])('a drag of %d px over an area %d px wide ends the window at %d', (dx, largeur, fin) => {
    expect(finApresGlisse(MAI_2026, dx, largeur, b)).toBe(fin);
  });
});

describe('payments received in another month', () => {
  it.each([
    [{ mois: 2, annee: 2026, date: '2026-04-03' }, indexMois(2026, 3)],
    [{ mois: 11, annee: 2025, date: '2026-01-05' }, indexMois(2026, 0)],
    [{ mois: 2, annee: 2026, date: '2026-03-28' }, null],
    [{ mois: 2, annee: 2026, date: '' }, null],
    [{ mois: 2, annee: 2026, date: '03/04/2026' }, null],
    [{ mois: 2, annee: 2026, date: '2026-13-01' }, null],
    [{ mois: 2, date: '2025-04-01' }, indexMois(2025, 3)],
  ])('%j is received in month %j', (e, recu) => {
    expect(receptionDecalee(e, 2026)).toBe(recu);
  });

  it('marks the month paid for, not the month of reception', () => {
    const j = [
      { mois: 2, annee: 2026, date: '2026-04-03' },
      { mois: 4, annee: 2026, date: '2026-05-30' },
    ];
    expect([...moisDecales(j, 2026)]).toEqual([indexMois(2026, 2)]);
  });
});

describe('spending tiles', () => {
  const modele = [
    { id: 'd_loyer', libelle: 'Loyer / prêt', montantDefaut: '620', compte: true },
    { id: 'd_transport', libelle: 'Transport', montantDefaut: '', compte: false },
    { id: 'dabc1234', libelle: 'Cantine', montantDefaut: '45', compte: true },
    { id: 'chg_alim', libelle: 'Alimentation', montantDefaut: 180, compte: false },
  ];
  const dep = { modele, snapshots: { '2026-01': [{ id: 'd_loyer', libelle: 'Loyer / prêt', montant: '600', compte: true }] } };

  it.each([
    [{ id: 'd_loyer' }, 'loyer'],
    [{ id: 'd_autres', libelle: 'Vacances' }, 'autres'],
    [{ id: 'chg_alim', libelle: ' Alimentation ' }, 'alim'],
    [{ id: 'dxyz', libelle: 'Cantine' }, null],
    [{}, null],
  ])('line %j has the item %j', (l, cle) => {
    expect(cleDePoste(l)).toBe(cle);
  });

  it('the current month shows the eight fixed items, then the custom lines, from the model', () => {
    const { passe, tuiles } = tuilesDuMois(dep, 2026, 4, MAI_2026);
    expect(passe).toBe(false);
    expect(tuiles.map((x) => [x.id, x.valeur, x.compte, x.fixe, x.cle, x.stocke])).toEqual([
      ['d_loyer', '620', true, true, 'loyer', true],
      ['d_energie', '', true, true, 'energie', false],
      ['d_telecom', '', true, true, 'telecom', false],
      ['d_assur', '', true, true, 'assur', false],
      ['d_transport', '', false, true, 'transport', true],
      ['d_alim', '', false, true, 'alim', false],
      ['d_credits', '', true, true, 'credits', false],
      ['d_autres', '', true, true, 'autres', false],
      ['dabc1234', '45', true, false, null, true],
      // Carried over from the older per-item amounts: a custom line with the item's icon.
      ['chg_alim', 180, false, false, 'alim', true],
    ]);
    expect(ordreAffiche(tuiles).map((x) => x.id).slice(-3)).toEqual(['d_transport', 'd_alim', 'chg_alim']);
  });

  it('a past month with a snapshot shows it; without one, the model at its amounts as numbers', () => {
    const avec = tuilesDuMois(dep, 2026, 1, MAI_2026);
    expect(avec.passe).toBe(true);
    expect(avec.tuiles.filter((x) => x.stocke).map((x) => [x.id, x.valeur])).toEqual([['d_loyer', '600']]);
    const sans = tuilesDuMois(dep, 2026, 2, MAI_2026);
    expect(sans.tuiles.filter((x) => x.stocke).map((x) => [x.id, x.valeur])).toEqual([
      ['d_loyer', 620],
      ['d_transport', 0],
      ['dabc1234', 45],
      ['chg_alim', 180],
    ]);
    expect(texteValeur(0)).toBe('0');
    expect(texteValeur(1500.5)).toBe('1 500,50'.replace(' ', '\u202f'));
  });

  it('a line stored without `compte` counts, a fixed one takes its item default', () => {
    const { tuiles } = tuilesDuMois({ modele: [{ id: 'd_alim', montantDefaut: '1' }, { id: 'dz', libelle: 'Z', montantDefaut: '2' }] }, 2026, 4, MAI_2026);
    expect(tuiles.find((x) => x.id === 'd_alim')!.compte).toBe(false);
    expect(tuiles.find((x) => x.id === 'dz')!.compte).toBe(true);
  });

  it('editing a past month writes that month snapshot with all its lines; the model and other months stay', () => {
    const { passe, tuiles } = tuilesDuMois(dep, 2026, 2, MAI_2026);
    const edite = tuiles.map((x) => (x.id === 'dabc1234' ? { ...x, valeur: '50' } : x));
    const apres = enregistrerTuiles(dep, 2026, 2, passe, edite) as typeof dep & { snapshots: Record<string, unknown> };
    expect(apres.modele).toBe(modele);
    expect(apres.snapshots['2026-01']).toBe(dep.snapshots['2026-01']);
    expect(apres.snapshots['2026-02']).toEqual([
      { id: 'd_loyer', libelle: 'Loyer / prêt', montant: 620, compte: true },
      { id: 'd_transport', libelle: 'Transport', montant: 0, compte: false },
      { id: 'dabc1234', libelle: 'Cantine', montant: '50', compte: true },
      { id: 'chg_alim', libelle: 'Alimentation', montant: 180, compte: false },
    ]);
    // The current month still shows the model.
    expect(tuilesDuMois(apres, 2026, 4, MAI_2026).tuiles.find((x) => x.id === 'dabc1234')!.valeur).toBe('45');
    expect(chargesDuMois({ depenses: apres }, 2026, 2).reduce((s, l) => s + (l.compte ? l.montant : 0), 0)).toBe(670);
  });

  it('editing the current month replaces the model, so later months and past months without snapshot follow', () => {
    const { passe, tuiles } = tuilesDuMois(dep, 2026, 4, MAI_2026);
    const edite = tuiles.map((x) => (x.id === 'd_energie' ? { ...x, valeur: '95', stocke: true } : x));
    const apres = enregistrerTuiles(dep, 2026, 4, passe, edite) as typeof dep;
    expect(apres.snapshots).toBe(dep.snapshots);
    expect(apres.modele.map((l) => l.id)).toEqual(['d_loyer', 'd_energie', 'd_transport', 'dabc1234', 'chg_alim']);
    expect(apres.modele[1]).toEqual({ id: 'd_energie', libelle: 'Énergie, eau', montantDefaut: '95', compte: true });
    for (const mois of [2, 7]) {
      expect(chargesDuMois({ depenses: apres }, 2026, mois).find((l) => l.id === 'd_energie')!.montant).toBe(95);
    }
    expect(chargesDuMois({ depenses: apres }, 2026, 1).find((l) => l.id === 'd_energie')).toBeUndefined();
  });

  it('new custom lines get "d" and seven base-36 characters', () => {
    expect(nouvelIdLigne()).toMatch(/^d[0-9a-z]{7}$/);
    expect(nouvelIdLigne(() => 0.999)).toBe('dzzzzzzz');
  });
});

describe('remaining income and gauge', () => {
  it.each([
    [0, 500, 0],
    [-100, 500, 0],
    [1000, 0, 0],
    [1000, 700, 70],
    [1000, 1500, 100],
  ])('income %d and spending %d fill the gauge to %d %%', (r, c, part) => {
    expect(partJauge(r, c)).toBeCloseTo(part, 6);
  });

  it.each([
    [0, '#0FA47A'],
    [70, '#0FA47A'],
    [70.01, '#E8913A'],
    [85, '#E8913A'],
    [85.5, '#ef4444'],
    [100, '#ef4444'],
  ])('a share of %d %% is drawn %s', (part, couleur) => {
    expect(couleurJauge(part)).toBe(couleur);
  });

  it('a month without income: gauge at 0, remaining income negative when lines are counted', () => {
    const d = { profil: {}, journal: [], depenses: { modele: modeleDepensesExemple(), snapshots: {} } };
    const r = calculerResteAVivre(d, 2026, 4);
    expect(r.ressources).toBe(0);
    expect(r.resteAVivre).toBe(-975);
    expect(partJauge(r.ressources, r.chargesComptees)).toBe(0);
  });
});
