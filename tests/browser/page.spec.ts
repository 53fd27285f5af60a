// The page shell in Chromium: title, opening and its skip button, theme properties, interface
// zoom at start, reduced motion, high contrast and axe-core on what the shell draws.
import { describe, expect, it } from 'vitest';
import type { BrowserContextOptions, Page } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromiumDuFichier, urlBase, violationsGraves } from './navigateur';

const navigateur = chromiumDuFichier();

async function ouvrir(options: BrowserContextOptions = {}, avant?: () => void): Promise<Page> {
  const contexte = await navigateur().newContext({ viewport: { width: 1100, height: 720 }, ...options });
  const page = await contexte.newPage();
  if (avant) await page.addInitScript(avant);
  await page.goto(urlBase() + '/');
  return page;
}

const overlayPresent = (page: Page) => page.evaluate(() => !!document.getElementById('ql-ouverture'));

describe('page shell', () => {
  it('has the brand address and version in its title, and nothing inline', async () => {
    const page = await ouvrir();
    expect(await page.title()).toBe('oravelis.fr — v0.13.18');
    // The page as served (the interface adds its own nodes once it runs).
    const forme = await page.evaluate(async () => {
      const texte = await (await fetch('/')).text();
      const doc = new DOMParser().parseFromString(texte, 'text/html');
      return {
        lang: doc.documentElement.lang,
        racine: doc.getElementById('root') !== null && doc.getElementById('root')!.childNodes.length === 0,
        scriptsInline: [...doc.querySelectorAll('script')].filter((s) => !s.getAttribute('src')).length,
        stylesInline: doc.querySelectorAll('style, [style]').length,
        script: doc.querySelector<HTMLScriptElement>('script[type="module"]')?.crossOrigin,
        feuille: doc.querySelector<HTMLLinkElement>('link[rel="stylesheet"]')?.crossOrigin,
        feuilleChemin: doc.querySelector('link[rel="stylesheet"]')?.getAttribute('href'),
        icone: doc.querySelector('link[rel="icon"]')?.getAttribute('href')?.slice(0, 19),
        viewport: doc.querySelector('meta[name="viewport"]')?.getAttribute('content'),
        corps: doc.body.children.length,
      };
    });
    expect(forme).toEqual({
      lang: 'fr',
      racine: true,
      scriptsInline: 0,
      stylesInline: 0,
      script: 'anonymous',
      feuille: 'anonymous',
      feuilleChemin: expect.stringMatching(/^\/assets\/.+\.css$/),
      icone: 'data:image/svg+xml,',
      viewport: 'width=device-width, initial-scale=1.0',
      corps: 1,
    });
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('fr');
  });

  it('applies the platine theme as inline custom properties of the root element', async () => {
    const page = await ouvrir();
    const theme = await page.evaluate(() => {
      const r = document.documentElement;
      return {
        livree: r.getAttribute('data-livree'),
        blue: r.style.getPropertyValue('--blue'),
        bg: r.style.getPropertyValue('--bg'),
        bouton: r.style.getPropertyValue('--btn-grad'),
        courbe: getComputedStyle(r).getPropertyValue('--courbe').trim(),
        fond: getComputedStyle(document.body).backgroundColor,
        police: getComputedStyle(document.body).fontFamily,
        contraste: r.classList.contains('contraste-renforce'),
      };
    });
    expect(theme).toEqual({
      livree: 'platine',
      blue: '#2E5FC4',
      bg: '#F0F3F8',
      bouton: 'linear-gradient(180deg,#7AA1E8 0%,#3E6FD9 28%,#2E5FC4 72%,#2550A8 100%)',
      courbe: 'cubic-bezier(.22,1,.36,1)',
      fond: 'rgb(240, 243, 248)',
      police: expect.stringContaining('Segoe UI'),
      contraste: false,
    });
  });

  it('follows the system contrast preference without a reload', async () => {
    const page = await ouvrir({ contrast: 'more' });
    const lire = () =>
      page.evaluate(() => ({
        classe: document.documentElement.classList.contains('contraste-renforce'),
        line: document.documentElement.style.getPropertyValue('--line'),
        muted: document.documentElement.style.getPropertyValue('--muted'),
        disque: getComputedStyle(document.body, '::before').display,
      }));
    expect(await lire()).toEqual({ classe: true, line: '#8B98AF', muted: '#2E3F5C', disque: 'none' });
    await page.emulateMedia({ contrast: 'no-preference' });
    await page.waitForFunction(() => !document.documentElement.classList.contains('contraste-renforce'));
    expect(await lire()).toEqual({ classe: false, line: '#BFCBDC', muted: '#42536F', disque: 'block' });
  });
});

