// The start's read of the durable copy, asked for by the page's entry as soon as it
// runs, while the main module is still loading: the reply then travels during that
// time instead of after it. The store takes it once, at start; any later restore
// reads the copy anew.
const CLE = '__oravelisLectureDurable';

type Porteur = { [CLE]?: Promise<unknown> };
type Canal = { invoke(commande: string, args?: unknown): Promise<unknown> };

/** In the desktop window, starts reading the durable copy; elsewhere does nothing. */
export function anticiperLectureDurable(): void {
  const canal = (globalThis as { __ORAVELIS_IPC__?: Canal }).__ORAVELIS_IPC__;
  if (!canal || typeof canal.invoke !== 'function') return;
  try {
    const lecture = canal.invoke('lire_espace_durable');
    lecture.catch(() => undefined); // a failure is met by the store, when it takes the read
    (globalThis as Porteur)[CLE] = lecture;
  } catch {
    // the store reads the copy itself
  }
}

/** The read started by the entry, once; null when there is none (or it was taken). */
export function prendreLectureDurable(): Promise<unknown> | null {
  const porteur = globalThis as Porteur;
  const lecture = porteur[CLE] ?? null;
  delete porteur[CLE];
  return lecture;
}
