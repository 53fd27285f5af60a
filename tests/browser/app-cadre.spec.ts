// The dossier frame and the application around it, in Chromium: a received share
// sees only its tabs, the ceiling-year badge, a change made in a
// tab is stored at once, undone and redone from the keyboard, survives a reload, and the
// page history moves between the home screen and the dossiers opened.
import { describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { chromiumDuFichier, violationsGraves } from './navigateur';
import { attendreSauve, dossierEssai, ouvrirApp, semer } from './app-outils';

const navigateur = chromiumDuFichier();

const an = new Date().getFullYear();
const lireStocke = (page: Page, id: string) =>
  page.evaluate((i) => JSON.parse(localStorage.getItem('quillane:dossier:' + i) ?? 'null'), id);
const ouvrir = async (page: Page, nom: string) => {
  await page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }).click();
  await page.getByRole('heading', { name: nom, level: 1 }).waitFor();
};

describe('cadre du dossier', () => {
  it('un partage reçu rh_paie « financier » : ses onglets seulement, le bandeau du rôle, pas de « Fichier »', async () => {
    const partage = dossierEssai('d_p', 'Marie', 'DURAND', {
      role: 'rh_paie',
      partageDe: { titulaireLibelle: 'Marie DURAND', role: 'rh_paie', perimetre: { financier: true } },
    });
    const page = await ouvrirApp(navigateur(), { stockage: semer([partage]) });
    await ouvrir(page, 'Marie DURAND');
    expect(await page.getByRole('tab').allTextContents()).toEqual([
      'Tableau de bord', 'Saisie', 'Synthèse', 'Préparer ma déclaration', 'Calendrier', 'Mon net', 'Ressources',
    ]);
    const bandeau = page.locator('.banner.info');
    expect((await bandeau.textContent())?.trim()).toBe(
      'Vous consultez le dossier de Marie DURAND en tant que RH / gestionnaire paie — vue restreinte selon les droits accordés, lecture seule. Ce fichier a été transmis volontairement par la personne concernée ; il ne se met pas à jour tout seul.',
    );
    expect(await page.getByRole('button', { name: /Fichier/ }).count()).toBe(0);
    // the frame itself; the dashboard's content is checked with its own screen
    expect(await violationsGraves(page)).toEqual([]);
  });

  it.each([
    [an - 1, true],
    [an, false],
  ])('plafond de l’année %i : badge « ! » %s', async (annee, badge) => {
    const d = dossierEssai('d_v', 'Léa', 'BLANC', { profil: { smc: '20000', annee } });
    const page = await ouvrirApp(navigateur(), { stockage: semer([d]) });
    await ouvrir(page, 'Léa BLANC');
    const marque = page.locator('.cadre-plafond-vieux');
    expect(await marque.count()).toBe(badge ? 1 : 0);
    if (badge) {
      expect(await marque.getAttribute('title')).toBe(`Votre plafond date de ${an - 1} — pensez à le mettre à jour pour ${an} (onglet Profil)`);
    }
  });

  it('un changement dans un onglet est écrit aussitôt, « Sauvegardé », Ctrl+Z le défait, Ctrl+Y le refait, gardé au rechargement', async () => {
    const d = dossierEssai('d_r', 'Nora', 'FAURE', { profil: { regimeSocial: '', caisse: '' } });
    const page = await ouvrirApp(navigateur(), { stockage: semer([d]) });
    await ouvrir(page, 'Nora FAURE');
    await page.getByRole('heading', { name: 'Régime non renseigné' }).waitFor();
    // the frame and the regime gate; the rest of the dashboard is checked with its own screen
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: /Industries Électriques et Gazières · CNIEG/ }).click();
    await page.getByRole('combobox', { name: 'Votre entreprise' }).selectOption('Enedis');
    await page.getByRole('button', { name: 'Valider ce régime' }).click();
    await expect.poll(() => lireStocke(page, 'd_r')).toMatchObject({ profil: { regimeSocial: 'ieg', caisse: 'CNIEG', entrepriseIEG: 'Enedis' }, revision: 2 });
    await attendreSauve(page);
    expect(await page.getByRole('heading', { name: 'Régime non renseigné' }).count()).toBe(0);

    // undo and redo from the keyboard once the step is recorded, each stored at once
    await expect.poll(() => page.getByRole('button', { name: '↶ Annuler' }).isEnabled()).toBe(true);
    await page.keyboard.press('Control+z');
    await page.getByRole('heading', { name: 'Régime non renseigné' }).waitFor();
    // the save runs right after the drawing that the key caused
    await expect.poll(async () => (await lireStocke(page, 'd_r')).profil.regimeSocial).toBe('');
    await page.keyboard.press('Control+y');
    await page.getByRole('heading', { name: 'Régime non renseigné' }).waitFor({ state: 'detached' });
    await expect.poll(async () => (await lireStocke(page, 'd_r')).profil).toMatchObject({ regimeSocial: 'ieg', entrepriseIEG: 'Enedis' });

    await page.reload();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await ouvrir(page, 'Nora FAURE');
    expect(await page.getByRole('heading', { name: 'Régime non renseigné' }).count()).toBe(0);
    expect(await page.getByText('CAT 1 · CNIEG').isVisible()).toBe(true);

  });

  it('l’historique de la page : précédent et suivant passent de l’accueil aux dossiers ouverts', async () => {
    const page = await ouvrirApp(navigateur(), {
      stockage: semer([dossierEssai('d_1', 'Anne', 'LEMOINE'), dossierEssai('d_2', 'Yves', 'MOREL', { dateModif: '2025-01-01T00:00:00Z' })]),
    });
    const titre = async () => (await page.locator('h1').first().textContent())?.trim();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await ouvrir(page, 'Anne LEMOINE');
    await page.getByRole('button', { name: '← Mes dossiers' }).click();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await ouvrir(page, 'Yves MOREL');
    const parcours: (string | undefined)[] = [];
    for (const geste of ['back', 'back', 'back', 'forward', 'forward', 'forward'] as const) {
      await (geste === 'back' ? page.goBack() : page.goForward());
      await page.waitForFunction(() => !!document.querySelector('h1'));
      parcours.push(await titre());
    }
    expect(parcours).toEqual(['Mes dossiers', 'Anne LEMOINE', 'Mes dossiers', 'Anne LEMOINE', 'Mes dossiers', 'Yves MOREL']);
    // a new screen after going back drops the forward entries
    await page.goBack();
    await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
    await ouvrir(page, 'Anne LEMOINE');
    await page.goForward();
    expect(await titre()).toBe('Anne LEMOINE');
  });
});

