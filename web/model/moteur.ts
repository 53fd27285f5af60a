/**
 * Calculation engine: what counts toward the pension's personal earnings
 * ceiling, and how the counted income stands against that ceiling, for a
 * calendar year, for the twelve months ending with the current month, and for
 * the year-end projection; plus the ceiling and pension estimates. Pure
 * functions of (journal, profile[, year]); no state, no storage. Every entry
 * point takes an optional last argument `maintenant` (default: now) so that
 * "today" can be fixed by the caller.
 *
 * Below, each rule the engine applies. Those the interface states to the user
 * (statuses, counted sources and sub-choices, allowance and +25 %, months
 * outside invalidity, prorated ceilings, half the overrun, the rolling window,
 * the estimate bounds) are built as stated; every other one was decided here,
 * and its reason follows it ("Why").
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
 * Statuses
 * - "depassement" strictly above 100 % of the ceiling, "alerte" strictly above
 *   90 %, "vigilance" strictly above 70 %, otherwise "ok"; "plafondInconnu"
 *   when no ceiling above 0 applies. Compared as cumul × 10 against ceiling × 9
 *   or × 7, on integers.
 *
 * What counts (per entry, `compterEcriture`)
 * - The `compte` column of the sources table decides; "autre" counts when its
 *   `autreCompte` is set; an unknown key does not count. Why (unknown key):
 *   nothing says what it is, and the journal still shows it in the net amounts.
 * - General regime (and every regime other than "ieg"), sub-choices: chomage
 *   counts unless `chomagePostDirozuvare` is false; ij_prev counts unless
 *   `prevContrat` is "individuel" or `postAttribution` is false; ijss and
 *   maintien count unless `postAttribution` is false; fonciers, capital and
 *   rente_viag count only when `activiteProfessionnelle` is true. Why (an
 *   absent sub-choice): it takes the entry form's default answer (yes, collective,
 *   yes, no), the answer such an entry was recorded with.
 * - `ijssVersement` (direct or subrogated) is shown to the user but no rule ties
 *   it to the count, so it changes nothing here. Why: either way the allowance
 *   is the same income; only who pays it differs.
 * - "ieg": no sub-choice is offered, so any stored one is ignored and the
 *   table's column decides.
 * - A claimed entry (`reclame` true) leaves the count; an entry merely marked
 *   at risk still counts. Why: until it is claimed back the sum was received.
 * - Self-employed activity: the turnover counts after the allowance rate of the
 *   entry's `regime` (else the regime of the profile's activity of that alias,
 *   else "Services (BIC)"). Why (the fallbacks): older entries carry only the
 *   activity's alias; "Services (BIC)" is the default rate of a new activity.
 *   Under "Réel / autre" the profit is entered and no allowance applies. For a
 *   pension of salaried origin (`pensionOrigine` "salarie", also when empty)
 *   outside "ieg" the result is then increased by 25 %, under "Réel / autre"
 *   too. Why: an empty origin is the field's default ("salarie"); the profit is
 *   non-salaried income as much as the turnover after allowance is. One
 *   rounding to the cent, half up, per entry. Why: the journal shows each
 *   entry's counted amount, and the totals must be the sum of what it shows.
 * - Gross amounts are counted as entered, negative corrections included; an
 *   unreadable gross amount counts 0. Why: a correction typed as a negative
 *   amount must lower the total it corrects.
 * - An entry without `annee` belongs to the current year. Why: that is what the
 *   case-file model says of such entries; normalisation gives stored entries
 *   their year once (see dossier.ts), so this only concerns unnormalised input
 *   and the totals of one year cannot drift into the next. An entry whose month
 *   is not an integer 0-11 belongs to no month and is left out of every month,
 *   year and window. Why: there is no month to put it in, and guessing one
 *   would move money between months or years.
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
 * Sub-periods and proration (`parPeriode`)
 * - Over a year or a rolling window, consecutive months with the same ceiling
 *   and the same invalidity state form a sub-period. When there is more than
 *   one, `parPeriode` is true and each sub-period is judged against its own
 *   ceiling prorated to its length: ceiling × months ÷ 12, rounded to the cent.
 *   A change of category alone changes nothing.
 * - With sub-periods: `seuil` is the sum of the prorated ceilings; `statut` the
 *   most severe status of the sub-periods that have a ceiling; `pct` the
 *   highest percentage among them. Why: an overrun in one sub-period is an
 *   overrun even when another leaves room, and the dial must agree with the
 *   status. `depassement` is the sum of each sub-period's overrun (each is
 *   judged on its own). A sub-period outside invalidity has ceiling 0, nothing
 *   counted and status "ok" (`hors` true); it does not weigh on the status.
 * - Without: `seuil` is the yearly ceiling, `depassement` the counted total
 *   above it.
 *
 * Overrun and reduction
 * - `reduction` is always in euros PER MONTH, in every result (year, rolling
 *   window, projection): general regime, half the yearly overrun brought to the
 *   month (overrun ÷ 12 ÷ 2, that is ÷ 24); "ieg", the whole overrun cut from
 *   the pension (÷ 12). Rounded to the cent. Why one unit, the monthly one: the
 *   dashboard hands it to `retenueSurPension` beside the monthly pension and
 *   says "≈ … /mois"; a yearly figure there would take twelve times too much.
 * - It is not capped at the pension: `retenueSurPension` does that (total
 *   suspension, never beyond), so the screens can say when the pension would be
 *   suspended in full.
 *
 * Rolling window (`bilanGlissant`)
 * - The twelve months ending with the current month. `courbe` has one point
 *   per month from the earliest entry (or the window start, if earlier) to the
 *   later of the current month and the latest entry (hypothetical entries
 *   included), within 50 years back and 10 years ahead. Why the bounds: a stray
 *   year typed in an entry must not make the curve (and the work) unbounded.
 *   Each point is the counted total of the twelve months ending there, its
 *   percentage against the prorated ceilings of those twelve months, and
 *   `seuilAn`, the yearly ceiling in force in that month (absent when none).
 *
 * Projection (`statutDossier`, current year)
 * - `moisRemplis`: months of the year with at least one entry. With 1 to 11
 *   filled months, `projete` is the counted total ÷ filled months × 12 (the
 *   pace of the filled months); otherwise the counted total. Why: the
 *   dashboard explains the projection as "à ce rythme"; filled months rather
 *   than elapsed ones, so that months not entered yet do not lower the pace.
 *   It is judged against the year's `seuil`; `depProjete` is the projected
 *   amount above it, 0 without a ceiling; `reduction` follows from `depProjete`.
 *
 * Estimates
 * - `estimerSmc`: general regime, the salary kept between the annual minimum
 *   wage and 1.5 × the annual social-security ceiling of the current year (the
 *   bounds the resources screen states: "borné entre le SMIC annuel et
 *   1,5 × PASS"); "ieg", 100 % of the last salary. 0 when no salary above 0 is
 *   given.
 * - `estimerPension`: rate by category (general regime: CAT 1 30 %, CAT 2 and
 *   CAT 3 50 %; "ieg": CAT 1 40 %, CAT 2 and CAT 3 50 %) of the base, capped at
 *   the social-security ceiling outside "ieg", ÷ 12, to the cent. 0 for an
 *   unknown category or no base. Why: the rates are data of this build, like the
 *   reference values; the third-person increase of CAT 3 is a separate
 *   reference value without an amount yet, so it is not added.
 * - `pensionAttendue`: for each month of the year inside invalidity, the rate
 *   of its category × the base in force that year ÷ 12 (the base: the
 *   period's `smab` when the ceiling is per period, else the `smab` of the
 *   ceiling record in force that month, else the profile's `smab`; capped at
 *   that year's social-security ceiling outside "ieg"); `mensActuel` is the
 *   typed monthly pension for the current year, null otherwise or when not
 *   typed. Why month by month: a change of category within the year changes the
 *   pension from that month on.
 *
 * Regimes
 * - Only "regime-general" and "ieg" have rules of their own; every other id,
 *   and an empty one, is computed with the general regime's rules. Why: the
 *   regime gate tells the user those are not calculated; the general rules are
 *   the closest guide rather than no figure at all.
 *
 * Kept work between calls
 * - Dossiers are immutable values in this model. The context of a profile
 *   (periods, ceiling steps, months looked at) is kept per profile object and
 *   reused while every value the engine reads of it is unchanged; the last pass
 *   over a journal is kept with its journal array and reused while the array
 *   holds the same entry objects and the profile context is the same. Adding, removing or
 *   replacing an entry, or changing a profile value, is therefore always seen;
 *   changing a field of an entry object in place is not (no caller does: the
 *   update helpers build new entries). Why: the screens ask for the status, the
 *   year and the rolling window of one dossier at every drawing.
 */

