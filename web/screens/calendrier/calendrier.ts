// The calendar's items, built from the profile at each display: personal
// appointments, payment checks, the fund's revaluation date, the dates noted
// for each organisation, and the undated duties and procedures of the
// organisations concerned; and the changes the screen makes to the profile
// (done, discarded, history, appointments, organisation dates).
import { t, tRegime } from '../../i18n';
import { caisseDuProfil, estObjet, moisHorsDirozuvare } from '../../model';
import { adresseSite } from '../profil/organismes';
import {
  ajouterJours,
  ecartJours,
  jourReel,
  lireJour,
  prochaineAnnuelle,
  prochaineMensuelle,
  prochaineOccurrence,
  recurrenceDe,
  type Recurrence,
} from './dates';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Profil = Record<string, any>;
type Objet = Record<string, any>;

export type Origine = 'perso' | 'versement' | 'officiel' | 'organisme';

export const ORIGINES: Record<Origine, { cle: string; icone: string; couleur: string; fond: string; texte: string }> = {
  perso: { cle: 'cal.tagRdv', icone: '📌', couleur: '#5856d6', fond: '#eef0ff', texte: '#5856d6' },
  versement: { cle: 'cal.tagVersement', icone: '💶', couleur: '#10b981', fond: '#e7f8f0', texte: '#047857' },
  officiel: { cle: 'cal.tagOrganisme', icone: '🏛️', couleur: '#0071e3', fond: '#e9f2fe', texte: '#0a63c2' },
  organisme: { cle: 'cal.tagOrganisme', icone: '🏛️', couleur: '#0071e3', fond: '#e9f2fe', texte: '#0a63c2' },
};

/** Web addresses of the sites the calendar links to. */
export const SITES = {
  caisse: 'https://www.ameli.fr',
  iegIdentification: 'https://www.cnieg.fr',
  iegInvalidite: 'https://www.cnieg.fr',
  impots: 'https://www.impots.gouv.fr',
  urssaf: 'https://www.autoentrepreneur.urssaf.fr',
  cartes: [
    { libelle: ' Google Maps ↗', adresse: 'https://www.google.com/maps/search/?api=1&query=' },
    { libelle: ' Plans ↗', adresse: 'https://maps.apple.com/?q=' },
    { libelle: ' Waze ↗', adresse: 'https://waze.com/ul?q=' },
  ],
} as const;

export interface Fiche {
  id: string;
  type: string;
  nom: string;
  icone: string;
  lien: string | null;
  libelleLien: string | null;
  expl: string;
}

export interface Element {
  id: string;
  origine: Origine;
  titre: string;
  /** YYYY-MM-DD, or null for an undated item. */
  date: string | null;
  info: string;
  fiche?: Fiche;
  /** Chip text: the organisation's name. */
  orgNom?: string;
  lien?: string | null;
  libelleLien?: string | null;
  expl?: string;
  modifiee?: boolean;
  recurrence: Recurrence;
  rdv?: Objet;
  /** Organisation date: its organisation's key and the date's id. */
  dateOrg?: { org: string; ech: string };
}

const texte = (v: unknown) => (typeof v === 'string' ? v : v == null ? '' : String(v));
const cleType = (v: unknown) => texte(v).trim().toUpperCase();

function organismes(p: Profil): Objet[] {
  return Array.isArray(p.organismes) ? p.organismes.filter(estObjet) : [];
}

/**
 * A key for each organisation that does not move when another one is added or
 * removed: its type and name, and a rank among the organisations sharing both.
 */
export function clesOrganismes(p: Profil): string[] {
  const vus = new Map<string, number>();
  return organismes(p).map((o) => {
    const base = cleType(o.type) + '|' + texte(o.nom).trim().toLowerCase();
    const n = vus.get(base) ?? 0;
    vus.set(base, n + 1);
    return n ? `${base}#${n + 1}` : base;
  });
}

export function independant(p: Profil, journal: unknown[]): boolean {
  return p.pensionOrigine === 'independant' || !!p.srcIndep || (Array.isArray(journal) && journal.some((e) => estObjet(e) && e.sourceKey === 'activite'));
}

