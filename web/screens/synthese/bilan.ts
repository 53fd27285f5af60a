// The annual summary's own figures, taken from the engine's yearly result: the
// status of each month's running total, the years offered, the sources in
// order, the entries of a month and the file title. No React here.
import { caisseDuProfil, nomAffiche, statutDuCumul, type LigneSource, type Statut } from '../../model';

/**
 * Share of the ceiling of a month's running total and its status, decided on
 * cents as the engine does (exactly 70 % is "ok", 90 % "vigilance", 100 %
 * "alerte"). Without a ceiling above 0 the share is 0 and the status unknown.
 */
export function etatLigne(cumul: number, seuil: number): { pct: number; statut: Statut } {
  if (!(seuil > 0)) return { pct: 0, statut: 'plafondInconnu' };
  return { pct: (cumul / seuil) * 100, statut: statutDuCumul(cumul, seuil) };
}

/** The years of the selector: the frame's list, else the eleven years up to this one. */
export function anneesProposees(annees: readonly number[] | null | undefined, courante: number): number[] {
  if (annees && annees.length) return [...annees];
  return Array.from({ length: 11 }, (_, k) => courante - 10 + k);
}

/** The years of the journal, the current year and the chosen year, ascending. */
export function anneesDuJournal(journal: readonly unknown[], courante: number, choisie: number): number[] {
  const set = new Set<number>([courante, choisie]);
  for (const e of journal) {
    const a = Number((e as { annee?: unknown } | null)?.annee);
    if (Number.isInteger(a) && a > 0) set.add(a);
  }
  return [...set].sort((x, y) => x - y);
}

/** The sources of the year, the largest net amount first. */
export function sourcesTriees(parSource: Record<string, LigneSource> | null | undefined): [string, LigneSource][] {
  return Object.entries(parSource ?? {}).sort((x, y) => y[1].poche - x[1].poche);
}

/** The journal's entries of one month of the year (an entry without a year counts as the chosen year). */
export function ecrituresDuMois<T>(journal: readonly T[], annee: number, mois: number): T[] {
  return journal.filter((e) => {
    const x = e as { mois?: unknown; annee?: unknown } | null;
    if (!x || Number(x.mois) !== mois) return false;
    return x.annee == null || x.annee === '' ? true : Number(x.annee) === annee;
  });
}

/** The title of the summary, which names its PDF. */
export function titreBilan(annee: number, profil: unknown, marque: string): string {
  return 'Bilan annuel ' + annee + ' — ' + nomAffiche(profil as never) + ' — ' + marque;
}

/** The French tooltip of an entry lying outside invalidity. */
export function infobulleHorsPeriode(
  hors: { debut?: string | null; fin?: string | null } | null | undefined,
  noms: readonly string[],
  profil: unknown,
): string {
  const mois = (t: string) => {
    const mo = Number(t.slice(5, 7)) - 1;
    return (noms[mo] ?? '').toLowerCase() + ' ' + t.slice(0, 4);
  };
  const debut = hors?.debut ?? null;
  const tete = debut
    ? 'Vous avez déclaré ne pas être en invalidité de ' + mois(debut) + (hors?.fin ? ' à ' + mois(hors.fin) : " à aujourd'hui")
    : "Revenus hors période d'invalidité";
  return tete + ' : ces revenus ne sont pas pris en compte par la ' + (caisseDuProfil(profil as never) || 'CPAM') + '.';
}
