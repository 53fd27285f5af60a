import { describe, expect, it } from 'vitest';
import { zipSync } from 'fflate';
import fc from 'fast-check';
import { crc32, ecrireZip, lireZip, ERREURS_ZIP } from './zip';

const enc = new TextEncoder();
const hex = (s: string) => Uint8Array.from(s.replace(/\s+/g, '').match(/../g)!.map((h) => parseInt(h, 16)));

// Bitwise reference, independent of the table-driven implementation.
function crcReference(b: Uint8Array): number {
  let c = 0xffffffff;
  for (const x of b) {
    c ^= x;
    for (let k = 0; k < 8; k++) c = c & 1 ? (c >>> 1) ^ 0xedb88320 : c >>> 1;
  }
  return (c ^ 0xffffffff) >>> 0;
}

describe('crc32', () => {
  it.each([
    ['', 0x00000000],
    ['a', 0xe8b7be43],
    ['123456789', 0xcbf43926],
    ['The quick brown fox jumps over the lazy dog', 0x414fa339],
    ['hi', 0xd8932aac],
  ])('%j', (t, attendu) => {
    expect(crc32(enc.encode(t))).toBe(attendu);
  });

  it('agrees with the bitwise form for every length and alignment around the 16-byte blocks', () => {
    const b = new Uint8Array(300);
    for (let i = 0; i < b.length; i++) b[i] = (i * 131 + 7) & 0xff;
    for (let n = 0; n < 40; n++) expect(crc32(b.subarray(n, n + 3 * n))).toBe(crcReference(b.subarray(n, n + 3 * n)));
    expect(crc32(new Uint8Array(64).fill(0xff))).toBe(crcReference(new Uint8Array(64).fill(0xff)));
  });
});

describe('ecrireZip', () => {
  it('writes the CRC-32 the caller already has instead of computing it again', () => {
    const octets = enc.encode('contenu');
    const avec = ecrireZip([{ nom: 'a', octets, crc: crc32(octets) }, { nom: 'b', octets }]);
    expect(avec).toEqual(ecrireZip([{ nom: 'a', octets }, { nom: 'b', octets }]));
    expect(lireZip(avec).map((e) => e.nom)).toEqual(['a', 'b']);
    // A given CRC is taken as it is: a wrong one makes an archive that reading refuses.
    expect(() => lireZip(ecrireZip([{ nom: 'a', octets, crc: crc32(octets) ^ 1 }]))).toThrow(ERREURS_ZIP.crc);
  });

  it('writes exactly the expected bytes for one entry', () => {
    const attendu = hex(`
      504b0304 1400 0008 0000 0000 2100 ac2a93d8 02000000 02000000 0500 0000 612e747874 6869
      504b0102 1403 1400 0008 0000 0000 2100 ac2a93d8 02000000 02000000 0500 0000 0000 0000 0000 0000a481 00000000 612e747874
      504b0506 0000 0000 0100 0100 33000000 25000000 0000`);
    expect(ecrireZip([{ nom: 'a.txt', octets: enc.encode('hi') }])).toEqual(attendu);
  });

  it('puts local offsets and the directory offset where the entries are', () => {
    const z = ecrireZip([
      { nom: 'x', octets: new Uint8Array(10) },
      { nom: 'été/ü.pdf', octets: enc.encode('contenu') },
      { nom: 'vide', octets: new Uint8Array(0) },
    ]);
    const v = new DataView(z.buffer);
    const fin = z.length - 22;
    expect(v.getUint32(fin, true)).toBe(0x06054b50);
    expect(v.getUint16(fin + 10, true)).toBe(3);
    const nomUtf8 = enc.encode('été/ü.pdf').length;
    const local = 30 + 1 + 10 + (30 + nomUtf8 + 7) + 30 + 4;
    expect(v.getUint32(fin + 16, true)).toBe(local);
    expect(v.getUint32(fin + 12, true)).toBe(46 * 3 + 1 + nomUtf8 + 4);
    // second directory entry points at the second local header
    const central2 = local + 46 + 1;
    expect(v.getUint32(central2 + 42, true)).toBe(41);
    expect(v.getUint16(central2 + 8, true)).toBe(0x0800);
  });

  it('round-trips names with accents, empty entries and binary bytes', () => {
    const bin = new Uint8Array(1000);
    for (let i = 0; i < bin.length; i++) bin[i] = (i * 37) & 0xff;
    const entrees = [
      { nom: 'vor-dossier.json', octets: enc.encode('{"a":1}') },
      { nom: 'documents/Relevé d’août — n°2.pdf', octets: bin },
      { nom: 'documents/vide.txt', octets: new Uint8Array(0) },
    ];
    const relu = lireZip(ecrireZip(entrees));
    expect(relu.map((e) => e.nom)).toEqual(entrees.map((e) => e.nom));
    relu.forEach((e, i) => expect(Array.from(e.octets)).toEqual(Array.from(entrees[i].octets)));
  });

  it('reads an archive written with no entries', () => {
    expect(lireZip(ecrireZip([]))).toEqual([]);
  });

  it('writes 65,534 entries that read back, and refuses one more in French rather than wrap the count', () => {
    const entrees = Array.from({ length: 65_534 }, (_, i) => ({ nom: `d/${i}.txt`, octets: new Uint8Array(0) }));
    const lu = lireZip(ecrireZip(entrees));
    expect(lu).toHaveLength(65_534);
    expect(lu[65_533].nom).toBe('d/65533.txt');
    // 65,535 marks the 64-bit extension, which readers would look for; 65,536 would wrap to 0
    for (const n of [1, 2]) {
      const plus = [...entrees, ...Array.from({ length: n }, (_, i) => ({ nom: `de trop ${i}`, octets: new Uint8Array(0) }))];
      expect(() => ecrireZip(plus)).toThrow(ERREURS_ZIP.tropEntrees);
    }
    expect(ERREURS_ZIP.tropEntrees).toMatch(/^Archive impossible à écrire : plus de 65 534 fichiers\./);
  }, 30_000);
});

