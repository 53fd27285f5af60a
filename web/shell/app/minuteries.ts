// Timers of the application component: the save-state display (saving, then
// saved or error 700 ms after the last change, back to idle 1,400 ms later)
// and the quiet delay before an undo step is recorded (600 ms).
// Each is a single timer restarted by every change; the save itself never waits.

export type EtatSauvegarde = 'idle' | 'saving' | 'saved' | 'erreur';

export const DELAI_AFFICHAGE = 700;
export const DELAI_REPOS = 1400;
export const DELAI_PAS_ANNULATION = 600;

export interface AffichageSauvegarde {
  /**
   * Called right after a save was made: shows "saving" (or the error at once
   * while a write is failing) and restarts the 700 ms timer.
   */
  apresEnregistrement(): void;
  /** A write failed after the display had settled: the error shows at once. */
  signalerEchec(): void;
  /** A failed write went through later: "saved" shows when everything is written. */
  signalerReprise(): void;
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
  const ecrit = () => {
    try {
      return toutEcrit();
    } catch {
      return false;
    }
  };
  let enErreur = false;
  const conclure = () => {
    if (ecrit()) {
      enErreur = false;
      tick += 1;
      publier('saved', tick);
      repos = setTimeout(() => {
        repos = undefined;
        publier('idle', tick);
      }, DELAI_REPOS);
    } else {
      enErreur = true;
      publier('erreur', tick);
    }
  };
  return {
    apresEnregistrement() {
      effacer();
      // Never a calm "saved" look while the last write failed.
      if (ecrit()) publier('saving', tick);
      else {
        enErreur = true;
        publier('erreur', tick);
      }
      minuterie = setTimeout(() => {
        minuterie = undefined;
        conclure();
      }, DELAI_AFFICHAGE);
    },
    signalerEchec() {
      if (ecrit()) return;
      effacer();
      enErreur = true;
      publier('erreur', tick);
    },
    signalerReprise() {
      if (!enErreur || minuterie !== undefined) return;
      effacer();
      conclure();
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
