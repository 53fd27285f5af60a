// Formatting, parsing and validation helpers for amounts, names,
// social-security numbers, dates, phone numbers and e-mail addresses.
// All pure.
//
// Amount parsing (`parseMontant`) reads what a French user types: spaces of any
// kind between thousands, a decimal comma, an optional euro sign. It also reads
// a point used as a thousands separator ("1.500", "1.265,50") as the user means
// it, instead of taking a thousandth of the amount: when a text holds both a
// point and a comma, the last of them is the decimal mark and the other one
// groups thousands; a lone point followed by exactly three digits after one to
// three leading digits (not starting with 0), or several points, group thousands;
// any other lone point is a decimal point ("1234.56"). Numbers are returned as
// they are (a number is never re-read as text).

/** Narrow no-break space, used between thousands. */
export const ESPACE_FINE = '\u202f';

/** Rounds to the cent, removing the floating-point noise below a millionth first. */
export function versCentimes(montant: number): number {
  if (!Number.isFinite(montant)) return 0;
  // Usual case: an amount with at most two decimals, a hair away from whole cents.
  const r = Math.round(montant * 100);
  const ecart = montant * 100 - r;
  if (ecart < 1e-6 && ecart > -1e-6) return r || 0;
  const signe = montant < 0 ? -1 : 1;
  const a = Math.abs(montant);
  return signe * Math.round(Math.round(a * 1e6) / 1e4) || 0;
}

export function deCentimes(c: number): number {
  return c / 100;
}

/** The amount rounded to the cent (noise removed first), as euros. */
export function arrondiCentime(montant: number): number {
  return deCentimes(versCentimes(montant));
}

export function parseMontant(valeur: unknown): number {
  if (typeof valeur === 'number') return valeur;
  if (valeur == null) return NaN;
  let t = String(valeur).replace(/\s+/g, '').replace(/€/g, '');
  const point = t.lastIndexOf('.');
  const virgule = t.lastIndexOf(',');
  if (point >= 0 && virgule >= 0) {
    if (virgule > point) {
      // 1.265,50: points group thousands, the comma is the decimal mark.
      t = t.replace(/\./g, '').replace(',', '.');
    } else {
      // 1,265.50: commas group thousands.
      t = t.replace(/,/g, '');
    }
  } else if (virgule >= 0) {
    t = t.replace(',', '.');
  } else if (point >= 0) {
    const nbPoints = t.split('.').length - 1;
    if (nbPoints > 1 || /^[-+]?[1-9]\d{0,2}\.\d{3}(?!\d)(?![.,])/.test(t)) {
      const m = /^[-+]?\d{1,3}(\.\d{3})+(?!\d)/.exec(t);
      if (m) t = m[0].replace(/\./g, '') + t.slice(m[0].length);
    }
  }
  const m = /^[-+]?(\d+(\.\d*)?|\.\d+)/.exec(t);
  if (!m) return NaN;
  return Number(m[0]);
}

/** Gross amount of an entry: `montantBrut`, or the legacy `montant` when absent. */
export function montantBrut(e: { montantBrut?: unknown; montant?: unknown } | null | undefined): number {
  if (!e || typeof e !== 'object') return NaN;
  return parseMontant(e.montantBrut !== undefined ? e.montantBrut : e.montant);
}

/** Net amount of an entry, unparsed: `montantNet`, or the legacy `net` when absent. */
export function montantNet(e: { montantNet?: unknown; net?: unknown } | null | undefined): unknown {
  if (!e || typeof e !== 'object') return undefined;
  return e.montantNet !== undefined ? e.montantNet : e.net;
}

export function espacesNormalises(texte: unknown): string {
  if (texte == null) return '';
  return String(texte).trim().replace(/\s+/g, ' ');
}

function grouper(entier: string): string {
  let out = '';
  for (let i = 0; i < entier.length; i++) {
    if (i > 0 && (entier.length - i) % 3 === 0) out += ESPACE_FINE;
    out += entier[i];
  }
  return out;
}

/**
 * A number written the French way: thousands grouped with a narrow no-break
 * space, decimal comma; `decimales` fixed, or at most `maxDecimales`.
 */
export function nombreFr(n: number, decimales: number | null, maxDecimales = 2): string {
  if (!Number.isFinite(n)) n = 0;
  const dec = decimales ?? maxDecimales;
  const facteur = 10 ** dec;
  const signe = n < 0 ? -1 : 1;
  const a = Math.round(Math.round(Math.abs(n) * facteur * 1e4) / 1e4);
  const entier = Math.floor(a / facteur);
  let frac = dec > 0 ? String(a % facteur).padStart(dec, '0') : '';
  if (decimales == null) frac = frac.replace(/0+$/, '');
  const negatif = signe < 0 && a !== 0;
  return (negatif ? '-' : '') + grouper(String(entier)) + (frac ? ',' + frac : '');
}

/**
 * A typed amount written back the French way: whole euros without decimals, any
 * cents on two digits ("1 500,50", never "1 500,5", which reads as a mistake).
 */
export function formatSaisie(texte: unknown): string {
  const n = parseMontant(texte);
  if (Number.isFinite(n)) {
    const centimes = nombreFr(n, 2);
    return centimes.endsWith(',00') ? centimes.slice(0, -3) : centimes;
  }
  return texte == null ? '' : String(texte).trim();
}

/** Euros written the French way, to the whole euro unless cents are asked, then " €". */
export function formatEuros(montant: unknown, centimes = false): string {
  const n = typeof montant === 'number' && Number.isFinite(montant) ? montant : 0;
  return nombreFr(n, centimes ? 2 : 0) + ' €';
}

