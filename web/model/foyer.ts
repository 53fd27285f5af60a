// Household and remaining income ("reste à vivre") of a month: net income
// actually received minus the counted spending lines, per day, per person and
// per consumption unit, against the minimum-income threshold. Pure functions.
//
// Decisions kept here:
// - A household record that is an empty object counts as no household (it
//   carries nobody and no manual size).
// - Household with members but no typed size: when the profile's `tailleFoyer`
//   is not given (1, blank or unreadable: the default nobody typed), the size
//   of a month starts from the household's current size computed from its
//   members rather than from 1, so a couple with two children is not read as
//   one person. A typed size other than 1 is the base, as typed.
// - Sums are made in cents.
import { estObjet } from './dossier';

import { parseMontant, versCentimes } from './format';
import { anneeCourante, seuilRsa } from './reference';
import { chargesDuMois } from './dossier';
import { sourceDe } from './sources';
import type { Foyer } from './types';

type Objet = Record<string, unknown>;


const POIDS_GARDE: Record<string, number> = { charge: 1, alternee: 0.5, droit_visite: 0, autonome: 0 };

export function poidsGarde(garde: unknown): number {
  return typeof garde === 'string' && garde in POIDS_GARDE ? POIDS_GARDE[garde] : 1;
}

function idxMois(t: unknown): number | null {
  if (typeof t !== 'string') return null;
  const m = /^(\d{4})-(\d{2})$/.exec(t.length > 7 ? t.slice(0, 7) : t);
  if (!m) return null;
  const a = Number(m[1]);
  const mo = Number(m[2]);
  if (!(a > 0) || mo < 1 || mo > 12) return null;
  return a * 12 + mo - 1;
}

function idxCourant(): number {
  const n = new Date();
  return n.getFullYear() * 12 + n.getMonth();
}

interface Plage {
  de: number | null;
  a: number | null;
  toutes: boolean;
  garde?: unknown;
}

function borne(v: unknown): { idx: number | null; invalide: boolean } {
  if (v === null || v === undefined || v === '') return { idx: null, invalide: false };
  const i = idxMois(v);
  return { idx: i, invalide: i === null };
}

function plages(membre: unknown): Plage[] {
  if (!estObjet(membre)) return [{ de: null, a: null, toutes: true }];
  const ps = Array.isArray(membre.periodes) ? membre.periodes : [];
  if (ps.length === 0) {
    const e = borne(membre.entree);
    return [{ de: e.idx, a: null, toutes: e.invalide }];
  }
  return ps.map((p) => {
    if (!estObjet(p)) return { de: null, a: null, toutes: true };
    const de = borne(p.de);
    const a = borne(p.a);
    return { de: de.idx, a: a.idx, toutes: de.invalide || a.invalide, garde: p.garde };
  });
}

function contient(p: Plage, idx: number): boolean {
  if (p.toutes) return true;
  return (p.de === null || p.de <= idx) && (p.a === null || idx <= p.a);
}

export function presentAuMois(membre: unknown, annee: number, mois: number): boolean {
  const idx = annee * 12 + mois;
  return plages(membre).some((p) => contient(p, idx));
}

function presentMaintenant(membre: unknown): boolean {
  const idx = idxCourant();
  return plages(membre).some((p) => contient(p, idx));
}

function gardeAuMois(membre: unknown, idx: number): unknown {
  const p = plages(membre).find((x) => contient(x, idx));
  if (p && p.garde !== undefined) return p.garde;
  return estObjet(membre) && membre.garde !== undefined ? membre.garde : 'charge';
}

function gardeActuelle(membre: unknown): unknown {
  const p = plages(membre).find((x) => x.a === null && !x.toutes);
  if (p && p.garde !== undefined) return p.garde;
  return estObjet(membre) && membre.garde !== undefined ? membre.garde : 'charge';
}

export function aUnFoyer(foyer: unknown): foyer is Foyer {
  return estObjet(foyer) && Object.keys(foyer).length > 0;
}

export interface MembreCompte {
  id: string;
  membre: unknown;
  poidsMaintenant: number;
  poidsAuMois: (annee: number, mois: number) => number;
  /** Presence test of the member (former members: from `entree` to `depuis`). */
  present: (annee: number, mois: number) => boolean;
  presentMaintenant: boolean;
}

function avecId(liste: unknown): Objet[] {
  return Array.isArray(liste) ? liste.filter((m): m is Objet => estObjet(m) && m.id != null && m.id !== '') : [];
}

