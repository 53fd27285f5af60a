// A screen whose module is loaded on demand, like React's `lazy`, with one
// difference that a user feels: once the module is in (fetched ahead with
// `precharger`, or by an earlier mount), the screen is drawn in the same render
// as the frame around it. `lazy` would still suspend on its first mount, draw
// the placeholder, and React would then hold the screen back until the
// placeholder had been shown for a while (about 300 ms): the first dossier
// opened waited for that pause although its dashboard's module was long loaded.
import { createElement, lazy, useState, type ComponentProps, type ComponentType, type FunctionComponent } from 'react';

export interface EcranADemande<P> extends FunctionComponent<P> {
  /** Starts fetching the module (once; again after a failure); answers it when it is in. */
  precharger: () => Promise<{ default: ComponentType<P> }>;
}

/* eslint-disable @typescript-eslint/no-explicit-any */
export function aLaDemande<T extends ComponentType<any>>(charger: () => Promise<{ default: T }>): EcranADemande<ComponentProps<T>> {
  let charge: T | undefined;
  let enCours: Promise<{ default: T }> | undefined;
  const precharger = () =>
    (enCours ??= charger().then(
      (module) => {
        charge = module.default;
        return module;
      },
      (erreur) => {
        enCours = undefined;
        throw erreur;
      },
    ));
  const Paresseux = lazy(precharger);
  const Ecran = (props: ComponentProps<T>) => {
    // Chosen once for the mount: a screen drawn through `lazy` while its module was
    // loading stays so, as switching to the module itself would mount it anew.
    const [direct] = useState<T | undefined>(() => charge);
    return createElement(direct ?? Paresseux, props);
  };
  Ecran.precharger = precharger;
  return Ecran;
}