/** The organisation cards of the dossier, with their dated, undated and procedure items. */
export function fiches(p: Profil, journal: unknown[]): { fiche: Fiche; items: { id: string; titre: string; info: string; genre: 'date' | 'sansDate' | 'demarche' }[] }[] {
  const reg = texte(p.regimeSocial) || null;
  const ieg = reg === 'ieg';
  const caisse = caisseDuProfil(p);
  const out: ReturnType<typeof fiches> = [];
  out.push({
    fiche: { id: 'cpam', type: caisse, nom: caisse, icone: '🏥', lien: ieg ? SITES.iegIdentification : SITES.caisse, libelleLien: tRegime(reg, 'cal.ouvrirAmeli'), expl: tRegime(reg, 'cal.cpamExpl') },
    items: [
      { id: 'cpam-revalo', titre: tRegime(reg, 'cal.revaloT'), info: tRegime(reg, 'cal.revaloInfo'), genre: 'date' },
      ...(independant(p, journal) ? [{ id: 'cpam-decla', titre: tRegime(reg, 'cal.cpamDeclaT'), info: t('cal.cpamDeclaInfo'), genre: 'sansDate' as const }] : []),
    ],
  });
  if (p.srcSalaire) {
    out.push({
      fiche: { id: 'employeur', type: 'Employeur', nom: t('cal.employeurNom'), icone: '🏢', lien: null, libelleLien: null, expl: t('cal.employeurExpl') },
      items: [{ id: 'emp-13e', titre: t('cal.treiziemeT'), info: t('cal.treiziemeInfo'), genre: 'sansDate' }],
    });
  }
  out.push({
    fiche: { id: 'impots', type: 'Impôts', nom: t('cal.impotsNom'), icone: '🧾', lien: SITES.impots, libelleLien: t('cal.ouvrirImpots'), expl: t('cal.impotsExpl') },
    items: [{ id: 'impots-declaration', titre: t('cal.impotsDeclaT'), info: t('cal.impotsDeclaInfo'), genre: 'sansDate' }],
  });
  out.push({
    fiche: { id: 'cramif', type: caisse, nom: ieg ? t('cal.caisseNeutre') : caisse, icone: '📋', lien: ieg ? SITES.iegInvalidite : SITES.caisse, libelleLien: tRegime(reg, 'cal.ouvrirAmeli'), expl: tRegime(reg, 'cal.cramifExpl') },
    items: [{ id: 'cramif-maj', titre: t('cal.cramifMajT'), info: t('cal.cramifMajInfo'), genre: 'demarche' }],
  });
  if (independant(p, journal)) {
    out.push({
      fiche: { id: 'urssaf', type: 'URSSAF', nom: 'URSSAF', icone: '💼', lien: SITES.urssaf, libelleLien: t('cal.ouvrirUrssaf'), expl: t('cal.urssafExpl') },
      items: [{ id: 'urssaf-decla', titre: t('cal.urssafTrimT'), info: t('cal.urssafTrimInfo'), genre: 'sansDate' }],
    });
  }
  out.push({
    fiche: { id: 'assistante', type: 'Assistante sociale', nom: t('cal.assistanteNom'), icone: '🤝', lien: null, libelleLien: null, expl: t('cal.assistanteExpl') },
    items: [{ id: 'as-rdv', titre: t('cal.asRdvT'), info: t('cal.asRdvInfo'), genre: 'demarche' }],
  });
  return out;
}

function etats(p: Profil): Record<string, Objet> {
  return estObjet(p.echeances) ? (p.echeances as Record<string, Objet>) : {};
}

export const cleFait = (id: string, date: string) => id + '@' + date;

function estCaisse(type: string, caisse: string): boolean {
  const u = type.toUpperCase();
  return (caisse !== '' && u.includes(caisse.toUpperCase())) || /CPAM|CRAMIF|CNIEG/i.test(type);
}

export interface Calendrier {
  retard: Element[];
  proches: Element[];
  loin: Element[];
  sansDate: Element[];
  ecartes: Element[];
  demarches: Element[];
  pause: boolean;
  origines: Origine[];
}

/** Days after which a late item asks what became of it. */
export const RELANCE_JOURS = 90;
export const PROCHE_JOURS = 90;

export function aRelancer(date: string, aujourdhui: string): boolean {
  return ecartJours(date, aujourdhui) > RELANCE_JOURS;
}

export function joursRestants(date: string, aujourdhui: string): number {
  return ecartJours(aujourdhui, date);
}