import { parseMontant, versCentimes } from './format';
import { baremeDe, smicAnnuel, tauxAbattement, REGIME_ACTIVITE_DEFAUT } from './reference';
import { REGIME_IEG, statutCentimes, type Statut } from './regimes';
import { sourceDe, sourcesRevenus, CLE_AUTRE, LABEL_AUTRE, ICONE_AUTRE } from './sources';
import type { Ecriture, PeriodeSituation, Profil } from './types';

// ---------------------------------------------------------------- results

export interface ResultatEcriture {
  compte: boolean;
  comptePourCPAM: number;
  label: string;
  icon: string;
  horsDirozuvare: boolean;
  horsPeriode?: { debut: string; fin: string | null };
}

export interface SousPeriode {
  moisDebut: number;
  moisFin: number;
  debutIdx: number;
  finIdx: number;
  plafond: number;
  cumul: number;
  pct: number;
  statut: Statut;
  hors?: boolean;
}

export interface LigneMois {
  mois: number;
  compte: number;
  poche: number;
  cumul: number;
}

export interface LigneSource {
  icon: string;
  label: string;
  activite: string;
  couleur: string;
  compte: number;
  poche: number;
}

export interface BilanAnnuel {
  annee: number;
  totalCompte: number;
  totalPoche: number;
  seuil: number;
  pct: number;
  statut: Statut;
  depassement: number;
  reduction: number;
  parPeriode: boolean;
  periodes: SousPeriode[];
  rows: LigneMois[];
  parSource: Record<string, LigneSource>;
}

export interface PointCourbe {
  finIdx: number;
  total: number;
  pct: number;
  seuilAn?: number;
}

export interface BilanGlissant {
  total: number;
  poche: number;
  seuil: number;
  pct: number;
  statut: Statut;
  depassement: number;
  reduction: number;
  parPeriode: boolean;
  periodes: SousPeriode[];
  debutIdx: number;
  finIdx: number;
  courbe: PointCourbe[];
}

export interface StatutDossier {
  annee: number;
  seuil: number;
  totalCompte: number;
  pct: number;
  statut: Statut;
  moisRemplis: number;
  projete: number;
  pctProj: number;
  statutProj: Statut;
  depProjete: number;
  reduction: number;
}

type ProfilLu = Partial<Profil> | null | undefined;
type Objet = Record<string, unknown>;

