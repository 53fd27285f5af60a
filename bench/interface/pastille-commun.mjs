// What the two save-pill benches (Chromium and the desktop window) share: the probe
// put in the page, the size of the web storage, and the figures printed.

// In the page: records the time of each keydown in `window.__banc.touches`, of each
// save pill entering the "saved" state in `.sauves`, and counts pills in "erreur".
export function sondePastille() {
  const w = window;
  w.__banc = { touches: [], sauves: [], erreurs: 0 };
  window.addEventListener('keydown', () => w.__banc.touches.push(performance.now()), true);
  const voir = (noeud) => {
    if (!(noeud instanceof Element)) return;
    for (const e of [noeud, ...noeud.querySelectorAll('.pastille-sauve')]) {
      if (!e.classList?.contains('pastille-sauve')) continue;
      if (e.classList.contains('saved')) w.__banc.sauves.push(performance.now());
      if (e.classList.contains('erreur')) w.__banc.erreurs++;
    }
  };
  new MutationObserver((liste) => {
    for (const m of liste) {
      if (m.type === 'attributes') voir(m.target);
      else m.addedNodes.forEach(voir);
    }
  }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['class'] });
}

// In the page: the characters of the web storage's keys and values.
export function tailleStockage() {
  let s = 0;
  for (let i = 0; i < localStorage.length; i++) {
    const k = localStorage.key(i);
    s += k.length + (localStorage.getItem(k) ?? '').length;
  }
  return s;
}

/** Prints the percentiles of the keystroke-to-"saved" times, and what they cost beyond the 700 ms wait. */
export function figuresPastille(mesures) {
  const tri = [...mesures].sort((a, b) => a - b);
  const q = (p) => tri[Math.min(tri.length - 1, Math.ceil((p / 100) * tri.length) - 1)];
  console.log(`  p50 ${q(50).toFixed(1)} ms   p95 ${q(95).toFixed(1)} ms   min ${tri[0].toFixed(1)} ms   max ${tri[tri.length - 1].toFixed(1)} ms`);
  console.log(`  au-delà des 700 ms d'attente voulue : p50 ${(q(50) - 700).toFixed(1)} ms   p95 ${(q(95) - 700).toFixed(1)} ms`);
}
