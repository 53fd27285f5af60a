// The dossiers in the local store: the tray that lists them, one record per
// dossier, before-images, tombstones, and the every-write-succeeded state.
/* eslint-disable @typescript-eslint/no-explicit-any */

import {
  CLE_BAC,
  CLE_DOSSIER_COURANT,
  CLE_SONDE,
  CLE_TOMBES,
  PREFIXE_DOSSIER,
  cleAvant,
  cleDossier,
} from './cles';
import { effacer, ecrire, ecrireProtege, lire, lireOuErreur, toutesCles, verifierEspace } from './stockage';
import { identifierDossier, normaliserDossier, type Dossier } from './modele';
import { durableEcrit, reinitialiserEcritureDurable } from './ecriture';

export interface Bac {
  schemaBac: number;
  ids: string[];
  actifId: string | null;
}

// In-memory state, clean at every page load.
let bacEcrit = true;
const enEchec = new Set<string>();

const estTexteNonVide = (v: unknown): v is string => typeof v === 'string' && v.trim() !== '';
const estObjet = (v: unknown): v is Record<string, any> => !!v && typeof v === 'object' && !Array.isArray(v);
const estDemo = (d: any) => !!d && d.demo === true;

/**
 * Writes and removes the probe. A store brimful of snapshots still counts as
 * working: the probe gets room like the user's data, or a full store would
 * hide the before-images it holds.
 */
export function testStockage(): boolean {
  if (!ecrireProtege(CLE_SONDE, '1', true)) return false;
  return effacer(CLE_SONDE);
}

export function lireBac(): Bac | null {
  const brut = lire(CLE_BAC);
  if (brut === null) return null;
  try {
    const v = JSON.parse(brut);
    if (!estObjet(v) || !Array.isArray(v.ids)) return null;
    return {
      schemaBac: Number(v.schemaBac) || 1,
      ids: v.ids.filter((x: unknown): x is string => typeof x === 'string'),
      actifId: typeof v.actifId === 'string' ? v.actifId : null,
    };
  } catch {
    return null;
  }
}

export function ecrireBac(ids: unknown, actifId?: string | null): boolean {
  const bac: Bac = {
    schemaBac: 1,
    ids: Array.isArray(ids) ? [...ids] : [],
    actifId: actifId ?? null,
  };
  bacEcrit = ecrireProtege(CLE_BAC, JSON.stringify(bac));
  return bacEcrit;
}

export function ecrireDossier(id: unknown, dossier: Dossier | null | undefined): boolean {
  if (!estTexteNonVide(id) || !dossier || estDemo(dossier)) {
    return !(typeof id === 'string' && enEchec.has(id));
  }
  let texte: string;
  try {
    texte = JSON.stringify(dossier);
  } catch {
    enEchec.add(id);
    return false;
  }
  if (ecrireProtege(cleDossier(id), texte)) {
    enEchec.delete(id);
    retirerTombe(id);
    return true;
  }
  enEchec.add(id);
  return false;
}

export type EtatLecture = 'ok' | 'absent' | 'erreur';

export function lireDossier(id: string): { etat: EtatLecture; dossier: Dossier | null } {
  const lu = lireOuErreur(cleDossier(id));
  if (!lu.ok) return { etat: 'erreur', dossier: null };
  if (lu.valeur === null) return { etat: 'absent', dossier: null };
  try {
    const d = JSON.parse(lu.valeur);
    // A record that is not a dossier object cannot be opened: unreadable.
    if (!estObjet(d)) return { etat: 'erreur', dossier: null };
    return { etat: 'ok', dossier: d };
  } catch {
    return { etat: 'erreur', dossier: null };
  }
}

export function idsStockes(): string[] {
  const cles = toutesCles();
  if (!cles) return [];
  return cles.filter((c) => c.startsWith(PREFIXE_DOSSIER)).map((c) => c.slice(PREFIXE_DOSSIER.length));
}

// --- Tombstones -------------------------------------------------------------

export const MAX_TOMBES = 200;

export function lireTombes(): Set<string> {
  const brut = lire(CLE_TOMBES);
  if (brut === null) return new Set();
  try {
    const v = JSON.parse(brut);
    if (!Array.isArray(v)) return new Set();
    return new Set(v.filter((x: unknown): x is string => typeof x === 'string'));
  } catch {
    return new Set();
  }
}

function ecrireTombes(tombes: Set<string>): boolean {
  const liste = [...tombes].slice(-MAX_TOMBES);
  return ecrireProtege(CLE_TOMBES, JSON.stringify(liste));
}

export function ajouterTombe(id: unknown): void {
  if (!estTexteNonVide(id)) return;
  const t = lireTombes();
  if (t.has(id)) return;
  t.add(id);
  ecrireTombes(t);
}

export function retirerTombe(id: unknown): void {
  if (!estTexteNonVide(id)) return;
  const t = lireTombes();
  if (!t.delete(id)) return;
  ecrireTombes(t);
}

