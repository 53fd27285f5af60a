import { execFileSync, spawnSync, spawn } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, binaireApplication, jusqua, navigateurTemoin } from './webdriver';

describe('application de bureau', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('installe le menu avec ses libellés, et les trois éléments d’Édition grisés au départ', async () => {
    const s = await banc.ouvrir(banc.isoler());
    const menu = await s.menu();
    const vue = menu.map((e) => (e.separateur ? `${e.menu}|—` : `${e.menu}|${e.libelle}|${e.id}|${e.actif ? 'actif' : 'grisé'}`));
    expect(vue).toEqual([
      'Fichier|Quitter||actif',
      'Édition|Annuler|edition-annuler|grisé',
      'Édition|Rétablir|edition-retablir|grisé',
      'Édition|—',
      'Édition|Récupérer une version antérieure\u2026|edition-recuperer|grisé',
      'Édition|—',
      'Édition|Couper||actif',
      'Édition|Copier||actif',
      'Édition|Coller||actif',
      'Édition|Tout sélectionner||actif',
      'Affichage|Recharger la page|recharger|actif',
      'Aide|Aller sur oravelis.fr|aide-site|actif',
      'Aide|Télécharger la dernière version (site)|aide-maj|actif',
      'Aide|—',
      'Aide|À propos d\u2019Oravelis'.replace('\u2019', "'") + '|aide-apropos|actif',
    ]);
  });

  it('menu_dossier_ouvert active et grise les éléments ; leurs événements atteignent la page', async () => {
    const s = await banc.ouvrir(banc.isoler());
    await s.neutraliser();
    const etats = () => s.etatsEdition();
    expect(await s.invoke('menu_dossier_ouvert', { ouvert: true })).toBeNull();
    await s.invoke('menu_dossier_ouvert', { ouvert: true });
    expect(await etats()).toEqual([true, true, true]);

    await s.executer(`window.__recus = [];
      for (const n of ['app:annuler', 'app:retablir', 'app:recuperer', 'app:apropos'])
        window.addEventListener(n, (e) => window.__recus.push(e.type + ':' + (e instanceof CustomEvent) + ':' + (e.detail ?? null)));`);
    for (const l of ['Annuler', 'Rétablir', 'Récupérer une version antérieure\u2026', "À propos d'Oravelis"])
      await s.invoke('__automatisation:choisir', { libelle: l });
    await jusqua(async () => (await s.executer<string[]>('return window.__recus')).length === 4);
    expect(await s.executer('return window.__recus')).toEqual([
      'app:annuler:true:null',
      'app:retablir:true:null',
      'app:recuperer:true:null',
      'app:apropos:true:null',
    ]);

    // Greyed out again: choosing them raises nothing.
    await s.invoke('menu_dossier_ouvert', { ouvert: false });
    expect(await etats()).toEqual([false, false, false]);
    await s.executer('window.__recus = []');
    await s.invoke('__automatisation:choisir', { libelle: 'Annuler' });
    await new Promise((r) => setTimeout(r, 300));
    expect(await s.executer('return window.__recus')).toEqual([]);

    // "Recharger la page" reloads the page and leaves the items as they were.
    await s.invoke('menu_dossier_ouvert', { ouvert: true });
    await s.executer('window.__marque = 1');
    await s.invoke('__automatisation:choisir', { libelle: 'Recharger la page' });
    await jusqua(async () => (await s.executer('return window.__marque === undefined && !!window.__ORAVELIS_IPC__')) === true);
    expect(await etats()).toEqual([true, true, true]);
  });

  it('« Aller sur oravelis.fr » et « Télécharger la dernière version (site) » ouvrent le site dans le navigateur', async () => {
    const iso = banc.isoler();
    const ouvertes = navigateurTemoin(iso);
    const s = await banc.ouvrir(iso);
    await s.invoke('__automatisation:choisir', { libelle: 'Aller sur oravelis.fr' });
    await jusqua(() => ouvertes().length === 1);
    await s.invoke('__automatisation:choisir', { libelle: 'Télécharger la dernière version (site)' });
    await jusqua(() => ouvertes().length === 2);
    expect(ouvertes()).toEqual(['https://oravelis.fr', 'https://oravelis.fr']);
    // The page stayed where it was.
    expect(await s.url()).toBe('oravelis://localhost/index.html');
  });

  it('un lien vers le web, un courriel ou un téléphone ouvert dans une nouvelle fenêtre, ou cliqué avec Ctrl ou Maj, s’ouvre dehors, pas dans l’application', async () => {
    const iso = banc.isoler();
    const ouvertes = navigateurTemoin(iso);
    const s = await banc.ouvrir(iso);
    await s.neutraliser();
    /** Puts a single link in the page; gives its WebDriver element id. */
    const poserLien = async (href: string, cible = '') => {
      await s.executer(
        `document.body.replaceChildren();
         const a = document.createElement('a');
         a.href = arguments[0]; a.target = arguments[1]; a.id = 'lien'; a.textContent = 'lien';
         a.style.cssText = 'display:block;font-size:40px';
         document.body.appendChild(a);`,
        [href, cible],
      );
      return Object.values(await s.requete<Record<string, string>>('POST', '/element', { using: 'css selector', value: '#lien' }))[0];
    };
    const cliquer = async (href: string) => {
      await s.requete('POST', `/element/${await poserLien(href, '_blank')}/click`, {});
    };
    const adresses = ['https://exemple.org/page?x=1', 'mailto:aide@exemple.org', 'tel:+33100000000'];
    for (const [i, a] of adresses.entries()) {
      await cliquer(a);
      await jusqua(() => ouvertes().length === i + 1);
    }
    expect(ouvertes()).toEqual(adresses);
    // A plain link clicked with Ctrl or Shift held goes out the same way; with Alt, not at all.
    const clicAvec = async (touche: string, href: string) => {
      const lien = await poserLien(href);
      await s.requete('POST', '/actions', {
        actions: [
          { type: 'key', id: 'clavier', actions: [{ type: 'keyDown', value: touche }, { type: 'pause', duration: 0 }, { type: 'pause', duration: 0 }, { type: 'keyUp', value: touche }] },
          {
            type: 'pointer', id: 'souris', parameters: { pointerType: 'mouse' },
            actions: [
              { type: 'pointerMove', origin: { 'element-6066-11e4-a52e-4f735466cecf': lien }, x: 0, y: 0 },
              { type: 'pointerDown', button: 0 },
              { type: 'pointerUp', button: 0 },
              { type: 'pause', duration: 0 },
            ],
          },
        ],
      });
      await s.requete('DELETE', '/actions');
    };
    const [CTRL, MAJ, ALT] = ['\uE009', '\uE008', '\uE00A'];
    await clicAvec(CTRL, 'https://exemple.org/avec-ctrl');
    await jusqua(() => ouvertes().length === adresses.length + 1);
    await clicAvec(MAJ, 'https://exemple.org/avec-maj');
    await jusqua(() => ouvertes().length === adresses.length + 2);
    await clicAvec(ALT, 'https://exemple.org/avec-alt');
    expect(ouvertes().slice(adresses.length)).toEqual(['https://exemple.org/avec-ctrl', 'https://exemple.org/avec-maj']);
    // Another scheme is not handed to the system; nothing opened inside.
    await cliquer('file:///etc/passwd');
    await new Promise((r) => setTimeout(r, 500));
    expect(ouvertes()).toHaveLength(adresses.length + 2);
    expect(await s.requete<string[]>('GET', '/window/handles')).toHaveLength(1);
    expect(await s.url()).toBe('oravelis://localhost/__page-neutre__');
  });

  it('le localStorage survit à la fermeture de la fenêtre et au redémarrage', async () => {
    const iso = banc.isoler();
    const s1 = await banc.ouvrir(iso);
    await s1.neutraliser();
    await s1.executer(`localStorage.setItem('vor:essai', 'valeur é ' + 'x'.repeat(1000)); localStorage.setItem('vor:zoom-interface', '1.25');`);
    await s1.invoke('plugin:window|destroy', { label: 'main' }).catch(() => {});
    await s1.attendreFin();
    await s1.fermer();
    const s2 = await banc.ouvrir(iso);
    await s2.neutraliser();
    expect(await s2.executer(`return [localStorage.getItem('vor:essai'), localStorage.getItem('vor:zoom-interface')]`)).toEqual([
      'valeur é ' + 'x'.repeat(1000),
      '1.25',
    ]);
  });

  it('« Quitter » passe par la demande de fermeture de la page, qui ferme ; le localStorage est écrit', async () => {
    const iso = banc.isoler();
    const s1 = await banc.ouvrir(iso);
    await s1.neutraliser();
    // The page hears "Quitter" as the close button's request, and closes the window itself.
    await s1.executerAsync(`await window.__ORAVELIS_IPC__.ecouter('fenetre:fermeture-demandee', () => {
        localStorage.setItem('vor:demande', 'entendue');
        window.__ORAVELIS_IPC__.invoke('plugin:window|destroy', { label: 'main' });
      });
      return null;`);
    // Written in the same turn as the choice of "Quitter"; the application may
    // end before WebDriver hears the reply.
    await s1
      .executer(`window.addEventListener('pagehide', () => localStorage.setItem('vor:pagehide', 'vu'));
        for (let i = 0; i < 200; i++) localStorage.setItem('vor:lot-' + i, 'x'.repeat(2000));
        localStorage.setItem('vor:dernier', 'écrit juste avant de quitter');
        window.__ORAVELIS_IPC__.invoke('__automatisation:choisir', { libelle: 'Quitter' });`)
      .catch(() => {});
    await s1.attendreFin();
    await s1.fermer();
    const s2 = await banc.ouvrir(iso);
    await s2.neutraliser();
    expect(
      await s2.executer(`return [localStorage.getItem('vor:dernier'), localStorage.getItem('vor:lot-199')?.length,
        localStorage.getItem('vor:demande'), localStorage.getItem('vor:pagehide')]`),
    ).toEqual(['écrit juste avant de quitter', 2000, 'entendue', 'vu']);
  });

  it('« Quitter » sur une page qui n’écoute pas la fermeture termine aussitôt', async () => {
    const iso = banc.isoler();
    const s1 = await banc.ouvrir(iso);
    await s1.neutraliser();
    await s1.executer(`window.__ORAVELIS_IPC__.invoke('__automatisation:choisir', { libelle: 'Quitter' });`).catch(() => {});
    await s1.attendreFin();
  });

  it('la fermeture est retenue tant que la page écoute la demande, puis la page détruit la fenêtre', async () => {
    const s = await banc.ouvrir(banc.isoler());
    await s.neutraliser();
    await s.executerAsync(`window.__demandes = 0;
      await window.__ORAVELIS_IPC__.ecouter('fenetre:fermeture-demandee', () => { window.__demandes++; });
      return null;`);
    // Twice, as a user clicking the close button again while the page decides.
    await s.invoke('__automatisation:fermer');
    await jusqua(async () => (await s.executer<number>('return window.__demandes')) === 1);
    await s.invoke('__automatisation:fermer');
    await jusqua(async () => (await s.executer<number>('return window.__demandes')) === 2);
    expect(await s.executer('return document.readyState')).toBe('complete');
    await s.invoke('plugin:window|destroy', { label: 'main' }).catch(() => {});
    await s.attendreFin();
  });

  it('un second lancement se termine par 0 et laisse une seule fenêtre', async () => {
    const iso = banc.isoler();
    const s = await banc.ouvrir(iso);
    await s.executer('window.__premiere = true');
    const second = spawn(binaireApplication(), ['--automation', '/un/chemin/quelconque'], {
      env: { ...process.env, ...iso.env },
      stdio: 'ignore',
    });
    const statut = await new Promise<number | null>((r) => second.on('exit', (c) => r(c)));
    expect(statut).toBe(0);
    const fenetres = await s.requete<string[]>('GET', '/window/handles');
    expect(fenetres).toHaveLength(1);
    expect(await s.executer('return window.__premiere')).toBe(true);
  });

  it('un second lancement fait revenir la fenêtre retirée de l’écran', async () => {
    // Xvfb has no window manager to minimise to: the window is taken off the
    // screen outright (unmapped), which is what a minimised window is to X.
    const iso = banc.isoler();
    await banc.ouvrir(iso);
    const x = (...a: string[]) => execFileSync('xdotool', a, { encoding: 'utf8' }).trim();
    const visible = () => {
      try {
        return x('search', '--onlyvisible', '--name', '^oravelis\\.fr$') !== '';
      } catch {
        return false;
      }
    };
    const id = await jusqua(() => x('search', '--onlyvisible', '--name', '^oravelis\\.fr$'));
    x('windowunmap', '--sync', id);
    expect(visible()).toBe(false);
    const second = spawn(binaireApplication(), ['--automation'], { env: { ...process.env, ...iso.env }, stdio: 'ignore' });
    expect(await new Promise<number | null>((r) => second.on('exit', (c) => r(c)))).toBe(0);
    await jusqua(visible);
  });

  it('un contexte qui ne peut être construit termine le processus par 101 avec un message', () => {
    const iso = banc.isoler();
    const r = spawnSync(binaireApplication(), [], {
      env: { ...process.env, ...iso.env, ORAVELIS_TEST_ECHEC_CONTEXTE: '1' },
      encoding: 'utf8',
      timeout: 20_000,
    });
    expect(r.status).toBe(101);
    expect(r.stderr).toContain('contexte');
  });
});