/** Every item of the calendar for the local day `aujourdhui` (YYYY-MM-DD). */
export function construireCalendrier(p: Profil, journal: unknown[], aujourdhui: string, maintenant: Date = new Date()): Calendrier {
  const st = etats(p);
  const reg = texte(p.regimeSocial) || null;
  const caisse = caisseDuProfil(p);
  const auj = lireJour(aujourdhui)!;
  let pause = false;
  try {
    pause = moisHorsDirozuvare(p as never, auj.a, auj.m - 1, maintenant);
  } catch {
    pause = false;
  }
  const dates: Element[] = [];

  // 1. Personal appointments.
  for (const r of Array.isArray(p.rdvPerso) ? p.rdvPerso : []) {
    if (!estObjet(r) || r.id == null) continue;
    const rec = recurrenceDe(r);
    const date = prochaineOccurrence(r.date, rec, aujourdhui);
    if (!date) continue;
    dates.push({ id: String(r.id), origine: 'perso', titre: texte(r.titre).trim() || t('cal.rdvDefaut'), date, info: texte(r.note), recurrence: rec, rdv: r });
  }

  // 2. Payment checks.
  const cles = clesOrganismes(p);
  const orgs = organismes(p);
  orgs.forEach((o, i) => {
    if (o.payeur !== true) return;
    const id = 'pay-' + cles[i];
    if (st[id]?.ecarte) return;
    const du = Number(o.versDu) || 0;
    const au = Number(o.versAu) || 0;
    const jour = au || du || 1;
    const nom = texte(o.nom).trim() || texte(o.type).trim() || t('cal.organisme');
    const fonds = estCaisse(texte(o.type), caisse);
    let titre = t('cal.verifierVersement') + ' — ' + nom;
    let info = t('cal.verifiezReception') + (du && au && du !== au ? t('cal.verseEntre', { a: du, b: au }) : '') + '.';
    if (pause && fonds) {
      titre = t('cal.verifierTropPercu') + ' — ' + nom;
      info = t('cal.pauseVersInfo');
    }
    dates.push({ id, origine: 'versement', titre, date: prochaineMensuelle(jour, aujourdhui), info, recurrence: 'mensuelle', orgNom: nom });
  });

  // 3 and the undated sections: the organisation cards.
  const sansDate: Element[] = [];
  const ecartes: Element[] = [];
  const demarches: Element[] = [];
  const lesFiches = fiches(p, journal);
  for (const { fiche, items } of lesFiches) {
    for (const it of items) {
      const base = { id: it.id, titre: it.titre, info: it.info, fiche, orgNom: fiche.nom, lien: fiche.lien, libelleLien: fiche.libelleLien, expl: fiche.expl, recurrence: 'aucune' as Recurrence };
      if (it.genre === 'demarche') {
        demarches.push({ ...base, origine: 'officiel', date: null });
        continue;
      }
      if (it.genre === 'sansDate') {
        (st[it.id]?.ecarte ? ecartes : sansDate).push({ ...base, origine: 'officiel', date: null });
        continue;
      }
      if (st[it.id]?.ecarte) continue;
      const choisie = jourReel(st[it.id]?.dateISO) ? String(st[it.id].dateISO) : null;
      dates.push({ ...base, origine: 'officiel', recurrence: 'annuelle', date: choisie ?? prochaineAnnuelle(4, 1, aujourdhui), modifiee: !!choisie });
    }
  }

  // 4. Organisation dates: recurring ones at their next occurrence, one-off
  // ones at their own date whatever the year (a past one stays late until the
  // user says what became of it).
  orgs.forEach((o, i) => {
    if (!Array.isArray(o.echeances)) return;
    const nomOrg = texte(o.nom).trim() || texte(o.type).trim();
    const site = adresseSite(o.site);
    const fiche = lesFiches.find((f) => cleType(f.fiche.type) === cleType(o.type))?.fiche;
    o.echeances.forEach((e: unknown, k: number) => {
      if (!estObjet(e) || !jourReel(e.date)) return;
      const rec = recurrenceDe({ recurrence: e.recurrence });
      const date = prochaineOccurrence(e.date, rec, aujourdhui)!;
      const ech = e.id != null && String(e.id) !== '' ? String(e.id) : `${e.date}#${k}`;
      dates.push({
        id: 'org-' + cles[i] + '-' + ech,
        origine: 'organisme',
        titre: texte(e.libelle).trim() || nomOrg,
        date,
        info: t('cal.dateOrgInfo', { org: nomOrg }) + (rec !== 'aucune' ? ' · ' + t('cal.rec_' + rec) : ''),
        orgNom: nomOrg,
        lien: site ?? fiche?.lien ?? null,
        libelleLien: site ? t('cal.ouvrirSiteOrg', { org: nomOrg }) : fiche?.libelleLien ?? null,
        expl: fiche?.expl,
        fiche,
        recurrence: rec,
        dateOrg: { org: cles[i], ech },
      });
    });
  });

  // 5 and 6.
  const restants = dates
    .filter((e) => !st[cleFait(e.id, e.date!)]?.fait)
    .sort((x, y) => (x.date! < y.date! ? -1 : x.date! > y.date! ? 1 : 0));
  const limite = ajouterJours(aujourdhui, PROCHE_JOURS);
  const origines = (['perso', 'versement', 'officiel', 'organisme'] as Origine[]).filter((o) => restants.some((e) => e.origine === o));
  return {
    retard: restants.filter((e) => e.date! < aujourdhui),
    proches: restants.filter((e) => e.date! >= aujourdhui && e.date! <= limite),
    loin: restants.filter((e) => e.date! > limite),
    sansDate,
    ecartes,
    demarches,
    pause,
    origines,
  };
}

