// Shared by the node bench and the page bench: the documents of the archive and
// the reference copy of their bytes.
export const MIO = 1024 * 1024;

/** `nb` documents of `taille` bytes of xorshift noise (so that nothing compresses or repeats). */
export function documentsBanc(nb: number, taille: number, nom: (i: number) => string) {
  const docs: { nom: string; octets: Uint8Array }[] = [];
  let x = 0x12345678;
  for (let i = 0; i < nb; i++) {
    const o = new Uint8Array(taille);
    const mots = new Uint32Array(o.buffer);
    for (let j = 0; j < mots.length; j++) {
      x ^= x << 13;
      x ^= x >>> 17;
      x ^= x << 5;
      mots[j] = x >>> 0;
    }
    docs.push({ nom: nom(i), octets: o });
  }
  return docs;
}

/** A plain copy of every document's bytes into one buffer: what the archive is measured against. */
export function copieSimple(docs: readonly { octets: Uint8Array }[]): Uint8Array {
  const sortie = new Uint8Array(docs.reduce((n, d) => n + d.octets.length, 0));
  let p = 0;
  for (const d of docs) {
    sortie.set(d.octets, p);
    p += d.octets.length;
  }
  return sortie;
}

export function chrono<T>(f: () => T): { ms: number; r: T } {
  const t = performance.now();
  const r = f();
  return { ms: performance.now() - t, r };
}
