/**
 * Calculation engine — the rolling window (`bilanGlissant`): the twelve months
 * ending with the current month, judged against the ceilings of those months
 * (see moteur-periodes.ts), and the curve of the rolling total.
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
 */

import { estObjet, type ProfilLu } from './moteur-mois';
import { contexte } from './moteur-invalidite';
import { centimesPoche, compteAuMois } from './moteur-compte';
import { champsDuPlafond, evaluer, moisVides, pourcentage, type ChampsPlafond } from './moteur-periodes';

export interface PointCourbe {
  finIdx: number;
  total: number;
  pct: number;
  seuilAn?: number;
}

export interface BilanGlissant extends ChampsPlafond {
  total: number;
  poche: number;
  debutIdx: number;
  finIdx: number;
  courbe: PointCourbe[];
}

/** How far back and ahead of the current month an entry still reaches the curve. */
const MOIS_PASSE = 600;
const MOIS_AVENIR = 120;

export function bilanGlissant(
  journal: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): BilanGlissant {
  const ctx = contexte(profil, maintenant);
  const finIdx = ctx.idxCourant;
  const debutIdx = finIdx - 11;
  const bas = finIdx - MOIS_PASSE;
  const haut = finIdx + MOIS_AVENIR;

  // The entries within the bounds, placed once.
  const places: { idx: number; c: number; poche: number }[] = [];
  let premier = debutIdx;
  let dernier = finIdx;
  for (const e of Array.isArray(journal) ? journal : []) {
    if (!estObjet(e)) continue;
    const { idx, c } = compteAuMois(e, ctx);
    if (idx === null || idx < bas || idx > haut) continue;
    places.push({ idx, c, poche: centimesPoche(e) });
    if (idx < premier) premier = idx;
    if (idx > dernier) dernier = idx;
  }
  // Months from 11 before the curve's first point to its last point.
  const origine = premier - 11;
  const m = moisVides(ctx, origine, dernier - origine + 1);
  for (const p of places) {
    m.compteC[p.idx - origine] += p.c;
    m.pocheC[p.idx - origine] += p.poche;
  }

  const w = debutIdx - origine;
  const ev = evaluer(m, w, w + 11);
  let pocheC = 0;
  for (let i = w; i < w + 12; i++) pocheC += m.pocheC[i];

  // One point per month from `premier` to `dernier`, from running sums over twelve months.
  const courbe: PointCourbe[] = [];
  let somme = 0;
  let sommePlafond = 0;
  for (let i = 0; i < m.compteC.length; i++) {
    somme += m.compteC[i];
    sommePlafond += m.plafondC[i];
    if (i >= 12) {
      somme -= m.compteC[i - 12];
      sommePlafond -= m.plafondC[i - 12];
    }
    const f = origine + i;
    if (f < premier) continue;
    const point: PointCourbe = { finIdx: f, total: somme / 100, pct: pourcentage(somme, Math.round(sommePlafond / 12)) };
    if (m.plafondC[i] > 0) point.seuilAn = m.plafondC[i] / 100;
    courbe.push(point);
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
