// Translation engine: the language table, the current language and where it is
// stored, the page's writing direction, on-demand loading of the language bundles,
// the lookup with its fallbacks and placeholders, the regime variant of a key,
// month names and locale tags, and the French mode held while the annual summary
// or the declaration is printed or built as a PDF.
//
// Plain functions with state held once per page; components read texts through
// `useLangue`, which redraws them when the language changes.
import { useSyncExternalStore } from 'react';
import { dictionnaireFr } from './fr';
import type { Dictionnaire } from './dictionnaire';
import { marquePourTextes } from './marque';
import { CLE_LANGUE } from '../store/cles';

export type { Dictionnaire, Section } from './dictionnaire';
export { dictionnaireFr };

export interface EntreeLangue {
  /** The language's name in that language. */
  nom: string;
  /** Its name in French. */
  nomFr: string;
  /** Two-letter country code of its flag, or null (Arabic: a globe is drawn). */
  pays: string | null;
  /** Its dictionary: French from the start, the others once their bundle is in. */
  dict: Dictionnaire | null;
  /** Machine translation. */
  auto: boolean;
  /** Written right to left. */
  rtl?: boolean;
}

export type Valeurs = Record<string, string | number | null | undefined>;

const LANGUES: [string, string, string, string | null, boolean, string][] = [
  ['fr', 'Français', 'Français', 'fr', false, 'fr-FR'],
  ['en', 'English', 'Anglais', 'gb', true, 'en-GB'],
  ['es', 'Español', 'Espagnol', 'es', true, 'es-ES'],
  ['it', 'Italiano', 'Italien', 'it', true, 'it-IT'],
  ['pt', 'Português', 'Portugais', 'pt', true, 'pt-PT'],
  ['de', 'Deutsch', 'Allemand', 'de', true, 'de-DE'],
  ['nl', 'Nederlands', 'Néerlandais', 'nl', true, 'nl-NL'],
  ['uk', 'Українська', 'Ukrainien', 'ua', true, 'uk-UA'],
  ['ro', 'Română', 'Roumain', 'ro', true, 'ro-RO'],
  ['tr', 'Türkçe', 'Turc', 'tr', true, 'tr-TR'],
  ['pl', 'Polski', 'Polonais', 'pl', true, 'pl-PL'],
  ['el', 'Ελληνικά', 'Grec', 'gr', true, 'el-GR'],
  ['ru', 'Русский', 'Russe', 'ru', true, 'ru-RU'],
  ['cs', 'Čeština', 'Tchèque', 'cz', true, 'cs-CZ'],
  ['hu', 'Magyar', 'Hongrois', 'hu', true, 'hu-HU'],
  ['hr', 'Hrvatski', 'Croate', 'hr', true, 'hr-HR'],
  ['bg', 'Български', 'Bulgare', 'bg', true, 'bg-BG'],
  ['sq', 'Shqip', 'Albanais', 'al', true, 'sq-AL'],
  ['zh', '中文', 'Chinois', 'cn', true, 'zh-CN'],
  ['hi', 'हिन्दी', 'Hindi', 'in', true, 'hi-IN'],
  ['ta', 'தமிழ்', 'Tamoul', 'in', true, 'ta-IN'],
  ['ar', 'العربية', 'Arabe', null, true, 'ar-MA'],
];

/** The 22 languages, keyed by code, in the order the picker shows them. */
export const tableLangues: Record<string, EntreeLangue> = {};
/** Code to locale tag; a code missing here means "fr-FR". */
export const tableLocales: Record<string, string> = {};
for (const [code, nom, nomFr, pays, auto, locale] of LANGUES) {
  tableLangues[code] = { nom, nomFr, pays, dict: code === 'fr' ? dictionnaireFr : null, auto };
  if (code === 'ar') tableLangues[code].rtl = true;
  tableLocales[code] = locale;
}

/** Local-store key of the language last chosen (not part of the durable copy). */
export { CLE_LANGUE };

type Chargeur = () => Promise<unknown>;

// One chunk per language: each bundle folder's index gathers its section files.
const modulesLangues = import.meta.glob(['./*/index.ts', '!./fr/index.ts']);

/** Bundle loaders, one per language other than French. A language whose bundle is
 * not written yet gets a loader that fails: it shows in French until it comes. */
const chargeurs: Record<string, Chargeur> = {};
for (const code of Object.keys(tableLangues)) {
  if (code === 'fr') continue;
  const importer = modulesLangues[`./${code}/index.ts`];
  chargeurs[code] =
    importer ?? (() => Promise.reject(new Error(`Traduction « ${code} » non disponible`)));
}

// ---- Engine state (once per page) ----

let courante = 'fr';
const ecouteurs = new Set<() => void>();
let version = 0;
let detenteursFr = 0;
let dirAvantFr: string | null = null;
const chargements = new Map<string, Promise<void>>();

