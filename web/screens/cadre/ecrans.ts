// Registry of the dossier frame's tab screens.
//
// The frame looks a tab's screen up here by its key; a tab without an entry shows
// "Cet écran n'est pas encore disponible.". To give a tab its screen, add one
// line to `ecrans`, loading the component on demand, e.g.
//
//     saisie: lazy(() => import('../saisie/EcranSaisie')),
//
// The module's default export is a component that receives one prop, `ctx`
// (`ContexteOnglet`): the open dossier, its parts, the updaters (already inert
// for a read-only received share), the tab setter, the shared cents flag, the
// frame's toast and the frame's modal requests. A screen treats the dossier as
// immutable and changes it only through the updaters. Screens take these types
// from `contexte.ts`, never from this file: importing the registry that loads
// them would close an import circle (web/cercles.test.ts fails on one).
//
// `modales` works the same way for the frame's dialogs that other screens own
// (earlier versions, legal mentions, entry form, received-letter editor): each
// receives `ctx` and `onClose`; a screen asks `ctx.modaleDisponible(cle)` whether
// one is registered.
import { lazy, type ComponentType, type LazyExoticComponent } from 'react';
import type { CleOnglet } from './onglets';
import type { EcranOnglet, ModaleCadre } from './contexte';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Charge<T extends ComponentType<any>> = LazyExoticComponent<T>;

// The first tab's screen is fetched a moment after the start, while the opening
// still covers the home, so that the first dossier opened draws its dashboard
// without waiting for the module.
const chargerTableau = () => import('../dashboard/EcranTableauDeBord');
if (typeof window !== 'undefined' && import.meta.env?.MODE !== 'test') {
  setTimeout(() => void chargerTableau().catch(() => undefined), 2500);
}

export const ecrans: Partial<Record<CleOnglet, Charge<EcranOnglet>>> = {
  dashboard: lazy(chargerTableau),
  saisie: lazy(() => import('../saisie/EcranSaisie')),
  documents: lazy(() => import('../documents/EcranDocuments')),
  synthese: lazy(() => import('../synthese/EcranSynthese')),
  declaration: lazy(() => import('../declaration/EcranDeclaration')),
  net: lazy(() => import('../budget/EcranBudget')),
  suivi: lazy(() => import('../suivi/EcranSuivi')),
  calendrier: lazy(() => import('../calendrier/EcranCalendrier')),
  ressources: lazy(() => import('../ressources/EcranRessources')),
  carte: lazy(() => import('../carte/CartePresentation')),
  partage: lazy(() => import('../partage/EcranPartage')),
  profil: lazy(() => import('../profil/EcranProfil')),
};

export const modales: Record<string, Charge<ModaleCadre>> = {
  copie: lazy(() => import('./FenetreCopie')),
  mentions: lazy(() => import('../legal/ModaleMentions')),
  courrier: lazy(() => import('../suivi/ModaleCourrier')),
  paiement: lazy(() => import('../saisie/ModalePaiement')),
  versions: lazy(() => import('../sauvegarde/FenetreVersions')),
};

/**
 * Screens drawn below a tab's own screen, in this order, each receiving `ctx`
 * like a tab screen: under the profile, the save screen and the about card.
 */
export const suites: Partial<Record<CleOnglet, Charge<EcranOnglet>[]>> = {
  profil: [lazy(() => import('../sauvegarde/EcranSauvegarde')), lazy(() => import('../sauvegarde/CarteAPropos'))],
};
