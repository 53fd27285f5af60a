// Which addresses leave the interface, and the click interception that sends
// external links to the user's browser, mail or phone application.

/** The address as the web platform reads it: outer spaces and control characters dropped, tabs and line breaks removed. */
export function adresseLue(url: string): string {
  return url.replace(/^[\u0000-\u0020]+|[\u0000-\u0020]+$/g, '').replace(/[\t\n\r]/g, '');
}

const EXTERNES = /^(https?|mailto|tel):/i;
/** Schemes never followed inside the web view: they would run code or show local files in place of the interface. */
const INTERDITS = /^(javascript|vbscript|file|data):/i;

/** True for the addresses opened outside: http:, https:, mailto: and tel:. */
export function estLienExterne(url: string): boolean {
  return EXTERNES.test(adresseLue(url));
}

export function estLienInterdit(url: string): boolean {
  return INTERDITS.test(adresseLue(url));
}

/**
 * Installs the interception once per page, in the capturing phase. `ouvrir` is
 * the bridge's link opener; `bureau` tells whether the page runs in the shell.
 */
export function installerInterception(ouvrir: (url: string) => unknown, bureau: () => boolean): boolean {
  if (typeof document === 'undefined' || !document) return false;
  document.addEventListener(
    'click',
    (ev) => {
      const cible = ev.target as Element | null;
      const depart = cible && typeof cible.closest === 'function' ? cible : (cible as Node | null)?.parentElement;
      const lien = depart?.closest?.('a[href]');
      if (!lien) return;
      const href = lien.getAttribute('href') ?? '';
      if (estLienInterdit(href)) {
        ev.preventDefault();
        return;
      }
      if (!bureau()) return;
      if (estLienExterne(href)) {
        ev.preventDefault();
        void ouvrir(adresseLue(href));
      }
    },
    true,
  );
  return true;
}
