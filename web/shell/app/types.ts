// Loose shapes the application shell relies on; the full records belong to the model.
import type { Ecran } from './navigation';
import type { EtatSauvegarde } from './minuteries';

/* eslint-disable @typescript-eslint/no-explicit-any */
export interface DossierApp {
  id?: string;
  libelle?: string;
  demo?: boolean;
  demoIndex?: number;
  profil?: any;
  journal?: any[];
  coffre?: any[];
  reglages?: any;
  depenses?: any;
  dateModif?: string;
  revision?: number;
  role?: string;
  [autre: string]: unknown;
}

export type Profil = Record<string, any>;

export interface EtatDossiers {
  dossiers: DossierApp[];
  actif: number | null;
  screen: Ecran;
  draft: Profil | null;
  demosVisibles: boolean;
}

/** Access to the application's state: always the latest values, written at once. */
export interface AccesEtat {
  lire(): EtatDossiers;
  ecrire(partiel: Partial<EtatDossiers>): void;
  /** The single change step: unsaved-changes mark set, change counter moved. */
  changement(): void;
  /** Clears the unsaved-changes mark (after a complete backup or a saved copy). */
  effacerMarque(): void;
}

export interface OptionsQuestion {
  titre?: string;
  ok?: string;
  annuler?: string;
  defautSiIndispo?: boolean;
}

export interface ResultatSauvegardeTout {
  ok: boolean;
  raison?: string;
  ecrits?: number;
  echecs?: string[];
  manquants?: { dossier: string; docs: string[] }[];
  volumineux?: string[];
}

/** What the home screen and the dossier frame draw in their top bar. */
export interface Barre {
  etat: EtatSauvegarde;
  tick: number;
  annuler: () => void;
  retablir: () => void;
  peutAnnuler: boolean;
  peutRetablir: boolean;
}