// ---------------------------------------------------------------- changes

function avecEtats(p: Profil, f: (e: Record<string, Objet>) => void): Profil {
  const e = { ...etats(p) };
  f(e);
  return { ...p, echeances: e };
}

export function marquerFait(p: Profil, el: Element, maintenant: number): Profil {
  const unique = el.origine === 'perso' && el.recurrence === 'aucune';
  return avecEtats(p, (e) => {
    e[cleFait(el.id, el.date!)] = { fait: true, faitLe: maintenant, t: el.titre, dISO: el.date, origine: el.origine, rvId: unique ? el.id : null };
  });
}

export function marquerNonFait(p: Profil, cle: string): Profil {
  return avecEtats(p, (e) => {
    e[cle] = { ...(e[cle] ?? {}), fait: false, faitLe: null };
  });
}

export function ecarter(p: Profil, id: string): Profil {
  return avecEtats(p, (e) => {
    e[id] = { ...(e[id] ?? {}), ecarte: true };
  });
}

/** Puts every discarded item back at once. */
export function toutRemettre(p: Profil, ids: readonly string[]): Profil {
  return avecEtats(p, (e) => {
    for (const id of ids) if (e[id]) e[id] = { ...e[id], ecarte: false };
  });
}

export function retablirDate(p: Profil, id: string): Profil {
  return avecEtats(p, (e) => {
    if (!e[id]) return;
    const { dateISO: _ignore, ...reste } = e[id];
    e[id] = reste;
  });
}

export interface LigneHistorique {
  cle: string;
  titre: string;
  date: string;
  faitLe: number;
  rvId: string | null;
}

export function historique(p: Profil): LigneHistorique[] {
  return Object.entries(etats(p))
    .filter(([, v]) => estObjet(v) && v.fait === true && texte(v.t) !== '' && !v.histoOff)
    .map(([cle, v]) => ({ cle, titre: texte(v.t), date: texte(v.dISO).slice(0, 10), faitLe: Number(v.faitLe) || 0, rvId: v.rvId != null ? String(v.rvId) : null }))
    .sort((a, b) => b.faitLe - a.faitLe);
}

/** Puts a done item back in the list. */
export function retablir(p: Profil, cle: string): Profil {
  return avecEtats(p, (e) => {
    delete e[cle];
  });
}

function sansRdv(p: Profil, ids: Set<string>): Profil {
  if (!ids.size || !Array.isArray(p.rdvPerso)) return p;
  return { ...p, rdvPerso: p.rdvPerso.filter((r: unknown) => !(estObjet(r) && ids.has(String(r.id)))) };
}

/** Deletes a history row: with its one-time appointment, else hidden from the history. */
export function supprimerDefinitivement(p: Profil, cle: string): Profil {
  const v = etats(p)[cle];
  if (!v) return p;
  if (v.rvId != null) {
    const q = avecEtats(p, (e) => {
      delete e[cle];
    });
    return sansRdv(q, new Set([String(v.rvId)]));
  }
  return avecEtats(p, (e) => {
    e[cle] = { ...e[cle], histoOff: true };
  });
}

export const DUREE_HISTORIQUE_MS = 5_184_000_000;

/** Removes the done members older than 60 days with their one-time appointments; null when nothing is old. */
export function nettoyer(p: Profil, maintenant: number): Profil | null {
  const e = etats(p);
  const vieux = Object.entries(e).filter(([, v]) => estObjet(v) && v.fait === true && Number.isFinite(Number(v.faitLe)) && v.faitLe !== null && maintenant - Number(v.faitLe) > DUREE_HISTORIQUE_MS);
  if (!vieux.length) return null;
  const rdv = new Set(vieux.filter(([, v]) => v.rvId != null).map(([, v]) => String(v.rvId)));
  const q = avecEtats(p, (x) => {
    for (const [cle] of vieux) delete x[cle];
  });
  return sansRdv(q, rdv);
}

// ---------------------------------------------------------------- appointments