describe('opening', () => {
  it('shows the brand opening over the page and "Passer" closes it', async () => {
    const page = await ouvrir();
    await page.waitForSelector('#ql-ouverture');
    const ouverture = await page.evaluate(() => {
      const o = document.getElementById('ql-ouverture')!;
      return {
        cache: o.getAttribute('aria-hidden'),
        couche: getComputedStyle(o).zIndex,
        position: getComputedStyle(o).position,
        passer: o.querySelector('button')?.textContent,
        mot: o.querySelector('.ouv-mot')?.textContent,
        logo: o.querySelector('svg')?.getAttribute('aria-label'),
        base: o.querySelector('.ouv-base')?.textContent,
      };
    });
    expect(ouverture).toEqual({
      cache: 'true',
      couche: '9999',
      position: 'fixed',
      passer: 'Passer',
      mot: 'Oravelis.fr',
      logo: 'Logo Oravelis.fr',
      base: "Votre pension d'invalidité, enfin sous contrôle.",
    });
    // The tile stands 118 px above the middle of the window, the halo rings centred on it.
    const centres = await page.evaluate(() => {
      const c = (el: Element) => {
        const r = el.getBoundingClientRect();
        return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];
      };
      return {
        tuile: c(document.querySelector('#ql-ouverture .ouv-tuile')!),
        halos: [...document.querySelectorAll('#ql-ouverture .ouv-halo')].map(c),
        milieu: [innerWidth / 2, innerHeight / 2 - 118],
      };
    });
    expect(centres.tuile).toEqual(centres.milieu);
    expect(centres.halos).toEqual([centres.milieu, centres.milieu]);
    // The initials of the three words spell the accent part of the wordmark.
    const initiales = await page.$$eval('#ql-ouverture .ouv-mots b', (b) => b.map((x) => x.textContent).join(''));
    expect(initiales.toLowerCase()).toBe('lis');

    await page.click('#ql-ouverture button');
    expect(await page.$eval('#ql-ouverture', (o) => getComputedStyle(o).pointerEvents)).toBe('none');
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: 1500 });
    // The application renders underneath.
    await page.waitForFunction(() => (document.getElementById('root')?.childElementCount ?? 0) > 0);
  });

  it('closes by itself after its sequence, and Escape skips it too', async () => {
    const page = await ouvrir();
    await page.waitForSelector('#ql-ouverture');
    const t0 = Date.now();
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: 9000 });
    const duree = Date.now() - t0;
    expect(duree).toBeGreaterThan(5500);
    expect(duree).toBeLessThan(8000);

    await page.evaluate(() => (window as unknown as { __ouverture?: () => void }).__ouverture?.());
    await page.waitForSelector('#ql-ouverture');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: 1500 });
  });

  it('replaces the playing opening when the developer hook is called', async () => {
    const page = await ouvrir();
    await page.waitForSelector('#ql-ouverture');
    await page.evaluate(() => {
      (window as unknown as { premiere: Element | null }).premiere = document.getElementById('ql-ouverture');
      (window as unknown as { __ouverture?: () => void }).__ouverture?.();
    });
    await page.waitForFunction(() => {
      const o = document.getElementById('ql-ouverture');
      return o && o !== (window as unknown as { premiere: Element | null }).premiere;
    });
    expect(await page.$$eval('[id="ql-ouverture"]', (l) => l.length)).toBe(1);
    // The first overlay's pending timers do not touch the new one.
    await page.waitForTimeout(700);
    expect(await overlayPresent(page)).toBe(true);
  });

  it('has no serious or critical accessibility violation in the page shell and the opening', async () => {
    const page = await ouvrir();
    await page.waitForSelector('#ql-ouverture');
    await page.waitForTimeout(4200);
    // The screens under the overlay have their own checks; here: the page as a document
    // (title, language, viewport) and everything the opening draws.
    const REGLES_PAGE = ['document-title', 'html-has-lang', 'html-lang-valid', 'meta-viewport', 'meta-viewport-large', 'aria-hidden-body'];
    const graves = await violationsGraves(page);
    const miennes = graves.filter(
      (v: { id: string; cibles: string[] }) =>
        REGLES_PAGE.includes(v.id) || v.cibles.some((c) => c.includes('ql-ouverture') || c.includes('ouv-')),
    );
    expect(miennes).toEqual([]);
    expect(await violationsGraves(page, '#ql-ouverture')).toEqual([]);
  });
});

