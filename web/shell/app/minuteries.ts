// Timers of the application component: the save-state display (saving, then
// saved or error 700 ms after the last change, back to idle 1,400 ms later)
// and the quiet delay before an undo step is recorded (600 ms).
// Each is a single timer restarted by every change; the save itself never waits.

export type EtatSauvegarde = 'idle' | 'saving' | 'saved' | 'erreur';

export const DELAI_AFFICHAGE = 700;
export const DELAI_REPOS = 1400;
export const DELAI_PAS_ANNULATION = 600;

export interface AffichageSauvegarde {
  /** Called right after a save was made: shows "saving" and restarts the 700 ms timer. */
  apresEnregistrement(): void;
  arreter(): void;
}

export function creerAffichageSauvegarde(
  toutEcrit: () => boolean,
  publier: (etat: EtatSauvegarde, tick: number) => void,
): AffichageSauvegarde {
  let tick = 0;
  let minuterie: ReturnType<typeof setTimeout> | undefined;
  let repos: ReturnType<typeof setTimeout> | undefined;
  const effacer = () => {
    if (minuterie !== undefined) clearTimeout(minuterie);
    if (repos !== undefined) clearTimeout(repos);
    minuterie = repos = undefined;
  };
  return {
    apresEnregistrement() {
      effacer();
      publier('saving', tick);
      minuterie = setTimeout(() => {
        minuterie = undefined;
        let ok = false;
        try {
          ok = toutEcrit();
        } catch {
          ok = false;
        }
        if (ok) {
          tick += 1;
          publier('saved', tick);
          repos = setTimeout(() => {
            repos = undefined;
            publier('idle', tick);
          }, DELAI_REPOS);
        } else {
          publier('erreur', tick);
        }
      }, DELAI_AFFICHAGE);
    },
    arreter: effacer,
  };
}

/** A single restartable timer: each `relancer` cancels the pending call. */
export function creerMinuterieUnique(delai: number) {
  let id: ReturnType<typeof setTimeout> | undefined;
  return {
    relancer(f: () => void) {
      if (id !== undefined) clearTimeout(id);
      id = setTimeout(() => {
        id = undefined;
        f();
      }, delai);
    },
    annuler() {
      if (id !== undefined) clearTimeout(id);
      id = undefined;
    },
  };
}