export interface FormulaireRdv {
  titre: string;
  date: string;
  heure: string;
  lieu: string;
  tel: string;
  email: string;
  note: string;
  recurrence: Recurrence;
}

export const FORMULAIRE_VIDE: FormulaireRdv = { titre: '', date: '', heure: '', lieu: '', tel: '', email: '', note: '', recurrence: 'aucune' };

/** The title as left by the user: trimmed, spaces collapsed, first letter upper-cased. */
export function titreNet(s: string): string {
  const x = s.trim().replace(/\s+/g, ' ');
  return x ? x.charAt(0).toLocaleUpperCase('fr-FR') + x.slice(1) : x;
}

export function rdvValide(f: FormulaireRdv): boolean {
  return f.titre.trim() !== '' && jourReel(f.date);
}

/** Stores an appointment: a new one (id "rdv" + time) or merged into the one being edited. */
export function enregistrerRdv(p: Profil, f: FormulaireRdv, idEdite: string | null, maintenant: number): Profil {
  const champs = {
    titre: f.titre.trim(),
    date: f.date.trim(),
    heure: f.heure.trim(),
    lieu: f.lieu.trim(),
    tel: f.tel.trim(),
    email: f.email.trim(),
    note: f.note.trim(),
    recurrence: f.recurrence || 'aucune',
  };
  const liste: Objet[] = Array.isArray(p.rdvPerso) ? p.rdvPerso : [];
  if (idEdite && liste.some((r) => estObjet(r) && String(r.id) === idEdite)) {
    return {
      ...p,
      rdvPerso: liste.map((r) => {
        if (!(estObjet(r) && String(r.id) === idEdite)) return r;
        const { recurrent: _ancien, ...reste } = r;
        return { ...reste, ...champs };
      }),
    };
  }
  let id = 'rdv' + maintenant;
  while (liste.some((r) => estObjet(r) && String(r.id) === id)) id = 'rdv' + ++maintenant;
  return { ...p, rdvPerso: [...liste, { id, ...champs }] };
}

export function formulaireDe(r: Objet): FormulaireRdv {
  return {
    titre: texte(r.titre),
    date: texte(r.date),
    heure: texte(r.heure),
    lieu: texte(r.lieu),
    tel: texte(r.tel),
    email: texte(r.email),
    note: texte(r.note),
    recurrence: recurrenceDe(r),
  };
}

export function supprimerRdv(p: Profil, id: string): Profil {
  return sansRdv(p, new Set([id]));
}

// ---------------------------------------------------------------- organisations

/** Adds an organisation of that type when none has it. */
export function avecOrganisme(p: Profil, type: string): Profil {
  if (organismes(p).some((o) => cleType(o.type) === cleType(type))) return p;
  return { ...p, organismes: [...(Array.isArray(p.organismes) ? p.organismes : []), { type, nom: '', echeances: [] }] };
}

/** Adds a date to the organisation of the card's type, creating the organisation when needed. */
export function ajouterDateOrg(p: Profil, fiche: Fiche, libelle: string, date: string, recurrence: Recurrence, maintenant: number): Profil {
  if (!jourReel(date)) return p;
  const q = avecOrganisme(p, fiche.type);
  const liste: unknown[] = q.organismes;
  const i = liste.findIndex((o) => estObjet(o) && cleType(o.type) === cleType(fiche.type));
  const o = liste[i] as Objet;
  const existantes: Objet[] = Array.isArray(o.echeances) ? o.echeances : [];
  let id = 'ech' + maintenant;
  while (existantes.some((e) => estObjet(e) && String(e.id) === id)) id = 'ech' + ++maintenant;
  const nouvelle = { id, libelle: libelle.trim() || fiche.nom, date, recurrence };
  return { ...q, organismes: liste.map((x, k) => (k === i ? { ...o, echeances: [...existantes, nouvelle] } : x)) };
}

/** Removes one organisation date, found by its organisation's key and its id. */
export function retirerDateOrg(p: Profil, ref: { org: string; ech: string }): Profil {
  const cles = clesOrganismes(p);
  let position = 0;
  return {
    ...p,
    organismes: (Array.isArray(p.organismes) ? p.organismes : []).map((o: unknown) => {
      if (!estObjet(o)) return o;
      const cle = cles[position++];
      if (cle !== ref.org || !Array.isArray(o.echeances)) return o;
      return { ...o, echeances: o.echeances.filter((e: unknown, k: number) => !(estObjet(e) && (e.id != null && String(e.id) !== '' ? String(e.id) : `${e.date}#${k}`) === ref.ech)) };
    }),
  };
}
