// Opening of the VOR Dirozuvaré brand: a short silent clip in a rounded frame, closed when it
// ends, fails, is skipped, or after 9 s at the latest.

const ID = 'ql-ouverture';

// The clip is taken from the build's assets when the build carries one; without it the overlay
// closes at once, as for a clip that cannot play.
const videos = import.meta.glob<string>('../assets/intro*.mp4', { query: '?url', import: 'default', eager: true });
const VIDEO: string | undefined = Object.values(videos)[0];

const CSS = `
#${ID}{position:fixed;inset:0;z-index:9999;display:flex;align-items:center;justify-content:center;
 background:radial-gradient(1100px 700px at 50% 30%, #FFFFFF 0%, #EEF2F9 55%, #E7EDF6 100%);
 opacity:1;transition:opacity .55s ease;font-family:var(--sans,system-ui,sans-serif)}
#${ID}.ouv-ferme{opacity:0;pointer-events:none}
#${ID} .ouv-cadre{width:min(78vmin,760px);height:min(78vmin,760px);border-radius:26px;background:#EEF2F9;overflow:hidden;
 animation:ouvCadre .7s cubic-bezier(.16,1,.3,1) .05s both}
#${ID} video{width:100%;height:100%;object-fit:contain;display:block}
#${ID} .ouv-passer{position:absolute;top:18px;right:18px;font:inherit;font-size:12px;color:#5A667A;
 background:rgba(255,255,255,.7);border:1px solid rgba(16,27,45,.08);border-radius:999px;padding:6px 14px;cursor:pointer}
@keyframes ouvCadre{from{opacity:0;transform:scale(.96)}to{opacity:1;transform:none}}
@media (prefers-reduced-motion: reduce){#${ID},#${ID} *{animation-duration:.001s!important;animation-delay:0s!important}}
`;

function reduit(): boolean {
  try {
    return matchMedia('(prefers-reduced-motion: reduce)').matches;
  } catch {
    return false;
  }
}

export function joueOuvertureVor(): void {
  if (typeof document === 'undefined' || document.getElementById(ID)) return;

  const voile = document.createElement('div');
  voile.id = ID;
  voile.setAttribute('aria-hidden', 'true');
  const style = document.createElement('style');
  style.textContent = CSS;
  const cadre = document.createElement('div');
  cadre.className = 'ouv-cadre';
  const passer = document.createElement('button');
  passer.type = 'button';
  passer.className = 'ouv-passer';
  passer.textContent = 'Passer';
  passer.tabIndex = -1; // the overlay is hidden from assistive technology; keys close it below
  voile.append(style, cadre, passer);
  document.body.append(voile);

  let fermee = false;
  let video: HTMLVideoElement | null = null;
  const clavier = (e: KeyboardEvent) => {
    if (e.key === 'Escape' || e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      fermer();
    }
  };
  function fermer() {
    if (fermee) return;
    fermee = true;
    document.removeEventListener('keydown', clavier, true);
    document.removeEventListener('visibilitychange', auRetour);
    clearTimeout(limite);
    voile.classList.add('ouv-ferme');
    try {
      video?.pause();
    } catch {
      // ignored
    }
    setTimeout(() => voile.remove(), 600);
  }
  voile.addEventListener('click', fermer);
  document.addEventListener('keydown', clavier, true);
  const limite = window.setTimeout(fermer, 9000);

  let relance = false;
  function auRetour() {
    if (document.visibilityState !== 'visible' || fermee || !video) return;
    document.removeEventListener('visibilitychange', auRetour);
    video.play().catch(() => fermer());
  }

  if (reduit()) {
    setTimeout(fermer, 400);
    return;
  }
  if (!VIDEO) {
    fermer();
    return;
  }

  video = document.createElement('video');
  video.muted = true;
  video.autoplay = true;
  video.playsInline = true;
  video.setAttribute('playsinline', '');
  video.preload = 'auto';
  video.src = VIDEO;
  video.addEventListener('ended', fermer);
  video.addEventListener('error', fermer);
  cadre.append(video);

  video.play().catch(() => {
    if (fermee) return;
    if (document.visibilityState === 'hidden' && !relance) {
      relance = true;
      document.addEventListener('visibilitychange', auRetour);
    } else {
      fermer();
    }
  });
}
