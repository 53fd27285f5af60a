// The dashboard's own small computations: the starting period, the year list,
// the gauge and stat-card figures of a period, the pace of the filled months.
import { estObjet } from '../../model';
import type { BilanAnnuel, BilanGlissant, StatutDossier } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export type Periode = 'annuel' | 'glissant';


export function activiteIndependante(profil: unknown, journal: readonly unknown[]): boolean {
  const p: Objet = estObjet(profil) ? profil : {};
  return p.srcIndep === true || p.pensionOrigine === 'independant' || journal.some((e) => estObjet(e) && e.sourceKey === 'activite');
}

export function periodeInitiale(profil: unknown, journal: readonly unknown[]): Periode {
  const p: Objet = estObjet(profil) ? profil : {};
  return p.regimeSocial === 'ieg' || activiteIndependante(p, journal) ? 'annuel' : 'glissant';
}

function entier(v: unknown): number | null {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : NaN;
  return Number.isInteger(n) ? n : null;
}

/** The year of an entry as the engine reads it: absent counts as the current year; null when unreadable. */
export function anneeEntree(e: unknown, courante: number): number | null {
  if (!estObjet(e)) return null;
  if (e.annee === undefined || e.annee === null || e.annee === '') return courante;
  const a = entier(e.annee);
  return a !== null && a > 0 && a < 10000 ? a : null;
}

/** The month (0 to 11) of an entry, or null. */
export function moisEntree(e: unknown): number | null {
  if (!estObjet(e)) return null;
  const m = entier(e.mois);
  return m !== null && m >= 0 && m <= 11 ? m : null;
}

export function anneesTableau(journal: readonly unknown[], courante: number): number[] {
  const s = new Set<number>();
  for (const e of journal) {
    const a = anneeEntree(e, courante);
    if (a !== null) s.add(a);
  }
  return [...s].sort((a, b) => b - a);
}

export interface ChiffresPeriode {
  utilise: number;
  poche: number;
  seuil: number;
  pct: number;
  statut: string;
  parPeriode: boolean;
  reduction: number;
  depassement: number;
}

export function chiffresPeriode(periode: Periode, annuel: BilanAnnuel, glissant: BilanGlissant): ChiffresPeriode {
  const r = periode === 'annuel' ? annuel : glissant;
  return {
    utilise: periode === 'annuel' ? annuel.totalCompte : glissant.total,
    poche: periode === 'annuel' ? annuel.totalPoche : glissant.poche,
    seuil: r.seuil,
    pct: r.pct,
    statut: r.statut,
    parPeriode: r.parPeriode,
    reduction: r.reduction,
    depassement: r.depassement,
  };
}

export interface Rythme {
  moyenne: number;
  marge: number;
  /** Months left at the current pace; null when the pace is 0. */
  moisRestants: number | null;
}

export function rythme(statut: Partial<StatutDossier>, seuil: number, compte: number): Rythme {
  const remplis = typeof statut.moisRemplis === 'number' ? statut.moisRemplis : 0;
  const total = typeof statut.totalCompte === 'number' ? statut.totalCompte : 0;
  const moyenne = remplis > 0 ? total / remplis : 0;
  const marge = Math.max(0, seuil - compte);
  return { moyenne, marge, moisRestants: moyenne > 0 ? marge / moyenne : null };
}

/** The projection card is shown for the current year of the yearly view, with a ceiling, 1 to 11 filled months. */
export function projectionVisible(periode: Periode, annee: number, courante: number, seuil: number, moisRemplis: number): boolean {
  return periode === 'annuel' && annee === courante && seuil > 0 && moisRemplis >= 1 && moisRemplis <= 11;
}
