// Shared constants and small helpers of the interface kit (no React).
import { marque, nomComplet } from '../../boot/marque';
import { dictionnaireFr } from '../../i18n/fr';

/** The interface's version (the same as the built-in configuration). */
export const versionApp = '0.13.18';

function svgEnAdresse(svg: string): string {
  return 'data:image/svg+xml;utf8,' + encodeURIComponent(svg);
}

function echapperXml(s: string): string {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/** The open dial (earlier brand's logo). */
export const logoCadranOuvert = svgEnAdresse(
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120" width="120" height="120">' +
    '<rect width="120" height="120" rx="26" fill="#F0F3F8"/>' +
    '<path d="M22 84a38 38 0 0 1 76 0" fill="none" stroke="#101B2D" stroke-width="8.5" stroke-linecap="round"/>' +
    '<path d="M60 84 L82 55" fill="none" stroke="#101B2D" stroke-width="6" stroke-linecap="round"/>' +
    '<circle cx="84" cy="52" r="10" fill="#2E5FC4"/></svg>',
);

/** The nearly closed dial, labelled with the brand's full name. */
export function logoCadranFerme(nom: string): string {
  return svgEnAdresse(
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120" width="120" height="120" role="img" aria-label="${echapperXml(nom)}">` +
      '<rect width="120" height="120" rx="26" fill="#F0F3F8"/>' +
      '<path d="M28.8 87.6 A36 36 0 1 1 87.6 92.8" fill="none" stroke="#101B2D" stroke-width="10" stroke-linecap="round"/>' +
      '<path d="M60 69.6 L88.3 47.4" fill="none" stroke="#101B2D" stroke-width="6" stroke-linecap="round"/>' +
      '<circle cx="88.3" cy="47.4" r="12.5" fill="#2E5FC4"/></svg>',
  );
}

/** The brand logo as an image address, chosen by the brand's id. */
export function logoPourMarque(id: string, nom: string): string {
  if (id === 'vor-invalidite') return '/assets/icone-BFeD3Hjh.png';
  if (id === 'quillane') return logoCadranOuvert;
  return logoCadranFerme(nom);
}

export const logoMarque = logoPourMarque(marque.id, nomComplet);

/** Text colours of the ceiling statuses. */
export const couleursStatut: Readonly<Record<string, string>> = Object.freeze({
  ok: '#047857',
  vigilance: '#b45309',
  alerte: '#b91c1c',
  depassement: '#b91c1c',
});

export const orangeAccent = '#E86F1A';

/** Style of an introduction paragraph. */
export const styleIntro = Object.freeze({
  color: 'var(--muted)',
  fontSize: 13,
  lineHeight: 1.5,
  margin: '4px 0 18px',
});

export interface CouleurAvatar {
  bg: string;
  color: string;
  shadow: string;
}

export const paletteAvatar: readonly CouleurAvatar[] = Object.freeze([
  { bg: '#e8f0fe', color: '#0071e3', shadow: 'rgba(0,113,227,0.2)' },
  { bg: '#ecfdf5', color: '#059669', shadow: 'rgba(5,150,105,0.2)' },
  { bg: '#fff3e0', color: '#e65100', shadow: 'rgba(255,149,0,0.2)' },
  { bg: '#ede9fe', color: '#7c3aed', shadow: 'rgba(124,58,237,0.2)' },
  { bg: '#fce7f3', color: '#db2777', shadow: 'rgba(219,39,119,0.2)' },
  { bg: '#ecfeff', color: '#0891b2', shadow: 'rgba(8,145,178,0.2)' },
]);

/** The palette entry of a text: its first character's code modulo 6. */
export function couleurAvatar(texte: string | null | undefined): CouleurAvatar {
  const s = typeof texte === 'string' ? texte : '';
  const code = s.length ? s.charCodeAt(0) : 0;
  return paletteAvatar[code % paletteAvatar.length];
}

/** The sample badge. */
export const badgeDemo = Object.freeze({ texte: 'DÉMO', couleur: '#ffffff', fond: '#ff9500', bordCarte: '#ffcf99' });

/** Follow-flag levels: 0 none, 1 "à suivre", 2 "urgent", 3 "inactif". */
export const couleursDrapeau: Readonly<Record<number, string>> = Object.freeze({
  0: '#AEB6C2',
  1: '#E8890C',
  2: '#C9342E',
  3: '#5B9BD5',
});

/** A flag level as a number 0 to 3; anything else is 0 (none). */
export function niveauDrapeau(niveau: unknown): 0 | 1 | 2 | 3 {
  const n = Number(niveau ?? 0);
  return n === 1 || n === 2 || n === 3 ? n : 0;
}

/** The key under which a dossier's follow flag is stored, or null (no flag). */
export function cleMarque(dossier: { id?: unknown; demo?: unknown; demoIndex?: unknown } | null | undefined): string | null {
  if (!dossier) return null;
  if (dossier.id !== undefined && dossier.id !== null && dossier.id !== '') return String(dossier.id);
  if (dossier.demoIndex !== undefined && dossier.demoIndex !== null) return `demo:${dossier.demoIndex}`;
  return null;
}

/** The class suffix of a flagged card. */
export function classeMarque(niveau: unknown): string {
  const n = niveauDrapeau(niveau);
  return n ? ` mqs mqs-${n}` : '';
}

export type MotsDrapeau = Partial<Record<string, string>>;

/** The French texts of the section drapeau, for the words a caller leaves out. */
export const motsDrapeauFr = dictionnaireFr.drapeau as Record<string, string>;

export function motDrapeau(mots: MotsDrapeau | null | undefined, cle: string): string {
  const v = mots?.[cle];
  return typeof v === 'string' ? v : motsDrapeauFr[cle] ?? '';
}

/** "marqué aujourd'hui" or "marqué il y a {n} j" since the flag's date; empty without one. */
export function texteDepuis(
  le: string | number | Date | null | undefined,
  mots?: MotsDrapeau | null,
  maintenant: number = Date.now(),
): string {
  if (le === null || le === undefined || le === '') return '';
  const temps = le instanceof Date ? le.getTime() : new Date(le).getTime();
  if (!Number.isFinite(temps)) return '';
  const jours = Math.trunc((maintenant - temps) / 86_400_000);
  if (jours <= 0) return motDrapeau(mots, 'aujourdhui');
  return motDrapeau(mots, 'depuis').replace(/\{n\}/g, String(jours));
}
