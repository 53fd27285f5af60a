// What the save screen decides about a file it loads, before the user acts:
// its case (a version of the open dossier, of another one, or a new dossier),
// whether it would be a regression, and the message of a failed reading.
/* eslint-disable @typescript-eslint/no-explicit-any */
import { appauvrirait, comparerVersions, dernierInstantane, memeDossier, trouverMemeId } from '../../store';
import { ERREURS_DOSSIER } from '../../formats/archive';

type Dossier = Record<string, any>;

export type CasChargement = 'ouvert' | 'autre' | 'nouveau';

export function casChargement(fichier: Dossier, ouvert: Dossier, liste: readonly Dossier[]): { cas: CasChargement; cible: Dossier | null } {
  if (memeDossier(fichier as never, ouvert as never)) return { cas: 'ouvert', cible: ouvert };
  const autre = trouverMemeId(fichier as never, liste as never);
  if (autre) return { cas: 'autre', cible: autre as Dossier };
  return { cas: 'nouveau', cible: null };
}

/** The file's date: the JSON's or the manifest's `date`, in milliseconds; null when it has none. */
export function dateDuFichier(date: unknown): number | null {
  if (typeof date !== 'string' || date === '') return null;
  const t = Date.parse(date);
  return Number.isFinite(t) ? t : null;
}

/**
 * Taking the file in place of `cible` would go backwards: the target is more
 * recent, or the file holds less of something; or, with no comparable dates on
 * the dossiers, the file was written before the target's newest snapshot.
 */
export function estRegressionFichier(fichier: Dossier, cible: Dossier, dateFichier: number | null, instantane: (id: string) => number | null = dernierInstantane): boolean {
  const c = comparerVersions(fichier as never, cible as never);
  if (c === 'cible-plus-recente') return true;
  if (appauvrirait(fichier as never, cible as never)) return true;
  if (c === 'inconnu' && dateFichier != null && cible?.id) {
    const t = instantane(String(cible.id));
    if (t != null && dateFichier < t) return true;
  }
  return false;
}

/**
 * The message of a complete dossier that could not be read. The file's own
 * reason is shown when it says something true of any file (empty, too large,
 * unreadable from the disk); for a file that is no archive, a name without
 * ".zip" gets the short "not a complete dossier" text.
 */
export function messageEchecComplet(nomFichier: string, erreur: unknown, illisible: string, lecture: string): string {
  const message = erreur instanceof Error ? erreur.message : typeof erreur === 'string' ? erreur : '';
  const generale = message === ERREURS_DOSSIER.vide || message === ERREURS_DOSSIER.volumineux || message === lecture;
  if (generale) return message;
  if (!/\.zip$/i.test(String(nomFichier ?? ''))) return illisible;
  return message || illisible;
}
