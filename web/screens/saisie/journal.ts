// The journal's grouping: reference years (entries and received letters), and the
// rows of one year, entries by month with the letters placed at their month; the
// year's sums and the tip of a month outside invalidity.
import { estObjet } from '../../model';
import { compterEcriture, sommesAnnee } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;


export function anneeEcriture(e: Objet, courante: number): number {
  return Number.isInteger(e.annee) ? e.annee : courante;
}

export function anneeCourrier(c: Objet, courante: number): number {
  const t = typeof c.dateReception === 'string' ? c.dateReception.slice(0, 4) : '';
  return /^\d{4}$/.test(t) ? Number(t) : courante;
}

export function moisCourrier(c: Objet): number {
  const m = typeof c.dateReception === 'string' ? /^\d{4}-(\d{2})/.exec(c.dateReception) : null;
  const n = m ? Number(m[1]) : 0;
  return n >= 1 && n <= 12 ? n - 1 : 0;
}

export function courriersDe(profil: unknown): Objet[] {
  return estObjet(profil) && Array.isArray(profil.courriersRecus) ? profil.courriersRecus.filter(estObjet) : [];
}

/** Distinct years of the entries and letters, most recent first. */
export function anneesJournal(journal: readonly unknown[], courriers: readonly unknown[], courante: number): number[] {
  const s = new Set<number>();
  for (const e of journal) if (estObjet(e)) s.add(anneeEcriture(e, courante));
  for (const c of courriers) if (estObjet(c)) s.add(anneeCourrier(c, courante));
  return [...s].sort((a, b) => b - a);
}

export type Ligne = { type: 'ecriture'; ecriture: Objet; mois: number } | { type: 'courrier'; courrier: Objet; mois: number };

function moisEcriture(e: Objet): number {
  return Number.isInteger(e.mois) ? e.mois : 99;
}

/** Rows of one year: entries sorted by month (stable), letters at their month, entries first. */
export function lignesAnnee(journal: readonly unknown[], courriers: readonly unknown[], annee: number, courante: number): Ligne[] {
  const ecr: Ligne[] = journal
    .filter(estObjet)
    .filter((e) => anneeEcriture(e, courante) === annee)
    .map((e) => ({ type: 'ecriture' as const, ecriture: e, mois: moisEcriture(e) }));
  const cr: Ligne[] = courriers
    .filter(estObjet)
    .filter((c) => anneeCourrier(c, courante) === annee)
    .sort((a, b) => {
      const x = String(a.dateReception ?? '');
      const y = String(b.dateReception ?? '');
      return x < y ? -1 : x > y ? 1 : 0;
    })
    .map((c) => ({ type: 'courrier' as const, courrier: c, mois: moisCourrier(c) }));
  const toutes = [...ecr, ...cr];
  // Array.prototype.sort is stable: entries keep journal order, letters their date order.
  return toutes
    .map((l, i) => ({ l, i }))
    .sort((a, b) => a.l.mois - b.l.mois || (a.l.type === b.l.type ? a.i - b.i : a.l.type === 'ecriture' ? -1 : 1))
    .map((x) => x.l);
}

/** dd/mm/yyyy of a YYYY-MM-DD text, or null. */
export function dateFr(t: unknown): string | null {
  const m = typeof t === 'string' ? /^(\d{4})-(\d{2})-(\d{2})/.exec(t) : null;
  return m ? `${m[3]}/${m[2]}/${m[1]}` : null;
}

export interface SommesAnnee {
  /** Counted toward the ceiling (the engine's left-hand sum). */
  compte: number;
  /** Reaching the pocket (the right-hand sum). */
  poche: number;
  /** Entries marked at risk and not claimed (only when the risk column is shown). */
  aRisque: number;
  /** The counted sum without the counted amounts of those entries. */
  prudent: number;
}

export function sommesDeLAnnee(ecritures: readonly Objet[], profil: unknown, colonneRisque: boolean): SommesAnnee {
  const s = sommesAnnee(ecritures, profil as never);
  const risque = colonneRisque ? ecritures.filter((e) => estObjet(e) && e.risqueReclamation && e.reclame !== true) : [];
  let retire = 0;
  for (const e of risque) {
    const r = compterEcriture(e, profil as never);
    if (r.compte) retire += Math.round(r.comptePourCPAM * 100);
  }
  return { compte: s.gauche, poche: s.droite, aRisque: risque.length, prudent: (Math.round(s.gauche * 100) - retire) / 100 };
}

function moisEnClair(texte: string | null | undefined, noms: readonly string[]): string {
  const m = typeof texte === 'string' ? /^(\d{4})-(\d{2})/.exec(texte) : null;
  if (!m) return '';
  return `${String(noms[Number(m[2]) - 1] ?? '').toLowerCase()} ${m[1]}`;
}

/** The tip of a month outside invalidity, from the engine's pause (start and end as YYYY-MM). */
export function texteHorsInvalidite(
  h: { debut?: string | null; fin?: string | null } | null | undefined,
  caisse: string,
  noms: readonly string[],
): string {
  const suite = ` : ces revenus ne sont pas pris en compte par la ${caisse}.`;
  if (!h?.debut) return `Revenus hors période d'invalidité${suite}`;
  const fin = h.fin ? ` à ${moisEnClair(h.fin, noms)}` : " à aujourd'hui";
  return `Vous avez déclaré ne pas être en invalidité de ${moisEnClair(h.debut, noms)}${fin}${suite}`;
}