function notifier(): void {
  version++;
  for (const f of [...ecouteurs]) {
    try {
      f();
    } catch {
      // a listener that throws does not stop the others
    }
  }
}

function racineDocument(): HTMLElement | null {
  return typeof document !== 'undefined' && document.documentElement ? document.documentElement : null;
}

function dirDe(code: string): 'rtl' | 'ltr' {
  return tableLangues[code]?.rtl ? 'rtl' : 'ltr';
}

function appliquerDir(): void {
  const racine = racineDocument();
  if (!racine) return;
  if (detenteursFr > 0) {
    // the French mode keeps the page left to right; the language's own direction
    // comes back when the last holder releases it
    dirAvantFr = dirDe(courante);
    racine.setAttribute('dir', 'ltr');
    racine.setAttribute('lang', 'fr');
  } else {
    racine.setAttribute('dir', dirDe(courante));
    // the document's language, so that screen readers speak the texts in it
    racine.setAttribute('lang', courante);
  }
}

function lireStockee(): string | null {
  try {
    return globalThis.localStorage?.getItem(CLE_LANGUE) ?? null;
  } catch {
    return null;
  }
}

function ecrireStockee(code: string): void {
  try {
    globalThis.localStorage?.setItem(CLE_LANGUE, code);
  } catch {
    // store full or refused: the change holds for this page only
  }
}

/** Adds a function called whenever texts must be redrawn; returns its removal. */
export function ecouterLangue(f: () => void): () => void {
  ecouteurs.add(f);
  return () => {
    ecouteurs.delete(f);
  };
}

export function langueCourante(): string {
  return courante;
}

/** Loads a language's dictionary; the promise always resolves. */
export function chargerLangue(code: string): Promise<void> {
  const entree = tableLangues[code];
  const chargeur = chargeurs[code];
  if (!entree || entree.dict || !chargeur) return Promise.resolve();
  const enCours = chargements.get(code);
  if (enCours) return enCours;
  const promesse = (async () => {
    try {
      const module = (await chargeur()) as { default?: unknown } | null;
      const dict = (module && 'default' in module && module.default ? module.default : module) as Dictionnaire;
      if (!dict || typeof dict !== 'object') throw new Error('dictionnaire vide');
      entree.dict = dict;
      chargements.delete(code);
      if (courante === code) notifier();
    } catch {
      // forgotten, so that a later switch to that language tries again
      chargements.delete(code);
    }
  })();
  chargements.set(code, promesse);
  return promesse;
}

export function setLangue(code: string): void {
  if (!tableLangues[code] || code === courante) return;
  courante = code;
  ecrireStockee(code);
  appliquerDir();
  notifier();
  void chargerLangue(code);
}

// ---- Lookup ----

const ABSENT = Symbol('absent');

function chercher(dict: Dictionnaire | null | undefined, cle: string): unknown {
  if (!dict) return ABSENT;
  let v: unknown = dict;
  for (const part of cle.split('.')) {
    if (v === null || typeof v !== 'object' || !Object.prototype.hasOwnProperty.call(v, part)) return ABSENT;
    v = (v as Record<string, unknown>)[part];
    if (v === null || v === undefined) return ABSENT;
  }
  return v;
}

function dictionnaireActif(): Dictionnaire {
  if (detenteursFr > 0) return dictionnaireFr;
  return tableLangues[courante]?.dict ?? dictionnaireFr;
}

const PLACEHOLDER = /\{([A-Za-z0-9_]+)\}/g;

/** Fills the placeholders of a text; a placeholder without a value stays as written. */
export function remplir(texte: string, valeurs?: Valeurs): string {
  const { nomCourt, domaine } = marquePourTextes();
  const fixes: Valeurs = { marque: nomCourt, domaine };
  const lire = (source: Valeurs | undefined, nom: string) =>
    source && Object.prototype.hasOwnProperty.call(source, nom) ? source[nom] : undefined;
  return texte.replace(PLACEHOLDER, (entier, nom: string) => {
    // a call value wins when given; null counts as not given
    const v = lire(valeurs, nom) ?? lire(fixes, nom);
    return v === undefined || v === null ? entier : String(v);
  });
}

/**
 * The text of a dotted key ("section.cle") in the current language, else in
 * French, else the key itself. A value that is not a text (the month list, a whole
 * section) is returned unchanged; callers that ask for one cast the result.
 */
export function t(cle: string, valeurs?: Valeurs): string {
  let v = chercher(dictionnaireActif(), cle);
  if (v === ABSENT) v = chercher(dictionnaireFr, cle);
  if (v === ABSENT) return cle;
  if (typeof v !== 'string') return v as string;
  return remplir(v, valeurs);
}

/** Lookup with the French text written beside the key at the call site, returned
 * unchanged (placeholders untouched) when the key is missing everywhere. */
export function traduire(cle: string, texte: string, valeurs?: Valeurs): string {
  const r = t(cle, valeurs);
  return r === cle ? texte : r;
}

