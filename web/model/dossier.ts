// The case-file record (dossier): defaults, normalisation of stored and imported
// copies up to the current schema, identity and label rules, and the update
// helpers through which every screen changes a dossier (each returns a new,
// touched object; the given dossier is never changed).
//
// Decisions kept here:
// - An entry stored without a readable `annee` is given one once, when it is
//   normalised, so that it stays in its year instead of moving into the current
//   year every January: the year of the creation time carried by its id
//   (milliseconds, as the frame writes them), else the year of its payment date,
//   else the year of the dossier's last change, else the current year. A numeric
//   text year becomes a number.
// - Journal and vault lists keep only objects (readers skip anything else).
// - A legacy `montant` or `net` given as text is parsed; an unreadable text is
//   kept as it was rather than lost.

import { parseMontant, versCentimes } from './format';
import { postesBudget, anneeCourante } from './reference';
import type {
  Depenses,
  DocumentCoffre,
  Dossier,
  Ecriture,
  Epargne,
  LigneDepense,
  Mouvement,
  Organisme,
  Profil,
  Reglages,
} from './types';

export const SCHEMA_MAJEUR = 5;
export const SITE_IMPOTS = 'https://www.impots.gouv.fr';

type Objet = Record<string, unknown>;

export function estObjet(v: unknown): v is Objet {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

/** A deep copy of plain data: arrays and plain objects copied, other values kept. */
export function copieProfonde<T>(v: T): T {
  if (Array.isArray(v)) return v.map(copieProfonde) as unknown as T;
  if (estObjet(v)) {
    const o: Objet = {};
    for (const k of Object.keys(v)) o[k] = copieProfonde(v[k]);
    return o as T;
  }
  return v;
}

function partieCommune(): Objet {
  return {
    civilite: '',
    nom: '',
    prenom: '',
    refDossier: '',
    nss: '',
    srcSalaire: false,
    srcInterim: false,
    srcIndep: false,
    srcChomage: false,
    annee: anneeCourante(),
    activites: [],
    organismes: [],
    charges: {},
    tailleFoyer: 1,
    courriersRecus: [],
  };
}

function partieInvalidite(): Objet {
  return {
    dateReco: '',
    regimeSocial: 'regime-general',
    caisse: 'CPAM',
    cat: 'CAT 1',
    pensionOrigine: 'salarie',
    srcAAH: false,
    srcPrevoyance: false,
    prevoyanceType: 'rente',
    asi: false,
    smc: '',
    smab: '',
    pensionMensuelle: '',
    organismes: [
      { type: 'CPAM', nom: '', tel: '36 46' },
      { type: 'Impôts', nom: 'Impôts', site: SITE_IMPOTS },
    ],
    situationPeriodes: [],
    asiPeriodes: [],
    plafonds: [],
    tropPercus: [],
  };
}

export function nouveauProfil(champs?: Partial<Profil> | Objet | null): Profil {
  return { ...partieCommune(), ...partieInvalidite(), ...(estObjet(champs) ? champs : {}) } as Profil;
}

function aleaBase36(n: number): string {
  let s = '';
  while (s.length < n) s += Math.random().toString(36).slice(2);
  return s.slice(0, n);
}

export function nouvelId(): string {
  return Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
}

let compteurIdDossier = 0;

export function nouvelIdDossier(): string {
  const id = 'd_' + Date.now().toString(36) + '_' + compteurIdDossier.toString(36) + aleaBase36(4);
  compteurIdDossier++;
  return id;
}

/** Legacy amounts: `montant` → `montantBrut`, `net` → `montantNet`, both removed. */
export function convertirMontantsHerites<T extends Objet>(e: T): T {
  if (!('montant' in e) && !('net' in e)) return e;
  const o: Objet = { ...e };
  if (o.montantBrut === undefined && o.montant !== undefined) o.montantBrut = lireNombreOuGarder(o.montant);
  if (o.montantNet === undefined && o.net !== undefined) o.montantNet = lireNombreOuGarder(o.net);
  delete o.montant;
  delete o.net;
  return o as T;
}

function lireNombreOuGarder(v: unknown): unknown {
  if (typeof v === 'string') {
    const n = parseMontant(v);
    return Number.isFinite(n) ? n : v;
  }
  return v;
}

export function nouvelleEcriture(champs?: Partial<Ecriture> | Objet): Ecriture {
  return convertirMontantsHerites({
    id: nouvelId(),
    mois: 0,
    annee: anneeCourante(),
    ...(estObjet(champs) ? champs : {}),
  }) as unknown as Ecriture;
}

export function libelleParDefaut(profil: unknown): string {
  const p = estObjet(profil) ? profil : {};
  const txt = (x: unknown) => (typeof x === 'string' ? x.trim() : '');
  const nom = [txt(p.prenom), txt(p.nom)].filter(Boolean).join(' ').trim();
  if (nom) return nom;
  const ref = txt(p.refDossier);
  return ref || 'Mon dossier';
}

export function identifierDossier(d: Dossier): Dossier {
  const id = typeof d.id === 'string' && d.id ? d.id : typeof d.id === 'number' ? String(d.id) : '';
  const lib = typeof d.libelle === 'string' ? d.libelle.trim() : '';
  if (id && lib && d.id === id) return d;
  return { ...d, id: id || nouvelIdDossier(), libelle: lib || libelleParDefaut(d.profil) };
}

export function toucherDossier<T extends Objet>(d: T): T {
  const r = Number(d.revision);
  return { ...d, dateModif: new Date().toISOString(), revision: (Number.isFinite(r) ? r : 0) + 1 };
}

export function majProfil(d: Dossier, f: (p: Profil) => Profil): Dossier {
  const ancien = d.profil;
  const nouveau = f(ancien);
  const out: Dossier = { ...d, profil: nouveau };
  if (d.libelle === libelleParDefaut(ancien)) out.libelle = libelleParDefaut(nouveau);
  return toucherDossier(out);
}

export function majJournal(d: Dossier, f: (j: Ecriture[]) => Ecriture[]): Dossier {
  return toucherDossier({ ...d, journal: f(Array.isArray(d.journal) ? d.journal : []) });
}

export function majReglages(d: Dossier, f: (r: Reglages) => Reglages): Dossier {
  return toucherDossier({ ...d, reglages: f(d.reglages) });
}

export function majDepenses(d: Dossier, f: (dep: Depenses) => Depenses): Dossier {
  const dep = estObjet(d.depenses) ? (d.depenses as Depenses) : { modele: [], snapshots: {} };
  return toucherDossier({ ...d, depenses: f(dep) });
}

export function majCoffre(d: Dossier, f: (c: DocumentCoffre[]) => DocumentCoffre[]): Dossier {
  return toucherDossier({ ...d, coffre: f(Array.isArray(d.coffre) ? d.coffre : []) });
}

export function changerLibelle(d: Dossier, texte: string): Dossier {
  const t = typeof texte === 'string' ? texte.trim() : '';
  return toucherDossier({ ...d, libelle: t || libelleParDefaut(d.profil) });
}

// ---------------------------------------------------------------- schema

function nombreOuNull(v: unknown): number | null {
  if (typeof v === 'number') return Number.isFinite(v) ? v : null;
  if (typeof v === 'string' && v.trim() !== '') {
    const n = Number(v);
    return Number.isFinite(n) ? n : null;
  }
  return null;
}

export function lireSchema(d: unknown): { majeur: number | null; additif: number } {
  const o = estObjet(d) ? d : {};
  const majeur = nombreOuNull(o.schema);
  const additif = nombreOuNull(o.schemaAdditif);
  if (majeur === 6 && o.schemaAdditif === undefined) return { majeur: 5, additif: 1 };
  return { majeur, additif: additif ?? 0 };
}

export function estampilleSchema(d: unknown): { schema: number; schemaAdditif: number } {
  return { schema: SCHEMA_MAJEUR, schemaAdditif: Math.max(lireSchema(d).additif, 0) };
}

export function verifierFormatDossier(d: unknown): { ok: true } | { ok: false; raison: 'format' | 'futur' } {
  if (!estObjet(d) || !estObjet(d.profil)) return { ok: false, raison: 'format' };
  const { majeur } = lireSchema(d);
  if (majeur === null || majeur <= SCHEMA_MAJEUR) return { ok: true };
  return { ok: false, raison: 'futur' };
}

// ---------------------------------------------------------------- savings

function arrondiCent(n: number): number {
  return versCentimes(n) / 100;
}

export function soldeMouvements(rec: unknown): number {
  const mv = estObjet(rec) && Array.isArray(rec.mouvements) ? rec.mouvements : [];
  let c = 0;
  for (const m of mv) {
    if (estObjet(m) && typeof m.montant === 'number' && Number.isFinite(m.montant)) c += versCentimes(m.montant);
  }
  return c / 100;
}

export function ajouterMouvement(rec: Epargne | null | undefined, somme: number, date: string): Epargne {
  const base: Epargne = estObjet(rec) ? (rec as Epargne) : { montant: 0, mouvements: [] };
  if (typeof somme !== 'number' || !Number.isFinite(somme) || somme === 0) return base;
  const mouvements = Array.isArray(base.mouvements) ? base.mouvements : [];
  let montant = arrondiCent(somme);
  if (montant < 0) {
    const solde = soldeMouvements(base);
    montant = -Math.min(Math.max(solde, 0), Math.abs(montant));
  }
  if (montant === 0) return base;
  const mvt: Mouvement = { id: 'mvt_' + aleaBase36(7), date: String(date ?? '').slice(0, 10), montant };
  const out: Epargne = { ...base, mouvements: [...mouvements, mvt] };
  out.montant = soldeMouvements(out);
  return out;
}

export function normaliserMontantMouvemente(rec: Objet, date: string): Epargne {
  const mv = Array.isArray(rec.mouvements) ? rec.mouvements.filter((m) => estObjet(m)) : [];
  const montant = typeof rec.montant === 'number' ? rec.montant : parseMontant(rec.montant);
  const m = Number.isFinite(montant) ? arrondiCent(montant) : 0;
  if (mv.length === 0 && m !== 0) {
    return {
      ...rec,
      montant: m,
      mouvements: [{ id: 'mvt_' + aleaBase36(7), date: String(date ?? '').slice(0, 10), montant: m }],
    } as Epargne;
  }
  const out = { ...rec, mouvements: mv } as Epargne;
  out.montant = soldeMouvements(out);
  return out;
}

// ---------------------------------------------------------------- spending

export function cleMois(annee: number, mois: number): string {
  return String(annee) + '-' + String(mois).padStart(2, '0');
}

export interface LigneDuMois {
  id?: string;
  libelle?: string;
  montant: number;
  compte: boolean;
  [k: string]: unknown;
}

export function chargesDuMois(d: { depenses?: unknown } | null | undefined, annee: number, mois: number): LigneDuMois[] {
  const dep = d && estObjet(d.depenses) ? d.depenses : {};
  const snaps = estObjet(dep.snapshots) ? dep.snapshots : {};
  const snap = snaps[cleMois(annee, mois)];
  const lire = (v: unknown) => {
    const n = parseMontant(v);
    return Number.isFinite(n) ? n : 0;
  };
  if (Array.isArray(snap)) {
    return snap.filter(estObjet).map((l) => ({ ...l, montant: lire(l.montant), compte: Boolean(l.compte) }));
  }
  const modele = Array.isArray(dep.modele) ? dep.modele : [];
  return modele
    .filter(estObjet)
    .map((l) => ({ ...l, montant: lire(l.montantDefaut), compte: Boolean(l.compte) }));
}

// ---------------------------------------------------------------- hostile values
//
// A stored or imported record is plain JSON, but not necessarily one this
// program wrote: a file can hold an object where a name is expected, keys named
// like the methods every object has ({"toString": "x"} makes String() throw),
// or nesting deep enough to exhaust the stack. Before anything else reads it,
// the record is cleaned once: those keys are dropped, nesting is cut, and every
// field that the model holds as text is text (a number becomes its digits),
// null where the model allows it, or absent (its default then applies).

/** Deeper than any record of the model; what lies below is dropped. */
export const PROFONDEUR_MAX = 40;

const CLES_PIEGES = new Set([
  '__proto__',
  'constructor',
  'prototype',
  'toString',
  'valueOf',
  'toJSON',
  'toLocaleString',
  'hasOwnProperty',
  'isPrototypeOf',
  'propertyIsEnumerable',
]);

/** Names of the model's text fields, wherever they appear (dossier, profile, lists, entries, documents). */
export const CHAMPS_TEXTE: ReadonlySet<string> = new Set([
  // dossier
  'id', 'libelle', 'dateModif', 'titulaireLibelle', 'recuLe',
  // profile
  'civilite', 'nom', 'prenom', 'refDossier', 'nss', 'dateReco', 'regimeSocial', 'caisse', 'cat', 'pensionOrigine',
  'prevoyanceType', 'smc', 'smab', 'pensionMensuelle', 'naissance', 'adresse', 'tel', 'email', 'situationFam', 'taux',
  'protection', 'dossierCRAMIF', 'dossierMDPH', 'employeur', 'poste', 'matricule', 'situation', 'objetVisite',
  'entrepriseIEG', 'smcEffet', 'revaloMode',
  // activities, organisations, deadlines, periods, ceilings, overpayments, household
  'alias', 'regime', 'couleur', 'type', 'site', 'interlocuteur', 'logo', 'dept', 'date', 'recurrence', 'debut', 'fin',
  'dateEffet', 'label', 'statut', 'ref', 'cible', 'origine', 'd', 't', 'auto', 'docId', 'piece', 'entree',
  'depuis', 'de', 'a',
  // entries and documents
  'sourceKey', 'activite', 'autreLabel', 'prevContrat', 'ijssVersement', 'personne', 'ecritureId', 'nomFichier', 'source',
]);

/** Text fields that the model allows to be null. */
const TEXTES_NULLABLES = new Set(['fin', 'debut', 'ref', 'de', 'a', 'dest']);
/** Identifiers: a number stays a number (sample entries use numbers). */
const IDENTIFIANTS = new Set(['id', 'ecritureId', 'docId']);

/** Role given to a received share whose role is not text: an unknown role, which sees and may change the least. */
export const ROLE_ILLISIBLE = 'role-illisible';

function valeurTexte(cle: string, v: unknown): unknown {
  if (typeof v === 'string') return v;
  if (typeof v === 'number' && Number.isFinite(v)) return IDENTIFIANTS.has(cle) ? v : String(v);
  if (v === null && TEXTES_NULLABLES.has(cle)) return null;
  return undefined;
}

/** Records of switches whose keys repeat the names of text fields (which fields a card or a share carries). */
const SANS_CHAMPS_TEXTE = new Set(['reglages', 'perimetre', 'cartePartage', 'partage']);

function assainir(v: unknown, profondeur: number, textes = true): unknown {
  if (Array.isArray(v)) {
    if (profondeur >= PROFONDEUR_MAX) return [];
    const out: unknown[] = [];
    for (const x of v) {
      const y = assainir(x, profondeur + 1, textes);
      if (y !== undefined) out.push(y);
    }
    return out;
  }
  if (v !== null && typeof v === 'object') {
    const o: Objet = {};
    if (profondeur >= PROFONDEUR_MAX) return o;
    for (const k of Object.keys(v)) {
      if (CLES_PIEGES.has(k)) continue;
      const x = (v as Objet)[k];
      const y =
        textes && CHAMPS_TEXTE.has(k)
          ? valeurTexte(k, x)
          : assainir(x, profondeur + 1, textes && !SANS_CHAMPS_TEXTE.has(k));
      if (y !== undefined) o[k] = y;
    }
    return o;
  }
  if (typeof v === 'function' || typeof v === 'symbol' || typeof v === 'bigint') return undefined;
  return v;
}

/** The record cleaned of hostile values (see above); the given value is never changed. */
export function assainirDossier(entree: unknown): Objet {
  if (!estObjet(entree)) return {};
  const brut = entree as Objet;
  const d = assainir(entree, 0) as Objet;
  if (typeof d.id === 'number') d.id = String(d.id);
  // A received share keeps being one: a role that is not text becomes an unknown role.
  if ('role' in brut && typeof brut.role !== 'string') {
    if (brut.role != null || estObjet(brut.partageDe)) d.role = ROLE_ILLISIBLE;
    else delete d.role;
  }
  if ('lectureSeule' in d && typeof d.lectureSeule !== 'boolean') d.lectureSeule = true;
  if ('partageDe' in d) {
    if (!estObjet(d.partageDe)) delete d.partageDe;
    else if ('role' in d.partageDe && typeof d.partageDe.role !== 'string') d.partageDe = { ...d.partageDe, role: ROLE_ILLISIBLE };
  }
  return d;
}

// ---------------------------------------------------------------- normalisation

function estVide(v: unknown): boolean {
  if (v == null) return true;
  if (typeof v === 'string') return v.trim() === '';
  if (Array.isArray(v)) return v.length === 0;
  if (estObjet(v)) return Object.values(v).every(estVide);
  if (typeof v === 'boolean') return v === false;
  return false;
}

function texteNonVide(v: unknown): boolean {
  return typeof v === 'string' && v.trim() !== '';
}

/** Year of an entry without one (see the module's note). */
function anneeDeduite(e: Objet, dateModif: unknown): number {
  const id = typeof e.id === 'string' ? e.id : typeof e.id === 'number' ? String(e.id) : '';
  const m = /^(\d{12,14})(?:-|$)/.exec(id);
  if (m) {
    const t = Number(m[1]);
    const y = new Date(t).getFullYear();
    if (y >= 1990 && y <= anneeCourante() + 1) return y;
  }
  if (typeof e.date === 'string') {
    const md = /^(\d{4})-\d{2}/.exec(e.date);
    if (md) {
      const y = Number(md[1]);
      if (y >= 1950 && y <= anneeCourante() + 5) return y;
    }
  }
  if (typeof dateModif === 'string') {
    const dm = new Date(dateModif);
    if (!Number.isNaN(dm.getTime())) return dm.getFullYear();
  }
  return anneeCourante();
}

function normaliserEcriture(e: Objet, dateModif: unknown): Ecriture {
  const o = convertirMontantsHerites(e);
  const a = nombreOuNull(o.annee);
  if (a !== null && Number.isInteger(a)) {
    if (o.annee !== a) return { ...o, annee: a } as unknown as Ecriture;
    return o as unknown as Ecriture;
  }
  return { ...o, annee: anneeDeduite(o, dateModif) } as unknown as Ecriture;
}

function normaliserDocument(doc: Objet): DocumentCoffre {
  let out = doc;
  if (out.nomFichier === undefined && out.nom !== undefined) out = { ...out, nomFichier: out.nom };
  if (out.type === 'Courriers') out = { ...out, type: 'Courrier' };
  return out as DocumentCoffre;
}

function carteParDefaut() {
  return { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: '' };
}

function normaliserReglages(r: unknown, p: Objet): Reglages {
  const src = estObjet(r) ? r : {};
  const out: Reglages = { modeRappelPause: null, carte: carteParDefaut() };
  if (src.modeSaisie === 'guidee' || src.modeSaisie === 'rapide') out.modeSaisie = src.modeSaisie;
  if (src.modeRappelPause !== undefined) out.modeRappelPause = src.modeRappelPause as string | null;
  else if (p.modeRappelPause !== undefined) out.modeRappelPause = p.modeRappelPause as string | null;
  if (out.modeRappelPause !== null && typeof out.modeRappelPause !== 'string') out.modeRappelPause = null;
  const carte = estObjet(src.carte) ? src.carte : {};
  const partage = estObjet(carte.partage) ? carte.partage : estObjet(p.cartePartage) ? p.cartePartage : null;
  out.carte = {
    ...carte,
    partage: partage ? copieProfonde(partage) : carteParDefaut().partage,
    dest: carte.dest != null ? carte.dest : p.carteDest != null ? p.carteDest : '',
  };
  if (typeof out.carte.dest !== 'string') out.carte.dest = '';
  if (estObjet(src.courriers)) out.courriers = { coordonneesEnTete: src.courriers.coordonneesEnTete !== false };
  return out;
}

export function normaliserDossier(entree?: unknown): Dossier {
  const d: Objet = assainirDossier(entree);
  const dateModif = d.dateModif;

  // 1. Document links moved from the entries to the documents.
  let journalBrut: Objet[] = Array.isArray(d.journal) ? d.journal.filter(estObjet) : [];
  let coffreBrut: Objet[] = Array.isArray(d.coffre) ? d.coffre.filter(estObjet) : [];
  if (journalBrut.some((e) => e.documentId !== undefined)) {
    const avant = journalBrut.filter((e) => e.documentId !== undefined).length;
    const docs = coffreBrut.map((x) => ({ ...x }));
    const parId = new Map<unknown, Objet>();
    for (const doc of docs) if (doc.id !== undefined) parId.set(doc.id, doc);
    let deplaces = 0;
    const journal2 = journalBrut.map((e) => {
      if (e.documentId === undefined) return e;
      const doc = parId.get(e.documentId);
      if (!doc) return e;
      if (doc.ecritureId === undefined || doc.ecritureId === null || doc.ecritureId === '') doc.ecritureId = e.id;
      const { documentId: _x, ...reste } = e;
      deplaces++;
      return reste;
    });
    const encore = journal2.filter((e) => e.documentId !== undefined).length;
    if (avant === deplaces + encore) {
      journalBrut = journal2;
      coffreBrut = docs;
    } else {
      console.warn(
        '[dossier] conversion des liens ABANDONNÉE — ' + (avant - deplaces - encore) + ' lien(s) perdu(s) au compte.',
      );
    }
  }

  const pStocke: Objet = estObjet(d.profil) ? d.profil : {};

  // 2. Settings.
  const reglages = normaliserReglages(d.reglages, pStocke);

  // 3. Profile.
  const profil = nouveauProfil(pStocke) as Objet;
  if (Array.isArray(profil.courriers)) {
    const cr = profil.courriersRecus;
    if (profil.courriers.length > 0 && (!Array.isArray(cr) || cr.length === 0)) profil.courriersRecus = profil.courriers;
  }
  delete profil.courriers;
  if (!Array.isArray(profil.courriersRecus)) profil.courriersRecus = [];
  if (!texteNonVide(pStocke.regimeSocial)) profil.regimeSocial = '';
  delete profil.modeRappelPause;
  delete profil.cartePartage;
  delete profil.carteDest;
  for (const k of ['activites', 'situationPeriodes', 'asiPeriodes', 'plafonds', 'tropPercus']) {
    if (!Array.isArray(profil[k])) profil[k] = [];
  }
  const plafonds = profil.plafonds as unknown[];
  if (plafonds.length === 0 && (texteNonVide(profil.smc) || texteNonVide(profil.smab))) {
    const a = nombreOuNull(profil.annee);
    profil.plafonds = [
      {
        annee: a !== null && Number.isInteger(a) ? a : anneeCourante(),
        smc: typeof profil.smc === 'string' ? profil.smc : '',
        smab: typeof profil.smab === 'string' ? profil.smab : '',
      },
    ];
  }

  // 4. Spending.
  const depStocke = estObjet(d.depenses) ? d.depenses : {};
  const depenses: Depenses = {
    ...depStocke,
    modele: Array.isArray(depStocke.modele) ? (depStocke.modele as LigneDepense[]) : [],
    snapshots: estObjet(depStocke.snapshots) ? (depStocke.snapshots as Depenses['snapshots']) : {},
    chargesMigrees: depStocke.chargesMigrees === true,
  };
  if (!depenses.chargesMigrees && depenses.modele.length === 0 && estObjet(profil.charges)) {
    const charges = profil.charges;
    const modele: LigneDepense[] = [];
    for (const poste of postesBudget) {
      const n = parseMontant(charges[poste.cle]);
      if (Number.isFinite(n) && n > 0) {
        modele.push({ id: 'chg_' + poste.cle, libelle: poste.libelle, montantDefaut: n, compte: poste.compteParDefaut });
      }
    }
    depenses.modele = modele;
  }
  depenses.chargesMigrees = true;

  // 5. Organisations.
  let orgs: Organisme[] = (Array.isArray(profil.organismes) ? profil.organismes : []).filter(
    (o: unknown) => estObjet(o) && !estVide(o),
  ) as Organisme[];
  if (Array.isArray(d.organismes)) {
    for (const o of d.organismes) {
      if (!estObjet(o) || estVide(o)) continue;
      if (!orgs.some((x) => x.type === o.type && x.nom === o.nom)) orgs = [...orgs, o as Organisme];
    }
  }
  profil.organismes = orgs;

  // 6. Savings.
  let epargne: Epargne | undefined;
  if (estObjet(d.epargne)) epargne = normaliserMontantMouvemente(d.epargne, dateDuJour());

  // 7. Follow-up notes.
  const notesHaut = Array.isArray(d.suiviSocial) ? d.suiviSocial.filter((n) => estObjet(n) && !estVide(n)) : [];
  if (Array.isArray(profil.suiviSocial)) {
    const notes = [...profil.suiviSocial];
    for (const n of notesHaut as Objet[]) {
      const dejaLa = texteNonVide(n.id) && notes.some((x) => estObjet(x) && x.id === n.id);
      if (!dejaLa) notes.push(n);
    }
    profil.suiviSocial = notes;
  } else {
    profil.suiviSocial = notesHaut;
  }

  // 8. Result.
  const out: Objet = { ...d };
  delete out.organismes;
  delete out.suiviSocial;
  out.profil = profil;
  if (epargne) out.epargne = epargne;
  else delete out.epargne;
  out.journal = journalBrut.map((e) => normaliserEcriture(e, dateModif));
  out.coffre = coffreBrut.map(normaliserDocument);
  out.reglages = reglages;
  out.depenses = depenses;
  out.proprietaire = d.proprietaire === undefined ? null : d.proprietaire;
  out.archive = d.archive === undefined ? null : d.archive;
  out.demo = d.demo === true;
  Object.assign(out, estampilleSchema(d));
  return identifierDossier(out as unknown as Dossier);
}

function dateDuJour(): string {
  const n = new Date();
  return (
    String(n.getFullYear()) + '-' + String(n.getMonth() + 1).padStart(2, '0') + '-' + String(n.getDate()).padStart(2, '0')
  );
}

export function dossierReel(d: unknown): Dossier {
  return normaliserDossier(estObjet(d) ? { ...d, demo: false } : { demo: false });
}
