// The entry form's decisions, kept apart from its drawing: reading the typed
// amounts, the initial state, the sources offered, what counts, the captions and
// the record handed to the frame.
import { estObjet } from '../../model';
import {
  REGIME_ACTIVITE_DEFAUT,
  compterEcriture,
  couleurActivite,
  estIeg,
  formatSaisie,
  parseMontant,
  sourceComptee,
  sourceDe,
  sourcesProposees,
  clesSources,
  type Activite,
} from '../../model';
import { documentsDeLEcriture, liensEcritures } from './liens';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;


// ---------------------------------------------------------------- amounts

export type LectureMontant =
  | { etat: 'vide' }
  | { etat: 'ok'; valeur: number }
  | { etat: 'illisible' }
  | { etat: 'decimales' }
  | { etat: 'negatif'; valeur: number };

// An amount as people write it: digits, thousands grouped by spaces (ordinary,
// no-break or narrow), by points (before a decimal comma or at the end) or by
// commas (before a decimal point), then a comma or a point and at most two
// digits of cents, an optional euro sign on either side. Anything else is refused
// rather than guessed: "1,234" could be cents gone astray as well as thousands.
const ENTIER = String.raw`(?:\d+|[1-9]\d{0,2}(?: \d{3})+|[1-9]\d{0,2}(?:\.\d{3})+(?=,|$)|[1-9]\d{0,2}(?:,\d{3})+(?=\.))`;
const FORME = new RegExp(String.raw`^[-+]?(?:${ENTIER}(?:[.,]\d{0,2})?|[.,]\d{1,2})$`);
const TROP_DE_DECIMALES = new RegExp(String.raw`^[-+]?(?:${ENTIER})?[.,]\d{3,}$`);

export function lireMontant(texte: unknown): LectureMontant {
  if (typeof texte === 'number') return Number.isFinite(texte) ? (texte < 0 ? { etat: 'negatif', valeur: texte } : { etat: 'ok', valeur: texte }) : { etat: 'illisible' };
  const t = String(texte ?? '')
    .replace(/\s+/g, ' ')
    .trim()
    .replace(/^€ ?/, '')
    .replace(/ ?(€|EUR|euros?)$/i, '')
    .trim()
    .replace(/^([-+]) /, '$1');
  if (t === '') return { etat: 'vide' };
  if (!FORME.test(t)) return TROP_DE_DECIMALES.test(t) ? { etat: 'decimales' } : { etat: 'illisible' };
  const v = parseMontant(t);
  if (!Number.isFinite(v)) return { etat: 'illisible' };
  return v < 0 ? { etat: 'negatif', valeur: v } : { etat: 'ok', valeur: v };
}

/** The text shown once an amount field loses focus: French writing of a readable amount, else as typed. */
export function texteApresSaisie(texte: string): string {
  const l = lireMontant(texte);
  return l.etat === 'ok' || l.etat === 'negatif' ? formatSaisie(l.valeur) : texte;
}

// ---------------------------------------------------------------- state

export interface EtatFormulaire {
  source: string | null;
  brut: string;
  net: string;
  mois: number;
  annee: number;
  date: string;
  ref: string;
  activiteIdx: number;
  regimeCle: string;
  autreLabel: string;
  autreCompte: boolean;
  chomagePost: boolean;
  prevCollectif: boolean;
  ijssDirect: boolean;
  postAttribution: boolean;
  proPatrimoine: boolean;
  etape: number;
  voirTout: boolean;
  choixActivite: boolean;
  docs: string[];
}

export function activitesDe(profil: unknown): Activite[] {
  return estObjet(profil) && Array.isArray(profil.activites) ? profil.activites.filter(estObjet) : [];
}

