// Horizontal tab scroller of the dossier frame: depth effect, edge shadows, wheel
// turned sideways, a first glide that shows the row scrolls, the current tab kept
// in view and mouse drag.
import { useEffect, useLayoutEffect, useRef, useState, type HTMLAttributes, type ReactNode } from 'react';
import { adoucir, cibleOngletVisible, ombresBords, profondeur } from './defileur';
import './kit.css';

export interface ProprietesDefileur extends HTMLAttributes<HTMLDivElement> {
  actif?: string | number | null;
  children?: ReactNode;
}

/** How far an edge arrow reaches into the row. */
const FLECHE_PX = 32;

/** Scrolls the row so that its current tab is in view, clear of the edge arrows. */
function montrerActif(el: HTMLElement | null): void {
  const onglet = el?.querySelector<HTMLElement>('.tab.on');
  if (!el || !onglet) return;
  const b = el.getBoundingClientRect();
  const o = onglet.getBoundingClientRect();
  const boite = { gauche: b.left + FLECHE_PX, droite: b.right - FLECHE_PX };
  const cible = cibleOngletVisible({ gauche: o.left, droite: o.right }, boite, el.scrollLeft);
  if (cible === null) return;
  if (typeof el.scrollTo === 'function') el.scrollTo({ left: cible, behavior: 'smooth' });
  else el.scrollLeft = cible;
}

function mouvementReduit(): boolean {
  try {
    return (
      document.documentElement.classList.contains('noanim') ||
      (typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches)
    );
  } catch {
    return false;
  }
}

