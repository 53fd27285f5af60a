import { describe, expect, it } from 'vitest';
import {
  ajusterLoupe,
  blocsFrise,
  bornesFrise,
  bornesGlissant,
  couleurPoint,
  decalageGlisser,
  finTraitPlein,
  glisserLoupe,
  libelleGrille,
  libelleMoisCourt,
  lignesGrille,
  marquesFrise,
  melanger,
  pasEtiquettes,
  pasGrille,
  periodesFrise,
  picAVenir,
  plageFrise,
  positionProche,
  priseLoupe,
  recentrerLoupe,
  serrerFenetre,
  sommetEchelle,
  xFrise,
  xPosition,
  yMontant,
} from './geometrie';
import { nomsMoisFr } from '../../model';

const idx = (a: number, m: number) => a * 12 + m;
const AUJ = idx(2026, 6); // July 2026

describe('timeline periods', () => {
  it.each([
    ['no periods, ceiling nor category', {}, []],
    ['only a category: one open period from the recognition date', { cat: 'CAT 2', dateReco: '2021-03-15' }, [{ debut: idx(2021, 2), fin: null, cat: 'CAT 2', pause: false }]],
    ['only a ceiling, no date: from today', { smc: '24000' }, [{ debut: AUJ, fin: null, cat: 'CAT 1', pause: false }]],
    [
      'periods sorted by start, a missing start read as today, a pause flagged',
      {
        situationPeriodes: [
          { debut: '2024-01', fin: null, cat: 'CAT 2' },
          { debut: '2020-01', fin: '2023-06', cat: 'CAT 1' },
          { debut: 'n/a', fin: '', cat: 'Sans invalidité' },
        ],
      },
      [
        { debut: idx(2020, 0), fin: idx(2023, 5), cat: 'CAT 1', pause: false },
        { debut: idx(2024, 0), fin: null, cat: 'CAT 2', pause: false },
        { debut: AUJ, fin: null, cat: 'Sans invalidité', pause: true },
      ],
    ],
  ])('%s', (_n, profil, attendu) => {
    expect(periodesFrise(profil, AUJ)).toEqual(attendu);
  });

  it('one period from January 2020 without end: the axis runs from January 2017 to 60 months after today', () => {
    const p = periodesFrise({ situationPeriodes: [{ debut: '2020-01', fin: null }] }, AUJ);
    expect(bornesFrise(p, AUJ)).toEqual({ a: idx(2017, 0), b: AUJ + 60 });
  });

  it('a period ending after today + 60 months pushes the right bound', () => {
    const p = periodesFrise({ situationPeriodes: [{ debut: '2020-01', fin: '2040-12' }] }, AUJ);
    expect(bornesFrise(p, AUJ).b).toBe(idx(2040, 11));
  });
});

describe('timeline drawing', () => {
  const bornes = { a: idx(2017, 0), b: idx(2031, 6) };

  it.each([
    ['no magnifier', null, bornes],
    ['a magnifier: six months either side', { a: idx(2025, 0), b: idx(2026, 0) }, { a: idx(2024, 6), b: idx(2026, 6) }],
    ['a magnifier at the left bound stops there', { a: idx(2017, 2), b: idx(2018, 2) }, { a: idx(2017, 0), b: idx(2018, 8) }],
  ])('shown range, %s', (_n, loupe, attendu) => {
    expect(plageFrise(bornes, loupe)).toEqual(attendu);
  });

  it('places months along 8 → 672', () => {
    const plage = { a: 0, b: 9 }; // ten months
    expect(xFrise(0, plage)).toBe(8);
    expect(xFrise(5, plage)).toBeCloseTo(8 + 332);
    expect(xFrise(10, plage)).toBe(672);
  });

  it('clips blocks to the range and labels only the wide ones', () => {
    const plage = { a: idx(2025, 0), b: idx(2026, 11) }; // 24 months, 27.67 units each
    const blocs = blocsFrise(
      [
        { debut: idx(2020, 0), fin: idx(2025, 0), cat: 'CAT 1', pause: false },
        { debut: idx(2025, 1), fin: idx(2025, 2), cat: 'Sans invalidité', pause: true },
        { debut: idx(2025, 3), fin: null, cat: 'CAT 2', pause: false },
        { debut: idx(2030, 0), fin: null, cat: 'CAT 3', pause: false },
      ],
      { a: 0, b: idx(2031, 0) },
      plage,
    );
    expect(blocs.map((b) => [b.cat, Math.round(b.x), Math.round(b.largeur), b.texte])).toEqual([
      ['CAT 1', 8, 28, false],
      ['Sans invalidité', 36, 55, true],
      ['CAT 2', 91, 581, true],
    ]);
  });

  it.each([
    [20, ['annee', 'trimestre', 'trimestre', 'trimestre', 'annee']],
    [21, ['annee', 'annee']],
  ])('%i months shown: marks', (n, genres) => {
    const plage = { a: idx(2025, 0), b: idx(2025, 0) + n - 1 };
    expect(marquesFrise(plage).map((m) => m.genre).slice(0, genres.length)).toEqual(genres);
    if (n > 20) expect(marquesFrise(plage).every((m) => m.genre === 'annee')).toBe(true);
  });

  it('mixes colours channel by channel', () => {
    expect(melanger('#2E5FC4', '#ffffff', 0.38)).toBe('#7d9cda');
    expect(melanger('#000000', '#ffffff', 0.5)).toBe('#808080');
  });
});

