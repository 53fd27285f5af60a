// The durable mirror: the store's important keys copied into one file on disk
// through the native side, so that the dossiers survive a reset of the web
// view's storage; at start, what the store lacks is put back from it.
//
// Writing is kept off the typing path: `miroirDurable` returns at once and the
// copy is gathered a moment later. Calls made meanwhile join the same write;
// while one write is in flight, at most one more waits, gathered when it
// starts, so the newest content wins, and it is not sent at all when it equals
// what the file already holds.

import { invoke } from '../bridge/coquille';
import { estBureau } from '../bridge/bureau';
import {
  CLE_BAC,
  CLE_CATEGORIES,
  CLE_DOSSIER_PRO,
  CLE_DOSSIER_SAUVEGARDE,
  CLE_MARQUES,
  CLE_OPTIONS_ARCHIVES,
  CLE_RACINE_COFFRE,
  CLE_TOMBES,
  CLE_ZOOM,
  PREFIXE_AVANT,
  PREFIXE_DOSSIER,
} from './cles';
import { ecrireProtege, lire, noterEchecDisque, noterRepriseDisque, toutesCles } from './stockage';
import { ecrireBac, lireBac, lireTombes } from './dossiers';
import { durableEcrit, estDisquePlein, noterEcritureDurable } from './ecriture';
import { prendreLectureDurable } from './anticipation';

export const clesDurables: readonly string[] = [
  PREFIXE_DOSSIER,
  CLE_BAC,
  PREFIXE_AVANT,
  CLE_DOSSIER_SAUVEGARDE,
  CLE_RACINE_COFFRE,
  CLE_TOMBES,
  CLE_DOSSIER_PRO,
  CLE_ZOOM,
  CLE_MARQUES,
  CLE_CATEGORIES,
  CLE_OPTIONS_ARCHIVES,
];

export const estCleDurable = (cle: string) => clesDurables.some((e) => cle === e || cle.startsWith(e));

type Contenu = Record<string, string>;

/** The last content written to or read from the durable file; empty at page load. */
let precedent: Contenu | null = null;
/** The text of the last successful write, to skip sending the same content again. */
let texteEcrit: string | null = null;
let enVol: Promise<void> | null = null;
let planifie: Promise<void> | null = null;

/**
 * Delay between a change and the gathering of the copy: short, so that a change
 * is on disk well within half a second even when a write is already in flight.
 */
let delaiMs = 150;
/** Ends the pending delay at once (a flush). */
let reveiller: (() => void) | null = null;
/** After a failed write, the copy is tried again this long after, change or not. */
export const DELAI_REESSAI_MS = 10_000;
let delaiReessaiMs = DELAI_REESSAI_MS;
let reessai: ReturnType<typeof setTimeout> | null = null;

/** The carried keys of the store; null when the store cannot be enumerated at all. */
function collecter(): Contenu | null {
  const cles = toutesCles();
  if (!cles) return null;
  const valeurs = new Map<string, string>();
  for (const c of cles) {
    if (!estCleDurable(c)) continue;
    const v = lire(c);
    if (v === null) continue;
    valeurs.set(c, v);
  }
  const obj: Contenu = {};
  for (const entree of clesDurables) {
    for (const [c, v] of valeurs) {
      if ((c === entree || c.startsWith(entree)) && !(c in obj)) obj[c] = v;
    }
  }
  return obj;
}

function idsTombes(texte: unknown): Set<string> {
  if (typeof texte !== 'string') return new Set();
  try {
    const v = JSON.parse(texte);
    return new Set(Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []);
  } catch {
    return new Set();
  }
}

function fusionner(obj: Contenu): Contenu {
  if (!precedent) return obj;
  const bac = new Set(lireBac()?.ids ?? []);
  const tombes = idsTombes(obj[CLE_TOMBES]);
  for (const [c, v] of Object.entries(precedent)) {
    if (!c.startsWith(PREFIXE_DOSSIER) || c in obj) continue;
    const id = c.slice(PREFIXE_DOSSIER.length);
    if (bac.has(id) && !tombes.has(id)) obj[c] = v;
  }
  if (!(CLE_DOSSIER_PRO in obj) && precedent[CLE_DOSSIER_PRO] != null) {
    obj[CLE_DOSSIER_PRO] = precedent[CLE_DOSSIER_PRO];
  }
  return obj;
}

