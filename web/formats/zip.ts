// Small ZIP codec for stored (uncompressed) entries: the complete-dossier
// archives and the backup generations. Everything is built and read whole in
// memory; the callers bound the size (200 MB).

export interface EntreeZip {
  nom: string;
  octets: Uint8Array;
  /**
   * CRC-32 of `octets` when the caller already has it (the manifest of a
   * complete dossier records it): the writer then does not compute it again.
   */
  crc?: number;
}

// ---------------------------------------------------------------------------
// CRC-32 (reflected polynomial 0xEDB88320), slicing-by-16: sixteen bytes per
// step, read as four 32-bit words where the bytes are aligned. Table t holds the
// CRC of a byte followed by t zero bytes; the sixteen tables lie end to end in
// one array (table t at t * 256).

const TABLE = (() => {
  const t = new Int32Array(16 * 256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c;
  }
  for (let k = 256; k < 16 * 256; k++) t[k] = (t[k - 256] >>> 8) ^ t[t[k - 256] & 0xff];
  return t;
})();

// Words are read in the machine's order; the step below assumes little-endian.
const PETIT_BOUTISTE = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

/** Standard ZIP CRC-32 of the bytes, as an unsigned 32-bit number. */
export function crc32(octets: Uint8Array): number {
  const t = TABLE;
  const n = octets.length;
  let c = -1;
  let i = 0;
  if (PETIT_BOUTISTE && n >= 32) {
    while ((octets.byteOffset + i) & 3) c = t[(c ^ octets[i++]) & 0xff] ^ (c >>> 8);
    const nbMots = ((n - i) >>> 4) << 2;
    const mots = new Int32Array(octets.buffer, octets.byteOffset + i, nbMots);
    for (let k = 0; k < nbMots; k += 4) {
      const a = c ^ mots[k];
      const b = mots[k + 1];
      const d = mots[k + 2];
      const e = mots[k + 3];
      c =
        t[3840 | (a & 0xff)] ^ t[3584 | ((a >>> 8) & 0xff)] ^ t[3328 | ((a >>> 16) & 0xff)] ^ t[3072 | (a >>> 24)] ^
        t[2816 | (b & 0xff)] ^ t[2560 | ((b >>> 8) & 0xff)] ^ t[2304 | ((b >>> 16) & 0xff)] ^ t[2048 | (b >>> 24)] ^
        t[1792 | (d & 0xff)] ^ t[1536 | ((d >>> 8) & 0xff)] ^ t[1280 | ((d >>> 16) & 0xff)] ^ t[1024 | (d >>> 24)] ^
        t[768 | (e & 0xff)] ^ t[512 | ((e >>> 8) & 0xff)] ^ t[256 | ((e >>> 16) & 0xff)] ^ t[e >>> 24];
    }
    i += nbMots * 4;
  }
  for (; i < n; i++) c = t[(c ^ octets[i]) & 0xff] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}

// ---------------------------------------------------------------------------
// Messages shown unchanged to the user when an archive cannot be read.

export const ERREURS_ZIP = {
  fin: 'Archive illisible (fin introuvable).',
  annuaire: 'Annuaire corrompu.',
  entete: 'En-tête local corrompu.',
  compresse: 'Document compressé non géré (attendu : STORE).',
  tronquee: 'Archive tronquée (données manquantes).',
  zip64: 'Archive ZIP64 non gérée.',
  crc: 'Archive abîmée (somme de contrôle incorrecte).',
  tropEntrees: 'Archive impossible à écrire : plus de 65 534 fichiers. Retirez des documents de ce dossier, puis recommencez.',
  tropGrande: 'Archive impossible à écrire : elle dépasserait 4 Go. Retirez des documents de ce dossier, puis recommencez.',
} as const;

/**
 * The most entries and bytes a ZIP without its 64-bit extension can describe
 * (a count of 65,535 itself is the mark of that extension, which is not read).
 */
export const MAX_ENTREES_ZIP = 0xfffe;
const MAX_OCTETS_ZIP = 0xffffffff;

