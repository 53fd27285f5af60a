// Keeps the keyboard focus inside a modal element while it is shown.
const FOCUSABLES =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** Handles Tab and Shift+Tab so that the focus cycles within `boite`. */
export function pieger(e: KeyboardEvent, boite: HTMLElement | null): void {
  if (e.key !== 'Tab' || !boite) return;
  const elements = [...boite.querySelectorAll<HTMLElement>(FOCUSABLES)].filter((el) => !el.hasAttribute('inert'));
  if (elements.length === 0) {
    e.preventDefault();
    return;
  }
  const premier = elements[0];
  const dernier = elements[elements.length - 1];
  const actif = document.activeElement as HTMLElement | null;
  if (e.shiftKey && (actif === premier || !boite.contains(actif))) {
    e.preventDefault();
    dernier.focus();
  } else if (!e.shiftKey && (actif === dernier || !boite.contains(actif))) {
    e.preventDefault();
    premier.focus();
  }
}
