// @vitest-environment node
// Archives written by the codec open in the usual tools, and archives those
// tools write with stored entries are read; the ones we cannot read are refused.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { ecrireZip, lireZip, ERREURS_ZIP } from './zip';
import { lireDossierComplet, zipDossierComplet } from './archive';

let dir: string;
const run = (cmd: string, args: string[], cwd = dir) => execFileSync(cmd, args, { cwd, encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' } });
const python = (code: string, ...args: string[]) => run('python3', ['-c', code, ...args]);
const bytes = (n: number, graine: number) => Uint8Array.from({ length: n }, (_, i) => (i * graine + (i >> 8)) & 0xff);

const documents = [
  { nom: 'Relevé de pension — août.pdf', octets: bytes(70_000, 31) },
  { nom: 'Œuvre « test » n°2.jpg', octets: bytes(1234, 7) },
  { nom: 'vide.txt', octets: new Uint8Array(0) },
];
const dossier = { id: 'd_lx2k3_7ab4', libelle: 'Léa', profil: { nom: 'Martin', prenom: 'Léa' } };

beforeAll(() => {
  dir = mkdtempSync(path.join(tmpdir(), 'oravelis-zip-'));
});
afterAll(() => rmSync(dir, { recursive: true, force: true }));

describe('archives written by the codec', () => {
  let fichier: string;
  const noms = ['vor-dossier.json', ...documents.map((d) => 'documents/' + d.nom)];
  beforeAll(() => {
    fichier = path.join(dir, 'ecrit.zip');
    writeFileSync(fichier, zipDossierComplet(dossier, documents, '0.13.18'));
  });

  it('pass unzip -t and list with their UTF-8 names', () => {
    expect(run('unzip', ['-t', fichier])).toMatch(/No errors detected/);
    expect(run('unzip', ['-Z1', fichier]).trim().split('\n')).toEqual(noms);
    const cible = path.join(dir, 'unzip');
    run('unzip', ['-q', fichier, '-d', cible]);
    for (const d of documents) {
      const f = path.join(cible, 'documents', d.nom);
      expect(new Uint8Array(readFileSync(f))).toEqual(d.octets);
      expect(statSync(f).mode & 0o777).toBe(0o644);
    }
  });

  it("pass Python's zipfile: testzip, names and bytes", () => {
    const sortie = python(
      `import sys, zipfile, hashlib, json
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps({"test": z.testzip(), "noms": z.namelist(), "flags": [i.flag_bits for i in z.infolist()],
  "md5": [hashlib.md5(z.read(n)).hexdigest() for n in z.namelist()]}))`,
      fichier,
    );
    const r = JSON.parse(sortie);
    expect(r.test).toBeNull();
    expect(r.noms).toEqual(noms);
    expect(r.flags.every((f: number) => f === 0x800)).toBe(true);
    const md5 = (o: Uint8Array) => python('import sys,hashlib;print(hashlib.md5(open(sys.argv[1],"rb").read()).hexdigest())', ecrireTemp(o)).trim();
    expect(r.md5.slice(1)).toEqual(documents.map((d) => md5(d.octets)));
  });

  it('list and extract with bsdtar to the same bytes', () => {
    expect(run('bsdtar', ['-tf', fichier]).trim().split('\n')).toEqual(noms);
    const cible = path.join(dir, 'extrait');
    mkdirSync(cible);
    run('bsdtar', ['-xf', fichier, '-C', cible]);
    for (const d of documents) expect(new Uint8Array(readFileSync(path.join(cible, 'documents', d.nom)))).toEqual(d.octets);
    expect(JSON.parse(readFileSync(path.join(cible, 'vor-dossier.json'), 'utf8')).dossier).toEqual(dossier);
  });
});

let compteur = 0;
function ecrireTemp(o: Uint8Array): string {
  const f = path.join(dir, `t${compteur++}.bin`);
  writeFileSync(f, o);
  return f;
}

describe('archives written by other tools', () => {
  let source: string;
  beforeAll(() => {
    source = path.join(dir, 'source');
    mkdirSync(path.join(source, 'documents'), { recursive: true });
    writeFileSync(path.join(source, 'vor-dossier.json'), JSON.stringify({ dossier }));
    for (const d of documents) writeFileSync(path.join(source, 'documents', d.nom), d.octets);
  });

  const verifier = (fichier: string) => {
    const lu = lireDossierComplet(new Uint8Array(readFileSync(fichier)));
    expect(lu.dossier).toEqual(dossier);
    const parNom = new Map(lu.documents.map((d) => [d.nom, d.octets]));
    for (const d of documents) expect(parNom.get(d.nom)).toEqual(d.octets);
  };

  it('zip -0 (directory entries, extra fields)', () => {
    const f = path.join(dir, 'zip0.zip');
    run('zip', ['-q', '-0', '-r', f, 'vor-dossier.json', 'documents'], source);
    verifier(f);
  });

  it("Python's zipfile with stored entries", () => {
    const f = path.join(dir, 'py.zip');
    python(
      `import sys, os, zipfile
src, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as z:
    z.write(os.path.join(src, "vor-dossier.json"), "vor-dossier.json")
    for n in sorted(os.listdir(os.path.join(src, "documents"))):
        z.write(os.path.join(src, "documents", n), "documents/" + n)`,
      source,
      f,
    );
    verifier(f);
  });

  it('bsdtar with stored entries and data descriptors', () => {
    const f = path.join(dir, 'bsd.zip');
    run('bsdtar', ['-c', '--format', 'zip', '--options', 'zip:compression=store', '-f', f, 'vor-dossier.json', 'documents'], source);
    verifier(f);
  });

  it('refuses deflated archives of zip and Python', () => {
    const f1 = path.join(dir, 'defl.zip');
    run('zip', ['-q', '-r', f1, 'vor-dossier.json', 'documents'], source);
    expect(() => lireDossierComplet(new Uint8Array(readFileSync(f1)))).toThrow(ERREURS_ZIP.compresse);
    const f2 = path.join(dir, 'pydefl.zip');
    python(`import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z: z.writestr("vor-dossier.json", "{}" * 100)`, f2);
    expect(() => lireZip(new Uint8Array(readFileSync(f2)))).toThrow(ERREURS_ZIP.compresse);
  });

  it('refuses a ZIP64 archive (zip -fz) and a truncated one', () => {
    const f = path.join(dir, 'z64.zip');
    run('zip', ['-q', '-0', '-fz', f, 'vor-dossier.json'], source);
    expect(() => lireZip(new Uint8Array(readFileSync(f)))).toThrow(ERREURS_ZIP.zip64);
    const g = path.join(dir, 'zip0.zip');
    const entier = new Uint8Array(readFileSync(g));
    expect(() => lireZip(entier.subarray(0, Math.floor(entier.length / 2)))).toThrow(ERREURS_ZIP.fin);
  });

  it('an empty codec archive is a valid empty zip for Python', () => {
    const f = ecrireTemp(ecrireZip([]));
    expect(python('import sys, zipfile; print(len(zipfile.ZipFile(sys.argv[1]).namelist()))', f).trim()).toBe('0');
  });
});
