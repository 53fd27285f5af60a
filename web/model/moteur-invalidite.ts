/**
 * Calculation engine — invalidity periods and ceilings: for each month, whether
 * it lies inside invalidity, its category, and the yearly ceiling in force; the
 * reading of a profile that every other rule starts from (`contexte`).
 *
 * Invalidity periods
 * - With situation periods, a month lies inside invalidity when a period
 *   covering it has a category other than "Sans invalidité" (among covering
 *   periods the one that started last wins: it is the newer statement). A
 *   missing or unreadable start counts as the current month, a missing or
 *   unreadable end as open, and bounds typed the wrong way round are read in
 *   order. Why: a period being typed has at least begun now; a swapped pair is
 *   a typing slip, not an empty span. Only the month of a bound is read
 *   ("2025-02-30" is February: no day is parsed, so nothing rolls over).
 * - A month covered by a pause, or after the last period when that one is
 *   closed (the user said the invalidity ended), is outside invalidity. A month
 *   left in a gap between two periods is inside invalidity, with the category
 *   of the period before (or after, when that one is a pause). Why: uncounted
 *   income there would be a silent under-count; the careful reading is kept. A
 *   month before every period is inside invalidity when it is at or after the
 *   recognition date `dateReco`, outside otherwise.
 * - Without periods: months before the month of `dateReco` are outside
 *   invalidity; without a readable `dateReco` every month is inside. Why: before
 *   the recognition there is no pension and so no ceiling; without a date the
 *   careful reading (everything counts) is kept.
 * - Income of a month outside invalidity is not counted (it still reaches the
 *   net amounts) and no ceiling applies to that month.
 * - Category of a month: that of the covering period (a period without a known
 *   category is "CAT 1", the profile's default); in a gap between two
 *   periods, that of the period before (or after, when that one is a pause);
 *   otherwise, inside invalidity, the profile's `cat`; nothing for a month
 *   outside invalidity that no period covers.
 *
 * Ceiling of a month (yearly value)
 * - `plafondParPeriode`: the situation periods carry at least two different
 *   ceilings above 0. Then a month takes the ceiling of its period when it has
 *   one. Why (two at least): a single ceiling copied into a period does not
 *   freeze it, so the profile's history still applies and a later revaluation
 *   is seen.
 * - Otherwise the ceiling history: each record of `plafonds` applies from its
 *   `dateEffet` month, else from January of its `annee`; the profile's own
 *   `smc` applies from the month of `smcEffet`, else from January of the
 *   profile's `annee`, and wins over a record of the same start (it is the value
 *   the user sees and edits). A month takes the last value that started at or
 *   before it; a month before every start takes the earliest value. Why: the
 *   nearest known value is a better guide for an early year than no ceiling
 *   at all. A ceiling without any date (no `smcEffet`, no readable `annee`)
 *   cannot be placed in time: it is not used, and `datationPlafond` answers
 *   "nonDatable" so that the alerts ask for its year.
 * - `plafondsDates`: `smcEffet` or some record's `dateEffet` reads as a month.
 *
 * Regimes
 * - Only "regime-general" and "ieg" have rules of their own; every other id,
 *   and an empty one, is computed with the general regime's rules. Why: the
 *   regime gate tells the user those are not calculated; the general rules are
 *   the closest guide rather than no figure at all.
 */

import { REGIME_IEG } from './regimes';
import { anneeValide, centimesDe, entier, estObjet, indexCourant, indexMois, texteMois, type Objet, type ProfilLu } from './moteur-mois';
import type { PeriodeSituation } from './types';

const SANS_INVALIDITE = 'Sans invalidité';
const CATEGORIES = ['CAT 1', 'CAT 2', 'CAT 3', SANS_INVALIDITE];

export interface PeriodeLue {
  debut: number;
  fin: number | null;
  debutTexte: string;
  finTexte: string | null;
  cat: string;
  smcC: number;
  smabC: number;
}

/** One value of the ceiling history: from month `debut` on. */
export interface Etape {
  debut: number;
  valeurC: number;
  smabC: number;
}

export interface EtatMois {
  hors: boolean;
  horsPeriode?: { debut: string; fin: string | null };
  cat?: string;
  periode?: PeriodeLue;
}

/** What the rules read of a profile, read once per call of an entry point. */
export interface Contexte {
  profil: Objet;
  ieg: boolean;
  /** The +25 % on self-employed income (salaried origin, outside "ieg"). */
  majoration: boolean;
  maintenant: Date;
  anneeCourante: number;
  idxCourant: number;
  periodes: PeriodeLue[];
  recoIdx: number | null;
  parPeriode: boolean;
  etapes: Etape[];
  activites: Objet[];
  catProfil: string;
  /** States of the months looked at during this call (entries come many to a month). */
  etats: Map<number, EtatMois>;
}

function categorie(v: unknown): string {
  return typeof v === 'string' && CATEGORIES.includes(v) ? v : 'CAT 1';
}

