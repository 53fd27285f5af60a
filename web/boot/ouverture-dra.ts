// Opening of the Oravelis brand: the dial tile draws itself, the needle swings to the right,
// the wordmark, the three words and the base line rise in, the loader fills, then the overlay
// fades out. Everything is drawn with CSS animations on a full-window overlay that removes itself.
import { marque, nomComplet } from './marque';
import { fermetureVoile } from './voile';

const ID = 'ql-ouverture';
const NS = 'http://www.w3.org/2000/svg';
const INK = '#101B2D';
const BLEU = '#2E5FC4';

/** Three words whose initials, drawn in bold blue, spell the brand's accent word. */
const MOTS = ['Lisibilité', 'Information', 'Sérénité'];

const CSS = `
#${ID}{position:fixed;inset:0;z-index:9999;display:flex;align-items:center;justify-content:center;
 background:radial-gradient(1100px 700px at 50% 30%, #FFFFFF 0%, #EEF2F9 55%, #E7EDF6 100%);
 opacity:1;transition:opacity .55s ease;font-family:var(--sans,system-ui,sans-serif);color:${INK};overflow:hidden}
#${ID}.ouv-ferme{opacity:0;pointer-events:none}
/* while the opaque overlay covers the window, the page beneath is not seen: its glass is drawn without
   backdrop blur and its halos stand still (both cost every frame of the opening where frames are drawn
   by software); they are back as soon as the overlay starts to fade, and with the overlay's own style */
body:has(> #${ID}:not(.ouv-ferme)) #root *{-webkit-backdrop-filter:none!important;backdrop-filter:none!important}
body:has(> #${ID}:not(.ouv-ferme))::before,body:has(> #${ID}:not(.ouv-ferme))::after{animation-play-state:paused}
/* the tile stands 118 px above the middle of the window, where the halo rings grow */
#${ID} .ouv-col{position:absolute;left:0;right:0;top:calc(50% - 193px);display:flex;flex-direction:column;align-items:center;text-align:center;padding:0 20px}
#${ID} .ouv-scene{position:relative;width:150px;height:150px;margin-bottom:30px}
#${ID} .ouv-halo{position:absolute;left:50%;top:50%;width:220px;height:220px;margin:-110px 0 0 -110px;
 border:2px solid rgba(46,95,196,.35);border-radius:50%;opacity:0;box-sizing:border-box;
 animation:ouvHalo 3.4s linear 2s infinite both}
#${ID} .ouv-halo+.ouv-halo{animation-delay:2.5s}
#${ID} .ouv-tuile{position:relative;width:150px;height:150px;border-radius:34px;background:#F0F3F8;
 box-shadow:0 22px 48px -14px rgba(16,27,45,.32),0 4px 12px rgba(16,27,45,.08),inset 0 1px 0 #fff;
 display:flex;align-items:center;justify-content:center;overflow:hidden;
 animation:ouvTuile .9s cubic-bezier(.16,1,.3,1) .1s both}
#${ID} .ouv-tuile::before{content:"";position:absolute;left:0;right:0;top:0;height:52%;border-radius:34px 34px 50% 50%/34px 34px 18% 18%;
 background:linear-gradient(180deg,rgba(255,255,255,.92),rgba(255,255,255,.25) 70%,rgba(255,255,255,0));pointer-events:none}
#${ID} .ouv-tuile svg{position:relative;width:74%;height:74%;overflow:visible}
#${ID} .ouv-arc{stroke-dasharray:150;stroke-dashoffset:0;animation:ouvArc 1.7s ease-in-out .35s both}
#${ID} .ouv-aiguille{transform-origin:50px 58px;transform:rotate(52deg);
 animation:ouvAiguille 2.7s cubic-bezier(.22,1,.36,1) .15s both}
#${ID} .ouv-disque{transform-box:fill-box;transform-origin:center;animation:ouvDisque .85s ease-in-out 1.75s both}
#${ID} .ouv-mot{font-size:38px;font-weight:800;letter-spacing:-.03em;line-height:1.1;
 animation:ouvMonte .8s cubic-bezier(.16,1,.3,1) 2s both}
#${ID} .ouv-mot .ouv-accent{color:${BLEU}}
#${ID} .ouv-mots{margin-top:14px;font-size:17px;font-weight:600;display:flex;align-items:baseline;flex-wrap:wrap;justify-content:center}
#${ID} .ouv-mots b{color:${BLEU};font-weight:800}
#${ID} .ouv-m{display:inline-block;animation:ouvMonte .7s cubic-bezier(.16,1,.3,1) both}
#${ID} .ouv-m1{animation-delay:2.55s}#${ID} .ouv-m2{animation-delay:2.9s}#${ID} .ouv-m3{animation-delay:3.25s}
#${ID} .ouv-point{color:#B7C1D2;margin:0 12px;animation:ouvParait .6s ease both}
#${ID} .ouv-p1{animation-delay:2.75s}#${ID} .ouv-p2{animation-delay:3.1s}
#${ID} .ouv-base{margin:16px 0 0;font-size:14px;color:#5A667A;max-width:32ch;line-height:1.45;animation:ouvParait .8s ease 3.7s both}
#${ID} .ouv-piste{margin-top:26px;width:190px;height:5px;border-radius:999px;background:#DCE3EE;overflow:hidden;
 animation:ouvParait .5s ease 3.9s both}
#${ID} .ouv-barre{height:100%;width:100%;border-radius:inherit;background:linear-gradient(90deg,#2E5FC4,#3B6FE0);
 animation:ouvRemplit 1.7s ease-in-out 4s both}
#${ID} .ouv-passer{position:absolute;top:18px;right:18px;font:inherit;font-size:12px;color:#5A667A;
 background:rgba(255,255,255,.7);border:1px solid rgba(16,27,45,.08);border-radius:999px;padding:6px 14px;cursor:pointer;
 box-shadow:0 2px 8px rgba(16,27,45,.06)}
#${ID} .ouv-passer:hover{background:rgba(255,255,255,.95);color:${INK}}
@keyframes ouvTuile{from{opacity:0;transform:scale(.82)}to{opacity:1;transform:scale(1)}}
@keyframes ouvArc{from{stroke-dashoffset:150}to{stroke-dashoffset:0}}
@keyframes ouvAiguille{0%{transform:rotate(-120deg)}60%{transform:rotate(52deg)}82%{transform:rotate(49deg)}100%{transform:rotate(52deg)}}
@keyframes ouvDisque{0%{transform:scale(1)}28%{transform:scale(${(14 / 10.5).toFixed(4)})}55%{transform:scale(${(8.8 / 10.5).toFixed(4)})}80%{transform:scale(${(11.6 / 10.5).toFixed(4)})}100%{transform:scale(1)}}
@keyframes ouvHalo{0%{opacity:.55;transform:scale(.55)}80%{opacity:0;transform:scale(1.5)}100%{opacity:0;transform:scale(1.5)}}
@keyframes ouvMonte{from{opacity:0;transform:translateY(14px)}to{opacity:1;transform:none}}
@keyframes ouvParait{from{opacity:0}to{opacity:1}}
@keyframes ouvRemplit{from{transform:translateX(-100%)}to{transform:none}}
@media (max-width:480px){
 #${ID} .ouv-col{top:calc(50% - 182px)}
 #${ID} .ouv-scene,#${ID} .ouv-tuile{width:128px;height:128px}
 #${ID} .ouv-mot{font-size:30px}
 #${ID} .ouv-mots{font-size:15px}
}
@media (prefers-reduced-motion: reduce){
 #${ID},#${ID} *{animation-duration:.001s!important;animation-delay:0s!important;animation-iteration-count:1!important}
}
`;

