// PDF output: a part of the page (or an HTML page written into a hidden frame)
// rendered to a canvas by html2canvas-pro at twice the scale, cut into A4
// portrait pages by jsPDF, then saved through the shell's save dialog and the
// whole-file write, or downloaded by the browser outside the shell. Every
// result and every reported step is French: this output is always French.
import { ecrireFichier, estBureau, texteErreur } from '../../bridge';
import { enregistrerDialogue } from '../../bridge/coquille';
import { executerEnFrancais, imprimerEnFrancais } from '../../i18n';
import { A4, CADRE_HTML, nomFichierPdf, placerTexte, tranchesPages, type TexteReleve } from './pages';

export { A4, CADRE_HTML, nomFichierPdf, tranchesPages } from './pages';

export type ResultatPdf =
  | { ok: true; web?: true; impression?: true }
  | { annule: true }
  | { ok: false; raison?: 'element-absent' };

export interface OptionsCapture {
  width?: number;
  onclone?: (doc: Document, element: HTMLElement) => void;
}

/** Reports a failed step in a message box and on the console; never throws. */
export function signalerEchec(etape: string, erreur?: unknown): void {
  try {
    let texte = "[PDF] Échec à l'étape : " + etape;
    if (erreur !== undefined) texte += '\n\n' + texteErreur(erreur);
    console.error('[PDF]', etape, erreur);
    window.alert(texte);
  } catch {
    /* reporting never fails the caller */
  }
}

const ECHELLE = 2;

// Marks of the export's steps on the page's performance timeline (read by the benches).
function marquer(nom: string): void {
  try {
    performance.mark(nom);
  } catch {
    /* no timeline */
  }
}

/**
 * The texts of an element with their places, for the PDF's invisible text
 * layer: the pages are pictures, and this layer lets the PDF be searched,
 * copied from and read aloud.
 */
export function releverTextes(element: HTMLElement): TexteReleve[] {
  const doc = element.ownerDocument;
  const origine = element.getBoundingClientRect();
  const vue = doc.defaultView;
  const out: TexteReleve[] = [];
  const marcheur = doc.createTreeWalker(element, 4 /* NodeFilter.SHOW_TEXT */);
  const plage = doc.createRange();
  for (let n = marcheur.nextNode(); n; n = marcheur.nextNode()) {
    const texte = (n.textContent ?? '').replace(/\s+/g, ' ').trim();
    if (!texte) continue;
    const parent = n.parentElement;
    if (parent && vue) {
      const st = vue.getComputedStyle(parent);
      if (st.display === 'none' || st.visibility === 'hidden') continue;
    }
    plage.selectNodeContents(n);
    const r = plage.getClientRects()[0];
    // Nothing drawn there (an empty box, or a text kept for screen readers only).
    if (!r || r.width < 2 || r.height < 2) continue;
    out.push({ texte, x: r.left - origine.left, y: r.top - origine.top, h: r.height });
  }
  return out;
}

// The standard PDF fonts write WinAnsi only: other characters take a close one.
const REMPLACEMENTS: Record<string, string> = { '\u202f': ' ', '\u00a0': ' ', '≈': '~', '→': '->', '▸': '>', '▾': 'v', 'ⓘ': '(i)', '⏸': '', '\ufe0f': '' };
function versWinAnsi(t: string): string {
  return t.replace(/[\u202f\u00a0≈→▸▾ⓘ⏸\ufe0f]/g, (c) => REMPLACEMENTS[c] ?? ' ').replace(/[^\x20-\x7e\u00a0-\u00ff€—–’‘“”…•œŒŠšŽžŸƒˆ˜‰‹›™]/gu, '');
}