function lirePeriodes(liste: unknown, idxCourant: number): PeriodeLue[] {
  if (!Array.isArray(liste)) return [];
  const out: PeriodeLue[] = [];
  for (const p of liste) {
    if (!estObjet(p)) continue;
    const lu = indexMois(p.debut);
    let debut = lu ?? idxCourant;
    let fin = p.fin == null || p.fin === '' ? null : indexMois(p.fin);
    // Bounds typed the wrong way round are read in order.
    if (lu !== null && fin !== null && fin < debut) [debut, fin] = [fin, debut];
    out.push({
      debut,
      fin,
      debutTexte: texteMois(debut),
      finTexte: fin === null ? null : texteMois(fin),
      cat: categorie(p.cat),
      smcC: centimesDe(p.smc),
      smabC: centimesDe(p.smab),
    });
  }
  return out.sort((a, b) => a.debut - b.debut);
}

function detecterParPeriode(periodes: PeriodeLue[]): boolean {
  const valeurs = new Set<number>();
  for (const p of periodes) if (p.cat !== SANS_INVALIDITE && p.smcC > 0) valeurs.add(p.smcC);
  return valeurs.size >= 2;
}

function debutPlafondCourant(p: Objet): number | null {
  const e = indexMois(p.smcEffet);
  if (e !== null) return e;
  const a = anneeValide(p.annee);
  return a !== null ? a * 12 : null;
}

function lireEtapes(p: Objet): Etape[] {
  const etapes: Etape[] = [];
  const hist = Array.isArray(p.plafonds) ? p.plafonds : [];
  for (const r of hist) {
    if (!estObjet(r)) continue;
    const v = centimesDe(r.smc);
    if (!(v > 0)) continue;
    const idxDate = indexMois(r.dateEffet);
    const a = anneeValide(r.annee);
    const debut = idxDate ?? (a !== null ? a * 12 : null);
    if (debut === null) continue;
    etapes.push({ debut, valeurC: v, smabC: centimesDe(r.smab) });
  }
  const courant = debutPlafondCourant(p);
  const vc = centimesDe(p.smc);
  if (courant !== null && vc > 0) etapes.push({ debut: courant, valeurC: vc, smabC: centimesDe(p.smab) });
  // Stable sort keeps the profile's own value after a record of the same start.
  return etapes.sort((x, y) => x.debut - y.debut);
}

export function contexte(profil: ProfilLu, maintenant: Date): Contexte {
  const p: Objet = estObjet(profil) ? profil : {};
  const idxCourant = indexCourant(maintenant);
  const periodes = lirePeriodes(p.situationPeriodes, idxCourant);
  const ieg = p.regimeSocial === REGIME_IEG;
  const origine = typeof p.pensionOrigine === 'string' ? p.pensionOrigine : '';
  return {
    profil: p,
    ieg,
    majoration: !ieg && (origine === 'salarie' || origine === ''),
    maintenant,
    anneeCourante: maintenant.getFullYear(),
    idxCourant,
    periodes,
    recoIdx: indexMois(p.dateReco),
    parPeriode: detecterParPeriode(periodes),
    etapes: lireEtapes(p),
    activites: Array.isArray(p.activites) ? p.activites.filter(estObjet) : [],
    catProfil: typeof p.cat === 'string' && CATEGORIES.includes(p.cat) ? p.cat : 'CAT 1',
    etats: new Map(),
  };
}

function etatMois(ctx: Contexte, idx: number): EtatMois {
  const ps = ctx.periodes;
  if (ps.length === 0) {
    if (ctx.recoIdx !== null && idx < ctx.recoIdx) {
      return { hors: true, horsPeriode: { debut: '', fin: texteMois(ctx.recoIdx - 1) } };
    }
    return { hors: false, cat: ctx.catProfil };
  }
  let couvrante: PeriodeLue | undefined;
  for (const p of ps) {
    if (p.debut <= idx && (p.fin === null || idx <= p.fin)) {
      if (!couvrante || p.debut >= couvrante.debut) couvrante = p;
    }
  }
  if (couvrante) {
    if (couvrante.cat === SANS_INVALIDITE) {
      return {
        hors: true,
        cat: SANS_INVALIDITE,
        periode: couvrante,
        horsPeriode: { debut: couvrante.debutTexte, fin: couvrante.finTexte },
      };
    }
    return { hors: false, cat: couvrante.cat, periode: couvrante };
  }
  // Not covered: before every period, in a gap between two, or after the last closed one.
  let avant: PeriodeLue | null = null;
  let apres: PeriodeLue | null = null;
  for (const p of ps) {
    if (p.fin !== null && p.fin < idx && (avant === null || (avant.fin as number) < p.fin)) avant = p;
    if (p.debut > idx && (apres === null || p.debut < apres.debut)) apres = p;
  }
  if (avant !== null && apres !== null) {
    // A month forgotten between two periods is counted (the careful reading).
    const cat = avant.cat !== SANS_INVALIDITE ? avant.cat : apres.cat !== SANS_INVALIDITE ? apres.cat : ctx.catProfil;
    return { hors: false, cat };
  }
  const fin = apres !== null ? texteMois(apres.debut - 1) : null;
  if (avant === null) {
    if (ctx.recoIdx !== null && idx >= ctx.recoIdx) return { hors: false, cat: ctx.catProfil };
    return { hors: true, horsPeriode: { debut: '', fin } };
  }
  return { hors: true, horsPeriode: { debut: texteMois((avant.fin as number) + 1), fin } };
}