describe('focus au clavier dans le cadre', () => {
  it('l’anneau d’un onglet tient dans la rangée qui défile, celui de « Fichier » est opaque sur l’en-tête sombre', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossierEssai('d_1', 'Anne', 'LEMOINE')]) });
    await ouvrir(page, 'Anne LEMOINE');
    const anneau = () =>
      page.evaluate(() => {
        const e = document.activeElement as HTMLElement;
        const s = getComputedStyle(e);
        const b = e.getBoundingClientRect();
        const deborde = parseFloat(s.outlineOffset) + parseFloat(s.outlineWidth);
        const rangee = e.closest('.tabbar')?.getBoundingClientRect();
        return {
          texte: e.textContent?.trim(),
          trait: s.outlineStyle,
          // rgb() has no alpha; rgba() with an alpha below 1 is a see-through ring
          opaque: !/rgba\(.*,\s*0?\.\d+\)$/.test(s.outlineColor),
          dansLaRangee: rangee ? b.top - deborde >= rangee.top && b.bottom + deborde <= rangee.bottom : null,
        };
      });
    for (const nom of ['Tableau de bord', 'Saisie']) {
      // The tab row is one stop of the Tab key: the selected tab's.
      await page.getByRole('tab', { name: nom }).click();
      await page.getByRole('tab', { name: nom }).focus();
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Tab');
      expect(await anneau()).toEqual({ texte: nom, trait: 'solid', opaque: true, dansLaRangee: true });
    }
    await page.getByRole('button', { name: /Fichier/ }).focus();
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    expect(await anneau()).toEqual({ texte: 'Fichier', trait: 'solid', opaque: true, dansLaRangee: null });
  });
});