function estObjet(v: unknown): v is Objet {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

// ---------------------------------------------------------------- months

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

function entier(v: unknown): number | null {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : NaN;
  return Number.isInteger(n) ? n : null;
}

function anneeValide(v: unknown): number | null {
  const n = entier(v);
  return n !== null && n > 0 && n < 10000 ? n : null;
}

/** Month index of an entry, or null when its month is not 0-11. */
function indexEcriture(e: Objet, anneeDefaut: number): number | null {
  const mo = entier(e.mois);
  if (mo === null || mo < 0 || mo > 11) return null;
  const a = e.annee === undefined || e.annee === null || e.annee === '' ? anneeDefaut : anneeValide(e.annee);
  if (a === null) return null;
  return a * 12 + mo;
}

// Amount texts of a profile are read again at every call: their cents are kept
// by text (a pure function of the text, so always right), up to a bound.
const centimesParTexte = new Map<string, number>();

function centimesDe(v: unknown): number {
  if (typeof v === 'number') return Number.isFinite(v) ? versCentimes(v) : 0;
  if (typeof v !== 'string') return 0;
  let c = centimesParTexte.get(v);
  if (c === undefined) {
    const n = parseMontant(v);
    c = Number.isFinite(n) ? versCentimes(n) : 0;
    if (centimesParTexte.size >= 2000) centimesParTexte.clear();
    centimesParTexte.set(v, c);
  }
  return c;
}

// ---------------------------------------------------------------- profile context

const SANS_INVALIDITE = 'Sans invalidité';
const CATEGORIES = ['CAT 1', 'CAT 2', 'CAT 3', SANS_INVALIDITE];

interface PeriodeLue {
  debut: number;
  fin: number | null;
  debutTexte: string;
  finTexte: string | null;
  cat: string;
  smcC: number;
  smabC: number;
}

interface Etape {
  debut: number;
  valeurC: number;
  smabC: number;
}

interface EtatMois {
  hors: boolean;
  horsPeriode?: { debut: string; fin: string | null };
  cat?: string;
  periode?: PeriodeLue;
}

interface Contexte {
  profil: Objet;
  ieg: boolean;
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
  /** States and ceilings of the months already looked at during this call. */
  etats: Map<number, EtatMois>;
  plafonds: Map<number, number>;
  /** Months from `base` on: 0 not looked at yet, 1 inside invalidity, 2 outside. */
  base: number;
  horsTab: Int8Array;
  /** Yearly ceiling in cents of the months from `base` on, -1 when not looked at yet. */
  plafondTab: Float64Array;
}

const ETENDUE_PASSE = 720;
const ETENDUE = ETENDUE_PASSE + 240;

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

function debutPlafondCourant(p: Objet): number | null {
  const e = indexMois(p.smcEffet);
  if (e !== null) return e;
  const a = anneeValide(p.annee);
  return a !== null ? a * 12 : null;
}

const LISTES_LUES = ['situationPeriodes', 'plafonds', 'activites'] as const;

// What the engine reads of a profile, to tell whether a kept context still fits it.
function empreinte(p: Objet, idxCourant: number): unknown[] {
  const e: unknown[] = [
    idxCourant,
    p.regimeSocial,
    p.pensionOrigine,
    p.smc,
    p.smab,
    p.smcEffet,
    p.annee,
    p.dateReco,
    p.cat,
    p.pensionMensuelle,
  ];
  for (const k of LISTES_LUES) {
    const l = p[k];
    e.push(l);
    if (Array.isArray(l)) {
      e.push(l.length);
      for (const x of l) {
        e.push(x);
        if (estObjet(x)) e.push(x.debut, x.fin, x.cat, x.smc, x.smab, x.annee, x.dateEffet, x.alias, x.regime);
      }
    }
  }
  return e;
}

/** `empreinte(p, idxCourant)` would give `e`: the same walk, compared as it goes, building nothing. */
function memeEmpreinte(e: unknown[], p: Objet, idxCourant: number): boolean {
  if (
    e[0] !== idxCourant ||
    e[1] !== p.regimeSocial ||
    e[2] !== p.pensionOrigine ||
    e[3] !== p.smc ||
    e[4] !== p.smab ||
    e[5] !== p.smcEffet ||
    e[6] !== p.annee ||
    e[7] !== p.dateReco ||
    e[8] !== p.cat ||
    e[9] !== p.pensionMensuelle
  ) {
    return false;
  }
  let i = 10;
  for (let c = 0; c < LISTES_LUES.length; c++) {
    const l = p[LISTES_LUES[c]];
    if (i >= e.length || e[i++] !== l) return false;
    if (!Array.isArray(l)) continue;
    if (i >= e.length || e[i++] !== l.length) return false;
    for (let q = 0; q < l.length; q++) {
      const x: unknown = l[q];
      if (i >= e.length || e[i++] !== x) return false;
      if (!estObjet(x)) continue;
      if (
        i + 9 > e.length ||
        e[i] !== x.debut ||
        e[i + 1] !== x.fin ||
        e[i + 2] !== x.cat ||
        e[i + 3] !== x.smc ||
        e[i + 4] !== x.smab ||
        e[i + 5] !== x.annee ||
        e[i + 6] !== x.dateEffet ||
        e[i + 7] !== x.alias ||
        e[i + 8] !== x.regime
      ) {
        return false;
      }
      i += 9;
    }
  }
  return i === e.length;
}

// A profile's context (its periods, ceiling steps and the months already looked
// at) is kept for the next call with the same profile object, as long as every
// value the engine reads of it is still the same.
const contextes = new WeakMap<object, { empreinte: unknown[]; ctx: Contexte }>();

function contexte(profil: ProfilLu, maintenant: Date): Contexte {
  if (!estObjet(profil)) return nouveauContexte({}, maintenant);
  const idx = indexCourant(maintenant);
  const garde = contextes.get(profil);
  if (garde && memeEmpreinte(garde.empreinte, profil, idx)) return garde.ctx;
  const ctx = nouveauContexte(profil, maintenant);
  contextes.set(profil, { empreinte: empreinte(profil, idx), ctx });
  return ctx;
}

function nouveauContexte(p: Objet, maintenant: Date): Contexte {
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
    plafonds: new Map(),
    base: idxCourant - ETENDUE_PASSE,
    horsTab: new Int8Array(ETENDUE),
    plafondTab: new Float64Array(ETENDUE).fill(-1),
  };
}

function estHors(ctx: Contexte, idx: number): boolean {
  const i = idx - ctx.base;
  if (i < 0 || i >= ETENDUE) return etatAu(ctx, idx).hors;
  let v = ctx.horsTab[i];
  if (v === 0) {
    v = etatAu(ctx, idx).hors ? 2 : 1;
    ctx.horsTab[i] = v;
  }
  return v === 2;
}

function etatAu(ctx: Contexte, idx: number): EtatMois {
  let e = ctx.etats.get(idx);
  if (e === undefined) {
    e = etatMois(ctx, idx);
    ctx.etats.set(idx, e);
  }
  return e;
}

