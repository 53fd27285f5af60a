// Where the keyboard focus goes back when a dialog closes.
import { useEffect } from 'react';

/**
 * While the calling dialog is shown, remembers the element that had the focus
 * when it opened; when it closes, gives the focus back to it, or, when that one
 * is gone (or the dialog came from the menu, with the focus on the page's body),
 * to the dossier's current tab.
 */
export function useRetourFocus(): void {
  useEffect(() => {
    const avant = document.activeElement as HTMLElement | null;
    return () => {
      const cible =
        avant && avant !== document.body && avant.isConnected
          ? avant
          : document.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]');
      setTimeout(() => cible?.focus(), 0);
    };
  }, []);
}
