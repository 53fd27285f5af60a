// Guarded access to the web view's local store. Nothing here throws: every
// storage exception (store disabled, quota exceeded) is caught and reported
// as a result.
//
// The user's own data (dossier records, the tray, before-images, tombstones,
// recent lists, follow flags, the storage root) is written through `ecrireProtege`: when the store is full, the oldest
// automatic snapshots of every dossier are dropped, oldest first, and the
// write is tried again; only when no snapshot is left does it fail.

import { PREFIXE_INSTANTANE, lireCleInstantane } from './cles';

/** About what WebKitGTK grants one origin, in UTF-16 code units (keys and values). */
export const LIMITE_STOCKAGE = 5_242_880;
/** From this share of the limit on, the user is told that the store is nearly full. */
export const SEUIL_PRESQUE_PLEIN = 0.8;

export function magasin(): Storage | null {
  try {
    const s = (globalThis as { localStorage?: Storage }).localStorage;
    return s ?? null;
  } catch {
    return null;
  }
}

export function lire(cle: string): string | null {
  const s = magasin();
  if (!s) return null;
  try {
    return s.getItem(cle);
  } catch {
    return null;
  }
}

/** Like `lire`, but tells a failed read apart from an absent key. */
export function lireOuErreur(cle: string): { ok: true; valeur: string | null } | { ok: false } {
  const s = magasin();
  if (!s) return { ok: false };
  try {
    return { ok: true, valeur: s.getItem(cle) };
  } catch {
    return { ok: false };
  }
}

/** A plain write: false when the store refuses it. */
export function ecrire(cle: string, valeur: string): boolean {
  const s = magasin();
  if (!s) return false;
  try {
    s.setItem(cle, valeur);
    return true;
  } catch {
    return false;
  }
}

export function effacer(cle: string): boolean {
  const s = magasin();
  if (!s) return false;
  try {
    s.removeItem(cle);
    return true;
  } catch {
    return false;
  }
}

/** Every key in storage order; null when the store cannot be enumerated. */
export function toutesCles(): string[] | null {
  const s = magasin();
  if (!s) return null;
  try {
    const n = s.length;
    const cles: string[] = [];
    for (let i = 0; i < n; i++) {
      const c = s.key(i);
      if (c !== null) cles.push(c);
    }
    return cles;
  } catch {
    return null;
  }
}

export function estErreurQuota(e: unknown): boolean {
  if (!e || typeof e !== 'object') return false;
  const { name, code } = e as { name?: unknown; code?: unknown };
  return (
    name === 'QuotaExceededError' ||
    name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
    code === 22 ||
    code === 1014
  );
}

interface InstantaneStocke {
  cle: string;
  ts: number;
}

function instantanesAnciensDabord(s: Storage): InstantaneStocke[] {
  const liste: InstantaneStocke[] = [];
  try {
    for (let i = 0; i < s.length; i++) {
      const c = s.key(i);
      if (c === null || !c.startsWith(PREFIXE_INSTANTANE)) continue;
      const lu = lireCleInstantane(c);
      if (lu) liste.push({ cle: c, ts: lu.ts });
    }
  } catch {
    /* enumeration stopped: work with what was listed */
  }
  liste.sort((a, b) => a.ts - b.ts);
  return liste;
}

/**
 * A write the store accepted without an error but does not give back counts as
 * failed: some stores drop what they cannot keep without a word.
 */
function relu(s: Storage, cle: string, valeur: string): boolean {
  try {
    return s.getItem(cle) === valeur;
  } catch {
    return false;
  }
}

/**
 * Writes the user's data. On a full store, drops the oldest snapshots (of any
 * dossier) until the write goes through; false only when it still fails with
 * no snapshot left, or when the store refuses for another reason. A failure for
 * lack of room raises the "plein" notice unless `sansAvis` (the storage probe,
 * which is not the user's data).
 */
export function ecrireProtege(cle: string, valeur: string, sansAvis = false): boolean {
  const s = magasin();
  if (!s) return false;
  try {
    s.setItem(cle, valeur);
    return relu(s, cle, valeur);
  } catch (e) {
    if (!estErreurQuota(e)) return false;
  }
  let ancienne = 0;
  try {
    ancienne = s.getItem(cle)?.length ?? 0;
  } catch {
    /* unknown: count it as absent */
  }
  // Room the write needs at most; the free room before it was below that.
  const besoin = Math.max(1, cle.length + valeur.length - (ancienne ? cle.length + ancienne : 0));
  const candidats = instantanesAnciensDabord(s);
  let libere = 0;
  let effaces = 0;
  for (let i = 0; i < candidats.length; i++) {
    const { cle: c } = candidats[i];
    let taille = 0;
    try {
      taille = s.getItem(c)?.length ?? 0;
      s.removeItem(c);
    } catch {
      continue;
    }
    effaces++;
    libere += c.length + taille;
    if (libere < besoin && i < candidats.length - 1) continue;
    try {
      s.setItem(cle, valeur);
      noterEviction(effaces);
      return relu(s, cle, valeur);
    } catch (e) {
      if (!estErreurQuota(e)) {
        noterEviction(effaces);
        return false;
      }
    }
  }
  if (effaces) noterEviction(effaces);
  if (!sansAvis) noterEchecPlein();
  return false;
}

