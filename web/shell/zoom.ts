// Interface zoom: six fixed levels, the stored choice, applying a level (the web view's own
// zoom factor inside the desktop shell, the CSS zoom of the document element elsewhere),
// measuring the level in force, a wheel-gesture filter and change notification.
import { definirZoomVue, ipc } from '../bridge/coquille';
import { CLE_ZOOM } from '../store/cles';

export const niveauxZoom: readonly number[] = Object.freeze([0.8, 0.9, 1, 1.1, 1.25, 1.5]);
export const zoomNormal = 1;
export { CLE_ZOOM };

const ECART_MESURE = 0.02;

let niveauEnCours: number | null = null;
let baseRatio: number | null = null;
let signatureBase: string | null = null;
const ecouteurs = new Set<() => void>();
let file: Promise<unknown> = Promise.resolve();
let restaure = false;

function estNiveau(n: unknown): n is number {
  return typeof n === 'number' && niveauxZoom.includes(n);
}

/** The stored level: exactly one of the levels written as text, else the normal size. */
export function niveauStocke(): number {
  try {
    const brut = localStorage.getItem(CLE_ZOOM);
    if (brut == null) return zoomNormal;
    const trouve = niveauxZoom.find((n) => String(n) === brut);
    return trouve ?? zoomNormal;
  } catch {
    return zoomNormal;
  }
}

function stocker(niveau: number): void {
  try {
    if (niveau === zoomNormal) localStorage.removeItem(CLE_ZOOM);
    else localStorage.setItem(CLE_ZOOM, String(niveau));
  } catch {
    // store refused: the level holds for this run only
  }
}

/** The measure as the listeners last saw it (see `restaurerZoom`'s resize watch). */
let mesureNotifiee: number | null | undefined;

function notifier(): void {
  mesureNotifiee = zoomMesure();
  for (const f of [...ecouteurs]) {
    try {
      f();
    } catch {
      // one failing listener does not stop the others
    }
  }
}

/** Screen signature: available width, height and colour depth, "?" when unreadable. */
export function signatureEcran(): string {
  const part = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) ? String(v) : '?');
  try {
    const s = globalThis.screen;
    return [part(s?.availWidth), part(s?.availHeight), part(s?.colorDepth)].join('x');
  } catch {
    return '?x?x?';
  }
}

const positif = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v) && v > 0;

/**
 * The ratio that the zoom in force multiplies. In a browser it is the device
 * pixel ratio. Inside the desktop shell, WebKitGTK's zoom leaves the device
 * pixel ratio alone and shrinks the viewport instead (the window's width over
 * the page's width in CSS pixels is the zoom factor), so that quotient is
 * taken as well: a zoom made with the window's own shortcuts is then measured.
 */
function ratioPage(): number | null {
  try {
    const r = globalThis.devicePixelRatio;
    if (!positif(r)) return null;
    if (!ipc()) return r;
    const f = facteurVue();
    return f === null ? r : r * f;
  } catch {
    return null;
  }
}

function memoriserBase(niveau: number): void {
  try {
    const r = ratioPage();
    if (r == null) {
      baseRatio = null;
      signatureBase = null;
      return;
    }
    baseRatio = r / niveau;
    signatureBase = signatureEcran();
  } catch {
    baseRatio = null;
    signatureBase = null;
  }
}

function mesure(): number | null {
  if (baseRatio == null || signatureBase == null) return null;
  if (signatureEcran() !== signatureBase) return null;
  const r = ratioPage();
  if (r == null) return null;
  const effectif = r / baseRatio;
  return niveauxZoom.find((n) => Math.abs(n - effectif) <= ECART_MESURE) ?? null;
}

/** Applies a level; true when the shell's web view took it. */
async function appliquer(niveau: number): Promise<boolean> {
  try {
    if (ipc()) {
      await definirZoomVue(niveau);
      return true;
    } else if (typeof document !== 'undefined') {
      const style = document.documentElement.style as CSSStyleDeclaration & { zoom: string };
      if (niveau === zoomNormal) style.removeProperty('zoom');
      else style.setProperty('zoom', String(niveau));
    }
  } catch {
    // refused or failing: the web view keeps its zoom, the interface keeps the chosen level
  }
  return false;
}

/** Longest wait for the page's width to follow a zoom the shell has taken. */
const ATTENTE_VUE_MS = 400;

/** The web view's zoom factor as the page's width shows it, or null. */
function facteurVue(): number | null {
  const { outerWidth, innerWidth } = globalThis as { outerWidth?: unknown; innerWidth?: unknown };
  return positif(outerWidth) && positif(innerWidth) ? outerWidth / innerWidth : null;
}

/**
 * The shell answers once the web view has the new factor, the page's layout
 * may follow a frame later: the ratio base is taken once the page's width
 * shows the level (or after a short wait, as if it were in force).
 */