export function membresFoyer(foyer: unknown): MembreCompte[] {
  if (!aUnFoyer(foyer)) return [];
  const out: MembreCompte[] = [];
  const f = foyer as Objet;
  if (f.adulte2 != null && f.adulte2 !== false) {
    const m = f.adulte2;
    out.push({
      id: 'adulte2',
      membre: m,
      poidsMaintenant: 1,
      poidsAuMois: () => 1,
      present: (a, mo) => presentAuMois(m, a, mo),
      presentMaintenant: presentMaintenant(m),
    });
  }
  for (const m of avecId(f.enfants)) {
    out.push({
      id: String(m.id),
      membre: m,
      poidsMaintenant: poidsGarde(gardeActuelle(m)),
      poidsAuMois: (a, mo) => poidsGarde(gardeAuMois(m, a * 12 + mo)),
      present: (a, mo) => presentAuMois(m, a, mo),
      presentMaintenant: presentMaintenant(m),
    });
  }
  for (const m of avecId(f.autresPersonnes)) {
    const poids = m.aCharge === false ? 0 : 1;
    out.push({
      id: String(m.id),
      membre: m,
      poidsMaintenant: poids,
      poidsAuMois: () => poids,
      present: (a, mo) => presentAuMois(m, a, mo),
      presentMaintenant: presentMaintenant(m),
    });
  }
  for (const m of avecId(f.anciens)) {
    const id = String(m.id);
    if (out.some((x) => x.id === id)) continue;
    const poids = typeof m.poids === 'number' && Number.isFinite(m.poids) ? m.poids : 1;
    const span = { periodes: [{ de: m.entree ?? null, a: m.depuis ?? null }] };
    out.push({
      id,
      membre: m,
      poidsMaintenant: poids,
      poidsAuMois: () => poids,
      present: (a, mo) => presentAuMois(span, a, mo),
      presentMaintenant: presentMaintenant(span),
    });
  }
  return out;
}

export function tailleFoyerActuelle(foyer: unknown): number {
  if (!aUnFoyer(foyer)) return 1;
  const f = foyer as Objet;
  let t = 1;
  if (f.adulte2 != null && f.adulte2 !== false && presentMaintenant(f.adulte2)) t += 1;
  for (const m of avecId(f.enfants)) if (presentMaintenant(m)) t += poidsGarde(gardeActuelle(m));
  for (const m of avecId(f.autresPersonnes)) if (presentMaintenant(m) && m.aCharge !== false) t += 1;
  return Math.max(1, t);
}

export function tailleFoyerAu(foyer: unknown, annee?: number, mois?: number, base?: unknown): number {
  const b = typeof base === 'number' && Number.isFinite(base) && base > 0 ? base : null;
  if (!aUnFoyer(foyer) || annee == null || mois == null) return b ?? (aUnFoyer(foyer) ? tailleFoyerActuelle(foyer) : 1);
  let t = b ?? tailleFoyerActuelle(foyer);
  for (const m of membresFoyer(foyer)) {
    if (m.present(annee, mois)) t += m.poidsAuMois(annee, mois);
    if (m.presentMaintenant) t -= m.poidsMaintenant;
  }
  return Math.max(1, t);
}

function anneeNaissance(m: Objet): number | null {
  if (typeof m.naissance !== 'string') return null;
  const r = /^(\d{4})/.exec(m.naissance);
  return r ? Number(r[1]) : null;
}

export function unitesConsommation(foyer: unknown, annee?: number, mois?: number): number | null {
  if (!aUnFoyer(foyer)) return null;
  const f = foyer as Objet;
  if (f.tailleManuelle != null) return null;
  const maintenant = annee == null || mois == null;
  const an = maintenant ? anneeCourante() : (annee as number);
  const idx = maintenant ? idxCourant() : an * 12 + (mois as number);
  const present = (m: unknown) => plages(m).some((p) => contient(p, idx));
  let uc = 1;
  if (f.adulte2 != null && f.adulte2 !== false && present(f.adulte2)) uc += 0.5;
  for (const m of avecId(f.enfants)) {
    if (!present(m)) continue;
    const nais = anneeNaissance(m);
    const age = nais === null ? 15 : an - nais;
    const base = age >= 14 ? 0.5 : 0.3;
    const garde = maintenant ? gardeActuelle(m) : gardeAuMois(m, idx);
    const facteur = garde === 'alternee' ? 0.5 : garde === 'charge' ? 1 : 0;
    uc += base * facteur;
  }
  for (const m of avecId(f.autresPersonnes)) if (present(m) && m.aCharge !== false) uc += 0.5;
  return Math.round(uc * 100) / 100;
}

