// Outcome of the last write of the durable copy on disk. A failed write (a full
// disk, a folder that refuses writes) counts as unsaved work: the save state,
// the quit flow and the unload guard read it through `toutEcrit`.

let erreur: string | null = null;

type Rappel = (erreur: string | null) => void;
const rappels = new Set<Rappel>();

/** Records the outcome of a durable-copy write: null when it succeeded, else the error text. */
export function noterEcritureDurable(texte: string | null): void {
  const avant = erreur;
  erreur = texte;
  if (avant === texte) return;
  for (const r of [...rappels]) {
    try {
      r(texte);
    } catch {
      /* a listener's failure is its own */
    }
  }
}

/** True unless the last durable-copy write failed. */
export const durableEcrit = (): boolean => erreur === null;

/** The error text of the last durable-copy write, or null when it succeeded. */
export const erreurDurable = (): string | null => erreur;

/** Called at each change of the durable-copy write outcome; returns the unsubscribe function. */
export function surEtatDurable(rappel: Rappel): () => void {
  rappels.add(rappel);
  return () => rappels.delete(rappel);
}

/** Whether an error text of the native side says that the disk is full. */
export function estDisquePlein(texte: unknown): boolean {
  const t = String(texte ?? '');
  return /os error 28\b|No space left on device|ENOSPC|disk quota exceeded|os error 122\b/i.test(t);
}

/** Forgets the outcome (a new page load). */
export function reinitialiserEcritureDurable(): void {
  erreur = null;
}