// --- hand-made archives for the refusals ------------------------------------

interface Brut {
  nom: string;
  donnees: Uint8Array;
  methode?: number;
  crc?: number;
  tailleCentrale?: number;
  tailleDecompressee?: number;
  decalage?: number;
  extraCentral?: Uint8Array;
  sigLocale?: number;
  sigCentrale?: number;
}

function fabriquer(entrees: Brut[], fin: { total?: number; decalageAnnuaire?: number; avantFin?: Uint8Array } = {}): Uint8Array {
  const parties: Uint8Array[] = [];
  const decalages: number[] = [];
  let p = 0;
  for (const e of entrees) {
    const nom = enc.encode(e.nom);
    const h = new Uint8Array(30 + nom.length);
    const v = new DataView(h.buffer);
    v.setUint32(0, e.sigLocale ?? 0x04034b50, true);
    v.setUint16(4, 20, true);
    v.setUint16(8, e.methode ?? 0, true);
    v.setUint32(14, e.crc ?? crc32(e.donnees), true);
    v.setUint32(18, e.donnees.length, true);
    v.setUint32(22, e.donnees.length, true);
    v.setUint16(26, nom.length, true);
    h.set(nom, 30);
    decalages.push(p);
    parties.push(h, e.donnees);
    p += h.length + e.donnees.length;
  }
  const debut = p;
  entrees.forEach((e, i) => {
    const nom = enc.encode(e.nom);
    const extra = e.extraCentral ?? new Uint8Array(0);
    const c = new Uint8Array(46 + nom.length + extra.length);
    const v = new DataView(c.buffer);
    v.setUint32(0, e.sigCentrale ?? 0x02014b50, true);
    v.setUint16(10, e.methode ?? 0, true);
    v.setUint32(16, e.crc ?? crc32(e.donnees), true);
    v.setUint32(20, e.tailleCentrale ?? e.donnees.length, true);
    v.setUint32(24, e.tailleDecompressee ?? e.tailleCentrale ?? e.donnees.length, true);
    v.setUint16(28, nom.length, true);
    v.setUint16(30, extra.length, true);
    v.setUint32(42, e.decalage ?? decalages[i], true);
    c.set(nom, 46);
    c.set(extra, 46 + nom.length);
    parties.push(c);
    p += c.length;
  });
  if (fin.avantFin) {
    parties.push(fin.avantFin);
    p += fin.avantFin.length;
  }
  const f = new Uint8Array(22);
  const v = new DataView(f.buffer);
  v.setUint32(0, 0x06054b50, true);
  v.setUint16(8, fin.total ?? entrees.length, true);
  v.setUint16(10, fin.total ?? entrees.length, true);
  v.setUint32(12, p - debut - (fin.avantFin?.length ?? 0), true);
  v.setUint32(16, fin.decalageAnnuaire ?? debut, true);
  parties.push(f);
  const total = parties.reduce((n, x) => n + x.length, 0);
  const out = new Uint8Array(total);
  let q = 0;
  for (const x of parties) {
    out.set(x, q);
    q += x.length;
  }
  return out;
}

const doc = (nom: string, t = 'données') => ({ nom, donnees: enc.encode(t) });

