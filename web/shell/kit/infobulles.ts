// Where the tooltips of `.tip` / `.tipp` elements open: above their anchor, or
// below it when the space above is under the sticky top bar (a tooltip drawn
// there would be hidden behind it).

/** Whether a tooltip of `hauteur` px opening above an anchor whose top is at `haut` would reach under `abri`. */
export function ouvrirEnDessous(haut: number, hauteur: number, abri: number, ecart = 8): boolean {
  return haut - ecart - hauteur < abri;
}

function placer(e: Event) {
  placerSur(e.target instanceof Element ? e.target.closest<HTMLElement>('.tip[data-tip], .tipp[data-tip]') : null);
}

/** A scroll moves a tooltip shown from the keyboard: it is placed again. */
function replacer() {
  const actif = document.activeElement;
  if (actif instanceof HTMLElement && actif.matches('.tip[data-tip], .tipp[data-tip]')) placerSur(actif);
}

function placerSur(cible: HTMLElement | null) {
  if (!cible) return;
  const barre = document.querySelector('.topbar');
  const abri = barre ? barre.getBoundingClientRect().bottom : 0;
  const hauteur = parseFloat(getComputedStyle(cible, '::after').height) || 0;
  cible.classList.toggle('tip-bas', ouvrirEnDessous(cible.getBoundingClientRect().top, hauteur, abri));
}

/** Listens once for the page: each tooltip is placed as it is about to show. */
export function installerInfobulles(): () => void {
  document.addEventListener('focusin', placer);
  document.addEventListener('mouseover', placer);
  document.addEventListener('scroll', replacer, { passive: true, capture: true });
  return () => {
    document.removeEventListener('scroll', replacer, { capture: true });
    document.removeEventListener('focusin', placer);
    document.removeEventListener('mouseover', placer);
  };
}
