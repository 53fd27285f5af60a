// Links between vault documents and the payment entries they justify.
// `ecritureIds` is the list of linked entry ids; `ecritureId`, the legacy single
// link, is kept equal to its first element (or null). Ids compare by their text;
// null, missing and empty values are not links. No function changes its arguments.
import { estObjet } from '../model';

type Objet = Record<string, unknown>;


function valeurLien(v: unknown): string | null {
  if (v == null) return null;
  if (typeof v !== 'string' && typeof v !== 'number') return null;
  const t = String(v);
  return t === '' ? null : t;
}

function sansDoublons(ids: readonly unknown[]): string[] {
  const vus = new Set<string>();
  const out: string[] = [];
  for (const v of ids) {
    const t = valeurLien(v);
    if (t !== null && !vus.has(t)) {
      vus.add(t);
      out.push(t);
    }
  }
  return out;
}

export function liensEcritures(doc: unknown): string[] {
  if (!estObjet(doc)) return [];
  if (Array.isArray(doc.ecritureIds)) {
    const l = sansDoublons(doc.ecritureIds);
    if (l.length > 0) return l;
  }
  const seul = valeurLien(doc.ecritureId);
  return seul === null ? [] : [seul];
}

export function justifieEcriture(doc: unknown, id: unknown): boolean {
  const t = valeurLien(id);
  return t !== null && liensEcritures(doc).includes(t);
}

export function documentsDeLEcriture<T>(docs: readonly T[] | null | undefined, id: unknown): T[] {
  if (!Array.isArray(docs)) return [];
  return docs.filter((d) => justifieEcriture(d, id));
}

export function sansLien(doc: unknown): boolean {
  return liensEcritures(doc).length === 0;
}

export function avecLiens<T extends Objet>(doc: T, ids: readonly unknown[]): T {
  const l = sansDoublons(ids);
  return { ...doc, ecritureIds: l, ecritureId: l[0] ?? null };
}

export function lierDocument<T>(docs: readonly T[], docId: unknown, ids: readonly unknown[]): T[] {
  const cible = valeurLien(docId);
  return docs.map((d) => (estObjet(d) && cible !== null && valeurLien(d.id) === cible ? (avecLiens(d, ids) as T) : d));
}

export function delierEcriture<T>(docs: readonly T[], id: unknown): T[] {
  const t = valeurLien(id);
  return docs.map((d) =>
    estObjet(d) && t !== null && justifieEcriture(d, t) ? (avecLiens(d, liensEcritures(d).filter((x) => x !== t)) as T) : d,
  );
}
