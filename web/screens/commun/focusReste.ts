// Keeps the keyboard focus in a screen when the element that held it goes away
// (an item marked done, a contact removed): at the next frame, if the focus fell
// to the page's body, it goes to the first control of the row now at the same
// place in the same list, else of the list's last row, else to the zone's first control.
const CONTROLES = 'button:not([disabled]), a[href], input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex="0"]';

export function garderFocus(zone: HTMLElement | null, depart: EventTarget | null, rangee: string): void {
  if (!zone || !(depart instanceof Element)) return;
  const ligne = depart.closest(rangee);
  const liste = ligne?.parentElement ?? null;
  const position = ligne && liste ? Array.from(liste.children).indexOf(ligne) : -1;
  requestAnimationFrame(() => {
    const actif = document.activeElement;
    if (actif && actif !== document.body) return;
    let cible: HTMLElement | null = null;
    if (liste && zone.contains(liste) && liste.children.length) {
      const r = liste.children[Math.min(position, liste.children.length - 1)];
      cible = r?.querySelector<HTMLElement>(CONTROLES) ?? null;
    }
    (cible ?? zone.querySelector<HTMLElement>(CONTROLES))?.focus();
  });
}

/**
 * When a screen takes the place of the one whose control held the focus (a dialog
 * closed, a dossier opened), its heading takes the focus at the next frame if the
 * focus fell to the page's body; the heading is made focusable for it.
 */
export function focusTitreSiPerdu(selecteur = 'h1'): void {
  requestAnimationFrame(() => {
    const actif = document.activeElement;
    if (actif && actif !== document.body) return;
    const titre = document.querySelector<HTMLElement>(selecteur);
    if (!titre) return;
    if (!titre.hasAttribute('tabindex')) titre.tabIndex = -1;
    // brought to the middle, not to the top edge where a sticky top bar would hide it
    titre.focus({ preventScroll: true });
    if (typeof titre.scrollIntoView === 'function') titre.scrollIntoView({ block: 'center' });
  });
}
