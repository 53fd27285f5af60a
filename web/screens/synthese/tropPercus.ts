// The overpayment tracker's own logic: the statuses, the dated history of a
// record, the prescription month, the monthly provision, the candidates found
// in the journal, whom to hand a case to, and the HTML of the PDF export.
// No React here; texts come in through small functions so that the screen
// decides the language.
import { echapperHtml } from '../commun/pdf';
import { estObjet, moisHorsDirozuvare, montantBrut, type TropPercu, type EvenementTropPercu } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export const STATUTS = [
  { cle: 'probable', texte: 'tp.statProbable', couleur: '#f59e0b' },
  { cle: 'a_traiter', texte: 'tp.statATraiter', couleur: '#ef4444' },
  { cle: 'signale', texte: 'tp.statSignale', couleur: '#0071e3' },
  { cle: 'recupere', texte: 'tp.statRecupere', couleur: '#10b981' },
  { cle: 'classe', texte: 'tp.statClasse', couleur: '#94a3b8' },
] as const;

export type CleStatut = (typeof STATUTS)[number]['cle'];

/** The status as shown: an unrecognised one reads as "probable". */
export function statutDe(tp: unknown): CleStatut {
  const s = estObjet(tp) ? tp.statut : undefined;
  return (STATUTS.find((x) => x.cle === s)?.cle ?? 'probable') as CleStatut;
}

export function infoStatut(s: unknown) {
  return STATUTS.find((x) => x.cle === s) ?? STATUTS[0];
}

/** Open unless recovered or closed. */
export function estOuvert(tp: unknown): boolean {
  const s = statutDe(tp);
  return s !== 'recupere' && s !== 'classe';
}

// ---------------------------------------------------------------- dates

/** Sort key of a date: year × 372 + month (0 to 11) × 31 + day. */
export function cleDate(annee: number, mois: number, jour: number): number {
  return annee * 372 + mois * 31 + jour;
}

/** "5 Mars 2026": the day without a leading zero, the month name, the year. */
export function dateAffichee(d: Date, noms: readonly string[]): string {
  return `${d.getDate()} ${noms[d.getMonth()] ?? ''} ${d.getFullYear()}`;
}

const indexMois = (an: number, mo: number) => an * 12 + mo;

export function moisDe(tp: Objet): number {
  return Number.isInteger(tp.mo) && tp.mo >= 0 && tp.mo <= 11 ? tp.mo : 0;
}

export function anDe(tp: Objet, anneeResume: number): number {
  return Number.isInteger(tp.an) ? tp.an : anneeResume;
}

export function montantDe(tp: Objet): number {
  return typeof tp.montant === 'number' && Number.isFinite(tp.montant) ? tp.montant : 0;
}

// ---------------------------------------------------------------- history

/** What the history needs in the interface's language. */
export interface TextesHistorique {
  noms: readonly string[];
  /** "Versement reçu — {montant}" for a record's amount. */
  recuLe: (montant: number) => string;
  /** "Marqué « {statut} »" for a status key. */
  marqueStatut: (statut: CleStatut) => string;
}

/** The first event every record has until its history is written: the month the payment came. */
export function evenementImplicite(tp: Objet, anneeResume: number, x: TextesHistorique): EvenementTropPercu {
  const an = anDe(tp, anneeResume);
  const mo = moisDe(tp);
  return { d: `${x.noms[mo] ?? ''} ${an}`, ts: cleDate(an, mo, 0), t: x.recuLe(montantDe(tp)) };
}

/** The stored events, or the implicit one alone when there are none. */
export function evenementsDe(tp: Objet, implicite: EvenementTropPercu): EvenementTropPercu[] {
  return Array.isArray(tp.events) && tp.events.length ? [...tp.events] : [implicite];
}

export interface LigneHistorique {
  ev: EvenementTropPercu;
  /** Its place in the stored list (the implicit event is place 0 of a record without events). */
  index: number;
}

/** The events sorted by their key (equal keys keep their stored order), each with its stored place. */
export function historique(tp: Objet, implicite: EvenementTropPercu): LigneHistorique[] {
  return evenementsDe(tp, implicite)
    .map((ev, index) => ({ ev: estObjet(ev) ? ev : {}, index }))
    .sort((a, b) => (Number(a.ev.ts) || 0) - (Number(b.ev.ts) || 0) || a.index - b.index);
}

