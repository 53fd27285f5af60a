import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  ajouterCategorie,
  basculerMarque,
  lireCategories,
  lireMarques,
  marqueSuivante,
  nettoyerEntree,
  poserMarque,
  retirerCategorie,
} from './listes';

beforeEach(() => {
  localStorage.clear();
  vi.useRealTimers();
});

describe('recent-entry lists', () => {
  it('cleans values: spaces, length, non-texts', () => {
    expect(nettoyerEntree('  Caisse   primaire \n d’assurance  ')).toBe('Caisse primaire d’assurance');
    const long = 'a'.repeat(47) + ' ' + 'b'.repeat(12);
    expect(nettoyerEntree(long)).toBe('a'.repeat(47));
    expect(nettoyerEntree(12)).toBe('');
  });

  it('adds once ignoring letter case, removes ignoring letter case', () => {
    ajouterCategorie('docSources', '  CPAM   de Paris ');
    const apres = ajouterCategorie('docSources', 'cpam DE PARIS');
    expect(apres.docSources).toEqual(['CPAM de Paris']);
    expect(JSON.parse(localStorage.getItem('vor:categories')!)).toEqual({
      docSources: ['CPAM de Paris'],
      docTypes: [],
      expediteurs: [],
      accompagnements: [],
    });
    expect(retirerCategorie('docSources', 'Cpam de paris').docSources).toEqual([]);
  });

  it('ignores unknown list names and empty values', () => {
    expect(ajouterCategorie('autre', 'X')).toEqual(lireCategories());
    ajouterCategorie('docTypes', '   ');
    expect(localStorage.getItem('vor:categories')).toBeNull();
  });

  it('keeps the last 100 entries when adding and the first 100 when reading', () => {
    for (let i = 0; i < 101; i++) ajouterCategorie('expediteurs', 'E' + i);
    const l = lireCategories().expediteurs;
    expect(l.length).toBe(100);
    expect(l[0]).toBe('E1');
    localStorage.setItem('vor:categories', JSON.stringify({ docTypes: Array.from({ length: 120 }, (_, i) => 'T' + i) }));
    expect(lireCategories().docTypes.slice(-1)).toEqual(['T99']);
  });

  it('reads stored values defensively', () => {
    localStorage.setItem('vor:categories', JSON.stringify({ docSources: ['A', 'a', 3, ' ', 'B'], docTypes: 'x' }));
    expect(lireCategories()).toEqual({ docSources: ['A', 'B'], docTypes: [], expediteurs: [], accompagnements: [] });
    localStorage.setItem('vor:categories', '[1]');
    expect(lireCategories().docSources).toEqual([]);
  });
});

describe('follow flags', () => {
  it('cycles 0 → 1 → 2 → 3 → 0 and removes the entry at 0', () => {
    expect([0, 1, 2, 3, 7, 'x'].map(marqueSuivante)).toEqual([1, 2, 3, 0, 1, 1]);
    for (let i = 0; i < 3; i++) basculerMarque('d_a');
    expect(lireMarques().d_a.n).toBe(3);
    basculerMarque('d_a');
    expect(lireMarques()).toEqual({});
    expect(JSON.parse(localStorage.getItem('vor:marques')!)).toEqual({});
  });

  it('stores the time it was set and ignores stored junk', () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2026-05-04T03:02:01.000Z'));
    poserMarque('demo:2', 2);
    expect(lireMarques()).toEqual({ 'demo:2': { n: 2, le: '2026-05-04T03:02:01.000Z' } });
    localStorage.setItem('vor:marques', JSON.stringify({ a: { n: '3' }, b: { n: 9 }, c: 4, d: { n: 1, le: 5 } }));
    expect(lireMarques()).toEqual({ a: { n: 3, le: '' }, d: { n: 1, le: '5' } });
  });

  it('keeps the 500 most recent flags', () => {
    const stocke: Record<string, unknown> = {};
    for (let i = 0; i < 500; i++) stocke['k' + i] = { n: 1, le: `2020-01-01T00:00:${String(i % 60).padStart(2, '0')}.${String(i).padStart(3, '0')}Z` };
    localStorage.setItem('vor:marques', JSON.stringify(stocke));
    const r = poserMarque('nouveau', 1);
    expect(Object.keys(r).length).toBe(500);
    expect(r.nouveau.n).toBe(1);
    // the oldest one went
    expect(r.k0).toBeUndefined();
  });
});
