/**
 * Calculation engine — amounts and months: how the engine reads an amount, a
 * month text and an entry's month, shared by every rule below.
 *
 * Amounts
 * - Every amount is turned into whole cents once (noise below a millionth
 *   removed first) and every sum, proration and comparison is done on integers;
 *   results are handed back in euros. Why: in floating point 70 × 100,10 adds
 *   up to 7 007,000000000008, above 70 % of 10 010; a status must not flip on
 *   such noise. 7 000,00 counted against 10 000,00 is exactly 70 % ("ok").
 * - Percentages are counted ÷ ceiling × 100 from those cents, unrounded. Why:
 *   screens round for display; the status is decided on cents, not on them.
 *
 * Months of entries
 * - An entry without `annee` belongs to the current year. Why: that is what the
 *   case-file model says of such entries; normalisation gives stored entries
 *   their year once (see dossier.ts), so this only concerns unnormalised input
 *   and the totals of one year cannot drift into the next. An entry whose month
 *   is not an integer 0-11 belongs to no month and is left out of every month,
 *   year and window. Why: there is no month to put it in, and guessing one
 *   would move money between months or years.
 */

import { parseMontant, versCentimes } from './format';
import type { Profil } from './types';

export type ProfilLu = Partial<Profil> | null | undefined;
export type Objet = Record<string, unknown>;

export function estObjet(v: unknown): v is Objet {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

/** Month index (year × 12 + month 0-11) of a text starting YYYY-MM; null when unreadable. */
export function indexMois(texte: unknown): number | null {
  if (typeof texte !== 'string' || texte.length < 7) return null;
  const c = (k: number) => texte.charCodeAt(k) - 48;
  for (const k of [0, 1, 2, 3, 5, 6]) {
    const d = c(k);
    if (d < 0 || d > 9) return null;
  }
  if (texte.charCodeAt(4) !== 45) return null;
  const a = c(0) * 1000 + c(1) * 100 + c(2) * 10 + c(3);
  const mo = c(5) * 10 + c(6);
  if (!(a > 0) || mo < 1 || mo > 12) return null;
  return a * 12 + mo - 1;
}

export function texteMois(idx: number): string {
  const a = Math.floor(idx / 12);
  return String(a).padStart(4, '0') + '-' + String(idx - a * 12 + 1).padStart(2, '0');
}

export function indexCourant(maintenant: Date = new Date()): number {
  return maintenant.getFullYear() * 12 + maintenant.getMonth();
}

export function entier(v: unknown): number | null {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : NaN;
  return Number.isInteger(n) ? n : null;
}

export function anneeValide(v: unknown): number | null {
  const n = entier(v);
  return n !== null && n > 0 && n < 10000 ? n : null;
}

/** Month index of an entry, or null when its month is not 0-11. */
export function indexEcriture(e: Objet, anneeDefaut: number): number | null {
  const mo = entier(e.mois);
  if (mo === null || mo < 0 || mo > 11) return null;
  const a = e.annee === undefined || e.annee === null || e.annee === '' ? anneeDefaut : anneeValide(e.annee);
  if (a === null) return null;
  return a * 12 + mo;
}

/** Whole cents of an amount (a number, or a French amount text); 0 when unreadable. */
export function centimesDe(v: unknown): number {
  if (typeof v === 'number') return Number.isFinite(v) ? versCentimes(v) : 0;
  if (typeof v !== 'string') return 0;
  const n = parseMontant(v);
  return Number.isFinite(n) ? versCentimes(n) : 0;
}
