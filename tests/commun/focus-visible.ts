// The keyboard walk's checks, shared by the Chromium walk and the desktop window's:
// after every key the focus sits on an element of the screen that can be seen, that
// nothing floating covers and that shows its focus ring, never on the page body.
export interface EtatFocus {
  /** The focused element's accessible name as a user hears it (label, text). */
  nom: string;
  /** "" when the focus is sound, else what is wrong with it. */
  faute: string;
}

/**
 * Runs in the page (its source is sent there: it uses nothing from this module).
 * Where the focus is, and "" when it is on a visible element with a ring, else what is wrong.
 */
export function etatFocusDansPage(): EtatFocus {
  const e = document.activeElement as HTMLElement | null;
  if (!e || e === document.body || e === document.documentElement) return { nom: '', faute: 'focus sur le corps de la page' };
  const nom = (
    e.getAttribute('aria-label') ||
    (e.getAttribute('aria-labelledby') && document.getElementById(e.getAttribute('aria-labelledby')!)?.textContent) ||
    (e as HTMLInputElement).labels?.[0]?.textContent ||
    e.textContent ||
    ''
  )
    .replace(/\s+/g, ' ')
    .trim();
  const decrit = `${e.tagName.toLowerCase()} « ${nom.slice(0, 60)} »`;
  const b = e.getBoundingClientRect();
  if (b.width < 1 || b.height < 1) return { nom, faute: `${decrit} sans surface` };
  // inside the window, and inside every ancestor that clips what overflows it
  let zone = { l: 0, t: 0, r: innerWidth, b: innerHeight };
  for (let a = e.parentElement; a; a = a.parentElement) {
    const s = getComputedStyle(a);
    if (/(auto|scroll|hidden|clip)/.test(s.overflowX + s.overflowY)) {
      const r = a.getBoundingClientRect();
      zone = { l: Math.max(zone.l, r.left), t: Math.max(zone.t, r.top), r: Math.min(zone.r, r.right), b: Math.min(zone.b, r.bottom) };
    }
  }
  if (b.right <= zone.l || b.left >= zone.r || b.bottom <= zone.t || b.top >= zone.b) return { nom, faute: `${decrit} hors de vue` };
  // nothing floating lies over it: a click at the middle of its seen part would reach it
  const x = (Math.max(b.left, zone.l) + Math.min(b.right, zone.r)) / 2;
  const y = (Math.max(b.top, zone.t) + Math.min(b.bottom, zone.b)) / 2;
  const dessus = document.elementFromPoint(x, y);
  if (dessus && !e.contains(dessus) && !dessus.contains(e)) return { nom, faute: `${decrit} couvert par ${dessus.tagName.toLowerCase()}.${dessus.className}` };
  const s = getComputedStyle(e);
  if (s.visibility !== 'visible' || Number(s.opacity) === 0) return { nom, faute: `${decrit} invisible` };
  const anneau = (s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0) || s.boxShadow !== 'none';
  if (!anneau) return { nom, faute: `${decrit} sans marque de focus (outline ${s.outlineStyle} ${s.outlineWidth}, ombre ${s.boxShadow})` };
  return { nom, faute: '' };
}

/** A keyboard on a page: reads the focus's state and presses one key (Playwright's key names). */
export interface Clavier {
  etat(): Promise<EtatFocus>;
  presser(touche: string): Promise<void>;
  /** How long the focus may take to settle after a key, in ms. */
  delai: number;
}

/** The focus once settled (a screen that comes moves it at its next frames); its name. */
export async function focusSain(c: Clavier, apres: string): Promise<string> {
  const fin = Date.now() + c.delai;
  for (;;) {
    const e = await c.etat();
    if (!e.faute) return e.nom;
    if (Date.now() > fin) throw new Error(`${apres} : ${e.faute}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** One key, then the focus checked. */
export async function touche(c: Clavier, k: string): Promise<string> {
  await c.presser(k);
  return focusSain(c, k);
}

/** Tab (or Shift+Tab) until the focused element's name matches, each step checked. */
export async function aller(c: Clavier, nom: RegExp, k = 'Tab', max = 30): Promise<string> {
  const vus: string[] = [];
  for (let i = 0; i < max; i++) {
    let n: string;
    try {
      n = await touche(c, k);
    } catch (e) {
      throw new Error(`en allant vers ${nom}, après ${vus.join(' | ')} : ${(e as Error).message}`);
    }
    if (nom.test(n)) return n;
    vus.push(n.slice(0, 40));
  }
  throw new Error(`${nom} hors d'atteinte en ${max} × ${k} ; vus : ${vus.join(' | ')}`);
}
