// Pure parts of the tab scroller.

/** Scale and opacity of a tab by its distance from the row's centre. */
export function profondeur(centreEnfant: number, centreRangee: number, demiLargeur: number): { echelle: number; opacite: number } {
  const j = demiLargeur > 0 ? Math.min(1, Math.abs(centreEnfant - centreRangee) / demiLargeur) : 0;
  const arrondi = (x: number) => Math.round(x * 1000) / 1000;
  return { echelle: arrondi(1 - 0.03 * j), opacite: arrondi(1 - 0.0825 * j) };
}

/** Edge shadows: "fl" while scrolled more than 4 px from the start, "fr" while more than 4 px remain. */
export function ombresBords(defilement: number, largeurContenu: number, largeurVisible: number): { fl: boolean; fr: boolean } {
  const position = Math.abs(defilement);
  return { fl: position > 4, fr: largeurContenu - largeurVisible - position > 4 };
}

/** Quadratic ease in and out. */
export function adoucir(t: number): number {
  const x = Math.max(0, Math.min(1, t));
  return x < 0.5 ? 2 * x * x : 1 - Math.pow(-2 * x + 2, 2) / 2;
}

/**
 * Where the row must scroll so that the current tab is in view: null when it lies
 * inside the visible box (2 px of tolerance), else the scroll position that puts
 * it 56 px inside the nearer edge.
 */
export function cibleOngletVisible(
  onglet: { gauche: number; droite: number },
  boite: { gauche: number; droite: number },
  defilement: number,
): number | null {
  if (onglet.gauche < boite.gauche - 2) return defilement - (boite.gauche - onglet.gauche) - 56;
  if (onglet.droite > boite.droite + 2) return defilement + (onglet.droite - boite.droite) + 56;
  return null;
}
