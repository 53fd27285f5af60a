/**
 * Calculation engine — judging a span of months against the ceiling: the
 * status, the sub-periods with their prorated ceilings, the overrun and the
 * pension reduction. The year, the rolling window and the projection all judge
 * their months here.
 *
 * Statuses
 * - "depassement" strictly above 100 % of the ceiling, "alerte" strictly above
 *   90 %, "vigilance" strictly above 70 %, otherwise "ok"; "plafondInconnu"
 *   when no ceiling above 0 applies. Compared as cumul × 10 against ceiling × 9
 *   or × 7, on integers.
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
 */

import { statutCentimes, type Statut } from './regimes';
import { etatAu, plafondAu, type Contexte } from './moteur-invalidite';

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

/** Consecutive months from an absolute month index, with their sums in cents. */
export interface Mois {
  debut: number;
  compteC: number[];
  pocheC: number[];
  /** Yearly ceiling in force each month (0 outside invalidity or when none). */
  plafondC: number[];
  hors: boolean[];
}

/** The `n` months from `debut`, sums at 0, ceilings and states read from the profile. */
export function moisVides(ctx: Contexte, debut: number, n: number): Mois {
  const m: Mois = { debut, compteC: new Array(n).fill(0), pocheC: new Array(n).fill(0), plafondC: new Array(n), hors: new Array(n) };
  for (let i = 0; i < n; i++) {
    m.hors[i] = etatAu(ctx, debut + i).hors;
    m.plafondC[i] = plafondAu(ctx, debut + i);
  }
  return m;
}

const GRAVITE: Record<Statut, number> = { plafondInconnu: -1, ok: 0, vigilance: 1, alerte: 2, depassement: 3 };

export interface Evaluation {
  seuilC: number;
  totalC: number;
  pct: number;
  statut: Statut;
  depassementC: number;
  parPeriode: boolean;
  periodes: SousPeriode[];
}

export function pourcentage(cumulC: number, seuilC: number): number {
  return seuilC > 0 ? (cumulC / seuilC) * 100 : 0;
}

/** Judges the months `a`..`b` (positions in `m`, inclusive) against their ceilings. */
export function evaluer(m: Mois, a = 0, b = m.compteC.length - 1): Evaluation {
  let totalC = 0;
  for (let i = a; i <= b; i++) totalC += m.compteC[i];
  // Runs of months with the same ceiling and the same invalidity state.
  const runs: { a: number; b: number }[] = [];
  for (let i = a; i <= b; i++) {
    const dernier = runs[runs.length - 1];
    if (dernier && m.plafondC[i] === m.plafondC[dernier.b] && m.hors[i] === m.hors[dernier.b]) dernier.b = i;
    else runs.push({ a: i, b: i });
  }
  if (runs.length <= 1) {
    const seuilC = b >= a ? m.plafondC[a] : 0;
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
    const pl = Math.round((m.plafondC[r.a] * (r.b - r.a + 1)) / 12);
    let cumul = 0;
    for (let i = r.a; i <= r.b; i++) cumul += m.compteC[i];
    const hors = m.hors[r.a];
    const statut: Statut = hors ? 'ok' : statutCentimes(cumul, pl);
    const pct = pourcentage(cumul, pl);
    const debutIdx = m.debut + r.a;
    const finIdx = m.debut + r.b;
    const sp: SousPeriode = { moisDebut: debutIdx % 12, moisFin: finIdx % 12, debutIdx, finIdx, plafond: pl / 100, cumul: cumul / 100, pct, statut };
    if (hors) sp.hors = true;
    periodes.push(sp);
    seuilC += pl;
    if (pl > 0) {
      depassementC += Math.max(0, cumul - pl);
      if (pire === null || GRAVITE[statut] > GRAVITE[pire]) pire = statut;
      if (pct > pctMax) pctMax = pct;
    }
  }
  return { seuilC, totalC, pct: pire === null ? 0 : pctMax, statut: pire ?? 'plafondInconnu', depassementC, parPeriode: true, periodes };
}

/** The monthly pension reduction of a yearly overrun, in euros. */
export function reductionMensuelle(depassementC: number, ctx: Contexte): number {
  if (!(depassementC > 0)) return 0;
  return Math.round(depassementC / (ctx.ieg ? 12 : 24)) / 100;
}

/** The ceiling fields a year's and a window's results share, in euros. */
export interface ChampsPlafond {
  seuil: number;
  pct: number;
  statut: Statut;
  depassement: number;
  reduction: number;
  parPeriode: boolean;
  periodes: SousPeriode[];
}

export function champsDuPlafond(ev: Evaluation, ctx: Contexte): ChampsPlafond {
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
