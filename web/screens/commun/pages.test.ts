import { describe, expect, it } from 'vitest';
import { A4, nomFichierPdf, placerTexte, tranchesPages } from './pages';

describe('nomFichierPdf', () => {
  it.each([
    ['Bilan annuel 2026 — Louise BERNARD — Oravelis', 'Bilan annuel 2026 — Louise BERNARD — Oravelis.pdf'],
    ['Bilan annuel 2026 — Jean: Paul — Oravelis', 'Bilan annuel 2026 — Jean Paul — Oravelis.pdf'],
    ['a\\b/c:d*e?f"g<h>i|j', 'a b c d e f g h i j.pdf'],
    ['rapport.PDF', 'rapport.PDF'],
    ['rapport.pdf', 'rapport.pdf'],
    ['  deux   espaces\tet\nligne  ', 'deux espaces et ligne.pdf'],
    ['', 'document.pdf'],
    ['   ', 'document.pdf'],
    [':/*', 'document.pdf'],
    [null, 'document.pdf'],
    ['pdf', 'pdf.pdf'],
  ])('%j → %j', (entree, attendu) => {
    expect(nomFichierPdf(entree)).toBe(attendu);
  });
});

describe('tranchesPages', () => {
  // A capture 1000 px wide: scale 0.53928, so one page holds floor(785.89 / 0.53928) = 1457 rows.
  const largeur = 1000;
  const parPage = Math.floor(A4.utileHauteur / (A4.utileLargeur / largeur));

  it('cuts a capture two and a half pages long into three pages, the last holding what remains', () => {
    const hauteur = Math.round(parPage * 2.5);
    const t = tranchesPages(largeur, hauteur);
    expect(t.map((x) => [x.y, x.h])).toEqual([
      [0, parPage],
      [parPage, parPage],
      [2 * parPage, hauteur - 2 * parPage],
    ]);
    expect(t[0].hauteurPt).toBeLessThanOrEqual(A4.utileHauteur);
    expect(t[0].hauteurPt).toBeGreaterThan(A4.utileHauteur - 1);
    expect(t[2].hauteurPt).toBeCloseTo(t[0].hauteurPt / 2, 0);
  });

  it.each([
    ['exactly one page', parPage, 1],
    ['one row more than a page', parPage + 1, 2],
    ['a single row', 1, 1],
    ['exactly two pages', 2 * parPage, 2],
  ])('%s', (_nom, hauteur, pages) => {
    const t = tranchesPages(largeur, hauteur);
    expect(t).toHaveLength(pages);
    expect(t.reduce((s, x) => s + x.h, 0)).toBe(hauteur);
  });

  it('gives no page for an empty canvas', () => {
    expect(tranchesPages(0, 100)).toEqual([]);
    expect(tranchesPages(100, 0)).toEqual([]);
  });
});

describe('placerTexte', () => {
  // A capture 500 CSS px wide at scale 2: 1000 canvas px, 1457 rows a page, 0.53928 pt a row.
  const e = A4.utileLargeur / 1000;
  it.each([
    ['top left of the first page', { x: 0, y: 0, h: 10 }, { page: 0, x: 28, y: 28 }],
    ['further down the first page', { x: 100, y: 300, h: 10 }, { page: 0, x: 28 + 200 * e, y: 28 + 600 * e }],
    ['first row of the second page', { x: 0, y: 1457 / 2, h: 10 }, { page: 1, x: 28, y: 28 }],
    ['on the third page', { x: 50, y: 1600, h: 10 }, { page: 2, x: 28 + 100 * e, y: 28 + (3200 - 2 * 1457) * e }],
  ])('%s', (_n, t, attendu) => {
    const p = placerTexte({ texte: 'x', ...t }, 1000, 2);
    expect(p.page).toBe(attendu.page);
    expect(p.x).toBeCloseTo(attendu.x, 6);
    expect(p.y).toBeCloseTo(attendu.y, 6);
    expect(p.taille).toBeCloseTo(20 * e * 0.8, 6);
  });
});