export function journalDuFoyer(dossier: unknown): unknown[] {
  const d = estObjet(dossier) ? dossier : {};
  const journal = Array.isArray(d.journal) ? d.journal : [];
  const profil = estObjet(d.profil) ? d.profil : {};
  const foyer = profil.foyer;
  if (!aUnFoyer(foyer) || !Array.isArray((foyer as Objet).anciens) || avecId((foyer as Objet).anciens).length === 0) {
    return journal;
  }
  const membres = membresFoyer(foyer);
  const ac = anneeCourante();
  return journal.filter((e) => {
    if (!estObjet(e)) return false;
    const p = e.personne;
    if (p === undefined || p === null || p === '' || p === 'foyer' || p === 'adulte1') return true;
    const m = membres.find((x) => x.id === String(p));
    if (!m) return true;
    const annee = typeof e.annee === 'number' ? e.annee : Number(e.annee) || ac;
    const mois = Number(e.mois);
    return Number.isInteger(mois) && m.present(annee, mois);
  });
}

/** Net of an entry in cents, or null when it counts without a net amount. */
function netCentimes(e: Objet): number | null {
  const brutNet = e.montantNet !== undefined ? e.montantNet : e.net;
  if (brutNet !== undefined && brutNet !== null && brutNet !== '') {
    const n = typeof brutNet === 'number' ? brutNet : parseMontant(brutNet);
    if (Number.isFinite(n)) return versCentimes(n);
  }
  const src = sourceDe(e.sourceKey);
  if (src && !src.compte) {
    const b = parseMontant(e.montantBrut !== undefined ? e.montantBrut : e.montant);
    return Number.isFinite(b) ? versCentimes(b) : 0;
  }
  return null;
}

export function netsDuMois(
  journal: readonly unknown[] | null | undefined,
  annee: number,
  mois: number,
): { moisNet: number; moisSansNet: number; annNet: number; annSansNet: number } {
  let moisC = 0;
  let annC = 0;
  let moisSans = 0;
  let annSans = 0;
  const ac = anneeCourante();
  for (const e of Array.isArray(journal) ? journal : []) {
    if (!estObjet(e)) continue;
    const a = e.annee === undefined || e.annee === null || e.annee === '' ? ac : Number(e.annee);
    if (a !== annee) continue;
    const net = netCentimes(e);
    const duMois = Number(e.mois) === mois;
    if (net === null) {
      annSans++;
      if (duMois) moisSans++;
    } else {
      annC += net;
      if (duMois) moisC += net;
    }
  }
  return { moisNet: moisC / 100, moisSansNet: moisSans, annNet: annC / 100, annSansNet: annSans };
}

export interface ResteAVivre {
  ressources: number;
  chargesComptees: number;
  resteAVivre: number;
  parJour: number;
  parJourParPersonne: number;
  uc: number | null;
  parJourParUC: number | null;
  sousPlancherRSA: boolean;
  seuilRSA: number;
  tailleFoyer: number;
  foyerRenseigne: boolean;
  lignesSansNet: number;
}

function tailleSaisie(v: unknown): number | null {
  if (v === null || v === undefined) return null;
  if (typeof v === 'string' && v.trim() === '') return null;
  const n = typeof v === 'number' ? v : parseMontant(v);
  return Number.isFinite(n) ? n : null;
}

export function calculerResteAVivre(dossier: unknown, annee: number, mois: number): ResteAVivre {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const foyer = aUnFoyer(profil.foyer) ? profil.foyer : null;

  const nets = netsDuMois(journalDuFoyer(d), annee, mois);
  const ressourcesC = versCentimes(nets.moisNet);

  let chargesC = 0;
  for (const l of chargesDuMois(d, annee, mois)) if (l.compte) chargesC += versCentimes(l.montant);

  const saisie = tailleSaisie(profil.tailleFoyer);
  const t = Math.max(1, saisie ?? 1);
  const donnee = saisie !== null && saisie !== 1;
  const taille = foyer ? Math.max(1, tailleFoyerAu(foyer, annee, mois, donnee ? t : undefined)) : t;

  const resteC = ressourcesC - chargesC;
  const reste = resteC / 100;
  const uc = foyer ? unitesConsommation(foyer, annee, mois) : null;
  const seuil = seuilRsa(annee);
  return {
    ressources: ressourcesC / 100,
    chargesComptees: chargesC / 100,
    resteAVivre: reste,
    parJour: reste / 30,
    parJourParPersonne: reste / taille / 30,
    uc,
    parJourParUC: uc ? reste / uc / 30 : null,
    sousPlancherRSA: (ressourcesC > 0 || chargesC > 0) && resteC < versCentimes(seuil),
    seuilRSA: seuil,
    tailleFoyer: taille,
    foyerRenseigne: foyer !== null || (saisie !== null && saisie !== 1),
    lignesSansNet: nets.moisSansNet,
  };
}