export function etatInitial(
  profil: unknown,
  coffre: readonly unknown[],
  ecriture?: Objet | null,
  maintenant: Date = new Date(),
): EtatFormulaire {
  const acts = activitesDe(profil);
  const e = estObjet(ecriture) ? (ecriture as Objet) : null;
  const idxAct = e && typeof e.activite === 'string' && e.activite ? acts.findIndex((a) => a.alias === e.activite) : -1;
  const num = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) ? formatSaisie(v) : v == null ? '' : formatSaisie(v));
  const brut = e ? (e.montantBrut !== undefined ? e.montantBrut : e.montant) : undefined;
  const net = e ? (e.montantNet !== undefined ? e.montantNet : e.net) : undefined;
  return {
    source: e && typeof e.sourceKey === 'string' ? e.sourceKey : null,
    brut: e ? num(brut) : '',
    net: e && net != null && net !== '' ? num(net) : '',
    mois: e && Number.isInteger(e.mois) && e.mois >= 0 && e.mois <= 11 ? e.mois : maintenant.getMonth(),
    annee: e && Number.isInteger(e.annee) ? e.annee : maintenant.getFullYear(),
    date: e && typeof e.date === 'string' ? e.date : '',
    ref: e && typeof e.ref === 'string' ? e.ref : '',
    activiteIdx: idxAct >= 0 ? idxAct : 0,
    regimeCle:
      (e && typeof e.regime === 'string' && e.regime) ||
      (typeof acts[0]?.regime === 'string' && acts[0].regime) ||
      REGIME_ACTIVITE_DEFAUT,
    autreLabel: e && typeof e.autreLabel === 'string' ? e.autreLabel : '',
    autreCompte: !!e && e.autreCompte === true,
    chomagePost: !e || e.chomagePostDirozuvare !== false,
    prevCollectif: !e || e.prevContrat !== 'individuel',
    ijssDirect: !e || e.ijssVersement !== 'subrogation',
    postAttribution: !e || e.postAttribution !== false,
    proPatrimoine: !!e && e.activiteProfessionnelle === true,
    etape: 0,
    voirTout: false,
    choixActivite: false,
    docs: e && e.id != null ? documentsDeLEcriture(coffre, e.id).map((d: any) => String(d.id)) : [],
  };
}

// ---------------------------------------------------------------- sources

/** The sources the profile declares, in the form's order, among those offered. */
export function sourcesDuProfil(profil: unknown): string[] {
  const p: Objet = estObjet(profil) ? profil : {};
  const offertes = new Set(sourcesProposees(p));
  const l: string[] = [];
  if (p.srcSalaire) l.push('salaire');
  if (p.srcInterim) l.push('interim');
  l.push('pension');
  if (p.srcIndep) l.push('activite');
  if (p.srcChomage) l.push('chomage');
  if (p.srcPrevoyance) l.push(p.prevoyanceType === 'rente' ? 'rente_prev' : 'ij_prev');
  if (p.srcAAH) l.push('aah');
  return l.filter((k) => offertes.has(k));
}

/** The further sources behind "Voir toutes les sources", in table order. */
export function autresSources(profil: unknown): string[] {
  const deja = new Set(sourcesDuProfil(profil));
  const offertes = new Set(sourcesProposees(profil as never));
  return clesSources.filter((k) => offertes.has(k) && !deja.has(k));
}

export type SousChoix = 'chomagePost' | 'prevCollectif' | 'ijssDirect' | 'postAttribution' | 'proPatrimoine';

/** The sub-choice toggles of a source (none under the ieg regime). */
export function sousChoixDe(source: string | null, profil: unknown): SousChoix[] {
  if (!source || estIeg(profil as never)) return [];
  switch (source) {
    case 'chomage':
      return ['chomagePost'];
    case 'ij_prev':
      return ['prevCollectif', 'postAttribution'];
    case 'ijss':
      return ['ijssDirect', 'postAttribution'];
    case 'maintien':
      return ['postAttribution'];
    case 'fonciers':
    case 'capital':
    case 'rente_viag':
      return ['proPatrimoine'];
    default:
      return [];
  }
}

/** The sub-choice fields of the record for the chosen source (general regime only). */
export function champsSousChoix(etat: EtatFormulaire, profil: unknown): Objet {
  const out: Objet = {};
  if (estIeg(profil as never)) return out;
  switch (etat.source) {
    case 'chomage':
      out.chomagePostDirozuvare = etat.chomagePost;
      break;
    case 'ij_prev':
      out.prevContrat = etat.prevCollectif ? 'collectif' : 'individuel';
      out.postAttribution = etat.postAttribution;
      break;
    case 'ijss':
      out.postAttribution = etat.postAttribution;
      out.ijssVersement = etat.ijssDirect ? 'direct' : 'subrogation';
      break;
    case 'maintien':
      out.postAttribution = etat.postAttribution;
      break;
    case 'fonciers':
    case 'capital':
    case 'rente_viag':
      out.activiteProfessionnelle = etat.proPatrimoine;
      break;
  }
  return out;
}

/** Whether the chosen source, with its sub-choices, counts toward the ceiling. */
export function compteDuFormulaire(etat: EtatFormulaire, profil: unknown): boolean {
  if (!etat.source) return false;
  if (etat.source === 'autre') return etat.autreCompte;
  return sourceComptee(etat.source, profil as never, champsSousChoix(etat, profil));
}

export function regimeChoisi(etat: EtatFormulaire, profil: unknown): string {
  const acts = activitesDe(profil);
  if (acts.length > 0) {
    const a = acts[etat.activiteIdx] ?? acts[0];
    return typeof a.regime === 'string' && a.regime ? a.regime : REGIME_ACTIVITE_DEFAUT;
  }
  return etat.regimeCle || REGIME_ACTIVITE_DEFAUT;
}

