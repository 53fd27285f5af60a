// Default opening (the "bille" brands): the dial's arc draws itself, a blue ball hops over the
// three dotless letters of the wordmark, dotting each of them, lands past the needle's tip and
// bursts into particles drawn on one canvas.

import { fermetureVoile } from './voile';

const ID = 'ql-ouverture';
const NS = 'http://www.w3.org/2000/svg';
const PALETTE = ['#2E5FC4', '#3E6FD9', '#7FA4E8', '#A9C6F2', '#D9E6FA'];
const LUEUR = 'rgb(159,194,240)';

/** Wordmark in two spans, dotless letters at positions 0, 5 and 11. */
const MOT_ENCRE = 'ınscrıt';
const MOT_BLEU = ' claır';
const POSITIONS = [0, 5, 11];
const POINTS_FIXES = [62.5, 115.5, 197.25];
const HAUTEUR_POINTS = 153.5;
const ARRIVEE = { x: 149.5, y: 47.5 };

const CSS = `
#${ID}{position:fixed;inset:0;z-index:9999;display:flex;flex-direction:column;align-items:center;justify-content:center;
 background:var(--bg,#F0F3F8);overflow:hidden;font-family:var(--sans,system-ui,sans-serif);
 transition:opacity .85s cubic-bezier(.4,0,.2,1),transform .85s cubic-bezier(.4,0,.2,1)}
#${ID}.ouv-ferme{opacity:0;transform:scale(1.03);pointer-events:none}
#${ID} .ouv-disque{position:absolute;border-radius:50%;filter:blur(95px);pointer-events:none}
#${ID} .ouv-d1{width:480px;height:480px;left:-120px;top:-120px;background:var(--halo1,#BCD4F4);opacity:.55;animation:ouvDerive1 12s ease-in-out infinite alternate}
#${ID} .ouv-d2{width:420px;height:420px;right:-100px;bottom:-100px;background:var(--halo2,#D4CEEE);opacity:.45;animation:ouvDerive2 14s ease-in-out infinite alternate}
#${ID} .ouv-eclat{position:absolute;width:360px;height:360px;margin:-180px 0 0 -180px;border-radius:50%;opacity:0;pointer-events:none;
 background:radial-gradient(circle,rgba(255,255,255,.8) 0%,rgba(255,255,255,.22) 16%,rgba(255,255,255,0) 38%)}
#${ID} .ouv-eclat.on{animation:ouvEclat 1.2s ease-out both}
#${ID} canvas{position:absolute;inset:0;width:100%;height:100%;pointer-events:none}
#${ID} svg{position:relative;width:300px;height:230px;overflow:visible}
#${ID} .ouv-arc{stroke-dasharray:100;stroke-dashoffset:0;animation:ouvArc .9s ease-out both}
#${ID} .ouv-aiguille{transform-origin:130px 84px;transform:rotate(118deg);animation:ouvAiguille .95s cubic-bezier(.22,1,.36,1) 1.1s both}
#${ID} .ouv-mot{animation:ouvMot .5s ease-out 80ms both}
#${ID} .ouv-point{transform-box:fill-box;transform-origin:center}
#${ID} .ouv-pop{transform-box:fill-box;transform-origin:center;animation:ouvPop .42s ease-out both}
#${ID} .ouv-ligne{position:relative;margin:4px 0 0;font-size:12px;color:var(--muted,#5A6A85);visibility:hidden}
#${ID} .ouv-ligne.on{visibility:visible}
#${ID} .ouv-passer{position:absolute;top:18px;right:18px;font:inherit;font-size:12px;color:#5A667A;
 background:rgba(255,255,255,.7);border:1px solid rgba(16,27,45,.08);border-radius:999px;padding:6px 14px;cursor:pointer}
@keyframes ouvDerive1{to{transform:translate(50px,30px) scale(1.12)}}
@keyframes ouvDerive2{to{transform:translate(-40px,-50px) scale(1.1)}}
@keyframes ouvEclat{0%{opacity:0}25%{opacity:1}100%{opacity:0}}
@keyframes ouvArc{from{stroke-dashoffset:100}to{stroke-dashoffset:0}}
@keyframes ouvAiguille{from{transform:rotate(0deg)}to{transform:rotate(118deg)}}
@keyframes ouvMot{from{opacity:0;transform:translateY(6px)}to{opacity:1;transform:none}}
@keyframes ouvPop{0%{transform:scale(.47)}60%{transform:scale(1.12)}100%{transform:scale(1)}}
`;

