// Small ZIP codec for stored (uncompressed) entries: the complete-dossier
// archives and the backup generations. Everything is built and read whole in
// memory; the callers bound the size (200 MB).

export interface EntreeZip {
  nom: string;
  octets: Uint8Array;
}

// ---------------------------------------------------------------------------
// CRC-32 (reflected polynomial 0xEDB88320), slicing-by-8 for throughput.

const TABLES: Uint32Array[] = (() => {
  const t0 = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t0[n] = c >>> 0;
  }
  const tables = [t0];
  for (let t = 1; t < 8; t++) {
    const prev = tables[t - 1];
    const cur = new Uint32Array(256);
    for (let n = 0; n < 256; n++) cur[n] = (prev[n] >>> 8) ^ t0[prev[n] & 0xff];
    tables.push(cur);
  }
  return tables;
})();

/** Standard ZIP CRC-32 of the bytes, as an unsigned 32-bit number. */
export function crc32(octets: Uint8Array): number {
  const [t0, t1, t2, t3, t4, t5, t6, t7] = TABLES;
  let c = 0xffffffff;
  const n = octets.length;
  let i = 0;
  for (; i + 8 <= n; i += 8) {
    const a = (c ^ (octets[i] | (octets[i + 1] << 8) | (octets[i + 2] << 16) | (octets[i + 3] << 24))) >>> 0;
    c =
      t7[a & 0xff] ^
      t6[(a >>> 8) & 0xff] ^
      t5[(a >>> 16) & 0xff] ^
      t4[a >>> 24] ^
      t3[octets[i + 4]] ^
      t2[octets[i + 5]] ^
      t1[octets[i + 6]] ^
      t0[octets[i + 7]];
  }
  for (; i < n; i++) c = t0[(c ^ octets[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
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
} as const;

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
  const noms = entrees.map((e) => encodeur.encode(e.nom));
  const crcs = entrees.map((e) => crc32(e.octets));
  let tailleLocale = 0;
  let tailleAnnuaire = 0;
  entrees.forEach((e, i) => {
    tailleLocale += 30 + noms[i].length + e.octets.length;
    tailleAnnuaire += 46 + noms[i].length;
  });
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