/** Lexicon keys (section sai) of the gross box's caption and of its hint. */
export function legendesMontant(etat: EtatFormulaire, profil: unknown): { legende: string; aide: string } {
  const s = etat.source;
  if (s === 'activite') {
    const reel = regimeChoisi(etat, profil) === 'Réel / autre';
    return { legende: reel ? 'sai.brutBenefice' : 'sai.brutCA', aide: reel ? 'sai.hintBenefice' : 'sai.hintBrutCompte' };
  }
  if (!s) return { legende: 'sai.brut', aide: 'sai.hintBrutCompte' };
  const bulletin = !!sourceDe(s)?.bulletin;
  if (compteDuFormulaire(etat, profil)) {
    return { legende: bulletin ? 'sai.brutSS' : 'sai.brut', aide: bulletin ? 'sai.hintBrutSS' : 'sai.hintBrutCompte' };
  }
  return { legende: 'sai.montantRecu', aide: bulletin ? 'sai.hintBrutSS' : 'sai.hintBrutPasCompte' };
}

// ---------------------------------------------------------------- validity and record

export interface Verification {
  valide: boolean;
  /** Lexicon keys of the messages to show, by field. */
  erreurs: { brut?: string; net?: string; date?: string };
}

export function aujourdhui(maintenant: Date = new Date()): string {
  const d = (n: number) => String(n).padStart(2, '0');
  return `${maintenant.getFullYear()}-${d(maintenant.getMonth() + 1)}-${d(maintenant.getDate())}`;
}

const MESSAGE: Record<string, string> = {
  illisible: 'sai.errMontant',
  decimales: 'sai.errMontantDecimales',
  negatif: 'sai.errMontantNegatif',
};

/**
 * The message of the gross amount once the user tried to go on or save: the
 * reason it cannot be taken, or that it is missing. An empty field says nothing
 * before that (leaving it on the way to another button must not move the form).
 */
export function messageBrut(etat: EtatFormulaire, tentative: boolean): string | undefined {
  const l = lireMontant(etat.brut);
  if (l.etat in MESSAGE) return MESSAGE[l.etat];
  return tentative && l.etat === 'vide' ? 'sai.errMontantVide' : undefined;
}

/** The message key of an amount that cannot be taken as typed; null when it can (or is empty). */
export function erreurMontant(texte: unknown): string | null {
  return MESSAGE[lireMontant(texte).etat] ?? null;
}

export function verifier(etat: EtatFormulaire, maintenant: Date = new Date()): Verification {
  const erreurs: Verification['erreurs'] = {};
  const b = lireMontant(etat.brut);
  if (b.etat in MESSAGE) erreurs.brut = MESSAGE[b.etat];
  const n = lireMontant(etat.net);
  if (n.etat in MESSAGE) erreurs.net = MESSAGE[n.etat];
  if (etat.date && etat.date > aujourdhui(maintenant)) erreurs.date = 'sai.errDateFuture';
  const valide = !!etat.source && b.etat === 'ok' && !erreurs.net && !erreurs.date;
  return { valide, erreurs };
}

/** Whether the month (0-11) of the year has not begun yet. */
export function moisPasCommence(mois: number, annee: number, maintenant: Date = new Date()): boolean {
  return annee * 12 + mois > maintenant.getFullYear() * 12 + maintenant.getMonth();
}

/**
 * Whether closing the form would throw away something the user changed since it
 * opened: the source, an amount, the month, the date, the reference or a document.
 */
export function formulaireEntame(etat: EtatFormulaire, depart: EtatFormulaire): boolean {
  const cles = ['source', 'brut', 'net', 'mois', 'annee', 'date', 'ref'] as const;
  return cles.some((k) => String(etat[k] ?? '').trim() !== String(depart[k] ?? '').trim()) || etat.docs.join() !== depart.docs.join();
}

/**
 * Whether the guided form may go on from a step: the source chosen (0), an amount
 * the form can save (1), a date it accepts (2). The quick form's messages are the
 * reasons, shown at the step where the value is typed rather than at the end.
 */
export function etapeAcceptee(etat: EtatFormulaire, etape: number, maintenant: Date = new Date()): boolean {
  const { erreurs } = verifier(etat, maintenant);
  if (etape === 0) return !!etat.source;
  if (etape === 1) return lireMontant(etat.brut).etat === 'ok' && !erreurs.net;
  if (etape === 2) return !erreurs.date;
  return true;
}

/**
 * Fields of an entry that the form decides: written from the form's state, or
 * left out when the form says so (a cleared net, the sub-choices of another
 * source, the legacy amounts it converts). Any other field of an edited entry
 * (the person it concerns, what an import or a later version wrote) is the
 * user's data the form knows nothing of, and is kept as it stands.
 */
