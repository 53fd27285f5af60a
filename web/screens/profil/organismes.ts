// Logic of the activities and organisations of the profile: new records, link
// addresses, department field, logo geometry and the organisation's dates.
import { couleurActivite, dateValide, REGIME_ACTIVITE_DEFAUT, type EcheanceOrganisme, type Organisme } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */

export function nouvelleActivite(nombre: number) {
  return { alias: '', regime: REGIME_ACTIVITE_DEFAUT, couleur: couleurActivite(nombre) };
}

export function nouvelOrganisme(): Organisme {
  return { type: 'Autre', nom: '', tel: '', email: '', site: '', adresse: '', dept: '' };
}

/** Types offered, in order, with the key of their shown label (null: shown as written). */
export function typesOrganisme(ieg: boolean, srcIndep: boolean): { type: string; cle: string | null }[] {
  const l: { type: string; cle: string | null }[] = [
    { type: ieg ? 'CNIEG' : 'CPAM', cle: null },
    { type: 'Employeur', cle: 'orgType.employeur' },
    ieg ? { type: 'CMCAS', cle: 'orgType.cmcas' } : { type: 'CSE', cle: 'orgType.cse' },
    { type: 'Impôts', cle: 'orgType.impots' },
    { type: 'Prévoyance', cle: 'orgType.prevoyance' },
    { type: 'Mutuelle', cle: null },
    { type: 'MDPH', cle: null },
    { type: 'France Travail', cle: null },
    { type: 'Assistante sociale', cle: 'orgType.assistanteSociale' },
    { type: 'Auxiliaire de vie', cle: 'orgType.auxiliaireVie' },
  ];
  if (srcIndep) l.push({ type: 'URSSAF', cle: null });
  l.push({ type: 'Autre', cle: 'orgType.autre' });
  return l;
}

/** Whether the type shows the "pays money" toggle, the URSSAF note, or nothing. */
export function partieVersement(type: unknown): 'payeur' | 'urssaf' | 'aucune' {
  if (type === 'URSSAF') return 'urssaf';
  if (type === 'Assistante sociale' || type === 'Auxiliaire de vie') return 'aucune';
  return 'payeur';
}

/**
 * The address a web-site field opens: "https://" put in front of a bare site; a
 * site with another scheme (javascript:, file:, data:…) opens nothing (null).
 */