/** Whether the row's event may be removed: not an automatic line, and more than one stored event. */
export function retirable(tp: Objet, ev: EvenementTropPercu): boolean {
  return ev.auto !== 'statut' && Array.isArray(tp.events) && tp.events.length > 1;
}

/** A status change: one automatic line a day (a second change of the same day replaces it). */
export function changerStatut(tp: TropPercu, statut: CleStatut, maintenant: Date, x: TextesHistorique, implicite: EvenementTropPercu): TropPercu {
  if (tp.statut === statut) return tp;
  const auto: EvenementTropPercu = {
    d: dateAffichee(maintenant, x.noms),
    ts: cleDate(maintenant.getFullYear(), maintenant.getMonth(), maintenant.getDate()),
    t: x.marqueStatut(statut),
    auto: 'statut',
  };
  const events = evenementsDe(tp, implicite);
  const dernier = events[events.length - 1];
  if (estObjet(dernier) && dernier.auto === 'statut' && dernier.d === auto.d) events[events.length - 1] = auto;
  else events.push(auto);
  return { ...tp, events, statut };
}

/** An event typed in the form: its date (today when empty) and its trimmed text, after the others. */
export function ajouterEvenement(
  tp: TropPercu,
  date: string,
  texte: string,
  maintenant: Date,
  noms: readonly string[],
  implicite: EvenementTropPercu,
): TropPercu {
  const t = texte.trim();
  if (!t) return tp;
  let ev: EvenementTropPercu;
  const brut = date.trim();
  if (!brut) {
    ev = { d: dateAffichee(maintenant, noms), ts: cleDate(maintenant.getFullYear(), maintenant.getMonth(), maintenant.getDate()), t };
  } else {
    const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(brut);
    const an = m ? Number(m[1]) : 0;
    const mo = m ? Number(m[2]) - 1 : -1;
    const jour = m ? Number(m[3]) : 0;
    ev = m && mo >= 0 && mo <= 11 && jour >= 1 && jour <= 31
      ? { d: `${jour} ${noms[mo] ?? ''} ${an}`, ts: cleDate(an, mo, jour), t }
      : { d: brut, ts: 0, t };
  }
  return { ...tp, events: [...evenementsDe(tp, implicite), ev] };
}

/** Removes the event stored at `index` (the row's own event, whatever its place once sorted). */
export function retirerEvenement(tp: TropPercu, index: number, implicite: EvenementTropPercu): TropPercu {
  const events = evenementsDe(tp, implicite).filter((_, i) => i !== index);
  return { ...tp, events };
}

/** Attaches a vault document to the event stored at `index`, or detaches it (`docId` null). */
export function pieceEvenement(tp: TropPercu, index: number, docId: string | null, implicite: EvenementTropPercu): TropPercu {
  const events = evenementsDe(tp, implicite);
  if (index < 0 || index >= events.length) return tp;
  const ev: EvenementTropPercu = { ...(estObjet(events[index]) ? events[index] : {}) };
  if (docId) ev.docId = docId;
  else delete ev.docId;
  events[index] = ev;
  return { ...tp, events };
}

// ---------------------------------------------------------------- prescription and provision

/** The prescription month as a month index (year × 12 + month): the same month two years on. */
export function moisPrescription(tp: Objet, anneeResume: number): number {
  return indexMois(anDe(tp, anneeResume), moisDe(tp)) + 24;
}

export function moisCourant(maintenant: Date): number {
  return indexMois(maintenant.getFullYear(), maintenant.getMonth());
}

/** Passed once that month is before the current one. */
export function prescriptionPassee(tp: Objet, anneeResume: number, maintenant: Date): boolean {
  return moisPrescription(tp, anneeResume) < moisCourant(maintenant);
}

export interface Provision {
  total: number;
  /** Month index of the latest prescription month. */
  dernier: number;
  moisRestants: number;
  mensuel: number;
}

/** What to set aside each month until the last "probable" record still claimable runs out; null for nothing. */
export function provision(tps: readonly unknown[], anneeResume: number, maintenant: Date): Provision | null {
  let totalC = 0;
  let dernier = -Infinity;
  for (const tp of tps) {
    if (!estObjet(tp) || statutDe(tp) !== 'probable' || prescriptionPassee(tp, anneeResume, maintenant)) continue;
    totalC += Math.round(montantDe(tp) * 100);
    dernier = Math.max(dernier, moisPrescription(tp, anneeResume));
  }
  if (!(totalC > 0)) return null;
  const moisRestants = Math.max(1, dernier - moisCourant(maintenant));
  const total = totalC / 100;
  return { total, dernier, moisRestants, mensuel: total / moisRestants };
}

