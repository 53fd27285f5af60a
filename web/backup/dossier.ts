// The backup folder setting and the record of the last generation written per dossier.

import { afficherBoite, choisirDossier, estBureau, marquerDossierSauvegarde } from '../formats/appuis';

import { CLE_DERNIERE_SAUVEGARDE, CLE_DOSSIER_SAUVEGARDE } from '../store/cles';

export { CLE_DERNIERE_SAUVEGARDE, CLE_DOSSIER_SAUVEGARDE };

/** The backup folder's path, or null (also on a storage error). */
export function dossierSauvegarde(): string | null;
/** Stores a non-empty path; anything else removes the setting. Errors are ignored. */
export function dossierSauvegarde(valeur: string | null | undefined): void;
export function dossierSauvegarde(...args: unknown[]): string | null | void {
  if (args.length > 0) return definirDossierSauvegarde(args[0] as string | null | undefined);
  try {
    const v = localStorage.getItem(CLE_DOSSIER_SAUVEGARDE);
    return v ? v : null;
  } catch {
    return null;
  }
}

/** Stores a non-empty path; anything else removes the setting. Errors are ignored. */
export function definirDossierSauvegarde(chemin: string | null | undefined): void {
  try {
    if (typeof chemin === 'string' && chemin !== '') localStorage.setItem(CLE_DOSSIER_SAUVEGARDE, chemin);
    else localStorage.removeItem(CLE_DOSSIER_SAUVEGARDE);
  } catch {
    /* ignored */
  }
}

export function sansSeparateurFinal(chemin: string): string {
  return chemin.replace(/[\\/]+$/, '');
}

/** The storage root under which the documents are copied beside the generations. */
export function dossierDocumentsSauvegarde(chemin: string): string {
  return sansSeparateurFinal(chemin) + '/documents';
}

export async function choisirDossierSauvegarde(): Promise<string | null> {
  if (!estBureau()) return null;
  try {
    const chemin = await choisirDossier('Choisir mon dossier de sauvegarde');
    if (typeof chemin !== 'string' || chemin === '') return null;
    definirDossierSauvegarde(chemin);
    await marquerDossierSauvegarde(chemin);
    return chemin;
  } catch {
    return null;
  }
}

/** True when the folder's own name tells which software made it. */
export function nomTrahitLogiciel(chemin: string): boolean {
  const parties = sansSeparateurFinal(String(chemin ?? '')).split(/[\\/]/);
  const dernier = (parties[parties.length - 1] ?? '').toLowerCase();
  return ['dirozuvar', 'tarvenn', 'quillane'].some((m) => dernier.includes(m));
}

export interface TraceSauvegarde {
  empreinte: string;
  jour: string;
  /** The backup folder the generation went to (absent in records of earlier versions). */
  dossier?: string;
}

export function lireTraces(): Record<string, TraceSauvegarde> {
  try {
    const v = JSON.parse(localStorage.getItem(CLE_DERNIERE_SAUVEGARDE) ?? '{}');
    return v && typeof v === 'object' && !Array.isArray(v) ? v : {};
  } catch {
    return {};
  }
}

export function noterTrace(id: string, trace: TraceSauvegarde): void {
  try {
    const toutes = lireTraces();
    toutes[id] = trace;
    localStorage.setItem(CLE_DERNIERE_SAUVEGARDE, JSON.stringify(toutes));
  } catch {
    /* ignored: the next backup writes a generation again */
  }
}

export async function signalerDossierIntrouvable(ancien: string): Promise<void> {
  await afficherBoite(
    'Le dossier de sauvegarde est introuvable — il a peut-être été déplacé ou renommé.\n\n' +
      `Ancien emplacement :\n${ancien}\n\n` +
      "Choisissez son nouvel emplacement à l'écran suivant.",
    'warning',
  );
}
