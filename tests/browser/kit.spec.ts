// The kit, the dialogs and the language switch in Chromium, on a test page of their own.
import { describe, it, expect, beforeAll, afterAll } from 'vitest';
import type { Browser, Page } from 'playwright-core';
import { lancer, violationsGraves } from './navigateur';
import { servirPageKit, type PageKit } from './kit-page/construire';

let navigateur: Browser;
let pageKit: PageKit;

beforeAll(async () => {
  [navigateur, pageKit] = await Promise.all([lancer(), servirPageKit()]);
});

afterAll(async () => {
  await navigateur?.close();
  await pageKit?.fermer();
});

async function ouvrir(): Promise<Page> {
  const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 860 } });
  const page = await contexte.newPage();
  await page.goto(pageKit.url);
  await page.locator('.topbar').waitFor();
  return page;
}

const dir = (page: Page) => page.evaluate(() => document.documentElement.getAttribute('dir'));

describe('language switch', () => {
  it('English, Arabic (right to left) and back to French; the choice survives a reload', async () => {
    const page = await ouvrir();
    expect(await dir(page)).toBe('ltr');
    await expect.poll(() => page.locator('.topbar-accueil').textContent()).toBe('← Mes dossiers');

    await page.getByRole('button', { name: 'EN', exact: true }).click();
    await expect.poll(() => page.locator('.topbar-accueil').textContent()).toBe('← My dossiers');
    expect(await page.locator('#texte-commun').textContent()).toBe('Close');
    expect(await dir(page)).toBe('ltr');

    await page.getByRole('button', { name: 'AR', exact: true }).click();
    await expect.poll(() => page.locator('.topbar-accueil').textContent()).toBe('← ملفاتي');
    expect(await dir(page)).toBe('rtl');
    // keys the Arabic bundle lacks show in French
    expect(await page.locator('.voile-bouton').getAttribute('aria-label')).toBe("Masquer l'écran");
    expect(await violationsGraves(page)).toEqual([]);

    await page.reload();
    await page.locator('.topbar').waitFor();
    expect(await dir(page)).toBe('rtl');
    await expect.poll(() => page.locator('#texte-commun').textContent()).toBe('إغلاق');

    await page.getByRole('button', { name: 'FR', exact: true }).click();
    await expect.poll(() => page.locator('#texte-commun').textContent()).toBe('Fermer');
    expect(await dir(page)).toBe('ltr');
    expect(await page.evaluate(() => localStorage.getItem('ql_langue'))).toBe('fr');
    await page.context().close();
  });

  it('German loads its own bundle on demand and shows its texts, left to right', async () => {
    const page = await ouvrir();
    await page.getByRole('button', { name: 'DE', exact: true }).click();
    await expect.poll(() => page.locator('#langue-courante').textContent()).toBe('de');
    await expect.poll(() => page.locator('#texte-commun').textContent()).toBe('Schließen');
    expect(await dir(page)).toBe('ltr');
    await page.context().close();
  });
});

describe('privacy veil', () => {
  it('covers the page, takes the clicks, and goes with Escape', async () => {
    const page = await ouvrir();
    const bouton = page.getByRole('button', { name: "Masquer l'écran" });
    await bouton.click();
    const reprendre = page.getByRole('button', { name: "Réafficher l'écran" });
    expect(await reprendre.getAttribute('aria-pressed')).toBe('true');
    expect(await page.locator('.voile-ecran').isVisible()).toBe(true);
    // the page under the veil does not receive clicks
    const dessus = await page.evaluate(() => {
      const el = document.elementFromPoint(640, 400);
      return el?.closest('.voile-ecran') !== null;
    });
    expect(dessus).toBe(true);
    expect(await violationsGraves(page)).toEqual([]);
    // the keyboard cannot leave the privacy button for the hidden page
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    expect(await page.evaluate(() => document.activeElement?.className)).toContain('voile-bouton');
    await page.keyboard.press('Escape');
    await expect.poll(() => page.locator('.voile-ecran').count()).toBe(0);
    expect(await page.getByRole('button', { name: "Masquer l'écran" }).getAttribute('aria-pressed')).toBe('false');
    // the button lifts it too
    await page.getByRole('button', { name: "Masquer l'écran" }).click();
    await page.getByRole('button', { name: "Réafficher l'écran" }).click();
    await expect.poll(() => page.locator('.voile-ecran').count()).toBe(0);
    await page.context().close();
  });
});

