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
