// Dates shown by the save screen and the synchronisation panel.

const deux = (n: number) => String(n).padStart(2, '0');

/** DD/MM/YYYY à HHhMM in local time; the empty text when the value does not parse. */
export function dateHeureCourte(v: unknown): string {
  if (v === undefined || v === null || v === '') return '';
  const d = new Date(String(v));
  if (!Number.isFinite(d.getTime())) return '';
  return `${deux(d.getDate())}/${deux(d.getMonth() + 1)}/${d.getFullYear()} à ${deux(d.getHours())}h${deux(d.getMinutes())}`;
}

/** The time of a snapshot in the given locale: two-digit day, month's name, year, hours and minutes; ISO 8601 when the locale fails. */
export function dateVersion(ts: number, locale: string): string {
  const d = new Date(ts);
  try {
    return new Intl.DateTimeFormat(locale, {
      day: '2-digit',
      month: 'long',
      year: 'numeric',
      hour: '2-digit',
      minute: '2-digit',
    }).format(d);
  } catch {
    return d.toISOString();
  }
}
