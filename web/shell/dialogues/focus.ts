// Keeps the keyboard focus inside a modal element while it is shown.
import { useEffect, type RefObject } from 'react';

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

/**
 * While `actif`, the card's heading (its h2) takes the focus and Tab cycles
 * within the card.
 */
export function usePiegeCarte(carte: RefObject<HTMLElement | null>, actif = true): void {
  useEffect(() => {
    if (!actif) return;
    carte.current?.querySelector<HTMLElement>('h2')?.focus();
    const piege = (e: KeyboardEvent) => pieger(e, carte.current);
    document.addEventListener('keydown', piege);
    return () => document.removeEventListener('keydown', piege);
  }, [actif]); // eslint-disable-line react-hooks/exhaustive-deps
}
