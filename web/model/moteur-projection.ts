/**
 * Calculation engine — the current year and its projection (`statutDossier`):
 * what the home cards, the dossier frame and the alerts show of a dossier.
 *
 * Projection (`statutDossier`, current year)
 * - `moisRemplis`: months of the year with at least one entry. With 1 to 11
 *   filled months, `projete` is the counted total ÷ filled months × 12 (the
 *   pace of the filled months); otherwise the counted total. Why: the
 *   dashboard explains the projection as "à ce rythme"; filled months rather
 *   than elapsed ones, so that months not entered yet do not lower the pace.
 *   It is judged against the year's `seuil`; `depProjete` is the projected
 *   amount above it, 0 without a ceiling; `reduction` follows from `depProjete`.
 */

import { versCentimes } from './format';
import { statutCentimes, type Statut } from './regimes';
import { estObjet, indexEcriture, type ProfilLu } from './moteur-mois';
import { contexte } from './moteur-invalidite';
import { moisDeLAnnee } from './moteur-annee';
import { evaluer, pourcentage, reductionMensuelle } from './moteur-periodes';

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

export function statutDossier(
  journal: readonly unknown[] | null | undefined,
  profil: ProfilLu,
  maintenant: Date = new Date(),
): StatutDossier {
  const ctx = contexte(profil, maintenant);
  const annee = ctx.anneeCourante;
  const j = Array.isArray(journal) ? journal : [];
  const ev = evaluer(moisDeLAnnee(j, ctx, annee, null));
  const debutAn = annee * 12;
  const remplis = new Set<number>();
  for (const e of j) {
    if (!estObjet(e)) continue;
    const idx = indexEcriture(e, annee);
    if (idx !== null && idx >= debutAn && idx < debutAn + 12) remplis.add(idx);
  }
  const moisRemplis = remplis.size;
  const totalCompte = ev.totalC / 100;
  const seuil = ev.seuilC / 100;
  const totalC = versCentimes(totalCompte);
  const seuilC = versCentimes(seuil);
  const projeteC = moisRemplis >= 1 && moisRemplis <= 11 ? Math.round((totalC * 12) / moisRemplis) : totalC;
  const depC = seuilC > 0 ? Math.max(0, projeteC - seuilC) : 0;
  return {
    annee,
    seuil,
    totalCompte,
    pct: ev.pct,
    statut: ev.statut,
    moisRemplis,
    projete: projeteC / 100,
    pctProj: pourcentage(projeteC, seuilC),
    statutProj: statutCentimes(projeteC, seuilC),
    depProjete: depC / 100,
    reduction: reductionMensuelle(depC, ctx),
  };
}
