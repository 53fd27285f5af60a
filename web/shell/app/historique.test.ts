import { describe, expect, it } from 'vitest';
import { annuler, enregistrer, nouvelHistorique, peutAnnuler, peutRetablir, retablir } from './historique';

describe('historique d’annulation', () => {
  it('garde 40 pas : 41 changements, 40 annulations ramènent l’état après le premier', () => {
    let h = nouvelHistorique('e0');
    for (let i = 1; i <= 41; i++) h = enregistrer(h, `e${i}`);
    for (let i = 0; i < 40; i++) h = annuler(h);
    expect(h.present).toBe('e1');
    expect(peutAnnuler(h)).toBe(false);
    expect(annuler(h)).toBe(h);
    for (let i = 0; i < 40; i++) h = retablir(h);
    expect(h.present).toBe('e41');
    expect(h.past).toHaveLength(40);
    expect(peutRetablir(h)).toBe(false);
  });

  it('un nouveau changement après une annulation vide la liste de rétablissement', () => {
    let h = enregistrer(enregistrer(nouvelHistorique('a'), 'b'), 'c');
    h = annuler(h);
    expect(h.present).toBe('b');
    expect(peutRetablir(h)).toBe(true);
    h = enregistrer(h, 'd');
    expect(h.future).toEqual([]);
    expect(h.past).toEqual(['a', 'b']);
  });

  it('le même texte enregistré deux fois ne fait qu’une entrée, et rien ne change l’original', () => {
    const h0 = nouvelHistorique('a');
    const h1 = enregistrer(h0, 'b');
    expect(enregistrer(h1, 'b')).toBe(h1);
    expect(enregistrer(h1, undefined)).toBe(h1);
    annuler(h1);
    expect(h1).toEqual({ past: ['a'], present: 'b', future: [] });
    expect(h0).toEqual({ past: [], present: 'a', future: [] });
  });
});