/** The state of a month: inside or outside invalidity, its category and covering period. */
export function etatAu(ctx: Contexte, idx: number): EtatMois {
  let e = ctx.etats.get(idx);
  if (e === undefined) {
    e = etatMois(ctx, idx);
    ctx.etats.set(idx, e);
  }
  return e;
}

/** The value of the ceiling history in force in a month (the earliest before every start). */
export function etapeAu(ctx: Contexte, idx: number): Etape | null {
  const e = ctx.etapes;
  if (e.length === 0) return null;
  let trouvee: Etape = e[0];
  for (const x of e) {
    if (x.debut <= idx) trouvee = x;
    else break;
  }
  return trouvee;
}

/** Yearly ceiling in cents in force in a month (0 outside invalidity or when none). */
export function plafondAu(ctx: Contexte, idx: number): number {
  const etat = etatAu(ctx, idx);
  if (etat.hors) return 0;
  if (ctx.parPeriode && etat.periode && etat.periode.smcC > 0) return etat.periode.smcC;
  return etapeAu(ctx, idx)?.valeurC ?? 0;
}

// ---------------------------------------------------------------- entry points

export function moisHorsDirozuvare(profil: ProfilLu, annee: number, mois: number, maintenant: Date = new Date()): boolean {
  const a = anneeValide(annee);
  const mo = entier(mois);
  if (a === null || mo === null || mo < 0 || mo > 11) return false;
  return etatMois(contexte(profil, maintenant), a * 12 + mo).hors;
}

export function categorieAuMois(
  profil: ProfilLu,
  annee: number,
  mois: number,
  maintenant: Date = new Date(),
): string | undefined {
  const a = anneeValide(annee);
  const mo = entier(mois);
  if (a === null || mo === null || mo < 0 || mo > 11) return undefined;
  return etatMois(contexte(profil, maintenant), a * 12 + mo).cat;
}

export function plafondsDates(profil: ProfilLu): boolean {
  const p: Objet = estObjet(profil) ? profil : {};
  if (indexMois(p.smcEffet) !== null) return true;
  const hist = Array.isArray(p.plafonds) ? p.plafonds : [];
  return hist.some((r) => estObjet(r) && indexMois(r.dateEffet) !== null);
}

export function plafondParPeriode(profil: ProfilLu): boolean {
  const p: Objet = estObjet(profil) ? profil : {};
  return detecterParPeriode(lirePeriodes(p.situationPeriodes, indexCourant()));
}

/** "nonDatable", "date", "annee" or "absent" (no ceiling entered). */
export function datationPlafond(profil: ProfilLu, _annee?: number): 'nonDatable' | 'date' | 'annee' | 'absent' {
  const p: Objet = estObjet(profil) ? profil : {};
  if (centimesDe(p.smc) > 0 && debutPlafondCourant(p) === null) return 'nonDatable';
  if (plafondsDates(p)) return 'date';
  if (lireEtapes(p).length > 0) return 'annee';
  return 'absent';
}

export function situationA(
  periodes: readonly PeriodeSituation[] | null | undefined,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): { cat: string; smc: string; smab: string } {
  const p: Objet = estObjet(profil) ? profil : {};
  const txt = (v: unknown) => (typeof v === 'string' ? v : '');
  const liste = Array.isArray(periodes) ? periodes.filter(estObjet) : [];
  const profilCat = typeof p.cat === 'string' ? p.cat : '';
  if (liste.length === 0) return { cat: profilCat, smc: txt(p.smc), smab: txt(p.smab) };
  const now = indexCourant(maintenant);
  const lues = liste.map((x) => ({ x, debut: indexMois(x.debut) ?? now, fin: x.fin == null || x.fin === '' ? null : indexMois(x.fin) }));
  let choisie = lues.filter((l) => l.debut <= now && (l.fin === null || now <= l.fin)).sort((a, b) => b.debut - a.debut)[0];
  if (!choisie) choisie = lues.filter((l) => l.debut <= now).sort((a, b) => b.debut - a.debut)[0];
  if (!choisie) choisie = [...lues].sort((a, b) => b.debut - a.debut)[0];
  const x = choisie.x;
  return {
    cat: categorie(x.cat),
    smc: txt(x.smc).trim() ? txt(x.smc) : txt(p.smc),
    smab: txt(x.smab).trim() ? txt(x.smab) : txt(p.smab),
  };
}
