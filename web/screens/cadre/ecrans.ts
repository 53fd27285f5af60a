// Registry of the dossier frame's tab screens.
//
// The frame looks a tab's screen up here by its key; a tab without an entry shows
// "Cet écran n'est pas encore disponible.". To give a tab its screen, add one
// line to `ecrans`, loading the component on demand, e.g.
//
//     saisie: aLaDemande(() => import('../saisie/EcranSaisie')),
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
import { aLaDemande, type EcranADemande } from './aLaDemande';
import { prechauffer } from './prechauffage';
import type { CleOnglet } from './onglets';
import type { ContexteOnglet, EcranOnglet, ModaleCadre } from './contexte';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Charge<T extends ComponentType<any>> = LazyExoticComponent<T>;

const tableau = aLaDemande<EcranOnglet>(() => import('../dashboard/EcranTableauDeBord'));

// The first tab's screen is fetched a moment after the start, while the opening
// still covers the home, so that the first dossier opened draws its dashboard in
// the same render as the frame, without waiting for the module; it is then drawn
// once out of sight, so that the first dashboard shown does not pay alone for
// its fonts' first layout (see prechauffage.tsx); not when a dashboard is shown already.
if (typeof window !== 'undefined' && import.meta.env?.MODE !== 'test') {
  setTimeout(
    () =>
      void tableau
        .precharger()
        .then((module) => {
          if (!document.querySelector('.tdb')) prechauffer(module.default);
        })
        .catch(() => undefined),
    2500,
  );
}

export const ecrans: Partial<Record<CleOnglet, EcranADemande<{ ctx: ContexteOnglet }>>> = {
  dashboard: tableau,
  saisie: aLaDemande<EcranOnglet>(() => import('../saisie/EcranSaisie')),
  documents: aLaDemande<EcranOnglet>(() => import('../documents/EcranDocuments')),
  synthese: aLaDemande<EcranOnglet>(() => import('../synthese/EcranSynthese')),
  declaration: aLaDemande<EcranOnglet>(() => import('../declaration/EcranDeclaration')),
  net: aLaDemande<EcranOnglet>(() => import('../budget/EcranBudget')),
  suivi: aLaDemande<EcranOnglet>(() => import('../suivi/EcranSuivi')),
  calendrier: aLaDemande<EcranOnglet>(() => import('../calendrier/EcranCalendrier')),
  ressources: aLaDemande<EcranOnglet>(() => import('../ressources/EcranRessources')),
  carte: aLaDemande<EcranOnglet>(() => import('../carte/CartePresentation')),
  partage: aLaDemande<EcranOnglet>(() => import('../partage/EcranPartage')),
  profil: aLaDemande<EcranOnglet>(() => import('../profil/EcranProfil')),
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
