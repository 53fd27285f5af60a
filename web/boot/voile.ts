/**
 * Closing of an opening's overlay: the skip button or Escape closes it once; the
 * timers the opening registered go with it, and the overlay leaves the page once
 * its fade-out (`retraitMs`) has played.
 */
export function fermetureVoile(voile: HTMLElement, passer: HTMLElement, retraitMs: number) {
  let fermee = false;
  const minuteries: number[] = [];
  const clavier = (e: KeyboardEvent) => {
    if (e.key === 'Escape') fermer();
  };
  function fermer() {
    if (fermee) return;
    fermee = true;
    minuteries.forEach((m) => clearTimeout(m));
    document.removeEventListener('keydown', clavier, true);
    voile.classList.add('ouv-ferme');
    setTimeout(() => voile.remove(), retraitMs);
  }
  passer.addEventListener('click', fermer);
  document.addEventListener('keydown', clavier, true);
  return { fermer, minuteries, estFermee: () => fermee };
}
