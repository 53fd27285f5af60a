// Rest and sober rendering, set on the document element for the stylesheet.
//
// - "au-repos": nothing has happened for a while (no key, pointer, wheel or touch
//   for `DELAI_REPOS_MS`), or the window is hidden: the endless animations (the
//   background halos, the gauge's sheen, the storage diagram's flows, and the
//   SVG animations such as the dial's pulse, which no style sheet reaches) pause
//   where they stand, so a window left open costs nothing. Any input lifts it at
//   once. Never while the opening plays: it closes on its own a few seconds later.
// - "sobre": frames are slow to draw here (software rendering, as under a
//   display server without a working GPU driver): a short frame-time probe, made
//   once the page has settled and the opening has gone (so that it times the
//   page itself, not the opening over it), and again a moment after a click
//   (a screen such as the dashboard can be far slower than the home), finds
//   more than `IMAGE_LENTE_MS` between frames.
//   The stylesheet then applies its reduced-motion and high-contrast rules
//   without their colours: no animation, no backdrop blur, opaque glass, halos
//   drawn once as soft gradients; SVG animations stay at their first frame.
//   Where frames come at the display's pace nothing is set and nothing changes.
//   Where the window finds OpenGL drawn in software it says so from the first
//   script (data-rendu="sobre" on the document element): the page then takes
//   its sober rendering once the opening has gone, without probing.

export const DELAI_REPOS_MS = 5000;
/** Median time between frames above which rendering is taken as slow (under 30 frames a second). */
export const IMAGE_LENTE_MS = 1000 / 30;
const IMAGES_SONDEES = 24;
/** The probe starts this long after the start at the soonest, once the main module and the first screen are in. */
const DELAI_SONDE_MS = 1500;
/** How often the start looks whether the opening has gone. */
const PAS_OUVERTURE_MS = 250;
/** A probe is made this long after a click, while frames have not been found slow, at most `SONDES_MAX` times. */
const DELAI_APRES_CLIC_MS = 1500;
const SONDES_MAX = 8;

const OUVERTURE = 'ql-ouverture';

type SvgAnime = SVGSVGElement & { pauseAnimations?: () => void; unpauseAnimations?: () => void };

/** Pauses (or lets run again) the SVG animations of the page, or of `dans`. */
export function figerSvg(figer: boolean, dans: ParentNode = document): void {
  const liste: SvgAnime[] = [];
  if (dans instanceof SVGSVGElement) liste.push(dans);
  dans.querySelectorAll?.('svg').forEach((s) => liste.push(s as SvgAnime));
  for (const svg of liste) {
    try {
      if (figer) svg.pauseAnimations?.();
      else svg.unpauseAnimations?.();
    } catch {
      // an SVG without a timeline has nothing to pause
    }
  }
}

const estSobre = (racine: HTMLElement) => racine.classList.contains('sobre');

/**
 * Keeps the SVG animations still in sober rendering and at rest, whoever sets
 * the class: those present when it is set, and those that come into the page
 * while it holds. Answers how to stop watching.
 */
export function garderSvgFiges(racine: HTMLElement = document.documentElement): () => void {
  if (typeof MutationObserver !== 'function') return () => undefined;
  const fige = () => estSobre(racine) || racine.classList.contains('au-repos');
  const classe = new MutationObserver(() => {
    if (estSobre(racine)) figerSvg(true);
  });
  classe.observe(racine, { attributes: true, attributeFilter: ['class'] });
  const ajouts = new MutationObserver((changements) => {
    if (!fige()) return;
    for (const c of changements) for (const n of c.addedNodes) if (n instanceof Element) figerSvg(true, n);
  });
  ajouts.observe(document.body ?? racine, { childList: true, subtree: true });
  return () => {
    classe.disconnect();
    ajouts.disconnect();
  };
}

