// Automatic snapshots of a dossier, kept in the local store beside its record:
// at most one every five minutes, only when the content changed, twelve kept.
/* eslint-disable @typescript-eslint/no-explicit-any */

import { PREFIXE_INSTANTANE, cleInstantane, lireCleInstantane } from './cles';
import { effacer, ecrire, lire, toutesCles } from './stockage';
import { testStockage } from './dossiers';
import { parseMontant, type Dossier } from './modele';

export const INTERVALLE_INSTANTANE_MS = 300_000;
export const MAX_INSTANTANES = 12;

export interface Instantane {
  key: string;
  ts: number;
}

export interface InstantaneEcran extends Instantane {
  date: string;
}

const estTexteNonVide = (v: unknown): v is string => typeof v === 'string' && v.trim() !== '';
const nonVide = (v: unknown) => v !== undefined && v !== null && String(v).trim() !== '';
const tableau = (v: unknown): any[] => (Array.isArray(v) ? v : []);
const objet = (v: unknown): Record<string, any> =>
  v && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, any>) : {};

/** The snapshots of one dossier, newest first. */
export function listerInstantanes(id: string): Instantane[] {
  if (!estTexteNonVide(id)) return [];
  const cles = toutesCles() ?? [];
  const prefixe = PREFIXE_INSTANTANE + id + ':';
  const liste: Instantane[] = [];
  for (const c of cles) {
    if (!c.startsWith(prefixe)) continue;
    const lu = lireCleInstantane(c);
    // The time part must be all that follows this id's prefix.
    if (!lu || lu.id !== id) continue;
    liste.push({ key: c, ts: lu.ts });
  }
  return liste.sort((a, b) => b.ts - a.ts);
}

export function instantanesPourEcran(id: string): InstantaneEcran[] {
  if (!estTexteNonVide(id)) return [];
  return listerInstantanes(id).map((i) => ({ ...i, date: new Date(i.ts).toISOString() }));
}

export function lireInstantane(cle: string): Dossier | null {
  const brut = lire(cle);
  if (brut === null) return null;
  try {
    const d = JSON.parse(brut);
    return d && typeof d === 'object' && !Array.isArray(d) ? d : null;
  } catch {
    return null;
  }
}

export function dernierInstantane(id: string): number | null {
  return listerInstantanes(id)[0]?.ts ?? null;
}

export function effacerInstantanes(id: string): void {
  for (const i of listerInstantanes(id)) effacer(i.key);
}

const CHAMPS_PROFIL = ['prenom', 'nom', 'nss', 'refDossier', 'dateReco', 'taux', 'smc', 'smab', 'pensionMensuelle'];

/** True when the dossier holds nothing worth keeping a copy of. */
export function dossierVide(d: Dossier | null | undefined): boolean {
  if (!d) return true;
  const p = objet(d.profil);
  if (CHAMPS_PROFIL.some((c) => nonVide(p[c]))) return false;
  if (tableau(p.plafonds).some((x) => nonVide(x?.smc) || nonVide(x?.smab))) return false;
  if (tableau(d.journal).length) return false;
  if (tableau(d.categorie_historique).length) return false;
  const dep = objet(d.depenses);
  if (tableau(dep.modele).some((x) => parseMontant(x?.montantDefaut ?? x?.montant) > 0)) return false;
  if (Object.keys(objet(dep.snapshots)).length) return false;
  if (p.foyer && typeof p.foyer === 'object') return false;
  if (tableau(p.organismes).some((o) => typeof o === 'string' && o.trim() !== '')) return false;
  if (tableau(d.coffre).length) return false;
  return true;
}

export function prendreInstantane(d: Dossier | null | undefined): boolean {
  if (!testStockage()) return false;
  if (!d || d.demo === true || !estTexteNonVide(d.id) || dossierVide(d)) return false;
  const maintenant = Date.now();
  const avant = listerInstantanes(d.id);
  const dernier = avant[0];
  if (dernier && maintenant - dernier.ts < INTERVALLE_INSTANTANE_MS) return false;
  let texte: string;
  try {
    texte = JSON.stringify(d);
  } catch {
    return false;
  }
  if (dernier) {
    const precedent = lireInstantane(dernier.key);
    if (precedent && JSON.stringify(precedent) === texte) return false;
  }
  if (!ecrire(cleInstantane(d.id, maintenant), texte)) return false;
  for (const i of listerInstantanes(d.id).slice(MAX_INSTANTANES)) effacer(i.key);
  return true;
}
