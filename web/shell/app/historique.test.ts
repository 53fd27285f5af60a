import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { annuler, creerHistoriques, enregistrer, nouvelHistorique, peutAnnuler, peutRetablir, retablir } from './historique';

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

describe('enregistrement des pas, 600 ms de calme', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  /** A dossier whose state is a text, changed and stepped like the application does. */
  function banc() {
    const h = creerHistoriques(600);
    let etat = 'v0';
    h.ouvrir('d', etat);
    return {
      h,
      etat: () => etat,
      changer(v: string) {
        etat = v;
        h.apresChangement('d', () => etat);
      },
      pas(sens: 'annuler' | 'retablir') {
        return h.pas('d', sens, (t) => {
          etat = t;
          // the step is a change like any other
          h.apresChangement('d', () => etat);
          return true;
        });
      },
    };
  }

  it('une rafale de changements à moins de 600 ms d’écart fait un seul pas ; un silence de 600 ms en sépare deux', () => {
    const b = banc();
    for (const v of ['v1', 'v2', 'v3']) {
      b.changer(v);
      vi.advanceTimersByTime(599);
    }
    expect(b.h.de('d')?.past).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(b.h.de('d')).toEqual({ past: ['v0'], present: 'v3', future: [] });
    b.changer('v4');
    vi.advanceTimersByTime(600);
    expect(b.h.de('d')?.past).toEqual(['v0', 'v3']);
    expect(b.pas('annuler')).toBe(true);
    expect(b.etat()).toBe('v3');
  });

  it('un pas d’annulation n’enregistre rien, et le changement suivant vide les rétablissements', () => {
    const b = banc();
    b.changer('v1');
    vi.advanceTimersByTime(600);
    b.pas('annuler');
    vi.advanceTimersByTime(5000);
    expect(b.h.de('d')).toEqual({ past: [], present: 'v0', future: ['v1'] });
    b.pas('retablir');
    vi.advanceTimersByTime(5000);
    expect(b.h.de('d')).toEqual({ past: ['v0'], present: 'v1', future: [] });
    b.pas('annuler');
    b.changer('v2');
    vi.advanceTimersByTime(600);
    expect(b.h.de('d')).toEqual({ past: ['v0'], present: 'v2', future: [] });
  });

  it('annuler pendant qu’un changement attend ses 600 ms reprend ce changement-là', () => {
    const b = banc();
    b.changer('v1');
    vi.advanceTimersByTime(600);
    b.changer('v2');
    vi.advanceTimersByTime(100);
    b.pas('annuler');
    expect(b.etat()).toBe('v1');
    b.pas('retablir');
    expect(b.etat()).toBe('v2');
  });

  it('un état qui ne se remet pas ne fait pas bouger l’historique ; un dossier sans id n’a pas d’historique', () => {
    const b = banc();
    b.changer('v1');
    vi.advanceTimersByTime(600);
    const avant = b.h.de('d');
    expect(b.h.pas('d', 'annuler', () => false)).toBe(false);
    expect(b.h.de('d')).toBe(avant);
    b.changer('v2');
    vi.advanceTimersByTime(600);
    expect(b.h.de('d')?.present).toBe('v2');
    b.h.apresChangement(undefined, () => 'x');
    vi.advanceTimersByTime(600);
    expect(b.h.pas(undefined, 'annuler', () => true)).toBe(false);
  });

  it('passer à un autre dossier enregistre tout de suite le changement en attente du premier', () => {
    const h = creerHistoriques(600);
    h.ouvrir('a', 'a0');
    h.ouvrir('b', 'b0');
    h.apresChangement('a', () => 'a1');
    h.apresChangement('b', () => 'b1');
    expect(h.de('a')?.present).toBe('a1');
    vi.advanceTimersByTime(600);
    expect(h.de('b')?.present).toBe('b1');
  });
});
