// Under Xvfb OpenGL is drawn in software (Mesa): the window tells its page so
// from the first script, and the page then draws in its sober rendering (opaque
// top bar and glass, no backdrop blur, no endless animation) once the opening has gone.
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua } from './webdriver';

describe('software rendering', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('the page is told by the window and goes sober after the opening', async () => {
    const s = await banc.ouvrir(banc.isoler());
    expect(await s.executer<string | null>(`return document.documentElement.getAttribute('data-rendu')`)).toBe('sobre');
    await jusqua(() => s.executer<boolean>(`return !document.getElementById('ql-ouverture') && !!document.querySelector('.topbar')`), 30_000);
    await jusqua(() => s.executer<boolean>(`return document.documentElement.classList.contains('sobre')`), 5_000);
    const dessin = await s.executer<{ flou: string; halos: number }>(`
      const barre = getComputedStyle(document.querySelector('.topbar'));
      return {
        flou: barre.backdropFilter || barre.webkitBackdropFilter || 'none',
        halos: document.getAnimations().filter((a) => a.playState === 'running' && a.effect?.getTiming().iterations === Infinity).length,
      };`);
    expect(dessin).toEqual({ flou: 'none', halos: 0 });
    // The frame-time probe was not needed: the window's word stands.
    expect(await s.executer<string | null>(`return document.documentElement.getAttribute('data-sonde-rendu')`)).toBeNull();
  }, 60_000);
});