// ---------------------------------------------------------------------------
// Room left in the store, and the notices that tell the user about it.

export interface OccupationStockage {
  /** UTF-16 code units used by keys and values. */
  unites: number;
  limite: number;
  proportion: number;
}

export function occupationStockage(): OccupationStockage | null {
  const s = magasin();
  if (!s) return null;
  try {
    let unites = 0;
    for (let i = 0; i < s.length; i++) {
      const c = s.key(i);
      if (c === null) continue;
      unites += c.length + (s.getItem(c)?.length ?? 0);
    }
    return { unites, limite: LIMITE_STOCKAGE, proportion: unites / LIMITE_STOCKAGE };
  } catch {
    return null;
  }
}

/**
 * "presque-plein": more than 80 % used; "versions-effacees": old snapshots were
 * dropped to make room for the user's data; "plein": a write of the user's data
 * failed for lack of room; "disque-plein": the copy of the store on the
 * computer's disk could not be written because the disk is full;
 * "disque-erreur": it could not be written for another reason (`erreur`).
 */
export type NiveauEspace = 'presque-plein' | 'versions-effacees' | 'plein' | 'disque-plein' | 'disque-erreur';

export interface AlerteEspace {
  niveau: NiveauEspace;
  /** Share of the store in use, 0 to 1, when it could be measured. */
  proportion: number | null;
  /** Number of snapshots dropped ("versions-effacees"). */
  effaces?: number;
  /** The native side's error text ("disque-erreur"). */
  erreur?: string;
}

type Rappel = (alerte: AlerteEspace) => void;
const rappels = new Set<Rappel>();
let afficheurParDefaut: Rappel | null = null;
/** Who tells the user while no screen listens (a message box of the shell). */
export function definirAfficheurEspace(f: Rappel | null): void {
  afficheurParDefaut = f;
}
const dejaSignales = new Set<NiveauEspace>();
let derniereMesure = -Infinity;
/** Time between two measures of the room used by the routine check. */
export const INTERVALLE_MESURE_MS = 30_000;

/**
 * Subscribes to the store-room notices; each kind is given once per page load.
 * Returns the unsubscribe function. While nobody listens, the notices are
 * only kept for `alerteEspace`.
 */
export function surAlerteEspace(rappel: Rappel): () => void {
  rappels.add(rappel);
  return () => rappels.delete(rappel);
}

let derniereAlerte: AlerteEspace | null = null;
/** The last notice raised since the page loaded, or null. */
export function alerteEspace(): AlerteEspace | null {
  return derniereAlerte;
}

function signaler(alerte: AlerteEspace) {
  derniereAlerte = alerte;
  if (dejaSignales.has(alerte.niveau)) return;
  dejaSignales.add(alerte.niveau);
  if (rappels.size === 0 && afficheurParDefaut) {
    try {
      afficheurParDefaut(alerte);
    } catch {
      /* nothing more can be done */
    }
  }
  for (const r of [...rappels]) {
    try {
      r(alerte);
    } catch {
      /* a listener's failure is its own */
    }
  }
  try {
    globalThis.dispatchEvent?.(new CustomEvent('vor:espace-stockage', { detail: alerte }));
  } catch {
    /* no event target outside a page */
  }
}

function noterEviction(effaces: number) {
  signaler({ niveau: 'versions-effacees', proportion: occupationStockage()?.proportion ?? null, effaces });
}

function noterEchecPlein() {
  signaler({ niveau: 'plein', proportion: occupationStockage()?.proportion ?? null });
}

/** A durable-copy write failed: the user is told once, until a later write succeeds. */
export function noterEchecDisque(erreur: string, plein: boolean): void {
  signaler(plein ? { niveau: 'disque-plein', proportion: null } : { niveau: 'disque-erreur', proportion: null, erreur });
}

/** A durable-copy write succeeded again: a later failure is told anew. */
export function noterRepriseDisque(): void {
  dejaSignales.delete('disque-plein');
  dejaSignales.delete('disque-erreur');
  if (derniereAlerte && (derniereAlerte.niveau === 'disque-plein' || derniereAlerte.niveau === 'disque-erreur')) derniereAlerte = null;
}

/**
 * Measures the room used (at most once every 30 s unless `forcer`) and raises
 * the nearly-full notice past the threshold. Returns the share used, or null
 * when not measured this time.
 */
export function verifierEspace(forcer = false): number | null {
  const maintenant = Date.now();
  if (!forcer && maintenant - derniereMesure < INTERVALLE_MESURE_MS) return null;
  derniereMesure = maintenant;
  const occ = occupationStockage();
  if (!occ) return null;
  if (occ.proportion >= SEUIL_PRESQUE_PLEIN) signaler({ niveau: 'presque-plein', proportion: occ.proportion });
  return occ.proportion;
}

/** Forgets the notices already given and the last measure (a new page load). */
export function reinitialiserAlertesEspace() {
  dejaSignales.clear();
  derniereAlerte = null;
  derniereMesure = -Infinity;
}
