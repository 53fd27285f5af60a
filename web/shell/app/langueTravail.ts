// The working language kept beside French by the language picker, when the picker
// comes into view, and the height it publishes to the other floating controls.

import { CLE_LANGUE_TRAVAIL } from '../../store/cles';

/** Local-store key of the working language (never "fr"; not part of the durable copy). */
export { CLE_LANGUE_TRAVAIL };

/** The stored code when it names a language of the table other than French; else the
 * current language when it is not French and in the table; else "en". */
export function langueTravailInitiale(stockee: string | null | undefined, courante: string, table: Record<string, unknown>): string {
  const dans = (c: string | null | undefined): c is string => !!c && c !== 'fr' && Object.prototype.hasOwnProperty.call(table, c);
  if (dans(stockee)) return stockee;
  if (dans(courante)) return courante;
  return 'en';
}

export function lireLangueTravail(): string | null {
  try {
    return localStorage.getItem(CLE_LANGUE_TRAVAIL);
  } catch {
    return null;
  }
}

export function ecrireLangueTravail(code: string): void {
  try {
    localStorage.setItem(CLE_LANGUE_TRAVAIL, code);
  } catch {
    /* kept for the page only */
  }
}

export const DELAI_AVEC_CARTE = 7000;
export const DELAI_MAX = 13000;

/** The picker comes into view once a card is on the page and 7 s have passed, or after 13 s in any case. */
export function doitParaitre(uneCarte: boolean, ecouleMs: number): boolean {
  return (uneCarte && ecouleMs >= DELAI_AVEC_CARTE) || ecouleMs > DELAI_MAX;
}

/** The value of `--cl-bas`: 22 px of margin, the column's height (46 when it is not found), 16 px. */
export function hauteurPubliee(hauteurColonne: number | null | undefined): string {
  const h = typeof hauteurColonne === 'number' && Number.isFinite(hauteurColonne) ? Math.round(hauteurColonne) : 46;
  return `${22 + h + 16}px`;
}