describe('confirmation', () => {
  it('answers with its buttons and with Escape, keeping the focus inside', async () => {
    const page = await ouvrir();
    const demander = page.locator('#demander');

    await demander.click();
    const carte = page.getByRole('alertdialog', { name: 'Supprimer' });
    await carte.waitFor();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Annuler');
    expect(await violationsGraves(page)).toEqual([]);
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Confirmer');
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Annuler');
    await carte.getByRole('button', { name: 'Confirmer' }).click();
    await expect.poll(() => page.locator('#reponse').textContent()).toBe('true');
    // focus returns to the button that asked
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('demander');

    await demander.click();
    await carte.waitFor();
    await carte.getByRole('button', { name: 'Annuler' }).click();
    await expect.poll(() => page.locator('#reponse').textContent()).toBe('false');

    // keyboard only: Tab to the confirm button, Enter
    await demander.click();
    await carte.waitFor();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await expect.poll(() => page.locator('#reponse').textContent()).toBe('true');

    await demander.click();
    await carte.waitFor();
    await page.keyboard.press('Escape');
    await expect.poll(() => page.locator('#reponse').textContent()).toBe('false');
    expect(await page.getByRole('alertdialog').count()).toBe(0);
    await page.context().close();
  });
});

describe('widgets', () => {
  it('no serious or critical accessibility violation, and a visible focus on the controls', async () => {
    const page = await ouvrir();
    expect(await violationsGraves(page)).toEqual([]);
    const contour = async (selecteur: string) => {
      await page.locator(selecteur).first().focus();
      return page.locator(selecteur).first().evaluate((e) => {
        const s = getComputedStyle(e);
        return s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0;
      });
    };
    await page.keyboard.press('Tab');
    for (const s of ['.topbar-logo-bouton', '.civ-option', '.toggle', '.carte-repliable-entete', '.drapeau-btn', '.vrisk', '.voile-bouton', '.tab']) {
      expect(await contour(s), s).toBe(true);
    }
    await page.context().close();
  });

  it('the text-size dial steps with the arrow keys and the wheel, and a click brings it back', async () => {
    const page = await ouvrir();
    const cadran = page.locator('.vrisk');
    await cadran.focus();
    await page.keyboard.press('ArrowUp');
    await expect.poll(() => cadran.getAttribute('aria-label')).toContain('110 %');
    expect(await page.evaluate(() => localStorage.getItem('vor:zoom-interface'))).toBe('1.1');
    expect(await cadran.locator('.vrisk-on').count()).toBe(2);
    await cadran.hover();
    await page.mouse.wheel(0, 120);
    await expect.poll(() => cadran.getAttribute('aria-label')).toContain('100 %');
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => cadran.getAttribute('aria-label')).toContain('90 %');
    await cadran.click();
    await expect.poll(() => cadran.getAttribute('aria-label')).toContain('100 %');
    expect(await page.evaluate(() => localStorage.getItem('vor:zoom-interface'))).toBeNull();
    await page.context().close();
  });

  it('the cents menu opens, switches and closes with Escape', async () => {
    const page = await ouvrir();
    const reglages = page.getByRole('button', { name: "Réglages d'affichage" });
    await reglages.click();
    const ligne = page.locator('.menu-centimes-panneau [role="switch"]');
    expect(await ligne.getAttribute('aria-checked')).toBe('false');
    await ligne.click();
    expect(await ligne.getAttribute('aria-checked')).toBe('true');
    expect(await violationsGraves(page)).toEqual([]);
    await page.keyboard.press('Escape');
    await expect.poll(() => page.locator('.menu-centimes-panneau').count()).toBe(0);
    await page.context().close();
  });

  it('the save pill plays its stars at each save; the flag button cycles its level', async () => {
    const page = await ouvrir();
    await page.getByRole('button', { name: 'Sauver' }).click();
    await expect.poll(() => page.locator('.pastille-sauve.saved .pastille-etoile').count()).toBe(3);
    const drapeau = page.locator('.drapeau-btn');
    expect(await drapeau.getAttribute('aria-label')).toBe('Marquer « à suivre »');
    await drapeau.click();
    expect(await drapeau.getAttribute('aria-label')).toBe('À suivre');
    expect(await drapeau.getAttribute('aria-pressed')).toBe('true');
    await page.context().close();
  });
});
