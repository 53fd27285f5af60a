import { useEffect } from 'react';

/** While `surEchap` is a function, the Escape key anywhere in the page calls it. */
export function useEchap(surEchap: ((e: KeyboardEvent) => void) | null | undefined | false): void {
  useEffect(() => {
    if (typeof surEchap !== 'function') return;
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') surEchap(e);
    };
    document.addEventListener('keydown', touche);
    return () => document.removeEventListener('keydown', touche);
  }, [surEchap]);
}