// --- Deletion -----------------------------------------------------------------

export function supprimerDossierStocke(id: string): boolean {
  ajouterTombe(id);
  enEchec.delete(id);
  const retire = effacer(cleDossier(id));
  let bacOk = true;
  const bac = lireBac();
  if (bac) {
    const ids = bac.ids.filter((x) => x !== id);
    const actif = bac.actifId === id ? (ids[0] ?? null) : bac.actifId;
    bacOk = ecrireProtege(CLE_BAC, JSON.stringify({ schemaBac: 1, ids, actifId: actif }));
  }
  bacEcrit = retire && bacOk;
  return bacEcrit;
}

// --- Before-images ------------------------------------------------------------

export function ecrireAvant(id: unknown, dossier: Dossier | null | undefined): boolean {
  if (!testStockage() || !estTexteNonVide(id)) return false;
  try {
    return ecrireProtege(cleAvant(id), JSON.stringify(dossier ?? null));
  } catch {
    return false;
  }
}

export function lireAvant(id: unknown): Dossier | null {
  if (!testStockage() || !estTexteNonVide(id)) return null;
  const brut = lire(cleAvant(id));
  if (brut === null) return null;
  try {
    const d = JSON.parse(brut);
    return estObjet(d) ? d : null;
  } catch {
    return null;
  }
}

export function effacerAvant(id: unknown): void {
  if (!testStockage() || !estTexteNonVide(id)) return;
  effacer(cleAvant(id));
}

// --- Loading and saving -------------------------------------------------------

const preparer = (d: unknown): Dossier => identifierDossier(normaliserDossier(d));

/** One-time move of the legacy single dossier into the tray; returns it when moved. */
export function migrerAncienDossier(): Dossier | null {
  if (lireBac()) return null;
  const brut = lire(CLE_DOSSIER_COURANT);
  if (brut === null) return null;
  let d: Dossier;
  try {
    const v = JSON.parse(brut);
    if (!estObjet(v)) return null;
    d = preparer(v);
  } catch {
    return null;
  }
  const okDossier = ecrireDossier(d.id, d);
  const okBac = ecrireBac([d.id], d.id);
  if (okDossier && okBac) effacer(CLE_DOSSIER_COURANT);
  return d;
}

export interface Chargement {
  dossiers: Dossier[];
  actif: number | null;
  illisibles: string[];
}

export function chargerDossiers(): Chargement {
  migrerAncienDossier();
  const bac = lireBac();
  if (!bac || bac.ids.length === 0) return { dossiers: [], actif: null, illisibles: [] };
  const dossiers: Dossier[] = [];
  const illisibles: string[] = [];
  for (const id of bac.ids) {
    const { etat, dossier } = lireDossier(id);
    if (etat === 'ok') {
      try {
        // A record whose id is not text keeps the key it is stored under.
        dossiers.push(preparer(typeof dossier!.id === 'string' ? dossier : { ...dossier, id }));
      } catch {
        illisibles.push(id);
      }
    } else if (etat === 'erreur') illisibles.push(id);
  }
  let actif: number | null = null;
  const i = bac.actifId === null ? -1 : dossiers.findIndex((d) => d.id === bac.actifId);
  if (i >= 0) actif = i;
  else if (dossiers.length) actif = 0;
  return { dossiers, actif, illisibles };
}

export function enregistrerTout(
  dossiers: readonly (Dossier | null | undefined)[],
  indexActif: number | null | undefined,
  idsExtra: readonly string[] = [],
): boolean {
  const liste = Array.isArray(dossiers) ? dossiers : [];
  const ouvert = typeof indexActif === 'number' ? liste[indexActif] : undefined;
  const ouvertReel = !!ouvert && !estDemo(ouvert) && estTexteNonVide(ouvert.id);
  let okDossier = true;
  if (ouvertReel) okDossier = ecrireDossier(ouvert!.id, ouvert);

  const bac = lireBac();
  const tombes = lireTombes();
  const ids = new Set<string>();
  for (const d of liste) if (d && !estDemo(d) && estTexteNonVide(d.id)) ids.add(d.id);
  for (const id of bac?.ids ?? []) ids.add(id);
  for (const id of idsStockes()) ids.add(id);
  for (const id of Array.isArray(idsExtra) ? idsExtra : []) if (typeof id === 'string') ids.add(id);
  for (const id of tombes) ids.delete(id);

  const actifId = ouvertReel ? (ouvert!.id as string) : (bac?.actifId ?? null);
  const okBac = ecrireBac([...ids], actifId);
  verifierEspace();
  return okDossier && okBac;
}

/** True when no record write is failing, the last tray write succeeded and the last durable-copy write too. */
export function toutEcrit(): boolean {
  return enEchec.size === 0 && bacEcrit && durableEcrit();
}

/** Clears the in-memory write state (as a new page load does). */
export function reinitialiserEtatEcriture(): void {
  bacEcrit = true;
  enEchec.clear();
  reinitialiserEcritureDurable();
}
