// Share perimeter: the filtered copy of a dossier that goes into a shared file
// (`filtrerPourRole`), the tabs a received share shows (`ongletVisible`) and
// whether one nature of data is granted (`natureAccordee`).
//
// The filter whitelists: a profile field reaches the copy only when it belongs
// to a granted nature; every other field is reset to its empty value.
//
// Decisions kept here (this copy is what leaves the user's machine):
// - An emptied field keeps its type: the table's empty value when the field is
//   listed; otherwise an empty list for a list, an empty object for an object,
//   false for a boolean, and an empty text for anything else (numbers such as
//   `annee` or `tailleFoyer` are stored as numeric text in older data too, and
//   every reader takes a blank one as "not given").
// - Savings (`epargne`: balance and movements) are financial data: without
//   "financier" the copy carries an empty record (absent stays absent).
// - When the sensitive income sources are removed from the journal, the
//   overpayments tied to them go too: those linked to a removed entry (by
//   `ecritureId` or by the "ecr-" reference) and those whose reference names a
//   sensitive source; otherwise a pension overpayment would still show its
//   label and amount.
// - The situation periods belong to "statut", but each one may carry the
//   ceiling in force during it (`smc`, `smab`), which is "financier" data: a
//   copy with "statut" and without "financier" keeps the periods (dates and
//   categories) with those two amounts emptied to blank texts.
// - The legacy top-level lists `organismes` and `suiviSocial` (an unnormalised
//   dossier) never travel: normalisation merges them into the profile, where
//   they follow the "statut" nature.
// - Every copied value is a deep copy: the given dossier is never changed and
//   shares nothing with the result.
import { copieProfonde, estObjet } from './dossier';

import type { Dossier, Perimetre } from './types';

type Objet = Record<string, unknown>;
export type Nature = 'statut' | 'financier';


const copie = copieProfonde;

const NATURES_ROLE: Readonly<Record<string, readonly Nature[]>> = {
  aidant: ['statut', 'financier'],
  assistant_social: ['statut', 'financier'],
  medecin_travail: ['statut'],
  rh_paie: ['financier'],
  correspondant_handicap: ['statut'],
  manager: [],
  lecteur_referent: ['statut'],
};

export function naturesDuRole(role: unknown): readonly Nature[] {
  return typeof role === 'string' && Object.prototype.hasOwnProperty.call(NATURES_ROLE, role) ? NATURES_ROLE[role] : [];
}

export const naturesChampsProfil: Readonly<Record<string, Nature>> = {
  cat: 'statut',
  pensionOrigine: 'statut',
  regimeSocial: 'statut',
  caisse: 'statut',
  asi: 'statut',
  situationPeriodes: 'statut',
  asiPeriodes: 'statut',
  nss: 'statut',
  dateReco: 'statut',
  srcSalaire: 'statut',
  srcInterim: 'statut',
  srcIndep: 'statut',
  srcChomage: 'statut',
  srcAAH: 'statut',
  srcPrevoyance: 'statut',
  prevoyanceType: 'statut',
  activites: 'statut',
  courriersRecus: 'statut',
  suiviSocial: 'statut',
  organismes: 'statut',
  smc: 'financier',
  smab: 'financier',
  plafonds: 'financier',
  pensionMensuelle: 'financier',
  tropPercus: 'financier',
  charges: 'financier',
};

export const champsIdentite: readonly string[] = ['civilite', 'nom', 'prenom', 'refDossier'];

/** Sources removed from the journal except for aidant, assistant_social and medecin_travail. */
export const sourcesSensibles: readonly string[] = ['pension', 'aah', 'asi', 'complement_ieg', 'ij_prev', 'rente_prev', 'rente_at'];
const ROLES_SOURCES_SENSIBLES = ['aidant', 'assistant_social', 'medecin_travail'];

export const montantsDuRegime: readonly string[] = ['smc', 'smab', 'plafonds', 'pensionMensuelle'];

const VIDE_FAUX = ['asi', 'srcSalaire', 'srcInterim', 'srcIndep', 'srcChomage', 'srcAAH', 'srcPrevoyance'];
const VIDE_LISTE = [
  'situationPeriodes',
  'asiPeriodes',
  'activites',
  'courriersRecus',
  'suiviSocial',
  'organismes',
  'plafonds',
  'tropPercus',
  'contacts',
];
const VIDE_OBJET = ['charges'];

/** The value given to an emptied profile field (see the module's note for unlisted fields). */
export function valeurVideProfil(champ: string, valeur?: unknown): unknown {
  if (VIDE_FAUX.includes(champ)) return false;
  if (VIDE_LISTE.includes(champ)) return [];
  if (VIDE_OBJET.includes(champ)) return {};
  if (Object.prototype.hasOwnProperty.call(naturesChampsProfil, champ)) return '';
  if (Array.isArray(valeur)) return [];
  if (estObjet(valeur)) return {};
  if (typeof valeur === 'boolean') return false;
  return '';
}