describe('timeline magnifier', () => {
  const bornes = { a: 100, b: 300 };
  const loupe = { a: 200, b: 220 };

  it.each([
    ['stretching the left handle far right stops 12 months before the right end', 'gauche', 50, { a: 208, b: 220 }],
    ['stretching the left handle past the left bound stops at it', 'gauche', -500, { a: 100, b: 220 }],
    ['stretching the right handle far left stops 12 months after the left end', 'droite', -50, { a: 200, b: 212 }],
    ['stretching the right handle past the right bound stops at it', 'droite', 500, { a: 200, b: 300 }],
    ['moving shifts both ends', 'deplacer', -30, { a: 170, b: 190 }],
    ['moving past the right bound is pushed back inside', 'deplacer', 200, { a: 280, b: 300 }],
  ] as const)('%s', (_n, prise, delta, attendu) => {
    expect(glisserLoupe(loupe, prise, delta, bornes)).toEqual(attendu);
  });

  it.each([
    [200, 'gauche'],
    [221, 'droite'],
    [210, 'deplacer'],
    [150, null],
  ] as const)('a press at month %d takes %s', (m, prise) => {
    expect(priseLoupe(m, loupe)).toBe(prise);
  });

  it('a press outside re-centres a magnifier of the same length', () => {
    expect(recentrerLoupe(150, loupe, bornes)).toEqual({ a: 140, b: 160 });
    expect(recentrerLoupe(102, loupe, bornes)).toEqual({ a: 100, b: 120 });
  });

  it('fitting keeps the length between 12 months and the whole axis', () => {
    expect(ajusterLoupe({ a: 150, b: 155 }, bornes)).toEqual({ a: 150, b: 162 });
    expect(ajusterLoupe({ a: 0, b: 900 }, bornes)).toEqual({ a: 100, b: 300 });
  });
});

describe('rolling chart window', () => {
  it.each([
    ['no periods and no recognition date: 12 back, 60 ahead', {}, { a: AUJ - 12, b: AUJ + 60 }],
    ['a recognition date: 36 months before it', { dateReco: '2020-05-01' }, { a: idx(2020, 4) - 36, b: AUJ + 60 }],
    [
      'periods: earliest start − 36, latest end (an open one counts as today)',
      { situationPeriodes: [{ debut: '2022-01', fin: '2035-01' }, { debut: '2019-06', fin: null }] },
      { a: idx(2019, 5) - 36, b: idx(2035, 0) },
    ],
  ])('bounds, %s', (_n, profil, attendu) => {
    expect(bornesGlissant(profil, AUJ)).toEqual(attendu);
  });

  const bornes = { a: 1000, b: 1100 };
  it.each([
    ['inside: unchanged', { a: 1020, b: 1040 }, { a: 1020, b: 1040 }],
    ['narrower than 12: widened to 12 (13 positions)', { a: 1020, b: 1025 }, { a: 1020, b: 1032 }],
    ['before the lower bound: moved up', { a: 990, b: 1010 }, { a: 1000, b: 1020 }],
    ['beyond the upper bound: moved down', { a: 1090, b: 1110 }, { a: 1080, b: 1100 }],
    ['wider than the bounds: the bounds', { a: 900, b: 1300 }, { a: 1000, b: 1100 }],
  ])('clamping, %s', (_n, f, attendu) => {
    expect(serrerFenetre(f, bornes)).toEqual(attendu);
  });

  it('dragging by exactly the drawn width moves the window by as many months as it shows, the other way', () => {
    expect(decalageGlisser(-800, 800, 13)).toBe(13);
    expect(decalageGlisser(800, 800, 13)).toBe(-13);
    expect(decalageGlisser(20, 800, 13)).toBe(0);
    expect(decalageGlisser(10, 0, 13)).toBe(0);
  });

  it.each([
    [{ a: 100, b: 112 }, 106, 6],
    [{ a: 100, b: 112 }, 130, 12],
    [{ a: 100, b: 112 }, 90, 0],
  ])('solid part of the curve in %j with today %d ends at position %d', (f, today, pos) => {
    expect(finTraitPlein(f, today)).toBe(pos);
  });
});