/** The amount rounded up to the cent, after removing the noise below a millionth. */
export function arrondiCentimeSup(montant: number): number {
  const m = Math.round(montant * 1e6);
  return Math.ceil(m / 1e4) / 100;
}

export function retenueSurPension(
  montant: number,
  pensionMensuelle: unknown,
): { retenue: number; suspensionTotale: boolean } {
  const a = arrondiCentimeSup(Number.isFinite(montant) ? montant : 0);
  const p = typeof pensionMensuelle === 'number' ? pensionMensuelle : parseMontant(pensionMensuelle);
  const pension = Number.isFinite(p) ? p : 0;
  if (pension <= 0) return { retenue: a, suspensionTotale: false };
  if (a >= pension) return { retenue: pension, suspensionTotale: true };
  return { retenue: a, suspensionTotale: false };
}

export function majuscules(texte: unknown): string {
  return espacesNormalises(texte).toLocaleUpperCase('fr');
}

export function motsCapitalises(texte: unknown): string {
  return espacesNormalises(texte)
    .toLocaleLowerCase('fr')
    .replace(/(^|[\s-])(\p{L})/gu, (_m, avant: string, l: string) => avant + l.toLocaleUpperCase('fr'));
}

function estToutMajuscules(mot: string): boolean {
  return mot === mot.toLocaleUpperCase('fr') && mot !== mot.toLocaleLowerCase('fr');
}

/** French small words that stay in lower case inside a name ("CPAM du Rhône"). */
const PETITS_MOTS = new Set(['de', 'du', 'des', 'la', 'le', 'les', 'et', 'en', 'à', 'au', 'aux', 'sur', 'sous', 'pour', 'par']);

/**
 * A fund or organisation name in title case: words written in capitals stay as
 * they are ("CPAM"), French small words and the elided "d’" / "l’" stay in lower
 * case except at the very start ("CPAM du Rhône", "Caisse d’Allocations").
 */
export function casseNom(texte: unknown): string {
  return espacesNormalises(texte)
    .split(' ')
    .map((mot, i) => {
      if (mot.length > 1 && estToutMajuscules(mot)) return mot;
      const bas = mot.toLocaleLowerCase('fr');
      return bas
        .split('-')
        .map((piece, j) => {
          const interieur = i > 0 || j > 0;
          if (interieur && PETITS_MOTS.has(piece)) return piece;
          const capitalise = piece.replace(/(^|['’])(\p{L})/gu, (_m, avant: string, l: string) => avant + l.toLocaleUpperCase('fr'));
          return interieur && /^[dl]['’]/u.test(piece) ? piece.slice(0, 2) + capitalise.slice(2) : capitalise;
        })
        .join('-');
    })
    .join(' ');
}

export function majusculeInitiale(texte: unknown): string {
  const t = espacesNormalises(texte);
  if (!t) return t;
  const premier = String.fromCodePoint(t.codePointAt(0) as number);
  return premier.toLocaleUpperCase('fr') + t.slice(premier.length);
}

export function nomAffiche(profil: { prenom?: unknown; nom?: unknown } | null | undefined): string {
  const p = profil ?? {};
  const n = [p.prenom, p.nom]
    .map((x) => (typeof x === 'string' ? x.trim() : ''))
    .filter(Boolean)
    .join(' ');
  return n || 'Sans nom';
}

export function formatNss(texte: unknown): string {
  const chiffres = String(texte ?? '').replace(/\D/g, '').slice(0, 15);
  const tailles = [1, 2, 2, 2, 3, 3, 2];
  const groupes: string[] = [];
  let i = 0;
  for (const t of tailles) {
    if (i >= chiffres.length) break;
    groupes.push(chiffres.slice(i, i + t));
    i += t;
  }
  return groupes.join(' ');
}

/**
 * A YYYY-MM-DD text naming a day that exists (no rolling over: "2025-02-30" is
 * refused) in a year from 1950 to the current year plus 5.
 */
export function dateValide(texte: unknown, maintenant: Date = new Date()): boolean {
  if (typeof texte !== 'string') return false;
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(texte);
  if (!m) return false;
  const a = Number(m[1]);
  const mo = Number(m[2]);
  const j = Number(m[3]);
  if (mo < 1 || mo > 12 || j < 1) return false;
  const d = new Date(a, mo - 1, j);
  if (d.getFullYear() !== a || d.getMonth() !== mo - 1 || d.getDate() !== j) return false;
  const max = maintenant.getFullYear() + 5;
  return a >= 1950 && a <= max;
}

function pairesDroite(ch: string): string {
  const g: string[] = [];
  let i = ch.length;
  while (i > 0) {
    g.unshift(ch.slice(Math.max(0, i - 2), i));
    i -= 2;
  }
  return g.join(' ');
}

function pairesGauche(ch: string): string {
  const g: string[] = [];
  for (let i = 0; i < ch.length; i += 2) g.push(ch.slice(i, i + 2));
  return g.join(' ');
}

export function formatTelephone(texte: unknown): string {
  const t = String(texte ?? '').trim();
  if (!t) return '';
  const garde = t.replace(/[^0-9+]/g, '');
  if (garde.startsWith('+')) {
    const chiffres = garde.replace(/\D/g, '');
    if (chiffres.startsWith('33')) return ('+33 ' + pairesDroite(chiffres.slice(2))).trimEnd();
    return '+' + pairesDroite(chiffres);
  }
  return pairesGauche(garde.replace(/\D/g, ''));
}

export function telephoneValide(texte: unknown): boolean {
  const n = String(texte ?? '').replace(/\D/g, '').length;
  return n >= 4 && n <= 15;
}

export function emailValide(texte: unknown): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(String(texte ?? '').trim());
}