export function adresseSite(site: unknown): string | null {
  const s = String(site ?? '').trim();
  if (!s) return null;
  if (/^https?:\/\//i.test(s)) return s;
  if (/^[a-z][a-z0-9+.-]*:/i.test(s) && !/^[^:/]+:\d+(\/|$)/.test(s)) return null;
  return 'https://' + s;
}

export function lienTelephone(tel: unknown): string {
  return 'tel:' + String(tel ?? '').replace(/[^0-9+]/g, '');
}

export function lienCarte(adresse: unknown): string {
  return 'https://www.openstreetmap.org/search?api=1&query=' + encodeURIComponent(String(adresse ?? '').trim());
}

/** The department field keeps digits and the letters A and B, at most 3 characters. */
export function filtreDept(saisie: string): string {
  return saisie.replace(/[^0-9abAB]/g, '').slice(0, 3);
}

/** A day of the month as typed in the payment-days fields (1 to 31), or undefined when emptied. */
export function jourVersement(saisie: string): number | undefined {
  const n = Math.trunc(Number(saisie));
  if (saisie.trim() === '' || !Number.isFinite(n)) return undefined;
  return Math.min(31, Math.max(1, n));
}

/** Where a picture of this size is drawn in the 64 × 64 logo: scaled to fit whole, centred. */
export function cadreLogo(largeur: number, hauteur: number, cote = 64): { x: number; y: number; l: number; h: number } {
  if (!(largeur > 0 && hauteur > 0)) return { x: 0, y: 0, l: 0, h: 0 };
  const f = Math.min(cote / largeur, cote / hauteur);
  const l = largeur * f;
  const h = hauteur * f;
  return { x: (cote - l) / 2, y: (cote - h) / 2, l, h };
}

/** Draws a picture into a transparent 64 × 64 canvas and answers it as a PNG data URL. */
export function logoPng(image: CanvasImageSource & { width: number; height: number }, doc: Document = document): string | null {
  const c = doc.createElement('canvas');
  c.width = 64;
  c.height = 64;
  const g = c.getContext('2d');
  if (!g) return null;
  const r = cadreLogo(image.width, image.height);
  g.clearRect(0, 0, 64, 64);
  g.drawImage(image, r.x, r.y, r.l, r.h);
  return c.toDataURL('image/png');
}

/** Reads an image file and answers its 64 × 64 PNG logo, or null when it does not read as an image. */
export function lireLogo(fichier: Blob): Promise<string | null> {
  return new Promise((resolu) => {
    const lecteur = new FileReader();
    lecteur.onerror = () => resolu(null);
    lecteur.onload = () => {
      const img = new Image();
      img.onload = () => {
        try {
          resolu(logoPng(img));
        } catch {
          resolu(null);
        }
      };
      img.onerror = () => resolu(null);
      img.src = String(lecteur.result ?? '');
    };
    lecteur.readAsDataURL(fichier);
  });
}

// ---------------------------------------------------------------- dates of an organisation

export const RECURRENCES = ['aucune', 'mensuelle', 'trimestrielle', 'semestrielle', 'annuelle'] as const;

export interface DateAffichee {
  /** Position in `echeances`: the row removes that very element, with or without an id. */
  position: number;
  id: string;
  libelle: string;
  date: string;
  recurrence: string;
}

const recurrente = (r: unknown) => typeof r === 'string' && r !== '' && r !== 'aucune';

function dateReelle(d: unknown): d is string {
  return typeof d === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(d) && dateValide(d, new Date(9999, 0, 1));
}

/**
 * The ISO date of a stored date: YYYY-MM-DD as it is, or a date kept the way it
 * was shown (DD/MM/YYYY) read back; null when it names no real day.
 */
export function dateIso(d: unknown): string | null {
  if (typeof d !== 'string') return null;
  const t = d.trim();
  const affichee = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(t);
  const iso = affichee ? `${affichee[3]}-${affichee[2]}-${affichee[1]}` : t;
  return dateReelle(iso) ? iso : null;
}

export function datesAffichees(org: Organisme, annee: number): DateAffichee[] {
  const l = Array.isArray(org.echeances) ? org.echeances : [];
  const out: DateAffichee[] = [];
  l.forEach((e: EcheanceOrganisme, position) => {
    const date = e ? dateIso(e.date) : null;
    if (date === null) return;
    if (!recurrente(e.recurrence) && Number(date.slice(0, 4)) !== annee) return;
    out.push({
      position,
      id: e.id != null && String(e.id) !== '' ? String(e.id) : date,
      libelle: String(e.libelle ?? '').trim(),
      date,
      recurrence: recurrente(e.recurrence) ? String(e.recurrence) : 'aucune',
    });
  });
  return out.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

export function dateAjoutable(date: string, recurrence: string, annee: number): boolean {
  return dateReelle(date) && (recurrente(recurrence) || Number(date.slice(0, 4)) === annee);
}

export function ajouterDate(org: Organisme, libelle: string, date: string, recurrence: string, maintenant: Date = new Date()): Organisme {
  const l = Array.isArray(org.echeances) ? org.echeances : [];
  const e: EcheanceOrganisme = { id: 'ech' + maintenant.getTime(), libelle: libelle.trim(), date, recurrence };
  return { ...org, echeances: [...l, e] };
}

export function retirerDate(org: Organisme, position: number): Organisme {
  const l = Array.isArray(org.echeances) ? org.echeances : [];
  return { ...org, echeances: l.filter((_e, i) => i !== position) };
}

/** DD/MM/YYYY of a YYYY-MM-DD date. */
export function dateCourte(iso: string): string {
  return `${iso.slice(8, 10)}/${iso.slice(5, 7)}/${iso.slice(0, 4)}`;
}

/** Position of the organisation card the calendar asked for: the first of that type, else the first. */
export function positionCible(organismes: Organisme[], cible: string): number {
  const c = cible.trim().toUpperCase();
  const i = organismes.findIndex((o) => String(o?.type ?? '').trim().toUpperCase() === c);
  return i >= 0 ? i : 0;
}