export function DefileurOnglets({ actif, children, className, ...reste }: ProprietesDefileur) {
  const rangee = useRef<HTMLDivElement>(null);
  const [bords, setBords] = useState({ fl: false, fr: false });
  const touche = useRef(false);
  const premier = useRef(true);
  // Whether the current tab was in view, clear of the arrows, when the row was last laid out.
  const actifEnVue = useRef(false);

  const mettreAJour = () => {
    const el = rangee.current;
    if (!el) return;
    const boite = el.getBoundingClientRect();
    const centre = boite.left + boite.width / 2;
    // Right to left, the row starts on the right: what is hidden past its start is on that side.
    const debut = ombresBords(el.scrollLeft, el.scrollWidth, el.clientWidth);
    // (read from the document's dir attribute: no style computed at each scroll event)
    const o = el.closest('[dir]')?.getAttribute('dir') === 'rtl' ? { fl: debut.fr, fr: debut.fl } : debut;
    actifEnVue.current = false;
    for (const enfant of Array.from(el.children) as HTMLElement[]) {
      const r = enfant.getBoundingClientRect();
      if (enfant.classList.contains('on'))
        actifEnVue.current = r.left >= boite.left + (o.fl ? FLECHE_PX : 0) - 2 && r.right <= boite.right - (o.fr ? FLECHE_PX : 0) + 2;
      const { echelle, opacite } = profondeur(r.left + r.width / 2, centre, boite.width / 2);
      enfant.style.transform = `scale(${echelle})`;
      enfant.style.opacity = String(opacite);
    }
    setBords((b) => (b.fl === o.fl && b.fr === o.fr ? b : o));
  };
  const maj = useRef(mettreAJour);
  maj.current = mettreAJour;

  // scroll, resize, wheel, press and drag
  useEffect(() => {
    const el = rangee.current;
    if (!el) return;
    const surDefilement = () => maj.current();
    const surMolette = (e: WheelEvent) => {
      touche.current = true;
      if (e.ctrlKey || e.metaKey) return;
      if (Math.abs(e.deltaY) <= Math.abs(e.deltaX)) return;
      if (el.scrollWidth - el.clientWidth <= 1) return;
      e.preventDefault();
      el.scrollLeft += e.deltaY;
    };
    let glisse: { x: number; depart: number; actif: boolean; id: number } | null = null;
    let avalerClic = false;
    const appui = (e: PointerEvent) => {
      touche.current = true;
      if (e.pointerType === 'touch' || e.button !== 0) return;
      glisse = { x: e.clientX, depart: el.scrollLeft, actif: false, id: e.pointerId };
    };
    const deplacement = (e: PointerEvent) => {
      if (!glisse || e.pointerId !== glisse.id) return;
      const dx = e.clientX - glisse.x;
      if (!glisse.actif && Math.abs(dx) > 4) {
        glisse.actif = true;
        el.classList.add('drag');
      }
      if (glisse.actif) el.scrollLeft = glisse.depart - dx;
    };
    const relache = () => {
      if (glisse?.actif) {
        avalerClic = true;
        el.classList.remove('drag');
        setTimeout(() => (avalerClic = false), 0);
      }
      glisse = null;
    };
    const clic = (e: MouseEvent) => {
      if (!avalerClic) return;
      avalerClic = false;
      e.preventDefault();
      e.stopPropagation();
    };
    el.addEventListener('scroll', surDefilement, { passive: true });
    el.addEventListener('wheel', surMolette, { passive: false });
    el.addEventListener('pointerdown', appui);
    window.addEventListener('pointermove', deplacement);
    window.addEventListener('pointerup', relache);
    window.addEventListener('pointercancel', relache);
    el.addEventListener('click', clic, true);
    window.addEventListener('resize', surDefilement);
    return () => {
      el.removeEventListener('scroll', surDefilement);
      el.removeEventListener('wheel', surMolette);
      el.removeEventListener('pointerdown', appui);
      window.removeEventListener('pointermove', deplacement);
      window.removeEventListener('pointerup', relache);
      window.removeEventListener('pointercancel', relache);
      el.removeEventListener('click', clic, true);
      window.removeEventListener('resize', surDefilement);
    };
  }, []);

  // Tabs that change width (another language, a longer label) move the others:
  // the depth effect and the edge arrows follow, as they do on a scroll, and the
  // current tab stays in view if it was (a row the user scrolled away stays put).
  const tailles = useRef<ResizeObserver | null>(null);
  useLayoutEffect(() => {
    const el = rangee.current;
    if (!el || typeof ResizeObserver !== 'function') return;
    tailles.current ??= new ResizeObserver(() => {
      const enVue = actifEnVue.current;
      maj.current();
      if (enVue) montrerActif(rangee.current);
    });
    tailles.current.observe(el);
    for (const enfant of Array.from(el.children)) tailles.current.observe(enfant);
  });
  useEffect(
    () => () => {
      tailles.current?.disconnect();
      tailles.current = null;
    },
    [],
  );

  // first hint: a glide to the end and back, unless the user already acted
  useEffect(() => {
    const el = rangee.current;
    if (!el || mouvementReduit()) return;
    let arret = false;
    let image = 0;
    const minuteries: ReturnType<typeof setTimeout>[] = [];
    const glisser = (vers: number, duree: number) =>
      new Promise<void>((ok) => {
        const de = el.scrollLeft;
        const debut = performance.now();
        const pas = (maintenant: number) => {
          if (arret || touche.current) return ok();
          const p = Math.min(1, (maintenant - debut) / duree);
          el.scrollLeft = de + (vers - de) * adoucir(p);
          if (p < 1) image = requestAnimationFrame(pas);
          else ok();
        };
        image = requestAnimationFrame(pas);
      });
    const attendre = (ms: number) => new Promise<void>((ok) => minuteries.push(setTimeout(ok, ms)));
    minuteries.push(
      setTimeout(async () => {
        const fin = el.scrollWidth - el.clientWidth;
        if (touche.current || fin <= 4) return;
        const s = el.scrollLeft;
        if (fin - s > 4) await glisser(fin, 650);
        if (arret || touche.current) return;
        await attendre(140);
        await glisser(0, 800);
        if (arret || touche.current) return;
        await attendre(120);
        if (s > 4) await glisser(s, 450);
      }, 700),
    );
    return () => {
      arret = true;
      cancelAnimationFrame(image);
      minuteries.forEach(clearTimeout);
    };
  }, []);

  // current tab kept in view, and the depth effect at each change of tab
  useLayoutEffect(() => {
    if (!premier.current) montrerActif(rangee.current);
    premier.current = false;
    maj.current();
  }, [actif]);

  // Arrows at an edge where tabs are hidden: they show that the row scrolls and
  // move it by most of its width (the keyboard has the tabs' own arrow keys).
  const defiler = (sens: 1 | -1) => {
    const el = rangee.current;
    if (!el) return;
    const pas = sens * Math.max(120, el.clientWidth * 0.6);
    if (typeof el.scrollBy === 'function') el.scrollBy({ left: pas, behavior: mouvementReduit() ? 'auto' : 'smooth' });
    else el.scrollLeft += pas;
  };

  return (
    <div className={'tabwrap' + (bords.fl ? ' fl' : '') + (bords.fr ? ' fr' : '')}>
      <div ref={rangee} className={'tabbar' + (className ? ` ${className}` : '')} {...reste}>
        {children}
      </div>
      {bords.fl && (
        <button type="button" className="tab-fleche gauche" tabIndex={-1} aria-hidden="true" onClick={() => defiler(-1)}>
          ‹
        </button>
      )}
      {bords.fr && (
        <button type="button" className="tab-fleche droite" tabIndex={-1} aria-hidden="true" onClick={() => defiler(1)}>
          ›
        </button>
      )}
    </div>
  );
}