export function natureAccordee(role: unknown, nature: Nature, perimetre: Perimetre | null | undefined): boolean {
  if (!naturesDuRole(role).includes(nature)) return false;
  return estObjet(perimetre) && perimetre[nature] === true;
}

export const naturesOnglets: Readonly<Record<string, readonly Nature[] | 'toujours'>> = {
  dashboard: ['financier', 'statut'],
  saisie: ['financier'],
  synthese: ['financier'],
  net: ['financier'],
  declaration: ['financier'],
  profil: ['statut'],
  suivi: ['statut'],
  documents: [],
  carte: [],
  calendrier: 'toujours',
  ressources: 'toujours',
};

function estPersonne(role: unknown): boolean {
  return role === undefined || role === null || role === '' || role === 'personne';
}

export function ongletVisible(onglet: string, role: unknown, perimetre: Perimetre | null | undefined): boolean {
  if (estPersonne(role)) return true;
  if (!Object.prototype.hasOwnProperty.call(naturesOnglets, onglet)) return true;
  const n = naturesOnglets[onglet];
  if (n === 'toujours') return true;
  return n.some((x) => natureAccordee(role, x, perimetre));
}

function texteNonVide(v: unknown): boolean {
  return typeof v === 'string' && v.trim() !== '';
}

export function filtrerPourRole<D extends Dossier | Objet>(dossier: D, role: unknown, perimetre: Perimetre | null | undefined): D {
  if (estPersonne(role)) return dossier;
  const d = dossier as Objet;
  const statut = natureAccordee(role, 'statut', perimetre);
  const financier = natureAccordee(role, 'financier', perimetre);
  const accordee = (n: Nature) => (n === 'statut' ? statut : financier);

  // 1. Profile, field by field.
  const source: Objet = estObjet(d.profil) ? d.profil : {};
  const profil: Objet = {};
  for (const k of Object.keys(source)) {
    const v = source[k];
    if (champsIdentite.includes(k)) profil[k] = copie(v);
    else if (k === 'courriersRecus') profil[k] = [];
    else {
      const n = Object.prototype.hasOwnProperty.call(naturesChampsProfil, k) ? naturesChampsProfil[k] : undefined;
      profil[k] = n && accordee(n) ? copie(v) : valeurVideProfil(k, v);
    }
  }
  // Ceilings carried by the situation periods, without "financier".
  if (statut && !financier && Array.isArray(profil.situationPeriodes)) {
    profil.situationPeriodes = (profil.situationPeriodes as unknown[]).map((p) => {
      if (!estObjet(p)) return p;
      const q: Objet = { ...p };
      for (const k of ['smc', 'smab']) if (k in q) q[k] = '';
      return q;
    });
  }
  // 2. Amounts of a regime that did not travel.
  if (texteNonVide(source.regimeSocial) && !texteNonVide(profil.regimeSocial)) {
    for (const k of montantsDuRegime) if (k in profil) profil[k] = valeurVideProfil(k);
  }

  // 3. Journal and spending.
  const journalSource = Array.isArray(d.journal) ? d.journal : [];
  let journal: unknown[] = [];
  const retires = new Set<string>();
  const sensiblesPermises = typeof role === 'string' && ROLES_SOURCES_SENSIBLES.includes(role);
  if (financier) {
    for (const e of journalSource) {
      if (estObjet(e) && !sensiblesPermises && typeof e.sourceKey === 'string' && sourcesSensibles.includes(e.sourceKey)) {
        if (e.id !== undefined && e.id !== null) retires.add(String(e.id));
        continue;
      }
      journal.push(copie(e));
    }
  } else {
    journal = [];
  }
  if (financier && !sensiblesPermises && Array.isArray(profil.tropPercus)) {
    profil.tropPercus = (profil.tropPercus as unknown[]).filter((tp) => {
      if (!estObjet(tp)) return true;
      if (tp.ecritureId !== undefined && tp.ecritureId !== null && retires.has(String(tp.ecritureId))) return false;
      if (typeof tp.ref === 'string') {
        if (tp.ref.startsWith('ecr-') && retires.has(tp.ref.slice(4))) return false;
        const m = /^\d{4}-\d{1,2}-(.+)$/.exec(tp.ref);
        if (m && sourcesSensibles.includes(m[1])) return false;
      }
      return true;
    });
  }
  const depenses = financier ? copie(d.depenses) : { modele: [], snapshots: {} };

  // 5. Everything else travels, without documents, legacy lists, or savings outside "financier".
  const out: Objet = {};
  for (const k of Object.keys(d)) {
    if (k === 'organismes' || k === 'suiviSocial') continue;
    out[k] = copie(d[k]);
  }
  out.profil = profil;
  out.journal = journal;
  out.depenses = depenses;
  out.coffre = [];
  if (!financier && 'epargne' in d && d.epargne !== undefined) out.epargne = { montant: 0, mouvements: [] };
  return out as D;
}