async function ecrireMaintenant(): Promise<void> {
  let obj: Contenu;
  let texte: string;
  try {
    const collecte = collecter();
    // A store that cannot be read would send an empty copy over the durable file:
    // the file is left as it is until the store answers again.
    if (!collecte) return;
    obj = fusionner(collecte);
    texte = JSON.stringify(obj);
  } catch {
    return;
  }
  if (texte === texteEcrit && durableEcrit()) return;
  try {
    await invoke('ecrire_espace_durable', { contenu: texte });
    precedent = obj;
    texteEcrit = texte;
    if (reessai) clearTimeout(reessai);
    reessai = null;
    noterRepriseDisque();
    noterEcritureDurable(null);
  } catch (e) {
    // The failure reaches the user: the save state leaves "saved", a notice
    // says what happened, and the copy is tried again on its own.
    const erreur = typeof e === 'string' ? e : e instanceof Error ? e.message : String(e);
    noterEcritureDurable(erreur || 'erreur inconnue');
    noterEchecDisque(erreur, estDisquePlein(erreur));
    if (!reessai) {
      reessai = setTimeout(() => {
        reessai = null;
        void miroirDurable();
      }, delaiReessaiMs);
    }
  }
}

/** Waits `ms`, or less when `viderMiroir` asks for the write at once. */
const attendre = (ms: number) =>
  new Promise<void>((ok) => {
    const fin = () => {
      clearTimeout(id);
      if (reveiller === fin) reveiller = null;
      ok();
    };
    const id = setTimeout(fin, ms);
    reveiller = fin;
  });

/** Writes the mirror; resolves once the write that carries the present content is done. Never rejects. */
export function miroirDurable(): Promise<void> {
  if (!estBureau()) return Promise.resolve();
  if (planifie) return planifie;
  const cycle = (async () => {
    await attendre(delaiMs);
    while (enVol) await enVol.catch(() => {});
    planifie = null;
    const ecriture = ecrireMaintenant();
    enVol = ecriture;
    try {
      await ecriture;
    } finally {
      if (enVol === ecriture) enVol = null;
    }
  })();
  planifie = cycle;
  return cycle;
}

/**
 * Writes the durable copy now, without the usual delay, and resolves once the
 * present content is on disk (true) or its write failed (false). Outside the
 * desktop shell: true at once.
 */
export async function viderMiroir(): Promise<boolean> {
  if (!estBureau()) return true;
  const p = miroirDurable();
  reveiller?.();
  await p;
  return durableEcrit();
}

