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

/** min / median / max of a list of figures, with `chiffres` decimals. */
export function resume(valeurs: readonly number[], chiffres = 2): string {
  const v = [...valeurs].sort((a, b) => a - b);
  const f = (x: number) => x.toFixed(chiffres);
  return `min ${f(v[0])} / médiane ${f(v[Math.floor(v.length / 2)])} / max ${f(v[v.length - 1])}`;
}

export interface ToursArchive {
  copieMs: number[];
  ecritureMs: number[];
  lectureMs: number[];
  /** Per round: the copy's time over the writing's (the writing's speed as a share of the copy's). */
  ecritureSurCopie: number[];
  /** Per round: the copy's time over the reading's. */
  lectureSurCopie: number[];
}

/**
 * Paired rounds over the same documents: each round times a plain copy of their
 * bytes, the writing of the complete-dossier archive and its reading, the copy
 * first in even rounds and last in odd ones, and keeps the two ratios of the round.
 */
export function toursArchive<A>(
  docs: readonly { octets: Uint8Array }[],
  ecrire: () => A,
  lire: (a: A) => unknown,
  tours: number,
): ToursArchive {
  const r: ToursArchive = { copieMs: [], ecritureMs: [], lectureMs: [], ecritureSurCopie: [], lectureSurCopie: [] };
  for (let t = 0; t < tours; t++) {
    let copie = 0;
    const copier = () => {
      copie = chrono(() => copieSimple(docs)).ms;
    };
    if (t % 2 === 0) copier();
    const e = chrono(ecrire);
    const l = chrono(() => lire(e.r));
    if (t % 2 === 1) copier();
    r.copieMs.push(copie);
    r.ecritureMs.push(e.ms);
    r.lectureMs.push(l.ms);
    r.ecritureSurCopie.push(copie / e.ms);
    r.lectureSurCopie.push(copie / l.ms);
  }
  return r;
}

/** The lines printed for a set of paired rounds. */
export function lignesTours(r: ToursArchive): string[] {
  return [
    `  copie simple (ms)       : ${resume(r.copieMs, 0)}`,
    `  écriture (ms)           : ${resume(r.ecritureMs, 0)}`,
    `  lecture (ms)            : ${resume(r.lectureMs, 0)}`,
    `  écriture / copie (× vitesse de la copie) : ${resume(r.ecritureSurCopie)} (objectif : 0,5 au moins)`,
    `  lecture / copie (× vitesse de la copie)  : ${resume(r.lectureSurCopie)} (objectif : 1 au moins)`,
  ];
}
