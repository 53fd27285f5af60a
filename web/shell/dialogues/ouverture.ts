// Whether an opening overlay is in the page: the floating controls stay out of
// sight while it plays.
import { useEffect, useState } from 'react';

export const IDS_OUVERTURE = ['ql-ouverture', 'tarv-ouverture'];

export function ouvertureEnCours(): boolean {
  if (typeof document === 'undefined') return false;
  return IDS_OUVERTURE.some((id) => document.getElementById(id) !== null);
}

/** True while an opening overlay is in the page (watches the body's children). */
export function useOuvertureEnCours(): boolean {
  const [enCours, setEnCours] = useState(ouvertureEnCours);
  useEffect(() => {
    setEnCours(ouvertureEnCours());
    if (typeof MutationObserver === 'undefined' || !document.body) return;
    const obs = new MutationObserver(() => setEnCours(ouvertureEnCours()));
    obs.observe(document.body, { childList: true });
    return () => obs.disconnect();
  }, []);
  return enCours;
}
