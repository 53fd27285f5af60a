// No module of the interface may reach itself again through its imports: static,
// type-only and on-demand (`import()`) imports all count, so a registry that loads
// screens on demand cannot be imported back by one of them.
import { describe, expect, it } from 'vitest';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';

const racine = path.dirname(fileURLToPath(import.meta.url));
const EXTENSIONS = ['.ts', '.tsx'];

function sources(dossier: string, acc: string[] = []): string[] {
  for (const nom of fs.readdirSync(dossier, { withFileTypes: true })) {
    const chemin = path.join(dossier, nom.name);
    if (nom.isDirectory()) {
      if (nom.name !== 'node_modules') sources(chemin, acc);
    } else if (EXTENSIONS.some((e) => nom.name.endsWith(e)) && !/\.test\.tsx?$/.test(nom.name) && !nom.name.endsWith('.d.ts')) {
      acc.push(chemin);
    }
  }
  return acc;
}

function resoudre(depuis: string, specificateur: string): string | null {
  if (!specificateur.startsWith('.')) return null;
  const base = path.resolve(path.dirname(depuis), specificateur);
  const candidats = [
    base,
    ...EXTENSIONS.map((e) => base + e),
    ...EXTENSIONS.map((e) => path.join(base, 'index' + e)),
    // An import written with a `.js` ending names its `.ts` source.
    ...EXTENSIONS.map((e) => base.replace(/\.js$/, e)),
  ];
  for (const c of candidats) if (EXTENSIONS.some((e) => c.endsWith(e)) && fs.existsSync(c) && fs.statSync(c).isFile()) return c;
  return null;
}

/** The module graph: every source file with the source files it imports. */
export function grapheImports(fichiers: string[]): Map<string, string[]> {
  const graphe = new Map<string, string[]>();
  for (const f of fichiers) {
    const info = ts.preProcessFile(fs.readFileSync(f, 'utf8'), true, true);
    const cibles = new Set<string>();
    for (const i of info.importedFiles) {
      const c = resoudre(f, i.fileName);
      if (c) cibles.add(c);
    }
    graphe.set(f, [...cibles]);
  }
  return graphe;
}

/** The strongly connected groups of more than one module, or of one that imports itself (Tarjan). */
export function cercles(graphe: Map<string, string[]>): string[][] {
  let index = 0;
  const indices = new Map<string, number>();
  const bas = new Map<string, number>();
  const pile: string[] = [];
  const surPile = new Set<string>();
  const groupes: string[][] = [];
  const visiter = (v: string) => {
    indices.set(v, index);
    bas.set(v, index);
    index++;
    pile.push(v);
    surPile.add(v);
    for (const w of graphe.get(v) ?? []) {
      if (!indices.has(w)) {
        visiter(w);
        bas.set(v, Math.min(bas.get(v)!, bas.get(w)!));
      } else if (surPile.has(w)) {
        bas.set(v, Math.min(bas.get(v)!, indices.get(w)!));
      }
    }
    if (bas.get(v) === indices.get(v)) {
      const groupe: string[] = [];
      let w: string;
      do {
        w = pile.pop()!;
        surPile.delete(w);
        groupe.push(w);
      } while (w !== v);
      if (groupe.length > 1 || (graphe.get(v) ?? []).includes(v)) groupes.push(groupe.sort());
    }
  };
  for (const v of graphe.keys()) if (!indices.has(v)) visiter(v);
  return groupes;
}

describe('imports of the interface', () => {
  it('finds a circle through a type-only import and an on-demand import', () => {
    const g = new Map([
      ['a', ['b']],
      ['b', ['c']],
      ['c', ['a']],
      ['d', ['a']],
      ['e', ['e']],
    ]);
    expect(cercles(g).map((c) => c.join(' '))).toEqual(['a b c', 'e']);
    const dossier = fs.mkdtempSync(path.join(os.tmpdir(), 'cercles-'));
    try {
      fs.writeFileSync(path.join(dossier, 'registre.ts'), "export const t = { e: () => import('./ecran') };\n");
      fs.writeFileSync(path.join(dossier, 'ecran.tsx'), "import type { X } from './registre';\nexport default 1;\n");
      const trouves = cercles(grapheImports(sources(dossier)));
      expect(trouves.map((c) => c.map((f) => path.basename(f)))).toEqual([['ecran.tsx', 'registre.ts']]);
    } finally {
      fs.rmSync(dossier, { recursive: true, force: true });
    }
  });

  it('has no circle', () => {
    const trouves = cercles(grapheImports(sources(racine))).map((c) => c.map((f) => path.relative(racine, f)).join(' ↔ '));
    expect(trouves).toEqual([]);
  });
});
