import { describe, expect, it } from 'vitest';
import {
  bilanGlissant,
} from './moteur';
import { e, profil } from './moteur-essai';
import type { Ecriture } from './types';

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