// ---------------------------------------------------------------- targets

export type Cible = 'as' | 'rh';

/** Social worker or human resources, read from the source part of the key and the label. */
export function cibleDevinee(ref: unknown, label: unknown): Cible {
  const suite = typeof ref === 'string' ? ref.split('-').slice(2).join('-') : '';
  const texte = `${suite} ${typeof label === 'string' ? label : ''}`.toLowerCase();
  return /salaire|employeur|\brh\b|oeth|maintien/.test(texte) ? 'rh' : 'as';
}

export function cibleDe(tp: Objet): Cible {
  return tp.cible === 'as' || tp.cible === 'rh' ? tp.cible : cibleDevinee(tp.ref, tp.label);
}

// ---------------------------------------------------------------- candidates

export interface Candidat {
  ref: string;
  label: string;
  an: number;
  mo: number;
  montant: number;
  ecritureId?: string | number;
}

/**
 * The journal's payments of months outside invalidity that no record tracks yet.
 * An entry is tracked by a record tied to its id (the journal's risk flag, or a
 * candidate followed here); a record of earlier data keyed by year, month and
 * source alone covers one entry of that key, so that a second payment of the
 * same source in the same month is still proposed. The amount is the gross one:
 * the fund claims back the gross.
 */
export function candidats(
  journal: readonly unknown[],
  profil: unknown,
  tps: readonly unknown[],
  libelleSource: (cle: unknown) => string,
  maintenant: Date = new Date(),
): Candidat[] {
  const anciens = new Map<string, number>();
  // The entry ids the records are tied to (the same tie as the journal's own, `ref` "ecr-" + id or `ecritureId`).
  const lies = new Set<string>();
  for (const tp of tps) {
    if (!estObjet(tp)) continue;
    if (tp.ecritureId != null) lies.add(String(tp.ecritureId));
    if (typeof tp.ref === 'string' && tp.ref.startsWith('ecr-')) lies.add(tp.ref.slice(4));
    else if (typeof tp.ref === 'string' && tp.ecritureId == null) anciens.set(tp.ref, (anciens.get(tp.ref) ?? 0) + 1);
  }
  const out: Candidat[] = [];
  for (const x of journal) {
    if (!estObjet(x)) continue;
    const e = x as Objet;
    if (!Number.isInteger(e.mois) || e.mois < 0 || e.mois > 11) continue;
    const an = Number.isInteger(e.annee) ? e.annee : maintenant.getFullYear();
    if (!moisHorsDirozuvare(profil as never, an, e.mois, maintenant)) continue;
    const ref = `${an}-${e.mois}-${e.sourceKey ?? ''}`;
    const id = e.id != null && e.id !== '' ? String(e.id) : null;
    if (id !== null && lies.has(id)) continue;
    const reste = anciens.get(ref) ?? 0;
    if (reste > 0) {
      anciens.set(ref, reste - 1);
      continue;
    }
    const brut = montantBrut(e);
    const c: Candidat = { ref, label: libelleSource(e.sourceKey), an, mo: e.mois, montant: Number.isFinite(brut) ? brut : 0 };
    if (id !== null) c.ecritureId = e.id;
    out.push(c);
  }
  return out;
}

/** A new record: from a candidate ("probable"), or by hand ("a_traiter", January of the summary's year, 0 €). */
export function nouveauSuivi(
  c: Candidat | null,
  anneeResume: number,
  labelDefaut: string,
  x: TextesHistorique,
  maintenant: Date = new Date(),
): TropPercu {
  const tp: TropPercu = { id: 'tp' + maintenant.getTime() };
  if (c) tp.ref = c.ref;
  tp.label = c ? c.label : labelDefaut;
  tp.an = c ? c.an : anneeResume;
  tp.mo = c ? c.mo : 0;
  tp.montant = c ? c.montant : 0;
  tp.statut = c ? 'probable' : 'a_traiter';
  tp.cible = cibleDevinee(tp.ref, tp.label);
  tp.events = [evenementImplicite(tp, anneeResume, x)];
  if (c && c.ecritureId != null) tp.ecritureId = c.ecritureId;
  return tp;
}

