// What the dossier frame hands to each tab screen and to each of its dialogs.
//
// Screens and dialogs import their props' types from here, never from the
// registry (`ecrans.ts`) that loads them, so neither side depends on the other.
import type { ComponentType } from 'react';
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
  /** Whether the frame has a dialog registered under that key. */
  modaleDisponible?: (cle: string) => boolean;
  /** The dossier operations of the application (save screen, earlier versions). */
  operations: {
    remplacerDossier: (d: unknown) => void;
    ajouterDossier: (d: unknown) => DossierApp;
    restaurerAvant: () => void;
    ouvrirMettreAJour: (id: string, d: unknown) => void;
    accueillirListe: (f: File, options?: { garderOuvert?: boolean }) => Promise<unknown>;
    onExport: () => void;
  };
}

export type EcranOnglet = ComponentType<{ ctx: ContexteOnglet }>;
export type ModaleCadre = ComponentType<{ ctx: ContexteOnglet; argument?: unknown; onClose: () => void }>;
