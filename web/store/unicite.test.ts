// Each store key is written once, in cles.ts: no other source of the interface
// spells one of its texts, so two modules can never drift onto different keys.
import { describe, expect, it } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import * as cles from './cles';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

/** The string literals of a source (comments do not count). */
function litteraux(texte: string, jsx: boolean): Set<string> {
  const sc = ts.createScanner(ts.ScriptTarget.Latest, true, jsx ? ts.LanguageVariant.JSX : ts.LanguageVariant.Standard, texte);
  const vus = new Set<string>();
  for (let k = sc.scan(); k !== ts.SyntaxKind.EndOfFileToken; k = sc.scan()) {
    if (k === ts.SyntaxKind.StringLiteral || k === ts.SyntaxKind.NoSubstitutionTemplateLiteral) vus.add(sc.getTokenValue());
  }
  return vus;
}

function sources(dossier: string, acc: string[] = []): string[] {
  for (const e of fs.readdirSync(dossier, { withFileTypes: true })) {
    const chemin = path.join(dossier, e.name);
    if (e.isDirectory()) {
      if (e.name !== 'node_modules') sources(chemin, acc);
    } else if (/\.tsx?$/.test(e.name) && !/\.test\.tsx?$/.test(e.name)) acc.push(chemin);
  }
  return acc;
}

describe('store keys', () => {
  it('are spelled only in cles.ts', () => {
    const textes = (Object.values(cles) as unknown[]).filter((v): v is string => typeof v === 'string');
    expect(textes.length).toBeGreaterThan(10);
    const ailleurs: string[] = [];
    for (const f of sources(web)) {
      if (f === path.join(web, 'store', 'cles.ts')) continue;
      const vus = litteraux(fs.readFileSync(f, 'utf8'), f.endsWith('.tsx'));
      for (const t of textes) if (vus.has(t)) ailleurs.push(`${path.relative(web, f)}: ${t}`);
    }
    expect(ailleurs).toEqual([]);
  });
});