const SIG_LOCAL = 0x04034b50;
const SIG_CENTRAL = 0x02014b50;
const SIG_FIN = 0x06054b50;
const SIG_FIN64_LOCALISATEUR = 0x07064b50;
const FLAG_UTF8 = 0x0800;
const DATE_1980 = 33;
// "Made by" a Unix host, ZIP 2.0, with the entries marked as ordinary files
// readable by everyone (rw-r--r--). Info-ZIP's unzip converts the names of an
// archive made on an MS-DOS host (0x0014) from the OEM code page even when they
// are flagged UTF-8, which garbles accented names on extraction; and on a Unix
// host it takes the external attributes as the file mode, so they must be set.
const FAIT_PAR = 0x0314;
const ATTRIBUTS_EXTERNES = 0o100644 << 16;

const encodeur = new TextEncoder();
const decodeur = new TextDecoder('utf-8');

/**
 * The run of fields that the local header (from its offset 4) and the central
 * entry (from its offset 6) share: version needed, flags, method, time, date,
 * CRC-32, the two sizes, the name length and an empty extra field.
 */
function champsCommuns(vue: DataView, p: number, crc: number, taille: number, longueurNom: number): void {
  vue.setUint16(p, 20, true);
  vue.setUint16(p + 2, FLAG_UTF8, true);
  vue.setUint16(p + 4, 0, true);
  vue.setUint16(p + 6, 0, true);
  vue.setUint16(p + 8, DATE_1980, true);
  vue.setUint32(p + 10, crc, true);
  vue.setUint32(p + 14, taille, true);
  vue.setUint32(p + 18, taille, true);
  vue.setUint16(p + 22, longueurNom, true);
  vue.setUint16(p + 24, 0, true);
}

/** Builds the archive: local headers with their data, the central directory, the end record. */
export function ecrireZip(entrees: readonly EntreeZip[]): Uint8Array {
  // The counts and offsets are 16 and 32 bits wide: past them they would wrap
  // into an archive that reads back wrong, so it is refused.
  if (entrees.length > MAX_ENTREES_ZIP) throw new Error(ERREURS_ZIP.tropEntrees);
  const noms = entrees.map((e) => encodeur.encode(e.nom));
  const crcs = entrees.map((e) => e.crc ?? crc32(e.octets));
  let tailleLocale = 0;
  let tailleAnnuaire = 0;
  entrees.forEach((e, i) => {
    tailleLocale += 30 + noms[i].length + e.octets.length;
    tailleAnnuaire += 46 + noms[i].length;
  });
  if (tailleLocale + tailleAnnuaire > MAX_OCTETS_ZIP) throw new Error(ERREURS_ZIP.tropGrande);
  const sortie = new Uint8Array(tailleLocale + tailleAnnuaire + 22);
  const vue = new DataView(sortie.buffer);
  const decalages: number[] = [];
  let p = 0;
  entrees.forEach((e, i) => {
    decalages.push(p);
    vue.setUint32(p, SIG_LOCAL, true);
    champsCommuns(vue, p + 4, crcs[i], e.octets.length, noms[i].length);
    sortie.set(noms[i], p + 30);
    p += 30 + noms[i].length;
    sortie.set(e.octets, p);
    p += e.octets.length;
  });
  const debutAnnuaire = p;
  entrees.forEach((e, i) => {
    vue.setUint32(p, SIG_CENTRAL, true);
    vue.setUint16(p + 4, FAIT_PAR, true);
    champsCommuns(vue, p + 6, crcs[i], e.octets.length, noms[i].length);
    // comment, disk and internal attributes: zero
    vue.setUint32(p + 38, ATTRIBUTS_EXTERNES >>> 0, true);
    vue.setUint32(p + 42, decalages[i], true);
    sortie.set(noms[i], p + 46);
    p += 46 + noms[i].length;
  });
  vue.setUint32(p, SIG_FIN, true);
  vue.setUint16(p + 8, entrees.length & 0xffff, true);
  vue.setUint16(p + 10, entrees.length & 0xffff, true);
  vue.setUint32(p + 12, p - debutAnnuaire, true);
  vue.setUint32(p + 16, debutAnnuaire, true);
  return sortie;
}

/**
 * Reads a stored-only archive through its central directory. Every entry is
 * checked (headers in place, no overlap, sizes within the file, CRC-32) before
 * anything is returned; on the first fault an Error with a French message is
 * thrown. The returned bytes are views into the given buffer.
 */