interface Saut {
  de: { x: number; y: number };
  vers: { x: number; y: number };
  h: number;
  duree: number;
  depot: number | null;
}

interface Particule {
  x: number;
  y: number;
  vx: number;
  vy: number;
  vie: number;
  perte: number;
  taille: number;
  couleur: string;
  etoile: boolean;
  angle: number;
  rotation: number;
}

function el<K extends keyof SVGElementTagNameMap>(nom: K, a: Record<string, string | number> = {}): SVGElementTagNameMap[K] {
  const e = document.createElementNS(NS, nom);
  for (const [k, v] of Object.entries(a)) e.setAttribute(k, String(v));
  return e;
}

function mouvementReduit(): boolean {
  try {
    if (matchMedia('(prefers-reduced-motion: reduce)').matches) return true;
  } catch {
    // no media queries: motion allowed
  }
  return document.documentElement.classList.contains('noanim');
}

function estMac(): boolean {
  const n = globalThis.navigator;
  return /mac/i.test(n?.platform ?? '') || /mac os x/i.test(n?.userAgent ?? '');
}

function hasard(a: number, b: number): number {
  return a + Math.random() * (b - a);
}

export function joueOuverture(): void {
  if (typeof document === 'undefined' || document.getElementById(ID) || mouvementReduit()) return;
  const mac = estMac();

  const voile = document.createElement('div');
  voile.id = ID;
  voile.setAttribute('aria-hidden', 'true');
  const style = document.createElement('style');
  style.textContent = CSS;
  const d1 = document.createElement('div');
  d1.className = 'ouv-disque ouv-d1';
  const d2 = document.createElement('div');
  d2.className = 'ouv-disque ouv-d2';
  const eclat = document.createElement('div');
  eclat.className = 'ouv-eclat';
  const toile = document.createElement('canvas');

  const s = el('svg', { viewBox: '0 0 260 200' });
  s.append(
    el('path', {
      class: 'ouv-arc',
      d: 'M90 84a40 40 0 0 1 80 0',
      fill: 'none',
      stroke: 'var(--ink,#101B2D)',
      'stroke-width': 7,
      'stroke-linecap': 'round',
      pathLength: 100,
    }),
  );
  const aiguille = el('line', {
    class: 'ouv-aiguille',
    x1: 130,
    y1: 84,
    x2: 96,
    y2: 84,
    stroke: 'var(--ink,#101B2D)',
    'stroke-width': 5,
    'stroke-linecap': 'round',
  });
  s.append(aiguille);
  const texte = el('text', {
    class: 'ouv-mot',
    x: 130,
    y: 170,
    'text-anchor': 'middle',
    'font-size': 25,
    'font-weight': 600,
  });
  const t1 = el('tspan', { fill: 'var(--ink,#101B2D)' });
  t1.textContent = MOT_ENCRE;
  const t2 = el('tspan', { fill: 'var(--blue,#2E5FC4)' });
  t2.textContent = MOT_BLEU;
  texte.append(t1, t2);
  s.append(texte);
  const groupe = el('g');
  s.append(groupe);

  const ligne = document.createElement('p');
  ligne.className = 'ouv-ligne';
  ligne.textContent = 'comprendre, anticiper, souffler.';
  const passer = document.createElement('button');
  passer.type = 'button';
  passer.className = 'ouv-passer';
  passer.textContent = 'Passer';
  passer.tabIndex = -1; // hidden from assistive technology with its overlay; Escape closes it

  voile.append(style, d1, d2, eclat, toile, s, ligne, passer);
  document.body.append(voile);

  const { fermer, minuteries, estFermee } = fermetureVoile(voile, passer, 910);
  const plusTard = (f: () => void, ms: number) => {
    minuteries.push(
      window.setTimeout(() => {
        if (!estFermee()) f();
      }, ms),
    );
  };
  const secours = window.setTimeout(fermer, 8000);

  // Canvas at the device pixel ratio (at most 2).
  const ratio = Math.min(2, globalThis.devicePixelRatio || 1);
  const ctx = toile.getContext('2d');
  const dimensionner = () => {
    toile.width = Math.round(innerWidth * ratio);
    toile.height = Math.round(innerHeight * ratio);
  };
  dimensionner();

  // Landing points: the centres of the dotless letters, measured in the SVG.
  let xs = POINTS_FIXES;
  if (!mac) {
    try {
      const mesures = POSITIONS.map((i) => {
        const b = texte.getExtentOfChar(i);
        return b.x + b.width / 2;
      });
      if (mesures.every((x) => Number.isFinite(x) && x > 0)) xs = mesures;
    } catch {
      xs = POINTS_FIXES;
    }
  }
  const pts = xs.map((x) => ({ x, y: HAUTEUR_POINTS }));
  const sauts: Saut[] = [
    { de: { x: 6, y: 96 }, vers: pts[0], h: 34, duree: 400, depot: null },
    { de: pts[0], vers: pts[1], h: 24, duree: 330, depot: 0 },
    { de: pts[1], vers: pts[2], h: 18, duree: 300, depot: 1 },
    { de: pts[2], vers: ARRIVEE, h: 58, duree: 870, depot: 2 },
  ];

  const bille = el('circle', { r: 4.4, fill: 'var(--blue,#2E5FC4)', cx: 6, cy: 96 });
  const traine = Array.from({ length: 6 }, (_, k) =>
    el('circle', {
      r: (3.6 - (k * 2.5) / 5).toFixed(2),
      fill: PALETTE[k % PALETTE.length],
      opacity: (0.3 - (k * 0.225) / 5).toFixed(3),
      cx: -10,
      cy: -10,
    }),
  );
  const points: { c: SVGCircleElement; ne: number }[] = [];
  const historique: { x: number; y: number }[] = [];

  const deposer = (p: { x: number; y: number }, t: number) => {
    const c = el('circle', { cx: p.x, cy: p.y, r: 0, fill: 'var(--blue,#2E5FC4)', class: 'ouv-point' });
    groupe.insertBefore(c, groupe.firstChild);
    points.push({ c, ne: t });
  };

  const particules: Particule[] = [];
  let boucleParticules = false;

  const rafale = (cx: number, cy: number, n: number, vitesse: number, premiere: boolean) => {
    for (let i = 0; i < n; i++) {
      const a = Math.random() * Math.PI * 2;
      const v = hasard(vitesse / 4, vitesse);
      const grosse = premiere && i < n / 4;
      particules.push({
        x: cx,
        y: cy,
        vx: Math.cos(a) * v,
        vy: Math.sin(a) * v - vitesse * 0.15,
        vie: 1,
        perte: hasard(0.006, 0.014),
        taille: grosse ? hasard(3.5, 6) : hasard(1.2, 3),
        couleur: Math.random() < 0.12 ? '#FFFFFF' : PALETTE[Math.floor(Math.random() * PALETTE.length)],
        etoile: Math.random() < 0.4,
        angle: Math.random() * Math.PI,
        rotation: hasard(-0.1, 0.1),
      });
    }
    if (!boucleParticules) {
      boucleParticules = true;
      requestAnimationFrame(dessinerParticules);
    }
  };

  const etoile = (c: CanvasRenderingContext2D, r: number) => {
    c.beginPath();
    for (let i = 0; i < 16; i++) {
      const rr = i % 2 === 0 ? r : r * 0.34;
      const a = (i * Math.PI) / 8;
      if (i === 0) c.moveTo(Math.cos(a) * rr, Math.sin(a) * rr);
      else c.lineTo(Math.cos(a) * rr, Math.sin(a) * rr);
    }
    c.closePath();
    c.fill();
  };

  function dessinerParticules() {
    if (estFermee() || !ctx) {
      boucleParticules = false;
      return;
    }
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.clearRect(0, 0, toile.width, toile.height);
    ctx.globalCompositeOperation = 'lighter';
    for (let i = particules.length - 1; i >= 0; i--) {
      const p = particules[i];
      p.x += p.vx;
      p.y += p.vy;
      p.vx *= 0.965;
      p.vy *= 0.965;
      p.vy += 0.07;
      p.vie -= p.perte;
      if (p.vie <= 0) {
        particules.splice(i, 1);
        continue;
      }
      ctx.globalAlpha = Math.max(0, Math.min(1, p.vie * (0.65 + 0.35 * Math.sin(p.vie * 40 + p.x))));
      ctx.shadowBlur = 14;
      ctx.shadowColor = p.couleur === '#FFFFFF' ? LUEUR : p.couleur;
      ctx.fillStyle = p.couleur;
      ctx.save();
      ctx.translate(p.x, p.y);
      if (p.etoile) {
        p.angle += p.rotation;
        ctx.rotate(p.angle);
        etoile(ctx, p.taille * (0.6 + p.vie));
      } else {
        ctx.beginPath();
        ctx.arc(0, 0, p.taille * p.vie, 0, Math.PI * 2);
        ctx.fill();
      }
      ctx.restore();
    }
    if (particules.length === 0) {
      ctx.clearRect(0, 0, toile.width, toile.height);
      boucleParticules = false;
      return;
    }
    requestAnimationFrame(dessinerParticules);
  }

  const atterrir = () => {
    clearTimeout(secours);
    traine.forEach((c) => c.remove());
    bille.setAttribute('cx', String(ARRIVEE.x));
    bille.setAttribute('cy', String(ARRIVEE.y));
    bille.setAttribute('r', String(mac ? 9.3 : 11.5));
    bille.classList.add('ouv-pop');
    // Screen position of the ball, for the bloom and the particles.
    let cx = innerWidth / 2;
    let cy = innerHeight / 2;
    try {
      const r = bille.getBoundingClientRect();
      cx = r.left + r.width / 2;
      cy = r.top + r.height / 2;
    } catch {
      // keep the centre of the window
    }
    eclat.style.left = cx + 'px';
    eclat.style.top = cy + 'px';
    eclat.classList.add('on');
    rafale(cx, cy, 70, 7.5, true);
    plusTard(() => rafale(cx + hasard(-90, 90), cy + hasard(-70, 30), 22, 4.5, false), 280);
    plusTard(() => rafale(cx + hasard(-110, 110), cy + hasard(-60, 50), 18, 4, false), 520);
    plusTard(() => {
      ligne.classList.add('on');
      plusTard(fermer, 3000);
    }, 300);
  };

  let debut = 0;
  const etape = (maintenant: number) => {
    if (estFermee()) return;
    const t = maintenant - debut;
    // Dots grow to 3.4 and settle at 2.7 within 240 ms.
    for (const p of points) {
      const a = Math.min(1, (maintenant - p.ne) / 240);
      const r = a < 0.6 ? (a / 0.6) * 3.4 : 3.4 - ((a - 0.6) / 0.4) * 0.7;
      p.c.setAttribute('r', r.toFixed(2));
    }
    let reste = t;
    let i = 0;
    while (i < sauts.length && reste > sauts[i].duree) {
      reste -= sauts[i].duree;
      i++;
    }
    if (i >= sauts.length) {
      for (const p of points) p.c.setAttribute('r', '2.7');
      atterrir();
      return;
    }
    const saut = sauts[i];
    const v = Math.max(0, reste / saut.duree);
    const x = saut.de.x + (saut.vers.x - saut.de.x) * v;
    const y = saut.de.y + (saut.vers.y - saut.de.y) * v - 4 * saut.h * v * (1 - v);
    bille.setAttribute('cx', x.toFixed(2));
    bille.setAttribute('cy', y.toFixed(2));
    historique.push({ x, y });
    if (historique.length > 13) historique.shift();
    traine.forEach((c, k) => {
      const h = historique[historique.length - 1 - 2 * (k + 1)];
      if (h) {
        c.setAttribute('cx', h.x.toFixed(2));
        c.setAttribute('cy', h.y.toFixed(2));
      }
    });
    for (let j = 1; j <= i; j++) {
      const d = sauts[j].depot;
      if (d != null && points.length < j) deposer(pts[d], maintenant);
    }
    requestAnimationFrame(etape);
  };

  plusTard(() => {
    groupe.append(...traine, bille);
    debut = performance.now();
    requestAnimationFrame(etape);
  }, 150);
}
