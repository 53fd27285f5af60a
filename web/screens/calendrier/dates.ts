// Calendar dates as plain day numbers: a date is a YYYY-MM-DD text, and every
// step (days, months, the gap between two dates) is counted on the calendar
// itself through UTC day numbers, so that neither the local time zone nor a
// daylight-saving change can move a date by one day.

export interface JourCal {
  a: number;
  /** 1 to 12 */
  m: number;
  j: number;
}

const JOUR_MS = 86_400_000;

function deux(n: number): string {
  return String(n).padStart(2, '0');
}

export function versIso(d: JourCal): string {
  return `${String(d.a).padStart(4, '0')}-${deux(d.m)}-${deux(d.j)}`;
}

/** The local date of an instant (the day the user sees on the wall). */
export function jourLocal(maintenant: Date): string {
  return versIso({ a: maintenant.getFullYear(), m: maintenant.getMonth() + 1, j: maintenant.getDate() });
}

/** Reads YYYY-MM-DD with a month 1 to 12 and a day 1 to 31 (the day is not checked against the month). */
export function lireJour(t: unknown): JourCal | null {
  if (typeof t !== 'string') return null;
  const r = /^(\d{4})-(\d{2})-(\d{2})$/.exec(t.trim());
  if (!r) return null;
  const d = { a: Number(r[1]), m: Number(r[2]), j: Number(r[3]) };
  if (d.m < 1 || d.m > 12 || d.j < 1 || d.j > 31) return null;
  return d;
}

export function joursDuMois(a: number, m: number): number {
  return new Date(Date.UTC(a, m, 0)).getUTCDate();
}

/** A YYYY-MM-DD text that names a day that exists. */
export function jourReel(t: unknown): boolean {
  const d = lireJour(t);
  return !!d && d.j <= joursDuMois(d.a, d.m);
}

/** The day limited to its month's length (31 April → 30 April). */
export function borner(d: JourCal): JourCal {
  return { a: d.a, m: d.m, j: Math.min(d.j, joursDuMois(d.a, d.m)) };
}

/** Moves a date by whole months, the day limited to the new month's length (31 January + 1 = 28 or 29 February). */
export function ajouterMois(d: JourCal, n: number): JourCal {
  const total = d.a * 12 + (d.m - 1) + n;
  const a = Math.floor(total / 12);
  return borner({ a, m: total - a * 12 + 1, j: d.j });
}

function numeroJour(d: JourCal): number {
  return Math.round(Date.UTC(d.a, d.m - 1, d.j) / JOUR_MS);
}

/** Whole days from `de` to `a` (negative when `a` is earlier). */
export function ecartJours(de: string, a: string): number {
  const x = lireJour(de);
  const y = lireJour(a);
  if (!x || !y) return NaN;
  return numeroJour(borner(y)) - numeroJour(borner(x));
}

export function ajouterJours(t: string, n: number): string {
  const d = lireJour(t);
  if (!d) return t;
  const u = new Date((numeroJour(borner(d)) + n) * JOUR_MS);
  return versIso({ a: u.getUTCFullYear(), m: u.getUTCMonth() + 1, j: u.getUTCDate() });
}

/** Next date of month M and day D from today (this year's, else next year's). */
export function prochaineAnnuelle(m: number, jour: number, aujourdhui: string): string {
  const auj = lireJour(aujourdhui)!;
  const cette = versIso(borner({ a: auj.a, m, j: jour }));
  return cette < aujourdhui ? versIso(borner({ a: auj.a + 1, m, j: jour })) : cette;
}

/** Next date of day D of a month (D a whole number of at least 1, else 1) from today. */
export function prochaineMensuelle(jour: unknown, aujourdhui: string): string {
  const n = Math.floor(Number(jour));
  const j = Number.isFinite(n) && n >= 1 ? n : 1;
  const auj = lireJour(aujourdhui)!;
  const ce = borner({ a: auj.a, m: auj.m, j });
  if (versIso(ce) >= aujourdhui) return versIso(ce);
  return versIso(ajouterMois({ a: auj.a, m: auj.m, j }, 1));
}

export const RECURRENCES = ['aucune', 'mensuelle', 'trimestrielle', 'semestrielle', 'annuelle'] as const;
export type Recurrence = (typeof RECURRENCES)[number];
export const PAS_MOIS: Record<Recurrence, number> = { aucune: 0, mensuelle: 1, trimestrielle: 3, semestrielle: 6, annuelle: 12 };

/** An item's recurrence: its own when known, else yearly for the older `recurrent` flag, else none. */
export function recurrenceDe(item: { recurrence?: unknown; recurrent?: unknown } | null | undefined): Recurrence {
  const r = item?.recurrence;
  if (typeof r === 'string' && (RECURRENCES as readonly string[]).includes(r)) return r as Recurrence;
  return item?.recurrent === true ? 'annuelle' : 'aucune';
}

/**
 * The next occurrence of a dated item from today, or null when the text is not
 * a date. Each occurrence is moved from the item's own date (a monthly item of
 * the 31st falls on 30 April and on 31 May again).
 */
export function prochaineOccurrence(date: unknown, recurrence: unknown, aujourdhui: string): string | null {
  const d = lireJour(date);
  if (!d) return null;
  const pas = PAS_MOIS[recurrenceDe({ recurrence })] ?? 0;
  if (!pas) return versIso(borner(d));
  const auj = lireJour(aujourdhui)!;
  const ecart = (auj.a - d.a) * 12 + (auj.m - d.m);
  const n = Math.max(0, Math.ceil(ecart / pas));
  const candidat = versIso(ajouterMois(d, n * pas));
  return candidat < aujourdhui ? versIso(ajouterMois(d, (n + 1) * pas)) : candidat;
}