/** The pages of a canvas as the bytes of an A4 portrait PDF, with the texts as an invisible layer. */
export async function fabriquerPdf(canvas: HTMLCanvasElement, textes: readonly TexteReleve[] = []): Promise<Uint8Array> {
  const { jsPDF } = await import('jspdf');
  const doc = new jsPDF({ unit: 'pt', format: 'a4', orientation: 'portrait', compress: true });
  const tranches = tranchesPages(canvas.width, canvas.height);
  tranches.forEach((t, i) => {
    const page = document.createElement('canvas');
    page.width = canvas.width;
    page.height = t.h;
    const c = page.getContext('2d');
    if (!c) throw new Error('canvas 2D indisponible');
    c.fillStyle = '#ffffff';
    c.fillRect(0, 0, page.width, page.height);
    c.drawImage(canvas, 0, t.y, canvas.width, t.h, 0, 0, canvas.width, t.h);
    if (i > 0) doc.addPage('a4', 'portrait');
    doc.addImage(page.toDataURL('image/png'), 'PNG', A4.marge, A4.marge, A4.utileLargeur, t.hauteurPt, undefined, 'FAST');
    page.width = page.height = 0;
  });
  if (tranches.length) {
    doc.setFont('helvetica', 'normal');
    for (const t of textes) {
      const texte = versWinAnsi(t.texte).trim();
      if (!texte) continue;
      const p = placerTexte(t, canvas.width, ECHELLE);
      if (p.page >= tranches.length) continue;
      doc.setPage(p.page + 1);
      doc.setFontSize(p.taille);
      doc.text(texte, p.x, p.y, { baseline: 'top', renderingMode: 'invisible' });
    }
  }
  return new Uint8Array(doc.output('arraybuffer'));
}

/** Saves PDF bytes under a name the user confirms (desktop) or as a download (browser). */
export async function enregistrerPdf(octets: Uint8Array, nom: string): Promise<ResultatPdf> {
  const fichier = nomFichierPdf(nom);
  if (estBureau()) {
    try {
      const chemin = await enregistrerDialogue({
        title: 'Enregistrer le PDF',
        defaultPath: fichier,
        filters: [{ name: 'PDF', extensions: ['pdf'] }],
      });
      if (!chemin) return { annule: true };
      if (!(await ecrireFichier(chemin, octets))) {
        signalerEchec('écriture du fichier (ecrireFichier a renvoyé faux)');
        return { ok: false };
      }
      return { ok: true };
    } catch (e) {
      signalerEchec('enregistrement (dialogue ou écriture)', e);
      return { ok: false };
    }
  }
  try {
    const url = URL.createObjectURL(new Blob([octets as BlobPart], { type: 'application/pdf' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = fichier;
    a.style.display = 'none';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1500);
    return { ok: true, web: true };
  } catch (e) {
    signalerEchec('téléchargement navigateur', e);
    return { ok: false };
  }
}

async function capturer(
  element: HTMLElement,
  largeur: number,
  onclone?: OptionsCapture['onclone'],
  largeurImage?: number,
  textes?: TexteReleve[],
): Promise<HTMLCanvasElement> {
  const html2canvas = (await import('html2canvas-pro')).default;
  return html2canvas(element, {
    scale: ECHELLE,
    ...(largeurImage ? { width: largeurImage } : {}),
    backgroundColor: '#ffffff',
    useCORS: true,
    logging: false,
    windowWidth: largeur,
    onclone: (doc: Document, el: HTMLElement) => {
      try {
        onclone?.(doc, el);
      } catch {
        /* a failed preparation still gives a capture */
      }
      try {
        if (textes) textes.push(...releverTextes(el));
      } catch {
        /* a capture without its text layer is still the picture of the pages */
      }
    },
  });
}

/** Captures an element, pages it and saves it. */
export async function exporterElementPdf(element: HTMLElement | null | undefined, nom: string, options: OptionsCapture = {}): Promise<ResultatPdf> {
  if (!element) {
    signalerEchec("bilan introuvable à l'écran (element-absent)");
    return { ok: false, raison: 'element-absent' };
  }
  let octets: Uint8Array;
  try {
    marquer('pdf:debut');
    const largeur = options.width || element.scrollWidth || CADRE_HTML.largeur;
    const textes: TexteReleve[] = [];
    const canvas = await capturer(element, largeur, options.onclone, undefined, textes);
    marquer('pdf:capture');
    octets = await fabriquerPdf(canvas, textes);
    marquer('pdf:pages');
    canvas.width = canvas.height = 0;
  } catch (e) {
    signalerEchec('capture du bilan (html2canvas) ou fabrication du PDF', e);
    return { ok: false };
  }
  const r = await enregistrerPdf(octets, nom);
  marquer('pdf:fin');
  return r;
}

/** The print view of a cloned page: print-only parts shown, screen-only parts hidden, no animation. */
export function preparerVueImpression(doc: Document): void {
  const tous = (sel: string) => Array.from(doc.querySelectorAll<HTMLElement>(sel));
  for (const e of tous('.impression-entete')) e.style.display = 'flex';
  for (const e of tous('.impression-pied, .impression-pro')) e.style.display = 'block';
  for (const e of tous('.impression-only')) {
    if (e.classList.contains('impression-entete') || e.classList.contains('impression-pied') || e.classList.contains('impression-pro')) continue;
    const vue = doc.defaultView;
    const affichage = vue ? vue.getComputedStyle(e).display : e.style.display;
    if (!e.style.display || affichage === 'none') e.style.display = 'block';
  }
  for (const e of tous('.sans-impression')) e.style.display = 'none';
  for (const e of tous('.bilan-impression *')) {
    e.style.animation = 'none';
    e.style.transition = 'none';
    if (!e.style.opacity) e.style.opacity = '1';
  }
}

/** HTML text with its markup characters written as entities, for text and attribute values alike. */
export function echapperHtml(texte: unknown): string {
  return String(texte ?? '').replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c] as string);
}

