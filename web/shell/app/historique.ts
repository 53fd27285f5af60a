// Undo history of one dossier: successive JSON texts of the dossier, at most
// 40 steps back. Every operation returns a new record.

export interface Historique {
  past: string[];
  present: string | null;
  future: string[];
}

export const PAS_MAX = 40;

export function nouvelHistorique(present: string | null = null): Historique {
  return { past: [], present, future: [] };
}

export function enregistrer(h: Historique, etat: string | null | undefined): Historique {
  if (etat == null || etat === h.present) return h;
  const past = h.present != null ? [...h.past, h.present] : [...h.past];
  while (past.length > PAS_MAX) past.shift();
  return { past, present: etat, future: [] };
}

export function annuler(h: Historique): Historique {
  if (h.past.length === 0) return h;
  const past = h.past.slice(0, -1);
  const future = h.present != null ? [h.present, ...h.future] : [...h.future];
  return { past, present: h.past[h.past.length - 1], future };
}

export function retablir(h: Historique): Historique {
  if (h.future.length === 0) return h;
  const past = h.present != null ? [...h.past, h.present] : [...h.past];
  return { past, present: h.future[0], future: h.future.slice(1) };
}

export const peutAnnuler = (h: Historique | undefined) => !!h && h.past.length > 0;
export const peutRetablir = (h: Historique | undefined) => !!h && h.future.length > 0;

/**
 * The histories of the dossiers of one window, with the recording rule: after a
 * change, the dossier's state is recorded once `delai` ms pass without a further
 * change (a burst of typing makes one step); a change made by undo or redo
 * records nothing. A step taken while a change waits records that change first,
 * so that undo takes back the last change made.
 */
export function creerHistoriques(delai: number, surChange: () => void = () => {}) {
  const carte = new Map<string, Historique>();
  let depuisHistorique = false;
  let attente: { id: string; lire: () => string | null | undefined; minuterie: ReturnType<typeof setTimeout> } | null = null;

  const consigner = (id: string, etat: string | null | undefined) => {
    if (etat == null) return;
    const h = carte.get(id) ?? nouvelHistorique();
    const h2 = enregistrer(h, etat);
    if (h2 === h) return;
    carte.set(id, h2);
    surChange();
  };
  const vider = () => {
    if (!attente) return;
    const a = attente;
    clearTimeout(a.minuterie);
    attente = null;
    consigner(a.id, a.lire());
  };
  const abandonner = () => {
    if (attente) clearTimeout(attente.minuterie);
    attente = null;
  };

  return {
    de: (id: string | null | undefined): Historique | undefined => (id ? carte.get(id) : undefined),

    /** Starts the history of a dossier made active, when it has none yet. */
    ouvrir(id: string | null | undefined, etat: string): void {
      if (!id || carte.has(id)) return;
      carte.set(id, nouvelHistorique(etat));
      surChange();
    },

    /** After each change of the active dossier (`id` absent for a sample or a dossier without id). */
    apresChangement(id: string | null | undefined, lire: () => string | null | undefined): void {
      if (depuisHistorique) {
        depuisHistorique = false;
        abandonner();
        return;
      }
      if (attente && attente.id !== id) vider();
      else abandonner();
      if (!id) return;
      const a = { id, lire, minuterie: setTimeout(() => vider(), delai) };
      attente = a;
    },

    /**
     * One step back or forward. `appliquer` puts the state's text in place and
     * answers false when it cannot (then nothing moves).
     */
    pas(id: string | null | undefined, sens: 'annuler' | 'retablir', appliquer: (etat: string) => boolean): boolean {
      if (!id) return false;
      if (attente?.id === id) vider();
      const h = carte.get(id);
      if (!h || (sens === 'annuler' ? !peutAnnuler(h) : !peutRetablir(h))) return false;
      const h2 = sens === 'annuler' ? annuler(h) : retablir(h);
      depuisHistorique = true;
      if (h2.present == null || !appliquer(h2.present)) {
        depuisHistorique = false;
        return false;
      }
      carte.set(id, h2);
      surChange();
      return true;
    },

    arreter: abandonner,
  };
}

export type Historiques = ReturnType<typeof creerHistoriques>;
