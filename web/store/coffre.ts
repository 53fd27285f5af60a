// The storage root of the vault folders, and the name of a dossier's vault folder.
/* eslint-disable @typescript-eslint/no-explicit-any */

import { CLE_RACINE_COFFRE } from './cles';
import { effacer, ecrireProtege, lire } from './stockage';

/** The stored storage root, or the empty text (also on a storage error). */
export function racineCoffre(): string;
/** Stores the root, trimmed; a blank value removes the setting. Errors are ignored. */
export function racineCoffre(valeur: unknown): void;
export function racineCoffre(...args: unknown[]): string | void {
  if (args.length === 0) return lire(CLE_RACINE_COFFRE) ?? '';
  definirRacineCoffre(args[0]);
}

export function definirRacineCoffre(valeur: unknown): void {
  const v = valeur === undefined || valeur === null ? '' : String(valeur).trim();
  if (v) ecrireProtege(CLE_RACINE_COFFRE, v);
  else effacer(CLE_RACINE_COFFRE);
}

export function libelleCoffre(d: any): string {
  const lib = d?.libelle === undefined || d?.libelle === null ? '' : String(d.libelle).trim();
  return lib || 'dossier';
}

export function nomDossierCoffre(d: any): string {
  const id = d?.id === undefined || d?.id === null ? '' : String(d.id).replace(/[^A-Za-z0-9_-]/g, '');
  const lib = libelleCoffre(d);
  return id ? `${lib}__${id}` : lib;
}
