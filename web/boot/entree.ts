// Entry module of the page: brand, theme, interface zoom and opening animation, then the main
// module, loaded on demand while the opening plays. Kept small on purpose: the main module,
// React and the dictionaries come in their own files.
import '../assets/principal.css';
import { appliquerLivree, marque, produit } from './marque';
import { restaurerZoom } from '../shell/zoom';
import { installerSobriete } from './sobriete';
import { anticiperLectureDurable } from '../store/anticipation';

export { marque, nomCourt, nomComplet } from './marque';

type Jouer = () => void;

/** Version shown in the page title (the same as the application's). */
const VERSION_PAGE = '0.13.18';

declare global {
  interface Window {
    /** Developer hook: removes any opening overlay and plays the brand's opening again. */
    __ouverture?: () => void;
  }
}

/** Plays the opening that the brand record names; returns at once. */
export function jouerOuverture(): void {
  const choix = marque.ouverture;
  if (choix === 'aucune') return;
  let module: Promise<Jouer>;
  if (choix === 'vor-video') module = import('./ouverture-vor').then((m) => m.joueOuvertureVor);
  else if (choix === 'dra') module = import('./ouverture-dra').then((m) => m.joueOuvertureDra);
  else module = import('./ouverture').then((m) => m.joueOuverture);
  module.then(
    (jouer) => jouer(),
    () => {
      // an opening that cannot be loaded plays nothing; the start goes on
    },
  );
}

/** Installs the link interception (part of the bridge, loaded on its own). */
function installerLiens(): Promise<void> {
  return import('../bridge/index').then(
    (pont) => {
      try {
        pont.intercepterLiens();
      } catch {
        // a link interception that fails to install leaves links to the web view
      }
    },
    () => undefined,
  );
}

function chargerApplication(liens: Promise<void>): void {
  const racine = document.getElementById('root');
  Promise.all([import('react'), import('react-dom/client'), import('../shell/app/App'), liens]).then(
    async ([React, ReactDOM, App]) => {
      // Where the start-up bench splits module loading from the application's own start.
      try {
        performance.mark('oravelis:module-principal');
      } catch {
        /* no performance timeline */
      }
      if (!racine) return;
      // The store is read before the first drawing, so that the home is drawn with its dossiers at once.
      const depart = await App.lireDepart();
      ReactDOM.createRoot(racine).render(
        React.createElement(React.StrictMode, null, React.createElement(App.default, { depart })),
      );
    },
    () => {
      // the page stays empty once the opening has closed
    },
  );
}

function demarrer(): void {
  if (!produit) throw new Error('PRODUIT non résolu');
  // The store's first read, asked for before anything else: it travels while the modules load.
  anticiperLectureDurable();
  // The page shell carries this build's title; another brand's build gets its own here.
  const titre = marque.domaine + ' — v' + VERSION_PAGE;
  if (document.title !== titre) document.title = titre;
  restaurerZoom();
  appliquerLivree('platine');
  installerSobriete();
  window.__ouverture = () => {
    document.getElementById('ql-ouverture')?.remove();
    jouerOuverture();
  };
  jouerOuverture();
  const liens = installerLiens();
  chargerApplication(liens);
}

demarrer();
