// Registry of the dossier frame's tab screens.
//
// The frame looks a tab's screen up here by its key; a tab without an entry shows
// "Cet écran n'est pas encore disponible.". To give a tab its screen, add one
// line to `ecrans`, loading the component on demand, e.g.
//
//     saisie: lazy(() => import('../saisie/EcranSaisie')),
//
// The module's default export is a component that receives one prop, `ctx`
// (`ContexteOnglet` below): the open dossier, its parts, the updaters (already
// inert for a read-only received share), the tab setter, the shared cents flag,
// the frame's toast and the frame's modal requests. A screen treats the dossier
// as immutable and changes it only through the updaters.
//
// `modales` works the same way for the frame's dialogs that other screens own
// (earlier versions, legal mentions, entry form, received-letter editor): each
// receives `ctx` and `onClose`.
import { lazy, type ComponentType, type LazyExoticComponent } from 'react';
import type { CleOnglet } from './onglets';
import type { DossierApp, Profil } from '../../shell/app/types';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Maj<T> = (f: (ancien: T) => T) => void;

export interface ContexteOnglet {
  dossier: DossierApp;
  dossiers: DossierApp[];
  profil: Profil;
  journal: any[];
  coffre: any[];
  reglages: Record<string, any>;
  depenses: Record<string, any>;
  setJournal: Maj<any[]>;
  setProfil: Maj<Profil>;
  setReglages: Maj<Record<string, any>>;
  setDepenses: Maj<Record<string, any>>;
  setCoffre: Maj<any[]>;
  /** Switches the frame to another tab (ignored when the tab is not visible). */
  setOnglet: (cle: CleOnglet) => void;
  ongletsVisibles: readonly CleOnglet[];
  centimes: boolean;
  setCentimes: (v: boolean) => void;
  lectureSeule: boolean;
  partageRecu: boolean;
  role: string;
  perimetre: unknown;
  /** The engine's current-year status of the dossier. */
  statut: any;
  /** Shows a message in the frame's toast for 4,200 ms. */
  notifier: (message: string) => void;
  /** Opens one of the frame's dialogs by its key in `modales`, with an optional argument. */
  ouvrirModale: (cle: string, argument?: unknown) => void;
  /** The dossier operations of the application (save screen, earlier versions). */
  operations: {
    remplacerDossier: (d: unknown) => void;
    ajouterDossier: (d: unknown) => DossierApp;
    restaurerAvant: () => void;
    ouvrirMettreAJour: (id: string, d: unknown) => void;
    accueillirListe: (f: File) => Promise<void>;
    onExport: () => void;
  };
}

export type EcranOnglet = ComponentType<{ ctx: ContexteOnglet }>;
export type ModaleCadre = ComponentType<{ ctx: ContexteOnglet; argument?: unknown; onClose: () => void }>;

type Charge<T extends ComponentType<any>> = LazyExoticComponent<T>;

export const ecrans: Partial<Record<CleOnglet, Charge<EcranOnglet>>> = {
  dashboard: lazy(() => import('../dashboard/EcranTableauDeBord')),
  saisie: lazy(() => import('../saisie/EcranSaisie')),
  partage: lazy(() => import('../partage/EcranPartage')),
};

export const modales: Record<string, Charge<ModaleCadre>> = {
  copie: lazy(() => import('./FenetreCopie')),
  paiement: lazy(() => import('../saisie/ModalePaiement')),
};