function vueAuNiveau(niveau: number): Promise<void> {
  const debut = Date.now();
  return new Promise((fini) => {
    const voir = () => {
      const f = facteurVue();
      if (f === null || Math.abs(f - niveau) <= ECART_MESURE || Date.now() - debut >= ATTENTE_VUE_MS) fini();
      else setTimeout(voir, 16);
    };
    voir();
  });
}

function mettreEnFile(niveau: number): Promise<number> {
  const etape = file.then(async () => {
    if (await appliquer(niveau)) await vueAuNiveau(niveau);
    memoriserBase(niveau);
    if (niveauEnCours === niveau) niveauEnCours = null;
    notifier();
    return niveau;
  });
  file = etape.catch(() => undefined);
  return etape;
}

/** Stores and applies a level (anything else counts as the normal size); resolves with the level kept. */
export function definirZoom(niveau: number): Promise<number> {
  const n = estNiveau(niveau) ? niveau : zoomNormal;
  niveauEnCours = n;
  stocker(n);
  notifier();
  return mettreEnFile(n);
}

/** The pending level, else the measured one; null when the level in force cannot be measured. */
export function zoomMesure(): number | null {
  if (niveauEnCours != null) return niveauEnCours;
  return mesure();
}

/** The level in force as far as the interface can tell. */
export function zoomCourant(): number {
  return zoomMesure() ?? niveauStocke();
}

/** The level `pas` steps away from the current one, clamped to the ends of the list. */
export function zoomVoisin(pas: number): number {
  const courant = zoomCourant();
  let i = niveauxZoom.indexOf(courant);
  if (i < 0) i = niveauxZoom.indexOf(zoomNormal);
  const j = Math.min(niveauxZoom.length - 1, Math.max(0, i + Math.sign(pas)));
  return niveauxZoom[j];
}

/** Adds a change listener; returns the function that removes it. */
export function surChangementZoom(f: () => void): () => void {
  ecouteurs.add(f);
  return () => {
    ecouteurs.delete(f);
  };
}

const SEUIL_MOLETTE = 50;
const REPOS_MOLETTE = 110;
const ECART_GESTE = 250;

/**
 * A new wheel filter: (vertical delta, delta mode, time in ms) gives +1 (one step larger),
 * -1 (one step smaller) or 0 (no step yet).
 */
export function gesteMolette(): (delta: number, mode: number, temps: number) => -1 | 0 | 1 {
  let cumul = 0;
  let dernierPas = -Infinity;
  let dernierEvenement = -Infinity;
  return (delta, mode, temps) => {
    let px = Number(delta) || 0;
    if (mode === 1) px *= 16;
    else if (mode === 2) px *= 400;
    if (px === 0) return 0;
    if (temps - dernierEvenement > ECART_GESTE || (cumul !== 0 && Math.sign(px) !== Math.sign(cumul))) cumul = 0;
    dernierEvenement = temps;
    cumul += px;
    if (temps - dernierPas < REPOS_MOLETTE || Math.abs(cumul) < SEUIL_MOLETTE) return 0;
    const pas = cumul > 0 ? -1 : 1;
    cumul = 0;
    dernierPas = temps;
    return pas;
  };
}

/**
 * Keyboard alternative mentioned by the text-size control: "Ctrl +" inside the
 * desktop shell, whose window binds Ctrl with plus, minus and zero (and Ctrl
 * with the wheel) to the web view's own zoom; none in a plain browser.
 */
export function raccourciZoom(): string | null {
  try {
    return ipc() ? 'Ctrl +' : null;
  } catch {
    return null;
  }
}

/**
 * Restores the stored level at start and follows the window: a move to another
 * screen drops the measure; a zoom changed by the window's own shortcuts (the
 * page's width changes) is told to the listeners.
 */
export function restaurerZoom(): void {
  const n = niveauStocke();
  if (n === zoomNormal) {
    const f = ipc() ? facteurVue() : null;
    if (f === null || Math.abs(f - zoomNormal) <= ECART_MESURE) memoriserBase(zoomNormal);
    else {
      // the page's width does not show the normal size yet: take the base once it does
      file = file.then(async () => {
        await vueAuNiveau(zoomNormal);
        memoriserBase(zoomNormal);
        notifier();
      });
    }
  } else {
    niveauEnCours = n;
    void mettreEnFile(n);
  }
  if (restaure) return;
  restaure = true;
  const verifierEcran = () => {
    if (signatureBase != null && signatureEcran() !== signatureBase) {
      baseRatio = null;
      signatureBase = null;
      notifier();
    } else if (zoomMesure() !== mesureNotifiee) {
      notifier();
    }
  };
  try {
    globalThis.addEventListener?.('resize', verifierEcran);
  } catch {
    // ignored
  }
  try {
    const requete = globalThis.matchMedia?.('(resolution: 1dppx)');
    if (requete) {
      if (typeof requete.addEventListener === 'function') requete.addEventListener('change', verifierEcran);
      else requete.addListener?.(verifierEcran);
    }
  } catch {
    // ignored
  }
}