// --- What a share carries, in words --------------------------------------------
//
// The sharing screen names, for each nature, every kind of data its file would
// carry. The list is read from the filter itself: a dossier in which every field
// that can travel holds something is filtered for the role and perimeter, and
// what comes out is named by group. A field added to the tables above without a
// group has no name to show, which a test catches.

export type GroupePartage =
  | 'regime'
  | 'categorie'
  | 'origine'
  | 'dateReco'
  | 'nss'
  | 'periodes'
  | 'periodesPlafond'
  | 'asi'
  | 'sources'
  | 'activites'
  | 'organismes'
  | 'suivi'
  | 'courriers'
  | 'journal'
  | 'journalSansSensibles'
  | 'plafond'
  | 'pension'
  | 'tropPercus'
  | 'budget'
  | 'epargne';

/** The order in which the groups are named. */
export const ORDRE_GROUPES: readonly GroupePartage[] = [
  'regime',
  'categorie',
  'origine',
  'dateReco',
  'nss',
  'periodes',
  'periodesPlafond',
  'asi',
  'sources',
  'activites',
  'organismes',
  'suivi',
  'courriers',
  'journal',
  'journalSansSensibles',
  'plafond',
  'pension',
  'tropPercus',
  'budget',
  'epargne',
];

/** The group of each profile field that can travel. */
export const groupeChampProfil: Readonly<Record<string, GroupePartage>> = {
  cat: 'categorie',
  pensionOrigine: 'origine',
  regimeSocial: 'regime',
  caisse: 'regime',
  asi: 'asi',
  asiPeriodes: 'asi',
  situationPeriodes: 'periodes',
  nss: 'nss',
  dateReco: 'dateReco',
  srcSalaire: 'sources',
  srcInterim: 'sources',
  srcIndep: 'sources',
  srcChomage: 'sources',
  srcAAH: 'sources',
  srcPrevoyance: 'sources',
  prevoyanceType: 'sources',
  activites: 'activites',
  courriersRecus: 'courriers',
  suiviSocial: 'suivi',
  organismes: 'organismes',
  smc: 'plafond',
  smab: 'plafond',
  plafonds: 'plafond',
  pensionMensuelle: 'pension',
  tropPercus: 'tropPercus',
  charges: 'budget',
};

/** A dossier in which every field that can travel holds something (two entries: a salary and a pension). */
function dossierPlein(): Objet {
  const profil: Objet = { civilite: 'Madame', nom: 'N', prenom: 'P', refDossier: 'R' };
  for (const k of Object.keys(naturesChampsProfil)) {
    const vide = valeurVideProfil(k);
    profil[k] =
      vide === false ? true : Array.isArray(vide) ? [{ id: 'x', debut: '2024-01', smc: '1', smab: '1' }] : estObjet(vide) ? { loyer: '1' } : 'x';
  }
  profil.regimeSocial = 'regime-general';
  return {
    id: 'd_plein',
    profil,
    journal: [
      { id: 'e1', sourceKey: 'salaire', montantBrut: 1, mois: 0, annee: 2025 },
      { id: 'e2', sourceKey: 'pension', montantBrut: 1, mois: 0, annee: 2025 },
    ],
    depenses: { modele: [{ id: 'l', libelle: 'L', montantDefaut: 1 }], snapshots: {} },
    epargne: { montant: 1, mouvements: [{ id: 'm', date: '2025-01-01', montant: 1 }] },
    coffre: [{ id: 'doc' }],
  };
}

/** The groups of data a file shared with `role` under `perimetre` carries, each with its nature, in display order. */
export function contenuDuPartage(role: unknown, perimetre: Perimetre | null | undefined): { groupe: GroupePartage; nature: Nature }[] {
  const plein = dossierPlein();
  const copie = filtrerPourRole(plein, role, perimetre) as Objet;
  const trouves = new Map<GroupePartage, Nature>();
  const profil = estObjet(copie.profil) ? copie.profil : {};
  for (const k of Object.keys(naturesChampsProfil)) {
    if (JSON.stringify(profil[k]) === JSON.stringify(valeurVideProfil(k))) continue;
    let g = groupeChampProfil[k];
    if (k === 'situationPeriodes') {
      const p = (profil[k] as Objet[])[0];
      if (estObjet(p) && p.smc === '1') g = 'periodesPlafond';
    }
    trouves.set(g, naturesChampsProfil[k]);
  }
  const journal = Array.isArray(copie.journal) ? copie.journal : [];
  if (journal.length === (plein.journal as unknown[]).length) trouves.set('journal', 'financier');
  else if (journal.length > 0) trouves.set('journalSansSensibles', 'financier');
  const depenses = estObjet(copie.depenses) ? copie.depenses : {};
  if (Array.isArray(depenses.modele) && depenses.modele.length > 0) trouves.set('budget', 'financier');
  if (estObjet(copie.epargne) && Array.isArray(copie.epargne.mouvements) && copie.epargne.mouvements.length > 0) {
    trouves.set('epargne', 'financier');
  }
  return ORDRE_GROUPES.filter((g) => trouves.has(g)).map((groupe) => ({ groupe, nature: trouves.get(groupe)! }));
}
