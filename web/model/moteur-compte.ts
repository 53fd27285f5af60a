/**
 * Calculation engine — what counts: whether an entry counts toward the ceiling
 * and by how much, what reaches the pocket, and the journal's per-entry helpers.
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
 */

import { parseMontant, versCentimes } from './format';
import { tauxAbattement, REGIME_ACTIVITE_DEFAUT } from './reference';
import { REGIME_IEG } from './regimes';
import { sourceDe, sourcesRevenus, CLE_AUTRE, LABEL_AUTRE, ICONE_AUTRE } from './sources';
import { centimesDe, estObjet, indexEcriture, type Objet, type ProfilLu } from './moteur-mois';
import { contexte, etatAu, type Contexte, type EtatMois } from './moteur-invalidite';
import type { Ecriture } from './types';

export interface ResultatEcriture {
  compte: boolean;
  comptePourCPAM: number;
  label: string;
  icon: string;
  horsDirozuvare: boolean;
  horsPeriode?: { debut: string; fin: string | null };
}

interface Sous {
  chomagePostDirozuvare?: unknown;
  prevContrat?: unknown;
  postAttribution?: unknown;
  activiteProfessionnelle?: unknown;
  autreCompte?: unknown;
}

const aLui = (o: object, cle: string) => Object.prototype.hasOwnProperty.call(o, cle);

/** Whether a source with these sub-choices counts, before the month and the claim are looked at. */
function compteParRegles(cle: string, sous: Sous, ieg: boolean): boolean {
  if (cle === CLE_AUTRE) return Boolean(sous.autreCompte);
  const src = sourceDe(cle);
  if (!src) return false;
  if (ieg) return src.compte;
  switch (cle) {
    case 'chomage':
      return sous.chomagePostDirozuvare !== false;
    case 'ij_prev':
      return sous.prevContrat !== 'individuel' && sous.postAttribution !== false;
    case 'ijss':
    case 'maintien':
      return sous.postAttribution !== false;
    case 'fonciers':
    case 'capital':
    case 'rente_viag':
      return sous.activiteProfessionnelle === true;
    default:
      return src.compte;
  }
}

function regimeActiviteDe(e: Objet, ctx: Contexte): string {
  const r = e.regime;
  if (typeof r === 'string' && aLui(tauxAbattement, r)) return r;
  if (typeof e.activite === 'string' && e.activite) {
    const a = ctx.activites.find((x) => x.alias === e.activite);
    if (a && typeof a.regime === 'string' && aLui(tauxAbattement, a.regime)) return a.regime;
  }
  return REGIME_ACTIVITE_DEFAUT;
}

/** Counted cents of an activity turnover: after the allowance, then × 1.25 when due. */
function centimesActivite(brutC: number, regime: string, majoration: boolean): number {
  const garde = 100 - Math.round(tauxAbattement[regime] * 100);
  const x = brutC * garde * (majoration ? 125 : 100);
  // Rounded half away from zero, like a positive amount mirrored.
  return x >= 0 ? Math.round(x / 10000) : -Math.round(-x / 10000);
}

export function libelleEcriture(e: Objet): { label: string; icon: string } {
  const cle = typeof e.sourceKey === 'string' ? e.sourceKey : '';
  if (cle === CLE_AUTRE) {
    const l = typeof e.autreLabel === 'string' && e.autreLabel.trim() ? e.autreLabel.trim() : LABEL_AUTRE;
    return { label: l, icon: ICONE_AUTRE };
  }
  const src = sourceDe(cle);
  if (src) return { label: src.label, icon: src.icon };
  return { label: cle || LABEL_AUTRE, icon: '❔' };
}

/** Counted cents of an entry of a month inside invalidity; null when it does not count. */
function centimesComptes(e: Objet, ctx: Contexte): number | null {
  const cle = typeof e.sourceKey === 'string' ? e.sourceKey : '';
  if (e.reclame === true || !compteParRegles(cle, e as Sous, ctx.ieg)) return null;
  const brutC = centimesDe(e.montantBrut !== undefined ? e.montantBrut : e.montant);
  return cle === 'activite' ? centimesActivite(brutC, regimeActiviteDe(e, ctx), ctx.majoration) : brutC;
}

/** Cents reaching the pocket: the net amount when a finite number above 0, else the gross. */
export function centimesPoche(e: Objet): number {
  const netBrut = e.montantNet !== undefined ? e.montantNet : e.net;
  const net = typeof netBrut === 'number' ? netBrut : parseMontant(netBrut);
  if (Number.isFinite(net) && net > 0) return versCentimes(net);
  return centimesDe(e.montantBrut !== undefined ? e.montantBrut : e.montant);
}

/**
 * An entry as the totals place it: its month index (null when it has none) and
 * its counted cents in that month (0 outside invalidity, or when it has no month).
 */
export function compteAuMois(e: Objet, ctx: Contexte): { idx: number | null; c: number } {
  const idx = indexEcriture(e, ctx.anneeCourante);
  if (idx === null || etatAu(ctx, idx).hors) return { idx, c: 0 };
  return { idx, c: centimesComptes(e, ctx) ?? 0 };
}

/** The per-entry result, and the counted cents behind it. */
function compter(e: unknown, ctx: Contexte): { res: ResultatEcriture; c: number } {
  if (!estObjet(e)) {
    return { res: { compte: false, comptePourCPAM: 0, label: LABEL_AUTRE, icon: '❔', horsDirozuvare: false }, c: 0 };
  }
  const { label, icon } = libelleEcriture(e);
  const idx = indexEcriture(e, ctx.anneeCourante);
  const etat: EtatMois = idx === null ? { hors: false } : etatAu(ctx, idx);
  if (etat.hors) {
    const res: ResultatEcriture = { compte: false, comptePourCPAM: 0, label, icon, horsDirozuvare: true };
    if (etat.horsPeriode) res.horsPeriode = etat.horsPeriode;
    return { res, c: 0 };
  }
  const c = centimesComptes(e, ctx);
  const compte = c !== null;
  return { res: { compte, comptePourCPAM: compte ? c / 100 : 0, label, icon, horsDirozuvare: false }, c: c ?? 0 };
}

// ---------------------------------------------------------------- entry points

export function compterEcriture(
  ecriture: Partial<Ecriture> | unknown,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): ResultatEcriture {
  return compter(ecriture, contexte(profil, maintenant)).res;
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

export function sourcesProposees(profil: ProfilLu): string[] {
  const ieg = estObjet(profil) && profil.regimeSocial === REGIME_IEG;
  return sourcesRevenus.map((s) => s.cle).filter((cle) => cle !== 'complement_ieg' || ieg);
}

export function sourceComptee(cle: string, profil: ProfilLu, sous: Sous | null | undefined): boolean {
  const ieg = estObjet(profil) && profil.regimeSocial === REGIME_IEG;
  return compteParRegles(cle, estObjet(sous) ? sous : {}, ieg);
}