describe('infobulle ⓘ au clavier', () => {
  it('s’ouvre au-dessus de l’en-tête du dossier, et en dessous quand la barre du haut la cacherait', async () => {
    const page = await ouvrirApp(navigateur(), {
      stockage: semer([dossierEssai('d_1', 'Anne', 'LEMOINE', { profil: { smc: '20000', annee: an } })]),
      contexte: { viewport: { width: 1280, height: 860 } },
    });
    await ouvrir(page, 'Anne LEMOINE');
    const tip = page.locator('.tip[data-tip]').first();
    await tip.waitFor();
    await page.getByRole('tab', { name: 'Tableau de bord' }).focus();
    for (let i = 0; i < 12 && !(await tip.evaluate((e) => e === document.activeElement)); i++) await page.keyboard.press('Tab');
    // Room above: it opens above, and the header's texts stay inside their own layer.
    expect(await tip.evaluate((e) => [e === document.activeElement, e.classList.contains('tip-bas')])).toEqual([true, false]);
    expect(await page.locator('.cadre-entete').evaluate((e) => getComputedStyle(e).isolation)).toBe('isolate');
    // Scrolled under the top bar: it opens below its anchor.
    await page.mouse.wheel(0, 120);
    await expect.poll(() => tip.evaluate((e) => e.classList.contains('tip-bas'))).toBe(true);
  });
});

describe('onglets au clavier', () => {
  it('une seule étape de Tab ; flèches, Début et Fin changent d’onglet ; l’onglet choisi reste visible', async () => {
    const page = await ouvrirApp(navigateur(), {
      stockage: semer([dossierEssai('d_1', 'Anne', 'LEMOINE')]),
      contexte: { viewport: { width: 1024, height: 640 } },
    });
    await ouvrir(page, 'Anne LEMOINE');
    const actif = () =>
      page.evaluate(() => {
        const e = document.activeElement as HTMLElement;
        const rangee = e.closest('.tabbar')?.getBoundingClientRect();
        const b = e.getBoundingClientRect();
        return {
          focus: e.getAttribute('role') === 'tab' ? e.textContent?.trim() : e.tagName,
          choisi: document.querySelector('[role="tab"][aria-selected="true"]')?.textContent?.trim(),
          visible: rangee ? b.left >= rangee.left - 1 && b.right <= rangee.right + 1 : false,
        };
      });
    const tabs = page.getByRole('tab');
    expect(await tabs.evaluateAll((l) => l.map((t) => (t as HTMLElement).tabIndex).filter((i) => i === 0).length)).toBe(1);
    await page.getByRole('tab', { name: 'Tableau de bord' }).focus();
    await page.keyboard.press('ArrowRight');
    await expect.poll(actif).toMatchObject({ focus: 'Saisie', choisi: 'Saisie' });
    // Tabs hidden to the right: an arrow says the row scrolls; at the end, one to the left.
    await expect.poll(() => page.locator('.tab-fleche.droite').count()).toBe(1);
    await page.keyboard.press('End');
    await expect.poll(actif).toEqual({ focus: 'Partage & droits', choisi: 'Partage & droits', visible: true });
    await expect.poll(() => page.locator('.tab-fleche.gauche').count()).toBe(1);
    await page.keyboard.press('ArrowRight');
    await expect.poll(actif).toMatchObject({ focus: 'Tableau de bord', choisi: 'Tableau de bord' });
    await page.keyboard.press('ArrowLeft');
    await expect.poll(actif).toMatchObject({ focus: 'Partage & droits', choisi: 'Partage & droits' });
    await page.keyboard.press('Home');
    await expect.poll(actif).toEqual({ focus: 'Tableau de bord', choisi: 'Tableau de bord', visible: true });
    // Tab leaves the row at once, into the tab's screen.
    await page.keyboard.press('Tab');
    expect((await actif()).focus).not.toBe('Saisie');
  });
});