/** Lookup that prefers the key's variant for the dossier's pension regime. */
export function tRegime(regime: string | null | undefined, cle: string, valeurs?: Valeurs): string {
  if (regime && regime !== 'regime-general') {
    const variante = `${cle}_${regime}`;
    if (chercher(dictionnaireActif(), variante) !== ABSENT || chercher(dictionnaireFr, variante) !== ABSENT) {
      return t(variante, valeurs);
    }
  }
  return t(cle, valeurs);
}

/** The twelve month names of the current language, January first. */
export function moisNoms(): string[] {
  const fr = dictionnaireFr.mois as string[];
  if (detenteursFr > 0) return fr;
  const mois = tableLangues[courante]?.dict?.mois;
  return Array.isArray(mois) && mois.length === 12 ? mois : fr;
}

/** The locale tag to format dates with. */
export function localeCourante(): string {
  if (detenteursFr > 0) return 'fr-FR';
  return tableLocales[courante] ?? 'fr-FR';
}

/** The label of a self-employed activity's tax scheme in the current language. */
export function libelleRegimeActivite(libelle: string): string {
  if (detenteursFr > 0 || courante === 'fr') return libelle;
  const regimes = tableLangues[courante]?.dict?.regimes;
  if (regimes && !Array.isArray(regimes) && Object.prototype.hasOwnProperty.call(regimes, libelle)) {
    const v = regimes[libelle];
    if (typeof v === 'string') return v;
  }
  return libelle;
}

/** True for a machine-translated language (every language but French). */
export function estLangueAuto(): boolean {
  return !!tableLangues[courante]?.auto;
}

// ---- French mode (printing and PDF builds) ----

function prendreFrancais(): void {
  detenteursFr++;
  if (detenteursFr === 1) {
    const racine = racineDocument();
    dirAvantFr = racine ? racine.getAttribute('dir') ?? dirDe(courante) : null;
    racine?.setAttribute('dir', 'ltr');
    racine?.setAttribute('lang', 'fr');
  }
  notifier();
}

function relacherFrancais(): void {
  if (detenteursFr === 0) return;
  detenteursFr--;
  if (detenteursFr === 0) {
    const racine = racineDocument();
    if (racine && dirAvantFr) racine.setAttribute('dir', dirAvantFr);
    racine?.setAttribute('lang', courante);
    dirAvantFr = null;
    notifier();
  }
}

function deuxImages(): Promise<void> {
  return new Promise((ok) => {
    const raf =
      typeof requestAnimationFrame === 'function'
        ? requestAnimationFrame
        : (f: FrameRequestCallback) => setTimeout(() => f(Date.now()), 16);
    raf(() => raf(() => ok()));
  });
}

/** Prints the page drawn in French; `titre` names the PDF in the print dialog. */
export function imprimerEnFrancais(titre?: string): void {
  if (typeof window === 'undefined' || typeof document === 'undefined') return;
  prendreFrancais();
  const titreAvant = document.title;
  let fini = false;
  let minuterie: ReturnType<typeof setTimeout> | undefined;
  const finir = () => {
    if (fini) return;
    fini = true;
    if (minuterie !== undefined) clearTimeout(minuterie);
    window.removeEventListener('afterprint', finir);
    document.title = titreAvant;
    relacherFrancais();
  };
  void deuxImages().then(() => {
    if (titre) document.title = titre;
    window.addEventListener('afterprint', finir);
    try {
      window.print();
    } catch {
      // nothing printed: the timer still ends the French mode
    }
    if (!fini) minuterie = setTimeout(finir, 3000);
  });
}

/** Runs a task (a PDF build) with the interface drawn in French. */
export async function executerEnFrancais<T>(tache: () => T | Promise<T>): Promise<T> {
  if (typeof document === 'undefined') return await tache();
  prendreFrancais();
  try {
    await deuxImages();
    return await tache();
  } finally {
    relacherFrancais();
  }
}

// ---- The language hook ----

function sAbonner(f: () => void): () => void {
  return ecouterLangue(f);
}

function lireVersion(): number {
  return version;
}

export interface Langue {
  t: typeof t;
  langue: string;
  setLangue: typeof setLangue;
  estAuto: boolean;
}

/** The language hook: redraws the component whenever its texts must change. */
export function useLangue(): Langue {
  useSyncExternalStore(sAbonner, lireVersion, lireVersion);
  return { t, langue: courante, setLangue, estAuto: estLangueAuto() };
}

// ---- Start ----

function demarrer(): void {
  for (const code of Object.keys(tableLangues)) {
    if (code !== 'fr' && !chargeurs[code]) delete tableLangues[code];
  }
  const stockee = lireStockee();
  courante = stockee && tableLangues[stockee] ? stockee : 'fr';
  appliquerDir();
  if (courante !== 'fr') void chargerLangue(courante);
}

demarrer();
