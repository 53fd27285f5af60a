// The window names the page's font stacks for this system: the family the web view
// takes first, the ones it skips dropped. The text must look exactly as with the
// page's own stacks: the same widths, character for character, at every weight.
import { execFileSync } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua } from './webdriver';

describe('font stacks in the window', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('are shorter here and draw the same text', async () => {
    const s = await banc.ouvrir(banc.isoler());
    await jusqua(() => s.executer<boolean>(`return !!document.querySelector('#root *')`), 30_000);
    const r = await s.executer<{ piles: { page: string; fenetre: string; memes: boolean; largeurs: number[][] }[]; serifDiffere: boolean }>(`
      const page = {};
      for (const feuille of document.styleSheets) {
        let regles;
        try { regles = feuille.cssRules; } catch { continue; }
        for (const regle of regles)
          for (const p of ['--sans', '--mono'])
            if (regle.style && regle.selectorText === ':root' && regle.style.getPropertyValue(p) && !page[p]) page[p] = regle.style.getPropertyValue(p).trim();
      }
      const ctx = document.createElement('canvas').getContext('2d');
      const mesurer = (pile, graisse, texte) => { ctx.font = graisse + ' 30px ' + pile; return ctx.measureText(texte).width; };
      const textes = ['Déclaration de ressources — 1 234,56 € (Mars 2026)', 'ÉÈÀÇ œ fi ffl ½ ≈ → ✓ ✗ « » ’', 'Il 1 0O mw WM'];
      const style = getComputedStyle(document.documentElement);
      const piles = ['--sans', '--mono'].map((p) => {
        const fenetre = style.getPropertyValue(p).trim();
        const largeurs = [];
        let memes = true;
        for (const g of [400, 500, 600, 700, 800]) for (const t of textes) {
          const a = mesurer(page[p], g, t), b = mesurer(fenetre, g, t);
          largeurs.push([a, b]);
          if (a !== b) memes = false;
        }
        return { page: page[p], fenetre, memes, largeurs };
      });
      // the measure tells fonts apart
      const serifDiffere = mesurer(page['--sans'], 400, textes[0]) !== mesurer('serif', 400, textes[0]);
      return { piles, serifDiffere };`);
    expect(r.serifDiffere).toBe(true);
    for (const p of r.piles) {
      expect(p.page).toBeTruthy();
      expect(p.memes, `${p.page} → ${p.fenetre} : ${JSON.stringify(p.largeurs)}`).toBe(true);
    }
    // Where fontconfig gives Arial its metric-compatible font (Debian's default
    // configuration with fonts-liberation), the sans stack starts with that font.
    const familles = execFileSync('fc-list', [':', 'family'], { encoding: 'utf8' });
    if (/(^|,)Liberation Sans(,|$)/m.test(familles)) expect(r.piles[0].fenetre).toBe('"Liberation Sans", sans-serif');
    expect(r.piles[0].fenetre.length).toBeLessThanOrEqual(r.piles[0].page.length);
  }, 60_000);
});
