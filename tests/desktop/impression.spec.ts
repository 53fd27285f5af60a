// Printing the page in the real window: in the test build the print goes
// without a dialog to an A4 PDF file named from the page title.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua } from './webdriver';

describe('printing', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('printing the page writes it as an A4 PDF named from its title', async () => {
    const iso = banc.isoler();
    const sortie = path.join(iso.racine, 'impressions');
    fs.mkdirSync(sortie);
    iso.env.ORAVELIS_TEST_IMPRESSION = sortie;
    const s = await banc.ouvrir(iso);
    await s.neutraliser();
    const titre = 'Bilan annuel 2025 — Marie DURAND — Oravelis';
    await s.executer(
      `document.title = arguments[0];
       document.body.innerHTML = '<h1>Bilan annuel 2025</h1><p>Total brut de l’année : 10 697,90 €</p>';`,
      [titre],
    );
    // What window.print() does in the page; the web engine ignores that call while
    // WebDriver drives the view, so the test build asks the window directly.
    await s.executerAsync(`window.__finies = [];
      await window.__ORAVELIS_IPC__.ecouter('fenetre:impression-terminee', () => window.__finies.push(Date.now()));`);
    await s.invoke('__automatisation:imprimer');
    const fichier = path.join(sortie, titre + '.pdf');
    // Complete once its size stops changing and the trailer is written.
    let taille = -1;
    await jusqua(() => {
      if (!fs.existsSync(fichier)) return false;
      const t = fs.statSync(fichier).size;
      const stable = t > 0 && t === taille && fs.readFileSync(fichier).includes('%%EOF');
      taille = t;
      return stable;
    }, 20_000, 300);
    const infos = execFileSync('pdfinfo', [fichier], { encoding: 'utf8' });
    expect(infos).toMatch(/^Pages:\s+1$/m);
    expect(infos).toMatch(/^Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\)/m);
    const texte = execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' });
    expect(texte).toContain('Bilan annuel 2025');
    expect(texte).toContain('10 697,90 €');
    // Nothing but the user's own account may read it.
    expect(fs.statSync(fichier).mode & 0o077).toBe(0);
    expect(await s.executer('return document.title')).toBe(titre);
    // The page is told once the pages are rendered, so it can keep their language until then.
    await jusqua(() => s.executer<number>('return window.__finies.length'));
    expect(await s.executer('return window.__finies.length')).toBe(1);
  });
});
