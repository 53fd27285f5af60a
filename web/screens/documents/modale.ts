// What every window of the documents screen does while it is shown: the page
// behind does not scroll, the focus goes into the window and stays there, and
// comes back to where it was when the window closes.
import { useEffect, type RefObject } from 'react';
import { pieger } from '../../shell/dialogues/focus';

export function useFenetre(ref: RefObject<HTMLElement | null>, focusInitial?: string): void {
  useEffect(() => {
    const avant = document.activeElement as HTMLElement | null;
    const defilement = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    const boite = ref.current;
    const cible =
      (focusInitial ? boite?.querySelector<HTMLElement>(focusInitial) : null) ??
      boite?.querySelector<HTMLElement>('button:not([disabled]), select, input, textarea') ??
      boite;
    cible?.focus();
    const tab = (e: KeyboardEvent) => pieger(e, ref.current);
    document.addEventListener('keydown', tab);
    return () => {
      document.removeEventListener('keydown', tab);
      document.body.style.overflow = defilement;
      // The button that opened the window may be gone with its record: the screen's title takes the focus.
      if (avant && avant !== document.body && document.contains(avant)) avant.focus();
      else document.querySelector<HTMLElement>('[data-doc-repli]')?.focus();
    };
  }, []); // eslint-disable-line react-hooks/exhaustive-deps
}
