// The interface in a working language, in Chromium on the built interface: the
// home, the wizard and the dashboard in Arabic, Ukrainian and Chinese show their
// dictionary's texts (no placeholder left, no French text where the dictionary
// has one), nothing overflows its box at 1024 × 640, Arabic lays the page out
// right to left; axe-core on the home in Arabic.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { dossierEssai, ouvrirApp, semer } from './app-outils';
import ar from '../../web/i18n/ar';
import uk from '../../web/i18n/uk';
import zh from '../../web/i18n/zh';
import { dictionnaireFr } from '../../web/i18n/fr';
import type { Dictionnaire } from '../../web/i18n/dictionnaire';

const navigateur = chromiumDuFichier();

const texte = (d: Dictionnaire, cle: string) => {
  const [s, k] = cle.split('.');
  const sec = d[s];
  return Array.isArray(sec) ? undefined : sec?.[k];
};

/** French texts of `sections` long enough to be told apart, whose translation differs. */
function francaisTraduits(d: Dictionnaire, sections: string[]): string[] {
  const r: string[] = [];
  for (const s of sections) {
    const fr = dictionnaireFr[s];
    if (!fr || Array.isArray(fr)) continue;
    for (const [k, t] of Object.entries(fr)) {
      const trad = texte(d, `${s}.${k}`);
      if (trad && trad !== t && t.length >= 14 && !/[{}*]/.test(t)) r.push(t);
    }
  }
  return r;
}

/** What the page shows that should not be there, and the boxes its texts overflow. */
async function defauts(page: Page, francais: string[]) {
  return page.evaluate((fr) => {
    const vu = document.body.innerText;
    const reperes = vu.match(/\{[A-Za-z0-9_]+\}/g) ?? [];
    const restes = fr.filter((t) => vu.includes(t));
    const debordes: string[] = [];
    for (const e of document.querySelectorAll<HTMLElement>('button, h1, h2, h3, label, .chip, .tab')) {
      const s = getComputedStyle(e);
      if (s.visibility === 'hidden' || s.display === 'none' || e.closest('[aria-hidden="true"], [inert]')) continue;
      if (s.overflowX === 'visible' && e.scrollWidth > e.clientWidth + 2 && e.clientWidth > 0 && s.whiteSpace === 'nowrap') {
        debordes.push((e.textContent ?? '').trim().slice(0, 40));
      }
      const b = e.getBoundingClientRect();
      if (b.width > 0 && (b.right > innerWidth + 1 || b.left < -1) && !e.closest('.tabbar')) debordes.push((e.textContent ?? '').trim().slice(0, 40));
    }
    return { reperes, restes, debordes };
  }, francais);
}

const cas: [string, Dictionnaire, 'ltr' | 'rtl'][] = [
  ['ar', ar, 'rtl'],
  ['uk', uk, 'ltr'],
  ['zh', zh, 'ltr'],
];

describe('langue de travail', () => {
  it.each(cas)('%s : accueil, assistant et tableau de bord dans la langue, sans débordement à 1024 × 640', async (code, d, dir) => {
    const dossier = dossierEssai('d_l', 'Marie', 'DURAND', {
      profil: { smc: '24000', annee: new Date().getFullYear() },
      journal: [{ id: 'e1', sourceKey: 'salaire', montantBrut: 1500, montantNet: 1200, mois: 0, annee: new Date().getFullYear() }],
    });
    const page = await ouvrirApp(navigateur(), {
      stockage: { ...semer([dossier]), ql_langue: code },
      contexte: { viewport: { width: 1024, height: 640 } },
    });
    await page.waitForFunction((c) => document.documentElement.lang === c, code);
    expect(await page.evaluate(() => document.documentElement.dir)).toBe(dir);

    const ouvrir = String(texte(d, 'accueil.ouvrirDossier')).replace('{nom}', 'Marie DURAND');
    await page.getByRole('button', { name: ouvrir }).waitFor();
    expect(await defauts(page, francaisTraduits(d, ['accueil', 'bar', 'footer']))).toEqual({ reperes: [], restes: [], debordes: [] });
    if (code === 'ar') expect(await violationsGraves(page)).toEqual([]);

    await page.getByRole('button', { name: String(texte(d, 'accueil.nouveau')), exact: true }).click();
    await page.locator('#onb-titre').waitFor();
    expect(await defauts(page, francaisTraduits(d, ['onb']))).toEqual({ reperes: [], restes: [], debordes: [] });
    await page.getByRole('button', { name: String(texte(d, 'commun.annuler')) }).click();

    await page.getByRole('button', { name: ouvrir }).click();
    await page.locator('[data-carte="jauge"]').waitFor();
    // Tabs hidden past the row's end: its arrow on the side where they are (the left, right to left).
    await expect.poll(() => page.locator(dir === 'rtl' ? '.tab-fleche.gauche' : '.tab-fleche.droite').count()).toBe(1);
    expect(await page.locator(dir === 'rtl' ? '.tab-fleche.droite' : '.tab-fleche.gauche').count()).toBe(0);
    const dash = await defauts(page, francaisTraduits(d, ['dash', 'dash2', 'nav']));
    expect(dash).toEqual({ reperes: [], restes: [], debordes: [] });
    // Amounts stay written the French way in every language.
    expect(await page.locator('[data-chiffre="compte"]').textContent()).toMatch(/^1\s500\s€$/);
    await page.screenshot({ path: `${process.env.TMPDIR ?? '/tmp'}/langue-${code}-tableau.png` });
  });
});