function attendreImages(doc: Document): Promise<void> {
  const images = Array.from(doc.images).filter((i) => !i.complete);
  return Promise.all(
    images.map(
      (i) =>
        new Promise<void>((ok) => {
          i.addEventListener('load', () => ok(), { once: true });
          i.addEventListener('error', () => ok(), { once: true });
        }),
    ),
  ).then(() => undefined);
}

const IMAGE_VIDE = 'data:image/gif;base64,R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==';

const deuxImages = () =>
  new Promise<void>((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok())));

/**
 * Writes an HTML page into a hidden frame, captures its body and saves it. The
 * frame is sandboxed without scripts: nothing in the page (a received share's
 * fields, say) can run; the parent still reads and renders its document.
 */
export async function exporterHtmlPdf(html: string, nom: string): Promise<ResultatPdf> {
  const cadre = document.createElement('iframe');
  cadre.setAttribute('sandbox', 'allow-same-origin');
  cadre.setAttribute('aria-hidden', 'true');
  cadre.tabIndex = -1;
  cadre.title = '';
  Object.assign(cadre.style, {
    position: 'fixed',
    left: '-10000px',
    top: '0',
    width: CADRE_HTML.largeur + 'px',
    height: CADRE_HTML.hauteur + 'px',
    border: '0',
    background: '#ffffff',
  });
  let octets: Uint8Array;
  try {
    const charge = new Promise<void>((ok) => cadre.addEventListener('load', () => ok(), { once: true }));
    cadre.srcdoc = String(html ?? '');
    document.body.appendChild(cadre);
    let minuterie: ReturnType<typeof setTimeout> | undefined;
    const delai = new Promise<void>((ok) => (minuterie = setTimeout(ok, 2000)));
    await Promise.race([
      charge.then(async () => {
        const doc = cadre.contentDocument;
        if (doc) await attendreImages(doc);
        await deuxImages();
      }),
      delai,
    ]);
    clearTimeout(minuterie);
    // Images still loading after the wait are left out (their place kept):
    // the capture's own copy of the page would wait for them for ever.
    for (const img of Array.from(cadre.contentDocument?.images ?? [])) {
      if (img.complete) continue;
      img.removeAttribute('srcset');
      img.src = IMAGE_VIDE;
    }
    const corps = cadre.contentDocument?.body;
    if (!corps) throw new Error('page du cadre illisible');
    const textes: TexteReleve[] = [];
    const canvas = await capturer(corps, CADRE_HTML.largeur, undefined, CADRE_HTML.largeur, textes);
    octets = await fabriquerPdf(canvas, textes);
    canvas.width = canvas.height = 0;
  } catch (e) {
    signalerEchec('capture de la carte (html2canvas/iframe)', e);
    return { ok: false };
  } finally {
    cadre.remove();
  }
  return enregistrerPdf(octets, nom);
}

/**
 * The summary export: the element marked "bilan-impression" drawn in French
 * and saved as a PDF named after the title; without one on screen, the page
 * is printed in French instead.
 */
export async function imprimerBilan(titre?: string): Promise<ResultatPdf> {
  const nom = (titre && titre.trim()) || 'bilan';
  if (!document.querySelector('.bilan-impression')) {
    imprimerEnFrancais(titre);
    return { ok: true, impression: true };
  }
  return executerEnFrancais(() =>
    exporterElementPdf(document.querySelector<HTMLElement>('.bilan-impression'), nom + '.pdf', {
      onclone: (doc) => preparerVueImpression(doc),
    }),
  );
}