export function lireZip(octets: Uint8Array): EntreeZip[] {
  const n = octets.length;
  const vue = new DataView(octets.buffer, octets.byteOffset, octets.byteLength);
  const u32 = (p: number) => vue.getUint32(p, true);
  const u16 = (p: number) => vue.getUint16(p, true);

  let fin = -1;
  for (let p = n - 22; p >= 0; p--) {
    if (octets[p] === 0x50 && u32(p) === SIG_FIN) {
      fin = p;
      break;
    }
  }
  if (fin < 0) throw new Error(ERREURS_ZIP.fin);

  const total = u16(fin + 10);
  const tailleAnnuaire = u32(fin + 12);
  const debutAnnuaire = u32(fin + 16);
  if (
    total === 0xffff ||
    tailleAnnuaire === 0xffffffff ||
    debutAnnuaire === 0xffffffff ||
    (fin >= 20 && u32(fin - 20) === SIG_FIN64_LOCALISATEUR)
  ) {
    throw new Error(ERREURS_ZIP.zip64);
  }
  // The directory lies between its offset and the end record; its entries are
  // at least 46 bytes each, checked before anything is allocated for them.
  if (debutAnnuaire > fin || total * 46 > fin - debutAnnuaire) throw new Error(ERREURS_ZIP.annuaire);

  const plages: { debut: number; fin: number }[] = [];
  const entrees: EntreeZip[] = [];
  const crcs: number[] = [];
  let somme = 0;
  let p = debutAnnuaire;
  for (let i = 0; i < total; i++) {
    if (p + 46 > fin || u32(p) !== SIG_CENTRAL) throw new Error(ERREURS_ZIP.annuaire);
    const methode = u16(p + 10);
    const crc = u32(p + 16);
    const taille = u32(p + 20);
    const tailleDecompressee = u32(p + 24);
    const ln = u16(p + 28);
    const le = u16(p + 30);
    const lc = u16(p + 32);
    const local = u32(p + 42);
    if (p + 46 + ln + le + lc > fin) throw new Error(ERREURS_ZIP.annuaire);
    const nom = decodeur.decode(octets.subarray(p + 46, p + 46 + ln));
    if (taille === 0xffffffff || tailleDecompressee === 0xffffffff || local === 0xffffffff || aExtraZip64(vue, p + 46 + ln, le)) {
      throw new Error(ERREURS_ZIP.zip64);
    }
    if (local + 30 > n || u32(local) !== SIG_LOCAL) throw new Error(ERREURS_ZIP.entete);
    const debut = local + 30 + u16(local + 26) + u16(local + 28);
    if (methode !== 0) throw new Error(ERREURS_ZIP.compresse);
    if (debut + taille > n) throw new Error(ERREURS_ZIP.tronquee);
    if (taille !== tailleDecompressee) throw new Error(ERREURS_ZIP.annuaire);
    somme += taille;
    if (somme > n) throw new Error(ERREURS_ZIP.annuaire);
    if (debut + taille > debutAnnuaire) throw new Error(ERREURS_ZIP.annuaire);
    plages.push({ debut: local, fin: debut + taille });
    entrees.push({ nom, octets: octets.subarray(debut, debut + taille) });
    crcs.push(crc);
    p += 46 + ln + le + lc;
  }

  // No two entries may share bytes: a directory that points several entries at
  // the same data (or into each other's headers) is not one this codec wrote.
  const triees = [...plages].sort((a, b) => a.debut - b.debut);
  for (let i = 1; i < triees.length; i++) {
    if (triees[i].debut < triees[i - 1].fin) throw new Error(ERREURS_ZIP.annuaire);
  }

  entrees.forEach((e, i) => {
    if (crc32(e.octets) !== crcs[i]) throw new Error(ERREURS_ZIP.crc);
  });
  return entrees;
}

function aExtraZip64(vue: DataView, debut: number, longueur: number): boolean {
  let p = debut;
  const fin = debut + longueur;
  while (p + 4 <= fin) {
    const id = vue.getUint16(p, true);
    const taille = vue.getUint16(p + 2, true);
    if (id === 0x0001) return true;
    p += 4 + taille;
  }
  return false;
}

/** The codec as one record. */
export const lecteurZip = { ecrireZip, lireZip, crc32 };