function svg<K extends keyof SVGElementTagNameMap>(nom: K, attributs: Record<string, string | number>): SVGElementTagNameMap[K] {
  const el = document.createElementNS(NS, nom);
  for (const [k, v] of Object.entries(attributs)) el.setAttribute(k, String(v));
  return el;
}

function html<K extends keyof HTMLElementTagNameMap>(nom: K, classe?: string, texte?: string): HTMLElementTagNameMap[K] {
  const el = document.createElement(nom);
  if (classe) el.className = classe;
  if (texte != null) el.textContent = texte;
  return el;
}

function cadran(): SVGSVGElement {
  const s = svg('svg', { viewBox: '0 0 100 100', role: 'img', 'aria-label': 'Logo ' + nomComplet });
  const commun = { fill: 'none', 'stroke-linecap': 'round', 'stroke-width': 9 };
  s.append(
    svg('path', { ...commun, class: 'ouv-piste-arc', d: 'M24 73 A30 30 0 1 1 73 77.3', stroke: '#D8E0EC' }),
    svg('path', { ...commun, class: 'ouv-arc', d: 'M24 73 A30 30 0 1 1 73 77.3', stroke: INK, pathLength: 150 }),
  );
  const aiguille = svg('g', { class: 'ouv-aiguille' });
  aiguille.append(
    svg('line', { x1: 50, y1: 58, x2: 50, y2: 28, stroke: INK, 'stroke-width': 5, 'stroke-linecap': 'round' }),
    svg('circle', { class: 'ouv-disque', cx: 50, cy: 28, r: 10.5, fill: BLEU }),
  );
  s.append(aiguille);
  return s;
}

function reduit(): boolean {
  try {
    return matchMedia('(prefers-reduced-motion: reduce)').matches;
  } catch {
    return false;
  }
}

export function joueOuvertureDra(): void {
  if (typeof document === 'undefined' || document.getElementById(ID)) return;

  const voile = html('div');
  voile.id = ID;
  voile.setAttribute('aria-hidden', 'true');
  const style = html('style');
  style.textContent = CSS;

  const passer = html('button', 'ouv-passer', 'Passer');
  passer.type = 'button';
  // The overlay is hidden from assistive technology, so its button stays out of the tab order;
  // Escape closes the opening from the keyboard.
  passer.tabIndex = -1;

  const col = html('div', 'ouv-col');
  const scene = html('div', 'ouv-scene');
  const tuile = html('div', 'ouv-tuile');
  tuile.append(cadran());
  scene.append(html('span', 'ouv-halo'), html('span', 'ouv-halo'), tuile);

  const mot = html('div', 'ouv-mot', marque.motAvant);
  if (marque.motAccent) mot.append(html('span', 'ouv-accent', marque.motAccent));
  if (marque.motApres) mot.append(document.createTextNode(marque.motApres));

  const mots = html('div', 'ouv-mots');
  MOTS.forEach((m, i) => {
    if (i > 0) mots.append(html('span', 'ouv-point ouv-p' + i, '·'));
    const w = html('span', 'ouv-m ouv-m' + (i + 1));
    w.append(html('b', undefined, m.charAt(0)), document.createTextNode(m.slice(1)));
    mots.append(w);
  });

  const base = html('p', 'ouv-base', "Votre pension d'invalidité, enfin sous contrôle.");
  const piste = html('div', 'ouv-piste');
  piste.append(html('div', 'ouv-barre'));

  col.append(scene, mot, mots, base, piste);
  voile.append(style, passer, col);

  const { fermer, minuteries } = fermetureVoile(voile, passer, 600);
  document.body.append(voile);

  minuteries.push(window.setTimeout(fermer, reduit() ? 500 : 6200));
  minuteries.push(window.setTimeout(fermer, 9000));
}