export const CHAMPS_DU_FORMULAIRE: ReadonlySet<string> = new Set([
  'id',
  'sourceKey',
  'montantBrut',
  'montantNet',
  'montant',
  'net',
  'mois',
  'annee',
  'date',
  'ref',
  'regime',
  'activite',
  'couleur',
  'autreLabel',
  'autreCompte',
  'chomagePostDirozuvare',
  'prevContrat',
  'postAttribution',
  'activiteProfessionnelle',
  'ijssVersement',
  'risqueReclamation',
  'reclame',
  '_justifDocIds',
  '_justifDocId',
]);

/** The record handed to the frame's save; `edite` is the entry being edited, if any. */
export function construireEcriture(etat: EtatFormulaire, profil: unknown, edite?: Objet | null): Objet {
  const b = lireMontant(etat.brut);
  const n = lireMontant(etat.net);
  const r: Objet = {};
  if (estObjet(edite)) {
    for (const [k, v] of Object.entries(edite)) if (!CHAMPS_DU_FORMULAIRE.has(k)) r[k] = v;
  }
  Object.assign(r, {
    sourceKey: etat.source,
    montantBrut: b.etat === 'ok' ? b.valeur : 0,
    mois: etat.mois,
    annee: etat.annee,
    date: etat.date,
    ref: etat.ref,
  });
  if (etat.source === 'activite') {
    const acts = activitesDe(profil);
    const a = acts.length > 0 ? (acts[etat.activiteIdx] ?? acts[0]) : null;
    r.regime = regimeChoisi(etat, profil);
    r.activite = a && typeof a.alias === 'string' ? a.alias : '';
    r.couleur = a ? (typeof a.couleur === 'string' && a.couleur ? a.couleur : couleurActivite(acts.indexOf(a))) : '';
  }
  if (etat.source === 'autre') {
    r.autreLabel = etat.autreLabel.trim() || 'Autre';
    r.autreCompte = etat.autreCompte;
  }
  Object.assign(r, champsSousChoix(etat, profil));
  if (n.etat === 'ok' && n.valeur > 0) r.montantNet = n.valeur;
  if (estObjet(edite) && edite.id != null && edite.id !== '') {
    r.id = edite.id;
    if (edite.risqueReclamation) r.risqueReclamation = edite.risqueReclamation;
    if (edite.reclame) r.reclame = edite.reclame;
  }
  r._justifDocIds = [...etat.docs];
  return r;
}

/** The engine's reading of the candidate record, for the preview. */
export function apercu(etat: EtatFormulaire, profil: unknown) {
  const r = construireEcriture(etat, profil);
  delete r._justifDocIds;
  return compterEcriture(r, profil as never);
}

export function moisSuivant(mois: number, annee: number): { mois: number; annee: number } {
  return mois >= 11 ? { mois: 0, annee: annee + 1 } : { mois: mois + 1, annee };
}

// ---------------------------------------------------------------- attachments

const MOIS_FR = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'];

function periodeDoc(d: Objet): { annee: string; mois: string } {
  const p: Objet = estObjet(d.periode) ? d.periode : {};
  return { annee: p.annee == null ? '' : String(p.annee), mois: typeof p.mois === 'string' ? p.mois : '' };
}

export function descriptionDocument(d: Objet): string {
  const p = periodeDoc(d);
  const periode = [p.mois, p.annee].filter(Boolean).join(' ');
  const n = liensEcritures(d).length;
  const base = [d.type, periode, d.nomFichier ?? d.nom].filter((x) => x != null && String(x) !== '').join(' · ');
  return n > 1 ? `${base} · ${n} mois` : base;
}

/**
 * The documents the "Ajouter une autre pièce…" select offers: those that justify
 * no entry or this one, not yet attached, not filed with a received letter; those
 * of the chosen year whose month is the chosen month or that have no month first.
 */
export function documentsProposes(
  coffre: readonly unknown[],
  etat: EtatFormulaire,
  idEcriture: unknown,
  courriers: readonly unknown[],
): Objet[] {
  const ranges = new Set(courriers.filter(estObjet).map((c) => (c.docId == null ? '' : String(c.docId))).filter(Boolean));
  const liste = coffre.filter(estObjet).filter((d) => {
    if (d.id == null || etat.docs.includes(String(d.id)) || ranges.has(String(d.id))) return false;
    const l = liensEcritures(d);
    return l.length === 0 || (idEcriture != null && l.length === 1 && l[0] === String(idEcriture)) || (idEcriture != null && l.includes(String(idEcriture)));
  });
  const enTete = (d: Objet) => {
    const p = periodeDoc(d);
    if (p.annee !== String(etat.annee)) return false;
    return p.mois === '' || p.mois.toLowerCase() === MOIS_FR[etat.mois];
  };
  return [...liste.filter(enTete), ...liste.filter((d) => !enTete(d))];
}