function plafondAu(ctx: Contexte, idx: number): number {
  const i = idx - ctx.base;
  if (i >= 0 && i < ETENDUE) {
    let t = ctx.plafondTab[i];
    if (t < 0) {
      t = plafondMoisC(ctx, idx, etatAu(ctx, idx));
      ctx.plafondTab[i] = t;
    }
    return t;
  }
  let v = ctx.plafonds.get(idx);
  if (v === undefined) {
    v = plafondMoisC(ctx, idx, etatAu(ctx, idx));
    ctx.plafonds.set(idx, v);
  }
  return v;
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

function etapeAu(ctx: Contexte, idx: number): Etape | null {
  const e = ctx.etapes;
  if (e.length === 0) return null;
  let trouvee: Etape = e[0];
  for (const x of e) {
    if (x.debut <= idx) trouvee = x;
    else break;
  }
  return trouvee;
}

/** Yearly ceiling in cents in force in a month inside invalidity (0 when none). */
function plafondMoisC(ctx: Contexte, idx: number, etat: EtatMois): number {
  if (etat.hors) return 0;
  if (ctx.parPeriode && etat.periode && etat.periode.smcC > 0) return etat.periode.smcC;
  return etapeAu(ctx, idx)?.valeurC ?? 0;
}

// ---------------------------------------------------------------- counting

interface Sous {
  chomagePostDirozuvare?: unknown;
  prevContrat?: unknown;
  postAttribution?: unknown;
  activiteProfessionnelle?: unknown;
  autreCompte?: unknown;
}

// Sub-choice read outside "ieg" by the sources of the table.
const SELON_TABLE = 0;
const SELON_CHOMAGE = 1;
const SELON_IJ_PREV = 2;
const SELON_ATTRIBUTION = 3;
const SELON_ACTIVITE_PRO = 4;

function selonCle(cle: string): number {
  switch (cle) {
    case 'chomage':
      return SELON_CHOMAGE;
    case 'ij_prev':
      return SELON_IJ_PREV;
    case 'ijss':
    case 'maintien':
      return SELON_ATTRIBUTION;
    case 'fonciers':
    case 'capital':
    case 'rente_viag':
      return SELON_ACTIVITE_PRO;
    default:
      return SELON_TABLE;
  }
}

// The rule of each key of the sources table met so far (the table is constant):
// a search among these few keys costs less than a lookup by text at every entry.
// Only keys of the table are kept, so the list stays as short as the table.
const clesVues: string[] = [];
const colonnesVues: boolean[] = [];
const selonVues: number[] = [];

/** Index of the key among the keys met, -1 when the table does not have it. */
function regleDe(cle: string): number {
  for (let i = 0; i < clesVues.length; i++) if (clesVues[i] === cle) return i;
  const src = sourceDe(cle);
  if (!src) return -1;
  clesVues.push(cle);
  colonnesVues.push(src.compte);
  selonVues.push(selonCle(cle));
  return clesVues.length - 1;
}

function compteParRegles(cle: string, sous: Sous, ieg: boolean): boolean {
  if (cle === CLE_AUTRE) return Boolean(sous.autreCompte);
  const r = regleDe(cle);
  if (r < 0) return false;
  if (ieg) return colonnesVues[r];
  switch (selonVues[r]) {
    case SELON_CHOMAGE:
      return sous.chomagePostDirozuvare !== false;
    case SELON_IJ_PREV:
      return sous.prevContrat !== 'individuel' && sous.postAttribution !== false;
    case SELON_ATTRIBUTION:
      return sous.postAttribution !== false;
    case SELON_ACTIVITE_PRO:
      return sous.activiteProfessionnelle === true;
    default:
      return colonnesVues[r];
  }
}

// Last allowance regime read, and the share it keeps in percent (the rates are
// constant reference values): entries of one activity follow each other.
let regimeLu: string | null = null;
let gardeLue = 0;

function regimeActiviteDe(e: Objet, ctx: Contexte): string {
  const r = e.regime;
  if (typeof r === 'string' && (r === regimeLu || r in tauxAbattement)) return r;
  if (typeof e.activite === 'string' && e.activite) {
    const a = ctx.activites.find((x) => x.alias === e.activite);
    if (a && typeof a.regime === 'string' && a.regime in tauxAbattement) return a.regime;
  }
  return REGIME_ACTIVITE_DEFAUT;
}

/** Counted cents of an activity turnover: after the allowance, then × 1.25 when due. */
function centimesActivite(brutC: number, regime: string, majoration: boolean): number {
  if (regime !== regimeLu) {
    gardeLue = 100 - Math.round(tauxAbattement[regime] * 100);
    regimeLu = regime;
  }
  const coef = majoration ? 125 : 100;
  const x = brutC * gardeLue * coef;
  // Rounded half away from zero, like a positive amount mirrored.
  return x >= 0 ? Math.round(x / 10000) : -Math.round(-x / 10000);
}

function libelleEcriture(e: Objet): { label: string; icon: string } {
  const cle = typeof e.sourceKey === 'string' ? e.sourceKey : '';
  if (cle === CLE_AUTRE) {
    const l = typeof e.autreLabel === 'string' && e.autreLabel.trim() ? e.autreLabel.trim() : LABEL_AUTRE;
    return { label: l, icon: ICONE_AUTRE };
  }
  const src = sourceDe(cle);
  if (src) return { label: src.label, icon: src.icon };
  return { label: cle || LABEL_AUTRE, icon: '❔' };
}

interface Compte {
  res: ResultatEcriture;
  c: number;
  idx: number | null;
}

function compter(e: unknown, ctx: Contexte): Compte {
  if (!estObjet(e)) {
    return {
      res: { compte: false, comptePourCPAM: 0, label: LABEL_AUTRE, icon: '❔', horsDirozuvare: false },
      c: 0,
      idx: null,
    };
  }
  const { label, icon } = libelleEcriture(e);
  const idx = indexEcriture(e, ctx.anneeCourante);
  const etat = idx === null ? { hors: false } : etatAu(ctx, idx);
  if (etat.hors) {
    const res: ResultatEcriture = { compte: false, comptePourCPAM: 0, label, icon, horsDirozuvare: true };
    if (etat.horsPeriode) res.horsPeriode = etat.horsPeriode;
    return { res, c: 0, idx };
  }
  const c = centimesComptes(e, ctx);
  const compte = c !== null;
  return { res: { compte, comptePourCPAM: compte ? c / 100 : 0, label, icon, horsDirozuvare: false }, c: c ?? 0, idx };
}

/** Counted cents of an entry of a month inside invalidity; null when it does not count. */
function centimesComptes(e: Objet, ctx: Contexte): number | null {
  const cle = typeof e.sourceKey === 'string' ? e.sourceKey : '';
  if (e.reclame === true || !compteParRegles(cle, e as Sous, ctx.ieg)) return null;
  const brutC = centimesDe(e.montantBrut !== undefined ? e.montantBrut : e.montant);
  return cle === 'activite' ? centimesActivite(brutC, regimeActiviteDe(e, ctx), ctx.majoration) : brutC;
}

/** Counted cents of an entry whose month index is known. */
function centimesAuMois(e: Objet, idx: number, ctx: Contexte): number {
  if (estHors(ctx, idx)) return 0;
  return centimesComptes(e, ctx) ?? 0;
}

export function compterEcriture(
  ecriture: Partial<Ecriture> | unknown,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): ResultatEcriture {
  return compter(ecriture, contexte(profil, maintenant)).res;
}

/** Cents reaching the pocket: the net amount when a finite number above 0, else the gross. */
function centimesPoche(e: Objet): number {
  const rapide = e.montantNet;
  if (typeof rapide === 'number' && rapide > 0 && rapide < Infinity) return versCentimes(rapide);
  const netBrut = rapide !== undefined ? rapide : e.net;
  const net = typeof netBrut === 'number' ? netBrut : parseMontant(netBrut);
  if (Number.isFinite(net) && net > 0) return versCentimes(net);
  return centimesDe(e.montantBrut !== undefined ? e.montantBrut : e.montant);
}

export function valeurComptee(
  _ecriture: unknown,
  res: ResultatEcriture,
): { valeur: number | undefined; manque: false } {
  return { valeur: res.compte ? res.comptePourCPAM : undefined, manque: false };
}

export function sommesAnnee(
  ecritures: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): { gauche: number; droite: number } {
  const ctx = contexte(profil, maintenant);
  let g = 0;
  let d = 0;
  for (const e of Array.isArray(ecritures) ? ecritures : []) {
    if (!estObjet(e)) continue;
    g += compter(e, ctx).c;
    d += centimesPoche(e);
  }
  return { gauche: g / 100, droite: d / 100 };
}

// ---------------------------------------------------------------- windows

const GRAVITE: Record<Statut, number> = { plafondInconnu: -1, ok: 0, vigilance: 1, alerte: 2, depassement: 3 };

interface Evaluation {
  seuilC: number;
  totalC: number;
  pct: number;
  statut: Statut;
  depassementC: number;
  parPeriode: boolean;
  periodes: SousPeriode[];
}

function pourcentage(cumulC: number, seuilC: number): number {
  return seuilC > 0 ? (cumulC / seuilC) * 100 : 0;
}

/** Judges consecutive months (absolute indexes `debut`..) against their ceilings. */
/** `hors`: per month, 2 outside invalidity, 1 inside. */
function evaluer(debut: number, compteC: ArrayLike<number>, plafondC: ArrayLike<number>, hors: ArrayLike<number>): Evaluation {
  const n = compteC.length;
  let totalC = 0;
  for (let i = 0; i < n; i++) totalC += compteC[i];
  const runs: { a: number; b: number }[] = [];
  for (let i = 0; i < n; i++) {
    const dernier = runs[runs.length - 1];
    if (dernier && plafondC[i] === plafondC[dernier.b] && hors[i] === hors[dernier.b]) dernier.b = i;
    else runs.push({ a: i, b: i });
  }
  if (runs.length <= 1) {
    const seuilC = n > 0 ? plafondC[0] : 0;
    return {
      seuilC,
      totalC,
      pct: pourcentage(totalC, seuilC),
      statut: statutCentimes(totalC, seuilC),
      depassementC: seuilC > 0 ? Math.max(0, totalC - seuilC) : 0,
      parPeriode: false,
      periodes: [],
    };
  }
  const periodes: SousPeriode[] = [];
  let seuilC = 0;
  let depassementC = 0;
  let pire: Statut | null = null;
  let pctMax = 0;
  for (const r of runs) {
    const mois = r.b - r.a + 1;
    const pl = Math.round((plafondC[r.a] * mois) / 12);
    let cumul = 0;
    for (let i = r.a; i <= r.b; i++) cumul += compteC[i];
    const estHors = hors[r.a] === 2;
    const statut: Statut = estHors ? 'ok' : statutCentimes(cumul, pl);
    const pct = pourcentage(cumul, pl);
    const sp: SousPeriode = {
      moisDebut: (debut + r.a) % 12,
      moisFin: (debut + r.b) % 12,
      debutIdx: debut + r.a,
      finIdx: debut + r.b,
      plafond: pl / 100,
      cumul: cumul / 100,
      pct,
      statut,
    };
    if (estHors) sp.hors = true;
    periodes.push(sp);
    seuilC += pl;
    if (pl > 0) {
      depassementC += Math.max(0, cumul - pl);
      if (pire === null || GRAVITE[statut] > GRAVITE[pire]) pire = statut;
      if (pct > pctMax) pctMax = pct;
    }
  }
  return {
    seuilC,
    totalC,
    pct: pire === null ? 0 : pctMax,
    statut: pire ?? 'plafondInconnu',
    depassementC,
    parPeriode: true,
    periodes,
  };
}

function reductionMensuelle(depassementC: number, ctx: Contexte): number {
  if (!(depassementC > 0)) return 0;
  return Math.round(depassementC / (ctx.ieg ? 12 : 24)) / 100;
}

/** The ceiling fields a year's and a window's results share, in euros. */
function champsDuPlafond(ev: Evaluation, ctx: Contexte) {
  return {
    seuil: ev.seuilC / 100,
    pct: ev.pct,
    statut: ev.statut,
    depassement: ev.depassementC / 100,
    reduction: reductionMensuelle(ev.depassementC, ctx),
    parPeriode: ev.parPeriode,
    periodes: ev.periodes,
  };
}

interface Mois {
  compteC: Float64Array;
  pocheC: Float64Array;
  plafondC: Float64Array;
  /** 2 outside invalidity, 1 inside. */
  hors: Int8Array;
}

// Sums by month of the window being computed; one window is computed at a time
// (the engine is not reentrant), so the buffers are reused, zeroed at each use.
let sommesCompte = new Float64Array(ETENDUE);
let sommesPoche = new Float64Array(ETENDUE);

function sommesVides(n: number): { compteC: Float64Array; pocheC: Float64Array } {
  if (sommesCompte.length < n) {
    sommesCompte = new Float64Array(n);
    sommesPoche = new Float64Array(n);
  } else {
    sommesCompte.fill(0, 0, n);
    sommesPoche.fill(0, 0, n);
  }
  return { compteC: sommesCompte.subarray(0, n), pocheC: sommesPoche.subarray(0, n) };
}

/**
 * The months `debut`.. with empty sums (valid until the next call). Within the
 * context's month table the ceilings and states are views on the context's own
 * tables (read only).
 */
function tableMois(ctx: Contexte, debut: number, n: number): Mois {
  const i0 = debut - ctx.base;
  const { compteC, pocheC } = sommesVides(n);
  if (i0 >= 0 && i0 + n <= ETENDUE) {
    for (let i = 0; i < n; i++) {
      if (ctx.plafondTab[i0 + i] < 0) plafondAu(ctx, debut + i);
      if (ctx.horsTab[i0 + i] === 0) estHors(ctx, debut + i);
    }
    return {
      compteC,
      pocheC,
      plafondC: ctx.plafondTab.subarray(i0, i0 + n),
      hors: ctx.horsTab.subarray(i0, i0 + n),
    };
  }
  const m: Mois = {
    compteC,
    pocheC,
    plafondC: new Float64Array(n),
    hors: new Int8Array(n),
  };
  for (let i = 0; i < n; i++) {
    m.hors[i] = estHors(ctx, debut + i) ? 2 : 1;
    m.plafondC[i] = plafondAu(ctx, debut + i);
  }
  return m;
}

// ---------------------------------------------------------------- one pass over the journal

/**
 * Per entry `i` of `n`, in the buffer `ent`: month index at `i` (-1 when none),
 * counted cents at `n + i`, cents reaching the pocket at `2n + i`. From `3n`,
 * the `nCourantes` positions of the entries of the context's current year, in
 * journal order.
 */
interface Analyse {
  n: number;
  ent: Float64Array;
  nCourantes: number;
  /**
   * Sums by month of the entries whose month lies in the context's month table
   * (from `ctx.base`, `ETENDUE` months): months `lo` to `lo + nMois - 1`; for
   * month `k` from `lo`, counted cents at `m0 + 3k`, pocket cents at
   * `m0 + 3k + 1` and number of entries at `m0 + 3k + 2` of `mois`. Entries of
   * other months are only in `ent`.
   */
  lo: number;
  nMois: number;
  m0: number;
  mois: Float64Array;
}

/** The month range `debut`..`fin` is covered by the sums by month of the analysis. */
function dansTable(ctx: Contexte, debut: number, fin: number): boolean {
  return debut >= ctx.base && fin < ctx.base + ETENDUE;
}

function memesEntrees(a: unknown[], b: readonly unknown[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Sums by month of the pass over a journal, indexed like a context's month
// table (counted cents, pocket cents, number of entries, side by side). Only the
// range the last pass used is not zero; the next pass zeroes it first.
const acc = new Float64Array(3 * ETENDUE);

// The journal and the profile are immutable values in this model (every change
// goes through the update helpers, which build new objects), so the last pass
// over a journal is kept for the next call made with the same journal array and
// the same profile context (same profile values, same current month): the
// screens ask for the status, the year and the rolling window of one dossier in
// a row. The kept pass is used only when the journal still holds the very same
// entry objects, in the same order. A pass over another journal reuses its
// buffers: the engine is not reentrant and no caller keeps an analysis beyond
// its own call.
const gardee: { j: readonly unknown[] | null; ctx: Contexte | null; refs: unknown[]; an: Analyse } = {
  j: null,
  ctx: null,
  refs: [],
  an: { n: 0, ent: new Float64Array(0), nCourantes: 0, lo: 0, nMois: 0, m0: 0, mois: acc },
};

function analyser(journal: readonly unknown[] | null | undefined, ctx: Contexte): Analyse {
  const j = Array.isArray(journal) ? journal : [];
  const g = gardee;
  if (g.j === j && g.ctx === ctx && memesEntrees(g.refs, j)) return g.an;
  g.j = null;
  g.ctx = null;
  const a = g.an;
  if (a.nMois > 0) acc.fill(0, a.m0, a.m0 + 3 * a.nMois);
  a.lo = 0;
  a.nMois = 0;
  a.m0 = 0;
  const n = j.length;
  a.n = n;
  a.nCourantes = 0;
  if (a.ent.length < 4 * n) a.ent = new Float64Array(Math.max(4 * n, 2 * a.ent.length));
  const debutCourant = ctx.anneeCourante * 12;
  let nCourantes = 0;
  const ent = a.ent;
  let dernierIdx = -1;
  let dernierHors = false;
  // Range of the months met that lie in the month table.
  const bas = ctx.base;
  let lo = Infinity;
  let hi = -Infinity;
  try {
    for (let i = 0; i < n; i++) {
      const e = j[i] as Objet;
      if (typeof e !== 'object' || e === null || Array.isArray(e)) {
        ent[i] = -1;
        ent[n + i] = 0;
        ent[2 * n + i] = 0;
        continue;
      }
      // Fast path for the usual shape (integer month and year), else the general reader.
      const mo = e.mois;
      const y = e.annee;
      let idx: number | null;
      if (typeof mo === 'number' && typeof y === 'number' && mo >= 0 && mo <= 11 && (mo | 0) === mo && y > 0 && y < 10000 && (y | 0) === y) {
        idx = y * 12 + mo;
      } else idx = indexEcriture(e, ctx.anneeCourante);
      ent[i] = idx === null ? -1 : idx;
      // The gross amount is read once, for the pocket and for the count.
      const brut = e.montantBrut !== undefined ? e.montantBrut : e.montant;
      const brutC = typeof brut === 'number' ? (Number.isFinite(brut) ? versCentimes(brut) : 0) : centimesDe(brut);
      const net = e.montantNet;
      const poche =
        typeof net === 'number' && net > 0 && net < Infinity ? versCentimes(net) : net === undefined && e.net === undefined ? brutC : centimesPoche(e);
      ent[2 * n + i] = poche;
      if (idx === null) {
        ent[n + i] = 0;
        continue;
      }
      // Entries come grouped by month: the last month's state is looked up once.
      if (idx !== dernierIdx) {
        dernierIdx = idx;
        dernierHors = estHors(ctx, idx);
      }
      let ci = 0;
      if (!dernierHors) {
        const cle = typeof e.sourceKey === 'string' ? e.sourceKey : '';
        if (e.reclame !== true && compteParRegles(cle, e as Sous, ctx.ieg)) {
          ci = cle === 'activite' ? centimesActivite(brutC, regimeActiviteDe(e, ctx), ctx.majoration) : brutC;
        }
      }
      ent[n + i] = ci;
      if (idx >= debutCourant && idx < debutCourant + 12) ent[3 * n + nCourantes++] = i;
      const k = idx - bas;
      if (k >= 0 && k < ETENDUE) {
        acc[3 * k] += ci;
        acc[3 * k + 1] += poche;
        acc[3 * k + 2]++;
        if (idx < lo) lo = idx;
        if (idx > hi) hi = idx;
      }
    }
  } catch (err) {
    // Leave the sums by month zeroed for the next pass whatever happened.
    acc.fill(0);
    throw err;
  }
  a.nCourantes = nCourantes;
  if (hi >= lo) {
    a.lo = lo;
    a.nMois = hi - lo + 1;
    a.m0 = 3 * (lo - bas);
  }
  const refs = g.refs;
  refs.length = n;
  for (let i = 0; i < n; i++) refs[i] = j[i];
  g.j = j;
  g.ctx = ctx;
  return a;
}

// ---------------------------------------------------------------- year

export function bilanAnnuel(
  journal: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  annee: number,
  maintenant: Date = new Date(),
): BilanAnnuel {
  return bilanAnnuelCtx(journal, contexte(profil, maintenant), annee);
}

function bilanAnnuelCtx(
  journal: readonly unknown[] | null | undefined,
  ctx: Contexte,
  annee: number,
  avecSources = true,
  analyse?: Analyse,
): BilanAnnuel {
  const y = anneeValide(annee) ?? ctx.anneeCourante;
  const debut = y * 12;
  const m = tableMois(ctx, debut, 12);
  // Lines by source in the order met; found by a search among the few lines
  // already made, or by a map once there are many.
  const cles: string[] = [];
  const lignes: LigneSource[] = [];
  let rangs: Map<string, number> | null = null;
  const j = Array.isArray(journal) ? journal : [];
  const an = analyse ?? analyser(j, ctx);
  // Without the lines by source, the sums by month are enough when they cover the year.
  const parMois = !avecSources && dansTable(ctx, debut, debut + 11);
  if (parMois) {
    for (let i = 0; i < 12; i++) {
      const k = debut + i - an.lo;
      if (k < 0 || k >= an.nMois) continue;
      m.compteC[i] += an.mois[an.m0 + 3 * k];
      m.pocheC[i] += an.mois[an.m0 + 3 * k + 1];
    }
  }
  // For the current year, only its own entries are walked.
  const courante = y === ctx.anneeCourante;
  const nb = parMois ? 0 : courante ? an.nCourantes : an.n;
  for (let q = 0; q < nb; q++) {
    const k = courante ? an.ent[3 * an.n + q] : q;
    const idx = an.ent[k];
    if (idx < debut || idx >= debut + 12) continue;
    const c = an.ent[an.n + k];
    const poche = an.ent[2 * an.n + k];
    m.compteC[idx - debut] += c;
    m.pocheC[idx - debut] += poche;
    if (!avecSources) continue;
    const e = j[k] as Objet;
    const sk = e.sourceKey;
    const activite = sk === 'activite' && typeof e.activite === 'string' ? e.activite : '';
    const cle =
      sk === CLE_AUTRE
        ? 'autre:' + libelleEcriture(e).label
        : activite
          ? 'activite|' + activite
          : typeof sk === 'string'
            ? sk
            : String(sk ?? '');
    let r = -1;
    if (rangs === null) {
      for (let q = 0; q < cles.length; q++) {
        if (cles[q] === cle) {
          r = q;
          break;
        }
      }
    } else r = rangs.get(cle) ?? -1;
    if (r < 0) {
      const res = libelleEcriture(e);
      r = lignes.length;
      cles.push(cle);
      lignes.push({
        icon: res.icon,
        label: res.label,
        activite,
        couleur: typeof e.couleur === 'string' ? e.couleur : '',
        compte: 0,
        poche: 0,
      });
      if (rangs !== null) rangs.set(cle, r);
      else if (cles.length > 16) rangs = new Map(cles.map((x, q) => [x, q]));
    }
    const ligne = lignes[r];
    ligne.compte += c;
    ligne.poche += poche;
  }
  // Each line is an own property of the record, whatever its key (a key such as
  // "constructor" or "__proto__" must not reach the object's prototype).
  const parSource: Record<string, LigneSource> = {};
  for (let q = 0; q < lignes.length; q++) {
    const l = lignes[q];
    l.compte /= 100;
    l.poche /= 100;
    if (cles[q] in parSource) Object.defineProperty(parSource, cles[q], { value: l, enumerable: true, writable: true, configurable: true });
    else parSource[cles[q]] = l;
  }
  const ev = evaluer(debut, m.compteC, m.plafondC, m.hors);
  const rows: LigneMois[] = [];
  let cumul = 0;
  let pocheTotal = 0;
  for (let i = 0; i < 12; i++) {
    cumul += m.compteC[i];
    pocheTotal += m.pocheC[i];
    rows.push({ mois: i, compte: m.compteC[i] / 100, poche: m.pocheC[i] / 100, cumul: cumul / 100 });
  }
  return {
    annee: y,
    totalCompte: ev.totalC / 100,
    totalPoche: pocheTotal / 100,
    ...champsDuPlafond(ev, ctx),
    rows,
    parSource,
  };
}

// ---------------------------------------------------------------- rolling window

export function bilanGlissant(
  journal: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): BilanGlissant {
  const ctx = contexte(profil, maintenant);
  const finIdx = ctx.idxCourant;
  const debutIdx = finIdx - 11;
  const bas = finIdx - 600;
  const haut = finIdx + 120;

  // The months from `bas` to `haut` all lie in the month table, so the sums by
  // month of the analysis hold every entry of them.
  const an = analyser(journal, ctx);
  const de = Math.max(bas, an.lo);
  const a = Math.min(haut, an.lo + an.nMois - 1);
  let premier = debutIdx;
  let dernier = finIdx;
  for (let idx = de; idx <= a; idx++) {
    if (an.mois[an.m0 + 3 * (idx - an.lo) + 2] === 0) continue;
    if (idx < premier) premier = idx;
    if (idx > dernier) dernier = idx;
  }
  // Months from 11 before the first point to the last point.
  const origine = premier - 11;
  const n = dernier - origine + 1;
  const m = tableMois(ctx, origine, n);
  for (let idx = Math.max(de, origine); idx <= a; idx++) {
    m.compteC[idx - origine] += an.mois[an.m0 + 3 * (idx - an.lo)];
    m.pocheC[idx - origine] += an.mois[an.m0 + 3 * (idx - an.lo) + 1];
  }

  const w = debutIdx - origine;
  const ev = evaluer(debutIdx, m.compteC.subarray(w, w + 12), m.plafondC.subarray(w, w + 12), m.hors.subarray(w, w + 12));
  let pocheC = 0;
  for (let i = w; i < w + 12; i++) pocheC += m.pocheC[i];

  // Running sums for the curve.
  // One point per month from `premier` to `dernier`, every place filled.
  const courbe: PointCourbe[] = new Array<PointCourbe>(dernier - premier + 1);
  let nPoints = 0;
  let somme = 0;
  let sommePlafond = 0;
  for (let i = 0; i < n; i++) {
    somme += m.compteC[i];
    sommePlafond += m.plafondC[i];
    if (i >= 12) {
      somme -= m.compteC[i - 12];
      sommePlafond -= m.plafondC[i - 12];
    }
    const f = origine + i;
    if (f < premier) continue;
    const plafondFenetreC = Math.round(sommePlafond / 12);
    const point: PointCourbe = { finIdx: f, total: somme / 100, pct: pourcentage(somme, plafondFenetreC) };
    if (m.plafondC[i] > 0) point.seuilAn = m.plafondC[i] / 100;
    courbe[nPoints++] = point;
  }

  return {
    total: ev.totalC / 100,
    poche: pocheC / 100,
    ...champsDuPlafond(ev, ctx),
    debutIdx,
    finIdx,
    courbe,
  };
}

// ---------------------------------------------------------------- current year and projection

export function statutDossier(
  journal: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): StatutDossier {
  const ctx = contexte(profil, maintenant);
  const annee = ctx.anneeCourante;
  const an = analyser(journal, ctx);
  const b = bilanAnnuelCtx(journal, ctx, annee, false, an);
  const debutAn = annee * 12;
  let moisRemplis = 0;
  if (dansTable(ctx, debutAn, debutAn + 11)) {
    for (let i = 0; i < 12; i++) {
      const k = debutAn + i - an.lo;
      if (k >= 0 && k < an.nMois && an.mois[an.m0 + 3 * k + 2] > 0) moisRemplis++;
    }
  } else {
    let masque = 0;
    for (let k = 0; k < an.n; k++) {
      const i = an.ent[k] - debutAn;
      if (i >= 0 && i < 12) masque |= 1 << i;
    }
    for (let i = 0; i < 12; i++) if (masque & (1 << i)) moisRemplis++;
  }
  const totalC = versCentimes(b.totalCompte);
  const seuilC = versCentimes(b.seuil);
  const projeteC = moisRemplis >= 1 && moisRemplis <= 11 ? Math.round((totalC * 12) / moisRemplis) : totalC;
  const depC = seuilC > 0 ? Math.max(0, projeteC - seuilC) : 0;
  return {
    annee,
    seuil: b.seuil,
    totalCompte: b.totalCompte,
    pct: b.pct,
    statut: b.statut,
    moisRemplis,
    projete: projeteC / 100,
    pctProj: pourcentage(projeteC, seuilC),
    statutProj: statutCentimes(projeteC, seuilC),
    depProjete: depC / 100,
    reduction: reductionMensuelle(depC, ctx),
  };
}

// ---------------------------------------------------------------- periods and ceilings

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

// ---------------------------------------------------------------- estimates

const TAUX_GENERAL: Record<string, number> = { 'CAT 1': 0.3, 'CAT 2': 0.5, 'CAT 3': 0.5 };
const TAUX_IEG: Record<string, number> = { 'CAT 1': 0.4, 'CAT 2': 0.5, 'CAT 3': 0.5 };

export function tauxPension(cat: unknown, ieg: boolean): number {
  const t = (ieg ? TAUX_IEG : TAUX_GENERAL)[typeof cat === 'string' ? cat : ''];
  return t ?? 0;
}

export function estimerSmc(
  profil: ProfilLu,
  salaire: unknown,
  maintenant: Date = new Date(),
): { est: number; smicAn: number; plafondHaut: number } {
  const ctx = contexte(profil, maintenant);
  const annee = ctx.anneeCourante;
  const smicAn = smicAnnuel(annee);
  const plafondHaut = Math.round(baremeDe(annee).pass * 1.5 * 100) / 100;
  const s = parseMontant(salaire);
  if (!(Number.isFinite(s) && s > 0)) return { est: 0, smicAn, plafondHaut };
  const sC = versCentimes(s);
  const estC = ctx.ieg ? sC : Math.min(Math.max(sC, versCentimes(smicAn)), versCentimes(plafondHaut));
  return { est: estC / 100, smicAn, plafondHaut };
}

export function estimerPension(
  profil: ProfilLu,
  base: unknown,
  maintenant: Date = new Date(),
): { mens: number; taux: number; pass: number } {
  const ctx = contexte(profil, maintenant);
  const pass = baremeDe(ctx.anneeCourante).pass;
  const taux = tauxPension(ctx.profil.cat, ctx.ieg);
  const b = parseMontant(base);
  if (!(Number.isFinite(b) && b > 0) || taux === 0) return { mens: 0, taux, pass };
  const baseC = ctx.ieg ? versCentimes(b) : Math.min(versCentimes(b), versCentimes(pass));
  return { mens: Math.round((baseC * taux) / 12) / 100, taux, pass };
}

export function pensionAttendue(
  profil: ProfilLu,
  annee: number,
  maintenant: Date = new Date(),
): { annuel: number; mensActuel: number | null; multiCat: boolean } {
  const ctx = contexte(profil, maintenant);
  const y = anneeValide(annee) ?? ctx.anneeCourante;
  const smabProfilC = centimesDe(ctx.profil.smab);
  const passC = versCentimes(baremeDe(y).pass);
  const cats = new Set<string>();
  let totalC = 0;
  for (let mo = 0; mo < 12; mo++) {
    const idx = y * 12 + mo;
    const etat = etatAu(ctx, idx);
    if (etat.hors || !etat.cat) continue;
    cats.add(etat.cat);
    let baseC = 0;
    if (ctx.parPeriode && etat.periode && etat.periode.smabC > 0) baseC = etat.periode.smabC;
    else {
      const etape = etapeAu(ctx, idx);
      baseC = etape && etape.smabC > 0 ? etape.smabC : smabProfilC;
    }
    if (!ctx.ieg) baseC = Math.min(baseC, passC);
    totalC += (baseC * tauxPension(etat.cat, ctx.ieg)) / 12;
  }
  const pm = parseMontant(ctx.profil.pensionMensuelle);
  const mensActuel = y === ctx.anneeCourante && Number.isFinite(pm) && pm > 0 ? pm : null;
  return { annuel: Math.round(totalC) / 100, mensActuel, multiCat: cats.size > 1 };
}

// ---------------------------------------------------------------- sources offered

export function sourcesProposees(profil: ProfilLu): string[] {
  const ieg = estObjet(profil) && profil.regimeSocial === REGIME_IEG;
  return sourcesRevenus.map((s) => s.cle).filter((cle) => cle !== 'complement_ieg' || ieg);
}

export function sourceComptee(cle: string, profil: ProfilLu, sous: Sous | null | undefined): boolean {
  const ieg = estObjet(profil) && profil.regimeSocial === REGIME_IEG;
  return compteParRegles(cle, estObjet(sous) ? sous : {}, ieg);
}