describe('reduced motion', () => {
  it('stops every animation and lets the opening go after half a second', async () => {
    const page = await ouvrir({ reducedMotion: 'reduce' });
    await page.waitForSelector('#ql-ouverture');
    const etat = await page.evaluate(() => ({
      halo: getComputedStyle(document.body, '::before').animationName,
      enCours: document.getAnimations().filter((a) => a.playState === 'running').length,
    }));
    expect(etat.halo).toBe('none');
    expect(etat.enCours).toBe(0);
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: 1600 });
  });

  it('stops the page animations under the class "noanim"', async () => {
    const page = await ouvrir({}, () => {
      document.addEventListener('DOMContentLoaded', () => document.documentElement.classList.add('noanim'));
    });
    await page.waitForSelector('#ql-ouverture');
    const etat = await page.evaluate(() => ({
      halo: getComputedStyle(document.body, '::before').animationName,
      tuile: getComputedStyle(document.querySelector('#ql-ouverture .ouv-tuile')!).animationName,
      opacite: getComputedStyle(document.querySelector('#ql-ouverture .ouv-mot')!).opacity,
    }));
    // Without its animation every piece stands in its final place.
    expect(etat).toEqual({ halo: 'none', tuile: 'none', opacite: '1' });
  });

  it('animates the background discs otherwise', async () => {
    const page = await ouvrir();
    expect(await page.evaluate(() => getComputedStyle(document.body, '::before').animationName)).toBe('derive-halo1');
  });
});

describe('interface zoom at start', () => {
  it.each([
    ['1.25', '1.25'],
    ['1.5', '1.5'],
    ['1.3', ''],
    [null, ''],
  ])('a stored level %s gives the CSS zoom %j and the key is left as it was', async (stocke, zoom) => {
    const contexte = await navigateur().newContext({ viewport: { width: 1100, height: 720 } });
    const p = await contexte.newPage();
    await p.addInitScript((v) => {
      if (v != null) localStorage.setItem('vor:zoom-interface', v);
    }, stocke);
    await p.goto(urlBase() + '/');
    await p.waitForSelector('#ql-ouverture');
    const etat = await p.evaluate(() => ({
      zoom: document.documentElement.style.getPropertyValue('zoom'),
      cle: localStorage.getItem('vor:zoom-interface'),
    }));
    expect(etat).toEqual({ zoom, cle: stocke });
  });
});

describe('interface zoom from the text-size dial', () => {
  it('steps through the levels with the arrow keys, clamps at the ends and keeps the choice', async () => {
    const contexte = await navigateur().newContext({ viewport: { width: 1100, height: 720 } });
    const page = await contexte.newPage();
    await page.goto(urlBase() + '/');
    await page.waitForSelector('#ql-ouverture');
    await page.click('#ql-ouverture button');
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
    const cadran = page.locator('.vrisk');
    await cadran.waitFor();
    await cadran.focus();
    const etat = () =>
      page.evaluate(() => ({
        zoom: document.documentElement.style.getPropertyValue('zoom'),
        cle: localStorage.getItem('vor:zoom-interface'),
      }));
    const vus: { zoom: string; cle: string | null }[] = [];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('ArrowUp');
      await page.waitForTimeout(50);
      vus.push(await etat());
    }
    expect(vus).toEqual([
      { zoom: '1.1', cle: '1.1' },
      { zoom: '1.25', cle: '1.25' },
      { zoom: '1.5', cle: '1.5' },
      { zoom: '1.5', cle: '1.5' },
    ]);
    // The choice survives a reload and is applied before the opening plays.
    await page.reload();
    await page.waitForSelector('#ql-ouverture');
    expect(await etat()).toEqual({ zoom: '1.5', cle: '1.5' });
    await page.click('#ql-ouverture button');
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
    await cadran.waitFor();
    await cadran.focus();
    for (let i = 0; i < 7; i++) await page.keyboard.press('ArrowDown');
    await page.waitForTimeout(50);
    expect(await etat()).toEqual({ zoom: '0.8', cle: '0.8' });
    // A click brings back the normal size and removes the key.
    await cadran.click();
    await page.waitForTimeout(50);
    expect(await etat()).toEqual({ zoom: '', cle: null });
  });
});