describe('sélecteur de langue', () => {
  it('paraît avec les cartes, bascule le cadre en anglais et revient au français, sans violation grave', async () => {
    const page = await ouvrirApp(navigateur(), { stockage: semer([dossierEssai('d_1', 'Anne', 'LEMOINE')]) });
    await ouvrir(page, 'Anne LEMOINE');
    const langues = page.getByRole('button', { name: 'Langues' });
    await langues.waitFor({ timeout: 15_000 });
    await langues.click();
    await page.getByRole('button', { name: 'Basculer la langue' }).click();
    await page.getByRole('tab', { name: 'Dashboard' }).waitFor();
    // The tabs changed width with their labels: each one's depth follows where it
    // now stands, and an edge arrow shows only where tabs are hidden.
    const ecarts = () =>
      page.evaluate(() => {
        const rangee = document.querySelector('.tabbar') as HTMLElement;
        const b = rangee.getBoundingClientRect();
        const centre = b.left + b.width / 2;
        const ecartsEchelle = Array.from(rangee.children).map((t) => {
          const r = t.getBoundingClientRect(); // the scaled box keeps its centre
          const attendue = 1 - 0.03 * Math.min(1, Math.abs(r.left + r.width / 2 - centre) / (b.width / 2));
          const echelle = Number(/scale\(([\d.]+)\)/.exec((t as HTMLElement).style.transform)?.[1] ?? NaN);
          return Math.abs(echelle - attendue);
        });
        const reste = rangee.scrollWidth - rangee.clientWidth - rangee.scrollLeft;
        return {
          pire: Math.max(...ecartsEchelle),
          flecheDroite: !!document.querySelector('.tab-fleche.droite'),
          cachesADroite: reste > 4,
        };
      });
    await expect.poll(async () => (await ecarts()).pire).toBeLessThan(0.002);
    const e = await ecarts();
    expect(e.flecheDroite).toBe(e.cachesADroite);
    expect(await page.getByRole('status').filter({ hasText: 'English' }).count()).toBe(1);
    expect(await page.evaluate(() => localStorage.getItem('ql_langue'))).toBe('en');
    expect(await violationsGraves(page)).toEqual([]);
    await page.getByRole('button', { name: 'Français' }).click();
    await page.getByRole('tab', { name: 'Tableau de bord' }).waitFor();
    // Escape folds the picker back, the focus on its resting pin.
    await page.getByRole('button', { name: 'Français' }).focus();
    await page.keyboard.press('Escape');
    await langues.waitFor();
    await expect.poll(() => page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe('Langues');
    const bas = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--cl-bas'));
    expect(bas).toMatch(/^\d+px$/);
  });

  it('à 1024 × 640, la colonne flottante ne recouvre aucun bouton de l’accueil ni du journal', async () => {
    const journal = Array.from({ length: 12 }, (_, m) => ({ id: `s${m}`, sourceKey: 'salaire', montantBrut: 1000, mois: m, annee: an }));
    const page = await ouvrirApp(navigateur(), {
      stockage: semer(['Anne LEMOINE', 'Paul MARTIN', 'Rémi PETIT', 'Zoé ROUX', 'Luc BLANC'].map((n, i) => dossierEssai(`d_${i}`, n.split(' ')[0], n.split(' ')[1], { journal }))),
      contexte: { viewport: { width: 1024, height: 640 } },
    });
    await page.getByRole('button', { name: 'Langues' }).waitFor({ timeout: 15_000 });
    // the rightmost edge reached by any control of the screen, against the column's left edge
    const recouvrement = () =>
      page.evaluate(() => {
        const gauche = document.querySelector('.bl-colonne')!.getBoundingClientRect().left;
        // the tab strip scrolls sideways on its own, so its tabs are left out
        const rects = [...document.querySelectorAll('#contenu button:not([role=tab]), #contenu input, #contenu select')]
          .map((e) => e.getBoundingClientRect())
          .filter((b) => b.width > 0 && b.height > 0);
        const droite = Math.max(...rects.map((b) => b.right));
        return { droite: Math.round(droite), gauche: Math.round(gauche) };
      });
    let r = await recouvrement();
    expect(r.droite).toBeLessThanOrEqual(r.gauche);
    await ouvrir(page, 'Anne LEMOINE');
    await page.getByRole('tab', { name: 'Saisie' }).click();
    await page.getByRole('heading', { name: 'Journal des paiements' }).waitFor();
    r = await recouvrement();
    expect(r.droite).toBeLessThanOrEqual(r.gauche);
  });
});
