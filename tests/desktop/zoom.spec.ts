import { execFileSync } from 'node:child_process';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type SessionBureau } from './webdriver';

// Real X key and wheel events (XTEST through xdotool) sent to the window: the
// shortcuts are the shell's own, not the page's, so WebDriver's page-level
// input would not show them.
function xdotool(...args: string[]): string {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

describe('raccourcis de zoom natifs', () => {
  const banc = new Banc();
  let s: SessionBureau;
  beforeEach(async () => {
    s = await banc.ouvrir(banc.isoler());
    await s.neutraliser();
  });
  afterEach(() => banc.nettoyer());

  let fenetre = '';
  beforeEach(async () => {
    fenetre = await jusqua(() => xdotool('search', '--onlyvisible', '--name', '^oravelis\\.fr$').split('\n')[0]);
    xdotool('windowfocus', '--sync', fenetre);
  });
  async function touches(...sequence: string[]) {
    for (const t of sequence) xdotool('key', '--window', fenetre, '--clearmodifiers', `ctrl+${t}`);
  }

  const largeur = () => s.executer<number>('return window.innerWidth');

  it('Ctrl + plus, Ctrl + moins et Ctrl + 0 changent le zoom de la vue', async () => {
    const normale = await largeur();
    await touches('plus');
    await jusqua(async () => Math.abs((await largeur()) * 1.1 - normale) <= 2);
    await touches('minus', 'minus');
    await jusqua(async () => Math.abs((await largeur()) * 0.9 - normale) <= 2);
    await touches('0');
    await jusqua(async () => (await largeur()) === normale);
    expect(await largeur()).toBe(normale);
  });

  it('Ctrl + molette agrandit et réduit', async () => {
    const normale = await largeur();
    xdotool('mousemove', '--window', fenetre, '400', '400');
    xdotool('keydown', 'ctrl');
    try {
      xdotool('click', '4'); // wheel up: larger
      await jusqua(async () => Math.abs((await largeur()) * 1.1 - normale) <= 2);
      xdotool('click', '5');
      xdotool('click', '5');
      await jusqua(async () => Math.abs((await largeur()) * 0.9 - normale) <= 2);
    } finally {
      xdotool('keyup', 'ctrl');
    }
  });
});
