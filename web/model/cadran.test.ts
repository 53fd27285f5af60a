import { describe, expect, it } from 'vitest';
import {
  anglesCadran,
  cheminArc,
  chiffreCadran,
  descriptionCadran,
  donneesCadran,
  easeOutCubic,
  melangerCouleurs,
  pointCadran,
} from './cadran';

const F = '\u202f';

describe('dial geometry', () => {
  it('places 0° left, 90° at the top, 180° right', () => {
    expect(pointCadran(0, 92)).toEqual({ x: 48, y: 136 });
    const haut = pointCadran(90, 92);
    expect(haut.x).toBeCloseTo(140, 10);
    expect(haut.y).toBeCloseTo(44, 10);
    expect(pointCadran(180, 92).x).toBeCloseTo(232, 10);
  });

  it('draws arcs clockwise without the large-arc flag', () => {
    expect(cheminArc(0, 180, 92)).toBe('M 48 136 A 92 92 0 0 1 232 136');
    expect(cheminArc(0, 90, 75)).toBe('M 65 136 A 75 75 0 0 1 140 61');
  });

  it.each([
    // [input, has data, c, over, target, S, L, j, ball on the excess arc]
    [{ plafond: 0 }, false, 0, false, 0, 0, 0, 0, false],
    [{ pctDirect: 80, plafond: 0 }, true, 80, false, 0.8, 144, 144, 0, false],
    [{ utilise: 10000, plafond: 10000 }, true, 100, false, 1, 180, 180, 0, false],
    [{ utilise: 10020, plafond: 10000 }, true, 100.2, true, 1.002, 180.36, 180, 0.36, false],
    [{ utilise: 10050, plafond: 10000 }, true, 100.5, true, 1.005, 180.9, 180, 0.9, true],
    [{ pctDirect: 125 }, true, 125, true, 1.25, 225, 180, 45, true],
    [{ pctDirect: 300 }, true, 300, true, 1.25, 225, 180, 45, true],
  ])('%j', (entree, aDonnees, c, depasse, cible, S, L, j, surExces) => {
    const d = donneesCadran(entree);
    expect(d.aDonnees).toBe(aDonnees);
    expect(d.c).toBeCloseTo(c, 10);
    expect(d.depasse).toBe(depasse);
    expect(d.cible).toBeCloseTo(cible, 10);
    const a = anglesCadran(d.cible);
    expect(a.S).toBeCloseTo(S, 8);
    expect(a.L).toBeCloseTo(L, 8);
    expect(a.j).toBeCloseTo(j, 8);
    expect(a.billeSurExces).toBe(surExces);
  });

  it('keeps the ball at the right end of the main ring at 100.2 %', () => {
    const a = anglesCadran(1.002);
    expect(a.bille.x).toBeCloseTo(232, 8);
    expect(a.bille.y).toBeCloseTo(136, 8);
  });

  it('reads the true percentage and counts up with the animation', () => {
    expect(chiffreCadran(donneesCadran({ pctDirect: 300 }), 1.25)).toBe('300 %');
    expect(chiffreCadran(donneesCadran({ pctDirect: 80 }), 0.4)).toBe('40 %');
    expect(chiffreCadran(donneesCadran({ pctDirect: 0 }), 0)).toBe('0 %');
    expect(chiffreCadran(donneesCadran({ plafond: 0 }), 0)).toBe('—');
  });

  it('mixes colours channel by channel', () => {
    expect(melangerCouleurs('#000000', '#ffffff', 0.5)).toBe('#808080');
    expect(melangerCouleurs('#10B981', '#ffffff', 0)).toBe('#10b981');
    expect(melangerCouleurs('#b91c1c', '#1e293b', 1)).toBe('#1e293b');
  });

  it('eases out', () => {
    expect(easeOutCubic(0)).toBe(0);
    expect(easeOutCubic(0.5)).toBe(0.875);
    expect(easeOutCubic(1)).toBe(1);
  });
});

describe('description for assistive technology', () => {
  it.each([
    [{ plafond: 0 }, 'Cadran du plafond : plafond non saisi.'],
    [{ pctDirect: 80, plafond: 0, libelle: 'Vigilance' }, 'Cadran du plafond : 80 % utilisé. Statut : Vigilance.'],
    [
      { utilise: 12500, plafond: 10000, libelle: 'Dépassement', depassement: 2500 },
      `Cadran du plafond : 125 % utilisé (12${F}500 € sur 10${F}000 €). Statut : Dépassement. Dépassement de 2${F}500 €.`,
    ],
    [{ utilise: 5000, plafond: 10000 }, `Cadran du plafond : 50 % utilisé (5${F}000 € sur 10${F}000 €). Statut : —.`],
  ])('%j', (e, texte) => {
    expect(descriptionCadran(e)).toBe(texte);
  });
});