describe('printing', () => {
  it('prints only the summary marked for printing, with its print-only pieces', async () => {
    const page = await ouvrir({ reducedMotion: 'reduce' });
    await page.evaluate(() => {
      const essai = document.createElement('div');
      essai.className = 'wrap';
      essai.id = 'essai-impression';
      essai.innerHTML =
        '<p id="avant">avant</p><section id="bloc"><div class="bilan-impression"><div class="impression-entete" id="entete">En-tête</div>' +
        '<p id="dedans">dedans</p><button class="sans-impression" id="bouton">Imprimer</button><div class="impression-pied" id="pied">Pied</div>' +
        '<div class="card" id="carte">carte</div></div><p id="frere">frère</p></section>';
      document.body.append(essai);
    });
    const affichage = () =>
      page.evaluate(() =>
        Object.fromEntries(
          ['avant', 'bloc', 'entete', 'dedans', 'bouton', 'pied', 'frere'].map((id) => [id, getComputedStyle(document.getElementById(id)!).display]),
        ),
      );
    expect(await affichage()).toMatchObject({ avant: 'block', entete: 'none', pied: 'none', bouton: 'inline-block', frere: 'block' });
    await page.emulateMedia({ media: 'print' });
    expect(await affichage()).toEqual({
      avant: 'none',
      bloc: 'block',
      entete: 'flex',
      dedans: 'block',
      bouton: 'none',
      pied: 'block',
      frere: 'none',
    });
    const page2 = await page.evaluate(() => ({
      fond: getComputedStyle(document.body).backgroundColor,
      disque: getComputedStyle(document.body, '::before').display,
      coupe: getComputedStyle(document.getElementById('carte')!).breakInside,
    }));
    expect(page2).toEqual({ fond: 'rgb(255, 255, 255)', disque: 'none', coupe: 'avoid' });
  });
});

describe('entry chunk', () => {
  const dist = path.resolve(
    process.env.ORAVELIS_DIST ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build/dist'),
  );
  const lire = (f: string) => fs.readFileSync(path.join(dist, 'assets', f), 'utf8');
  const importsStatiques = (texte: string) =>
    [...texte.matchAll(/(?:^|[;\n])\s*import\s*(?:[\w*{}\s,$]+from\s*)?["']\.\/([^"']+)["']/g)].map((m) => m[1]);

  it('stays small and holds nothing of the main module, React or the dictionaries', () => {
    const page = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
    const entree = path.basename(page.match(/<script[^>]+type="module"[^>]+src="([^"]+)"/)![1]);
    const vus = new Set<string>();
    const parcourir = (f: string) => {
      if (vus.has(f)) return;
      vus.add(f);
      importsStatiques(lire(f)).forEach(parcourir);
    };
    parcourir(entree);
    const fichiers = [...vus];
    // Everything the browser must fetch before the start runs.
    expect(fichiers.filter((f) => /^App-|^[a-z]{2}-[\w-]+\.js$|^client-|^react-/.test(f))).toEqual([]);
    const texte = fichiers.map(lire).join('\n');
    expect(texte).not.toContain('Traduction d');
    expect(texte).not.toContain('react.dev/errors');
    const gz = fichiers.reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(path.join(dist, 'assets', f))).length, 0);
    expect(gz).toBeLessThan(60 * 1024);
    // The main module and the three openings are files of their own, loaded on demand.
    const dynamiques = [...lire(entree).matchAll(/import\(`?["'`]?\.\/([^"'`]+)["'`]/g)].map((m) => m[1]);
    for (const motif of [/^App-.*\.js$/, /^ouverture-dra-.*\.js$/, /^ouverture-vor-.*\.js$/, /^ouverture-(?!dra-|vor-).*\.js$/]) {
      expect(dynamiques.some((f) => motif.test(f)), String(motif)).toBe(true);
    }
  });
});
