// Screens of the application and their page-history entries, so that the web
// view's back and forward gestures move between the home screen, the wizard
// and the dossiers opened.

export type Ecran = 'dossiers' | 'app' | 'onboarding';

export interface EntreeHistorique {
  screen: Ecran;
  actif: number | null;
}

const ECRANS: readonly Ecran[] = ['dossiers', 'app', 'onboarding'];

export function entree(screen: Ecran, actif: number | null): EntreeHistorique {
  return { screen, actif: actif ?? null };
}

/** Reads a history entry; anything unreadable is the home screen with no dossier open. */
export function lireEntree(etat: unknown): EntreeHistorique {
  if (!etat || typeof etat !== 'object') return { screen: 'dossiers', actif: null };
  const e = etat as { screen?: unknown; actif?: unknown };
  const screen = ECRANS.includes(e.screen as Ecran) ? (e.screen as Ecran) : 'dossiers';
  const actif = typeof e.actif === 'number' && Number.isInteger(e.actif) && e.actif >= 0 ? e.actif : null;
  return { screen, actif };
}

/** The screen actually drawn: the frame only with an active dossier that exists. */
export function ecranAffiche(screen: Ecran, actif: number | null, nbDossiers: number): Ecran {
  if (screen === 'onboarding') return 'onboarding';
  if (screen === 'dossiers' || actif == null || actif < 0 || actif >= nbDossiers) return 'dossiers';
  return 'app';
}

export function memeEntree(a: EntreeHistorique, b: EntreeHistorique): boolean {
  return a.screen === b.screen && a.actif === b.actif;
}
