// The resources declaration sheet: the period (the current quarter by default),
// the declarable payments of the journal month by month, the sources left out,
// the totals and the file title. Nothing of it is stored. No React here.
import { compterEcriture, estObjet, montantBrut, nomsMoisFr, sourceDe, CLE_AUTRE } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

/** The most months a sheet lists. */
export const MOIS_MAX = 24;

/** Where the user checks the rule, and where the fund's online declaration is made. */
export const LIEN_REGLE = 'https://www.service-public.fr/particuliers/vosdroits/F672';
export const LIEN_AMELI = 'https://www.ameli.fr/assure/droits-demarches/invalidite-handicap/pension-invalidite';

const deux = (n: number) => String(n).padStart(2, '0');

/** First and last month (YYYY-MM) of the calendar quarter of a date. */
export function trimestreCourant(maintenant: Date = new Date()): { debut: string; fin: string } {
  const a = maintenant.getFullYear();
  const premier = Math.floor(maintenant.getMonth() / 3) * 3;
  return { debut: `${a}-${deux(premier + 1)}`, fin: `${a}-${deux(premier + 3)}` };
}

/** A YYYY-MM text as a month index (year × 12 + month 0 to 11), or null. */
export function indexMoisTexte(t: unknown): number | null {
  const m = typeof t === 'string' ? /^(\d{4})-(\d{2})$/.exec(t) : null;
  if (!m) return null;
  const mo = Number(m[2]);
  return mo >= 1 && mo <= 12 ? Number(m[1]) * 12 + mo - 1 : null;
}

/** The months of the period, in order (reversed bounds swapped), at most 24; null without a valid period. */
export function moisDeLaPeriode(debut: unknown, fin: unknown): { an: number; mo: number }[] | null {
  const a = indexMoisTexte(debut);
  const b = indexMoisTexte(fin);
  if (a === null || b === null) return null;
  const [d, f] = a <= b ? [a, b] : [b, a];
  const out: { an: number; mo: number }[] = [];
  for (let i = d; i <= f && out.length < MOIS_MAX; i++) out.push({ an: Math.floor(i / 12), mo: i % 12 });
  return out;
}

/** Not the pension; a counted source of the sources table, or an entry the engine counts for this profile. */
export function estDeclarable(e: unknown, profil: unknown, maintenant: Date = new Date()): boolean {
  if (!estObjet(e)) return false;
  const cle = (e as Objet).sourceKey;
  if (cle === 'pension') return false;
  if (typeof cle === 'string' && cle !== CLE_AUTRE && sourceDe(cle)?.compte) return true;
  return compterEcriture(e, profil as never, maintenant).compte;
}

export interface LigneDeclaration {
  id: string;
  sourceKey: string;
  autreLabel: string;
  activite: string;
  montant: number;
}

export interface MoisDeclaration {
  an: number;
  mo: number;
  lignes: LigneDeclaration[];
  sousTotal: number;
}

export interface Feuille {
  mois: MoisDeclaration[];
  /** The distinct sources of the period's declarable entries, in journal order. */
  sources: string[];
  total: number;
  nbLignes: number;
  /** Whether the period holds a provident annuity (its card then opens by itself). */
  rentePrevoyance: boolean;
}

const texte = (v: unknown) => (typeof v === 'string' ? v.trim() : '');

/** The sheet of a period: its declarable lines month by month, without the sources left out. */
export function feuilleDeclaration(
  journal: readonly unknown[],
  profil: unknown,
  debut: unknown,
  fin: unknown,
  exclues: ReadonlySet<string>,
  maintenant: Date = new Date(),
): Feuille | null {
  const mois = moisDeLaPeriode(debut, fin);
  if (!mois) return null;
  const place = new Map<number, MoisDeclaration>();
  const feuille: Feuille = { mois: [], sources: [], total: 0, nbLignes: 0, rentePrevoyance: false };
  for (const m of mois) {
    const md: MoisDeclaration = { ...m, lignes: [], sousTotal: 0 };
    place.set(m.an * 12 + m.mo, md);
    feuille.mois.push(md);
  }
  const courante = maintenant.getFullYear();
  let totalC = 0;
  const sousC = new Map<MoisDeclaration, number>();
  journal.forEach((x, i) => {
    if (!estObjet(x)) return;
    const e = x as Objet;
    if (!Number.isInteger(e.mois)) return;
    const an = Number.isInteger(e.annee) ? e.annee : courante;
    const md = place.get(an * 12 + e.mois);
    if (!md) return;
    const cle = typeof e.sourceKey === 'string' ? e.sourceKey : '';
    if (cle === 'rente_prev') feuille.rentePrevoyance = true;
    if (!estDeclarable(e, profil, maintenant)) return;
    if (!feuille.sources.includes(cle)) feuille.sources.push(cle);
    if (exclues.has(cle)) return;
    const brut = montantBrut(e);
    const montant = Number.isFinite(brut) ? brut : 0;
    md.lignes.push({ id: e.id != null ? String(e.id) : 'l' + i, sourceKey: cle, autreLabel: texte(e.autreLabel), activite: texte(e.activite), montant });
    const c = Math.round(montant * 100);
    sousC.set(md, (sousC.get(md) ?? 0) + c);
    totalC += c;
    feuille.nbLignes += 1;
  });
  for (const md of feuille.mois) md.sousTotal = (sousC.get(md) ?? 0) / 100;
  feuille.total = totalC / 100;
  return feuille;
}

/** A line's label: its source's text, else its own label, else "Autre"; then " · " and the activity. */
export function libelleLigneDeclaration(l: LigneDeclaration, texteSource: (cle: string) => string | null, autre: string): string {
  const base = (sourceDe(l.sourceKey) && l.sourceKey !== CLE_AUTRE ? texteSource(l.sourceKey) : null) || l.autreLabel || autre;
  return l.activite ? `${base} · ${l.activite}` : base;
}

/** The PDF's title: "Déclaration de ressources " + first month + " à " + last month + " — " + brand. */
export function titreDeclaration(debut: unknown, fin: unknown, marque: string): string {
  const mois = moisDeLaPeriode(debut, fin);
  const nom = (m: { an: number; mo: number }) => `${nomsMoisFr[m.mo]} ${m.an}`;
  const d = mois?.[0];
  const f = mois?.[mois.length - 1];
  return 'Déclaration de ressources ' + (d ? nom(d) : String(debut ?? '')) + ' à ' + (f ? nom(f) : String(fin ?? '')) + ' — ' + marque;
}

/** The provident-annuity answer: concerned when either answer is "oui", else not asked; nothing before an answer. */
export function avisRente(cotisations: 'oui' | 'non' | null, asi: 'oui' | 'non' | null): 'concernee' | 'pasDemandee' | null {
  if (cotisations === null && asi === null) return null;
  return cotisations === 'oui' || asi === 'oui' ? 'concernee' : 'pasDemandee';
}
