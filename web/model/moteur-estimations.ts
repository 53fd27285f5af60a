/**
 * Calculation engine — the estimates: the ceiling from a salary, the pension
 * from a base salary, and the pension expected over a year.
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
 */

import { parseMontant, versCentimes } from './format';
import { baremeDe, smicAnnuel } from './reference';
import { anneeValide, centimesDe, type ProfilLu } from './moteur-mois';
import { contexte, etapeAu, etatAu } from './moteur-invalidite';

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