/** Median of the intervals between successive frame times. */
export function medianeIntervalles(temps: readonly number[]): number {
  const d: number[] = [];
  for (let i = 1; i < temps.length; i++) d.push(temps[i] - temps[i - 1]);
  if (d.length === 0) return 0;
  d.sort((a, b) => a - b);
  const m = d.length >> 1;
  return d.length % 2 ? d[m] : (d[m - 1] + d[m]) / 2;
}

/** Counts `n` frames and answers their times; waits while the page is hidden (no frames come then). */
function sonder(n: number): Promise<number[]> {
  return new Promise((fini) => {
    const temps: number[] = [];
    const image = (t: number) => {
      temps.push(t);
      if (temps.length >= n) fini(temps);
      else requestAnimationFrame(image);
    };
    requestAnimationFrame(image);
  });
}

/** Measures the frame rate once and sets "sobre" when frames are slow. */
export function sonderRendu(racine: HTMLElement = document.documentElement): Promise<boolean> {
  if (typeof requestAnimationFrame !== 'function') return Promise.resolve(false);
  return sonder(IMAGES_SONDEES).then((temps) => {
    const lent = medianeIntervalles(temps) > IMAGE_LENTE_MS;
    if (lent) racine.classList.add('sobre');
    // What the probe found, for whoever looks (the benches wait for it).
    racine.setAttribute('data-sonde-rendu', lent ? 'lent' : 'fluide');
    return lent;
  });
}

/** Keeps "au-repos" on the document element while nothing happens; answers how to stop watching. */
export function surveillerRepos(racine: HTMLElement = document.documentElement, delai = DELAI_REPOS_MS): () => void {
  let minuterie: ReturnType<typeof setTimeout> | undefined;
  const reposer = () => {
    if (document.getElementById(OUVERTURE)) {
      armer();
      return;
    }
    racine.classList.add('au-repos');
    figerSvg(true);
  };
  const armer = () => {
    clearTimeout(minuterie);
    minuterie = setTimeout(reposer, delai);
  };
  const activite = () => {
    if (racine.classList.contains('au-repos')) {
      racine.classList.remove('au-repos');
      if (!estSobre(racine)) figerSvg(false);
    }
    armer();
  };
  const visibilite = () => {
    if (document.visibilityState === 'hidden') {
      clearTimeout(minuterie);
      racine.classList.add('au-repos');
      figerSvg(true);
    } else activite();
  };
  const evenements = ['keydown', 'pointerdown', 'pointermove', 'wheel', 'touchstart'] as const;
  for (const e of evenements) window.addEventListener(e, activite, { capture: true, passive: true });
  document.addEventListener('visibilitychange', visibilite);
  visibilite();
  return () => {
    clearTimeout(minuterie);
    for (const e of evenements) window.removeEventListener(e, activite, { capture: true });
    document.removeEventListener('visibilitychange', visibilite);
    racine.classList.remove('au-repos');
  };
}

/** Both, as the start installs them. */
export function installerSobriete(): void {
  try {
    surveillerRepos();
    garderSvgFiges();
    const racine = document.documentElement;
    let sondes = 0;
    let prevue = false;
    const sonder = () => {
      prevue = false;
      // A rendering imposed on the document ("sobre" or "plein", by the shell or a bench) is kept as it is.
      const impose = racine.getAttribute('data-rendu');
      if (impose) {
        racine.classList.toggle('sobre', impose === 'sobre');
        return;
      }
      if (estSobre(racine) || document.visibilityState === 'hidden') return;
      sondes++;
      void sonderRendu(racine);
    };
    const sonderApresOuverture = () => {
      if (document.getElementById(OUVERTURE)) setTimeout(sonderApresOuverture, PAS_OUVERTURE_MS);
      else sonder();
    };
    setTimeout(sonderApresOuverture, DELAI_SONDE_MS);
    window.addEventListener(
      'click',
      () => {
        if (prevue || sondes >= SONDES_MAX || estSobre(racine) || document.getElementById(OUVERTURE)) return;
        prevue = true;
        setTimeout(sonder, DELAI_APRES_CLIC_MS);
      },
      { capture: true, passive: true },
    );
  } catch {
    // without them the page only keeps its animations
  }
}
