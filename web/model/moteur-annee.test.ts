import { describe, expect, it } from 'vitest';
import {
  bilanAnnuel,
} from './moteur';
import { JUIN_2026, e, profil } from './moteur-essai';
import type { Ecriture } from './types';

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
