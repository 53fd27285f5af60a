// The home list: sorting, search, flag filter and the four counters.
import * as modele from '../../model';
import { trierParModif, type Marques } from '../../store';
import { cleMarque as cleMarqueKit, niveauDrapeau } from '../../shell/kit';
import type { DossierApp } from '../../shell/app/types';

/** The flag key of a dossier; none for a record whose id cannot be read (its card says so). */
function cleMarque(d: DossierApp): string | null {
  try {
    return cleMarqueKit(d);
  } catch {
    return null;
  }
}

export interface StatutCarte {
  seuil?: number;
  pct?: number;
  statut?: string;
}

type Moteur = { statutDossier?: (journal: unknown[], profil: unknown) => StatutCarte };

// Dossiers are replaced, never changed in place, so a status is computed once per
// dossier and day (the counters and the cards both ask, at every drawing).
const statuts = new WeakMap<object, { jour: string; statut: StatutCarte }>();

/** The engine's current-year status of a dossier; an unreadable one counts as "no ceiling". */
export function statutDe(d: DossierApp): StatutCarte {
  const jour = new Date().toDateString();
  const connu = d && typeof d === 'object' ? statuts.get(d) : undefined;
  if (connu && connu.jour === jour) return connu.statut;
  const statut = calculerStatut(d);
  if (d && typeof d === 'object') statuts.set(d, { jour, statut });
  return statut;
}

function calculerStatut(d: DossierApp): StatutCarte {
  const moteur = modele as unknown as Moteur;
  try {
    if (typeof moteur.statutDossier === 'function')
      return moteur.statutDossier(Array.isArray(d.journal) ? d.journal : [], d.profil ?? {}) ?? {};
  } catch {
    /* drawn as without ceiling */
  }
  return { seuil: 0, pct: 0, statut: 'plafondInconnu' };
}

export const avecPlafond = (s: StatutCarte) => typeof s.seuil === 'number' && s.seuil > 0;

export function calculerCompteurs(dossiers: DossierApp[], statut: (d: DossierApp) => StatutCarte = statutDe) {
  const c = { suivis: 0, proches: 0, depassement: 0, sansPlafond: 0 };
  for (const d of dossiers) {
    if (!d) continue;
    c.suivis += 1;
    const s = statut(d);
    if (!avecPlafond(s)) c.sansPlafond += 1;
    else if (s.statut === 'vigilance' || s.statut === 'alerte') c.proches += 1;
    else if (s.statut === 'depassement') c.depassement += 1;
  }
  return c;
}

export function texteRecherche(d: DossierApp): string {
  const p = d.profil && typeof d.profil === 'object' ? d.profil : {};
  // Only text and numbers are searched: a record this program did not write may hold anything.
  return [p.prenom, p.nom, p.naissance, p.refDossier, p.cat, p.caisse]
    .map((x) => (typeof x === 'string' ? x : typeof x === 'number' ? String(x) : ''))
    .join(' ')
    .toLowerCase();
}

export function filtrerListe(dossiers: DossierApp[], recherche: string, niveau: number, marques: Marques) {
  const avecIndex = dossiers.map((dossier, index) => ({ dossier, index })).filter((x) => !!x.dossier);
  const tries = trierParModif(avecIndex, (x) => x.dossier);
  const cherche = recherche.toLowerCase();
  return tries.filter(({ dossier }) => {
    if (cherche && !texteRecherche(dossier).includes(cherche)) return false;
    if (niveau > 0) {
      const cle = cleMarque(dossier);
      return !!cle && niveauDrapeau(marques[cle]?.n) === niveau;
    }
    return true;
  });
}

/**
 * The number the flag filter shows: with a level chosen, the dossiers of the list
 * at that level; without one, those with any flag. Flags left in the store by a
 * dossier that is no longer in the list (deleted, or a sample put away) do not count.
 */
export function compterMarques(dossiers: DossierApp[], marques: Marques, niveau: number): number {
  let n = 0;
  for (const d of dossiers) {
    const cle = cleMarque(d);
    if (!cle) continue;
    const m = niveauDrapeau(marques[cle]?.n);
    if (niveau === 0 ? m > 0 : m === niveau) n += 1;
  }
  return n;
}
