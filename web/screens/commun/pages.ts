// A4 portrait page geometry of the PDF output and the PDF file names: plain
// functions, no canvas and no DOM.

/** A4 portrait in points, with a 28-point margin on every side. */
export const A4 = {
  largeur: 595.28,
  hauteur: 841.89,
  marge: 28,
  utileLargeur: 539.28,
  utileHauteur: 785.89,
} as const;

/** The hidden frame of an HTML page: A4 at 96 dots per inch, in CSS pixels. */
export const CADRE_HTML = { largeur: 794, hauteur: 1123 } as const;

/** One page of a capture: the rows `y` to `y + h` of the canvas, drawn `hauteurPt` points high. */
export interface Tranche {
  y: number;
  h: number;
  hauteurPt: number;
}

/**
 * Cuts a canvas of the given size into page slices: the image fills the
 * printable width, each page takes 785.89 ÷ scale rows rounded down, the last
 * page the rows that remain. An empty canvas gives no page.
 */
export function tranchesPages(largeurPx: number, hauteurPx: number): Tranche[] {
  if (!(largeurPx > 0) || !(hauteurPx > 0)) return [];
  const echelle = A4.utileLargeur / largeurPx;
  // A canvas narrower than one row per point still advances by one row.
  const pas = Math.max(1, Math.floor(A4.utileHauteur / echelle));
  const tranches: Tranche[] = [];
  for (let y = 0; y < hauteurPx; y += pas) {
    const h = Math.min(pas, hauteurPx - y);
    tranches.push({ y, h, hauteurPt: h * echelle });
  }
  return tranches;
}

/** A text of the capture, at its place in the captured element (CSS pixels from its top left corner). */
export interface TexteReleve {
  texte: string;
  x: number;
  y: number;
  h: number;
}

/** Where a text of the capture falls in the PDF: its page and its place on it, in points. */
export function placerTexte(t: TexteReleve, largeurPx: number, echelleCapture: number): { page: number; x: number; y: number; taille: number } {
  const echelle = A4.utileLargeur / largeurPx;
  const pas = Math.max(1, Math.floor(A4.utileHauteur / echelle));
  const yPx = t.y * echelleCapture;
  const page = Math.max(0, Math.floor(yPx / pas));
  return {
    page,
    x: A4.marge + t.x * echelleCapture * echelle,
    y: A4.marge + (yPx - page * pas) * echelle,
    taille: Math.max(1, t.h * echelleCapture * echelle * 0.8),
  };
}

const INTERDITS = /[\\/:*?"<>|]/g;

/**
 * The file name of a PDF: the characters that no file system takes become
 * spaces, runs of white space one space, and ".pdf" is added unless the name
 * already ends so (in any case). A blank name gives "document.pdf".
 */
export function nomFichierPdf(texte: unknown): string {
  const brut = typeof texte === 'string' ? texte : texte == null ? '' : String(texte);
  const nom = brut.replace(INTERDITS, ' ').replace(/\s+/g, ' ').trim();
  if (nom === '') return 'document.pdf';
  return /\.pdf$/i.test(nom) ? nom : nom + '.pdf';
}