/** Record ids are made of the time: one made in the same millisecond as another gets the next free one. */
export function idLibre(tps: readonly unknown[], id: string): string {
  const pris = new Set(tps.filter(estObjet).map((t) => String(t.id)));
  if (!pris.has(id)) return id;
  let n = Number(id.slice(2));
  while (pris.has('tp' + n)) n += 1;
  return 'tp' + n;
}

// ---------------------------------------------------------------- fields

/** The year field: digits only, four at most; empty gives the summary's year. */
export function chiffresAnnee(texte: string): string {
  return texte.replace(/\D/g, '').slice(0, 4);
}

export function anneeSaisie(texte: string, anneeResume: number): number {
  const c = chiffresAnnee(texte);
  return c ? Number(c) : anneeResume;
}

// ---------------------------------------------------------------- PDF

/** The file title cleaned: forbidden characters to spaces, spaces collapsed, 80 characters, ".pdf". */
export function nomFichierSuivi(titre: string): string {
  const net = String(titre ?? '')
    .replace(/[\\/:*?"<>|]+/g, ' ')
    .replace(/\s+/g, ' ')
    .trim()
    .slice(0, 80)
    .trim();
  return (net || 'dossier') + '.pdf';
}

export interface TextesExport extends TextesHistorique {
  /** A key of section `tp` (regime variant first) with its values. */
  tr: (cle: string, valeurs?: Record<string, string | number>) => string;
  statutLabel: (s: CleStatut) => string;
  cibleLabel: (c: Cible) => string;
  euros: (n: number) => string;
  /** Name of an attached document, or null when it is gone. */
  nomPiece: (docId: string) => string | null;
}

/** The off-screen block of the export: a title, the person and the date, then one block per record. */
export function htmlExport(
  tps: readonly TropPercu[],
  personne: string,
  anneeResume: number,
  maintenant: Date,
  x: TextesExport,
): string {
  const h = echapperHtml;
  const blocs = tps.map((tp) => {
    const implicite = evenementImplicite(tp, anneeResume, x);
    const lignes = historique(tp, implicite)
      .map(({ ev }) => {
        const piece = typeof ev.docId === 'string' && ev.docId ? x.nomPiece(ev.docId) ?? (typeof ev.piece === 'string' ? ev.piece : null) : typeof ev.piece === 'string' && ev.piece ? ev.piece : null;
        const suite = piece ? ' — pièce : ' + h(piece) : '';
        return `<tr><td style="padding:3px 10px 3px 0;white-space:nowrap;vertical-align:top;color:#475569">${h(ev.d)}</td><td style="padding:3px 0">${h(ev.t)}${suite}</td></tr>`;
      })
      .join('');
    const origine = typeof tp.origine === 'string' && tp.origine.trim()
      ? `<div style="margin-top:4px"><b>${h(x.tr('tp.origineTitre'))}</b> : ${h(tp.origine)}</div>`
      : '';
    const recu = x.tr('tp.pdfRecu', { mois: x.noms[moisDe(tp)] ?? '', an: anDe(tp, anneeResume) });
    return (
      `<div style="border-top:1px solid #cbd5e1;padding-top:12px;margin-top:14px">` +
      `<div style="font-size:15px;font-weight:700">${h(tp.label || x.tr('tp.defautLabel'))} — ${h(x.euros(montantDe(tp)))}</div>` +
      `<div>${h(recu)} · ${h(x.tr('tp.thStatut'))} : ${h(x.statutLabel(statutDe(tp)))} · ${h(x.tr('tp.remettreA'))} ${h(x.cibleLabel(cibleDe(tp)))}</div>` +
      origine +
      `<div style="margin-top:6px;font-weight:700">${h(x.tr('tp.chronoTitre'))}</div>` +
      `<table style="border-collapse:collapse;font-size:13px">${lignes}</table>` +
      `</div>`
    );
  });
  const jour = `${maintenant.getDate()} ${x.noms[maintenant.getMonth()] ?? ''} ${maintenant.getFullYear()}`;
  return (
    `<div style="font-size:18px;font-weight:700">${h(x.tr('tp.pdfTitre'))}</div>` +
    `<div>${h(personne || '—')} · ${h(x.tr('tp.pdfEtabli', { date: jour }))}</div>` +
    `<p style="margin:10px 0;color:#475569">${h(x.tr('tp.pdfAvis'))}</p>` +
    blocs.join('') +
    `<p style="margin-top:18px;font-size:12px;color:#475569">${h(x.tr('tp.pdfPied'))}</p>`
  );
}