describe('rolling chart scales', () => {
  it('x spreads the positions over 10 → 668', () => {
    expect(xPosition(0, 13)).toBe(10);
    expect(xPosition(12, 13)).toBe(668);
    expect(xPosition(0, 1)).toBe(10);
  });

  it.each([
    ['the ceiling × 1.15 when above the totals', 20000, [20000], [12000], 23000],
    ['a month ceiling × 1.05 when higher', 20000, [20000, 24000], [0], 25200],
    ['a running total when higher', 20000, [], [30000], 30000],
    ['at least 1 with nothing at all', 0, [], [], 1],
  ])('top: %s', (_n, seuil, mois, totaux, attendu) => {
    expect(sommetEchelle(seuil, mois, totaux)).toBeCloseTo(attendu, 6);
  });

  it('y puts 0 on the baseline and the top at 16', () => {
    expect(yMontant(0, 5000)).toBe(185);
    expect(yMontant(5000, 5000)).toBe(16);
  });

  it.each([
    [500, 100],
    [601, 200],
    [1500, 250],
    [23000, 5000],
    [30000, 5000],
    [30001, 10000],
    [1e7, 50000],
  ])('top %d: grid step %d', (sommet, pas) => {
    expect(pasGrille(sommet)).toBe(pas);
  });

  it.each([
    [0, '0 €'],
    [500, '500 €'],
    [1000, '1 k€'],
    [2500, '2,5 k€'],
    [25000, '25 k€'],
  ])('grid label of %d: %s', (v, texte) => {
    expect(libelleGrille(v)).toBe(texte);
  });

  it('grid lines stop below 98 % of the top', () => {
    expect(lignesGrille(23000).map((l) => l.v)).toEqual([0, 5000, 10000, 15000, 20000]);
    expect(lignesGrille(20400).map((l) => l.v)).toEqual([0, 5000, 10000, 15000]);
  });

  it.each([
    [13, 2],
    [9, 1],
    [61, 7],
  ])('%d positions: a label every %d', (n, k) => {
    expect(pasEtiquettes(n)).toBe(k);
  });

  it('hover finds the nearest position', () => {
    expect(positionProche(10, 13)).toBe(0);
    expect(positionProche(668, 13)).toBe(12);
    expect(positionProche(400, 13)).toBe(7);
    expect(positionProche(-50, 13)).toBe(0);
  });

  it.each([
    ['above a ceiling: red', 25000, 24000, '#D65A5A'],
    ['at the ceiling: blue', 24000, 24000, '#2E5FC4'],
    ['no ceiling: never red', 25000, 0, '#2E5FC4'],
  ])('dot colour, %s', (_n, total, seuil, couleur) => {
    expect(couleurPoint(total, seuil)).toBe(couleur);
  });
});

describe('rolling chart texts', () => {
  it('in French, June and July both give "Jui" and the year digits', () => {
    expect(libelleMoisCourt(idx(2026, 5), nomsMoisFr)).toBe('Jui 26');
    expect(libelleMoisCourt(idx(2026, 6), nomsMoisFr)).toBe('Jui 26');
    expect(libelleMoisCourt(idx(2005, 0), nomsMoisFr)).toBe('Jan 05');
  });

  it('the peak from today on: the highest share, the earlier on ties; from the last point when today has none', () => {
    const courbe = [
      { finIdx: 10, total: 0, pct: 150 },
      { finIdx: 11, total: 0, pct: 40 },
      { finIdx: 12, total: 0, pct: 80 },
      { finIdx: 13, total: 0, pct: 80 },
      { finIdx: 14, total: 0, pct: 60 },
    ];
    expect(picAVenir(courbe, 11)?.finIdx).toBe(12);
    expect(picAVenir(courbe, 99)?.finIdx).toBe(14);
    expect(picAVenir([], 11)).toBeNull();
  });
});