/** Puts back from the durable copy what the store lacks; returns how many keys were written. */
export async function restaurerDurable(): Promise<number> {
  if (!estBureau()) return 0;
  let texte: unknown;
  try {
    texte = await (prendreLectureDurable() ?? invoke('lire_espace_durable'));
  } catch {
    return 0;
  }
  if (typeof texte !== 'string' || texte === '') return 0;
  let copie: unknown;
  try {
    copie = JSON.parse(texte);
  } catch {
    return 0;
  }
  if (!copie || typeof copie !== 'object' || Array.isArray(copie)) return 0;
  const durable: Contenu = {};
  for (const [c, v] of Object.entries(copie as Record<string, unknown>)) if (typeof v === 'string') durable[c] = v;
  precedent = durable;
  texteEcrit = null;

  const supprimes = new Set([...idsTombes(durable[CLE_TOMBES]), ...lireTombes()]);
  const cles = toutesCles();
  if (!cles) return 0;
  const presentes = new Set(cles);
  const aDesDossiers = presentes.has(CLE_BAC) || cles.some((c) => c.startsWith(PREFIXE_DOSSIER));

  const choisis: [string, string][] = [];
  const idDe = (c: string, prefixe: string) => (c.startsWith(prefixe) ? c.slice(prefixe.length) : null);
  if (!aDesDossiers) {
    for (const [c, v] of Object.entries(durable)) {
      if (!estCleDurable(c) || presentes.has(c)) continue;
      const id = idDe(c, PREFIXE_DOSSIER) ?? idDe(c, PREFIXE_AVANT);
      if (id !== null && supprimes.has(id)) continue;
      choisis.push([c, v]);
    }
  } else {
    const bac = lireBac();
    if (!bac) return 0;
    for (const id of bac.ids) {
      const c = PREFIXE_DOSSIER + id;
      if (supprimes.has(id) || !(c in durable)) continue;
      if (!presentes.has(c)) choisis.push([c, durable[c]]);
      // The web view writes its store to disk in batches: a process killed
      // meanwhile leaves an older record than the durable copy, written at once.
      else if (plusRecent(durable[c], lire(c))) choisis.push([c, durable[c]]);
    }
    // Dossiers created just before such a kill: listed by the durable copy's
    // tray only, with their record there.
    const nouveaux: string[] = [];
    const listes = new Set(bac.ids);
    for (const id of trayDurable(durable[CLE_BAC])) {
      const c = PREFIXE_DOSSIER + id;
      if (listes.has(id) || supprimes.has(id) || presentes.has(c) || !(c in durable)) continue;
      if (!estDossier(durable[c])) continue;
      choisis.push([c, durable[c]]);
      nouveaux.push(id);
      listes.add(id);
    }
    if (CLE_DOSSIER_PRO in durable && !presentes.has(CLE_DOSSIER_PRO)) {
      choisis.push([CLE_DOSSIER_PRO, durable[CLE_DOSSIER_PRO]]);
    }
    let n = 0;
    const ecrits = new Set<string>();
    for (const [c, v] of choisis) if (ecrireProtege(c, v)) (n++, ecrits.add(c));
    const ajoutes = nouveaux.filter((id) => ecrits.has(PREFIXE_DOSSIER + id));
    if (ajoutes.length && ecrireBac([...bac.ids, ...ajoutes], bac.actifId)) n++;
    return n;
  }
  let n = 0;
  for (const [c, v] of choisis) if (ecrireProtege(c, v)) n++;
  return n;
}

function analyser(texte: string | null | undefined): Record<string, unknown> | null {
  if (typeof texte !== 'string') return null;
  try {
    const v = JSON.parse(texte);
    return v && typeof v === 'object' && !Array.isArray(v) ? v : null;
  } catch {
    return null;
  }
}

const estDossier = (texte: string) => analyser(texte) !== null;

function trayDurable(texte: string | undefined): string[] {
  const v = analyser(texte);
  return v && Array.isArray(v.ids) ? v.ids.filter((x): x is string => typeof x === 'string') : [];
}

function instant(d: Record<string, unknown>): number | null {
  if (typeof d.dateModif !== 'string') return null;
  const t = Date.parse(d.dateModif);
  return Number.isFinite(t) ? t : null;
}

/**
 * Whether the durable record is a later state of the dossier than the store's:
 * both must read as dossiers, the durable one's `dateModif` strictly later. A
 * store record that is newer, equal, undated or unreadable is never replaced.
 */
function plusRecent(texteDurable: string, texteStocke: string | null): boolean {
  // the same text is the same state (the usual case at start): nothing to read
  if (texteDurable === texteStocke) return false;
  const d = analyser(texteDurable);
  const s = analyser(texteStocke);
  if (!d || !s) return false;
  const td = instant(d);
  const ts = instant(s);
  return td !== null && ts !== null && td > ts;
}

/** Test hooks: forget the in-memory mirror state, and set the gathering and retry delays. */
export function reinitialiserMiroir(delai = 150, reessaiMs = DELAI_REESSAI_MS): void {
  delaiReessaiMs = reessaiMs;
  precedent = null;
  texteEcrit = null;
  enVol = null;
  planifie = null;
  reveiller = null;
  if (reessai) clearTimeout(reessai);
  reessai = null;
  delaiMs = delai;
  noterEcritureDurable(null);
}