describe('lireZip refusals', () => {
  const bon = fabriquer([doc('a'), doc('b', 'deuxième')]);
  const cas: [string, () => Uint8Array, string][] = [
    ['no end record', () => enc.encode('PK pas une archive, assez long pour chercher'), ERREURS_ZIP.fin],
    ['end record cut off', () => bon.subarray(0, bon.length - 5), ERREURS_ZIP.fin],
    ['wrong directory signature', () => fabriquer([{ ...doc('a'), sigCentrale: 0x12345678 }]), ERREURS_ZIP.annuaire],
    ['directory offset past the end record', () => fabriquer([doc('a')], { decalageAnnuaire: 5000 }), ERREURS_ZIP.annuaire],
    ['more entries than the directory can hold', () => fabriquer([doc('a')], { total: 40 }), ERREURS_ZIP.annuaire],
    ['wrong local signature', () => fabriquer([{ ...doc('a'), sigLocale: 0x0 }]), ERREURS_ZIP.entete],
    ['local header outside the file', () => fabriquer([{ ...doc('a'), decalage: 100000 }]), ERREURS_ZIP.entete],
    ['deflated entry', () => fabriquer([{ ...doc('a'), methode: 8 }]), ERREURS_ZIP.compresse],
    ['last entry cut', () => fabriquer([doc('a'), { ...doc('b'), tailleCentrale: 70000 }]), ERREURS_ZIP.tronquee],
    ['entry running into the directory', () => fabriquer([doc('a'), { ...doc('b'), tailleCentrale: 40 }]), ERREURS_ZIP.annuaire],
    ['two entries sharing the same bytes', () => fabriquer([doc('a'), { ...doc('b'), decalage: 0 }]), ERREURS_ZIP.annuaire],
    ['stored sizes that disagree', () => fabriquer([{ ...doc('a'), tailleDecompressee: 3 }]), ERREURS_ZIP.annuaire],
    ['ZIP64 size marker', () => fabriquer([{ ...doc('a'), tailleCentrale: 0xffffffff }]), ERREURS_ZIP.zip64],
    ['ZIP64 extra field', () => fabriquer([{ ...doc('a'), extraCentral: hex('0100 0800 0900000000000000') }]), ERREURS_ZIP.zip64],
    ['ZIP64 entry count', () => fabriquer([doc('a')], { total: 0xffff }), ERREURS_ZIP.zip64],
    ['ZIP64 end locator', () => fabriquer([doc('a')], { avantFin: hex('504b0607 00000000 0000000000000000 01000000') }), ERREURS_ZIP.zip64],
    ['wrong CRC', () => fabriquer([doc('a'), { ...doc('b'), crc: 1234 }]), ERREURS_ZIP.crc],
  ];
  it.each(cas)('%s', (_nom, fabrique, message) => {
    expect(() => lireZip(fabrique())).toThrow(message);
  });

  it('accepts the well-formed hand-made archive', () => {
    expect(lireZip(bon).map((e) => e.nom)).toEqual(['a', 'b']);
  });

  it('answers a damaged archive with one of its own messages, whatever the damage', () => {
    const base = ecrireZip([
      { nom: 'vor-dossier.json', octets: enc.encode('{"dossier":{}}') },
      { nom: 'documents/a.pdf', octets: new Uint8Array(50).fill(7) },
      { nom: 'documents/b', octets: new Uint8Array(3) },
    ]);
    const messages = new Set<string>(Object.values(ERREURS_ZIP));
    // Byte changes anywhere, more often in the directory and end record, and cuts.
    const position = fc.oneof(fc.nat(base.length - 1), fc.integer({ min: base.length - 180, max: base.length - 1 }));
    const valeur = fc.oneof(fc.nat(255), fc.constantFrom(0, 0xff, 0x50, 0x4b));
    fc.assert(
      fc.property(fc.array(fc.tuple(position, valeur), { maxLength: 6 }), fc.integer({ min: 1, max: base.length }), (changements, longueur) => {
        const z = base.slice(0, longueur);
        for (const [i, v] of changements) if (i < z.length) z[i] = v;
        try {
          lireZip(z);
        } catch (e) {
          expect(messages).toContain((e as Error).message);
        }
      }),
      { numRuns: 5000, seed: 2026 },
    );
  });

  it('refuses a real deflated archive', () => {
    const z = zipSync({ 'vor-dossier.json': enc.encode('{"dossier":{"profil":{}}}'.repeat(20)) }, { level: 6 });
    expect(() => lireZip(z)).toThrow(ERREURS_ZIP.compresse);
  });
});
