import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

type ModuleZoom = typeof import('./zoom');

const IPC = '__ORAVELIS_IPC__';

function poserRatio(r: number) {
  Object.defineProperty(window, 'devicePixelRatio', { value: r, configurable: true, writable: true });
}

function poserEcran(largeur: number) {
  Object.defineProperty(window.screen, 'availWidth', { value: largeur, configurable: true });
}

async function charger(): Promise<ModuleZoom> {
  vi.resetModules();
  return import('./zoom');
}

beforeEach(() => {
  localStorage.clear();
  poserRatio(1);
  poserEcran(1920);
  document.documentElement.removeAttribute('style');
  delete (globalThis as Record<string, unknown>)[IPC];
});

afterEach(() => {
  delete (globalThis as Record<string, unknown>)[IPC];
});

describe('stored choice', () => {
  it('stores a level as text and removes the key for the normal size', async () => {
    const z = await charger();
    expect(z.niveauxZoom).toEqual([0.8, 0.9, 1, 1.1, 1.25, 1.5]);
    expect(await z.definirZoom(1.5)).toBe(1.5);
    expect(localStorage.getItem('vor:zoom-interface')).toBe('1.5');
    expect(await z.definirZoom(1)).toBe(1);
    expect(localStorage.getItem('vor:zoom-interface')).toBeNull();
  });

  it('takes a value outside the levels as the normal size', async () => {
    const z = await charger();
    localStorage.setItem('vor:zoom-interface', '1.25');
    expect(await z.definirZoom(1.3)).toBe(1);
    expect(localStorage.getItem('vor:zoom-interface')).toBeNull();
  });

  it.each([
    ['1.3', 1],
    ['1.50', 1],
    ['abc', 1],
    ['0.9', 0.9],
    ['1.25', 1.25],
  ])('restores the stored text %s as %s and leaves the key as it was', async (stocke, attendu) => {
    localStorage.setItem('vor:zoom-interface', stocke);
    const z = await charger();
    z.restaurerZoom();
    expect(z.zoomCourant()).toBe(attendu);
    expect(localStorage.getItem('vor:zoom-interface')).toBe(stocke);
  });

  it('starts at the normal size when the store cannot be read', async () => {
    const lire = vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('refusé');
    });
    try {
      const z = await charger();
      z.restaurerZoom();
      expect(z.zoomCourant()).toBe(1);
    } finally {
      lire.mockRestore();
    }
  });

  it('keeps the level for this run when the store cannot be written', async () => {
    const ecrire = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('plein');
    });
    try {
      const z = await charger();
      expect(await z.definirZoom(1.25)).toBe(1.25);
      expect(z.zoomCourant()).toBe(1.25);
    } finally {
      ecrire.mockRestore();
    }
  });
});

describe('applying a level', () => {
  it('sets and clears the CSS zoom of the document element outside the desktop shell', async () => {
    // jsdom's style object ignores "zoom", so the calls themselves are checked.
    const poser = vi.spyOn(CSSStyleDeclaration.prototype, 'setProperty');
    const retirer = vi.spyOn(CSSStyleDeclaration.prototype, 'removeProperty');
    try {
      const z = await charger();
      await z.definirZoom(1.25);
      expect(poser).toHaveBeenCalledWith('zoom', '1.25');
      expect(poser.mock.contexts[0]).toBe(document.documentElement.style);
      await z.definirZoom(1);
      expect(retirer).toHaveBeenCalledWith('zoom');
    } finally {
      poser.mockRestore();
      retirer.mockRestore();
    }
  });

  it('sets the web view zoom through the shell inside the desktop shell', async () => {
    const appels: unknown[][] = [];
    (globalThis as Record<string, unknown>)[IPC] = {
      invoke: async (...a: unknown[]) => {
        appels.push(a);
        return null;
      },
      ecouter: async () => () => {},
    };
    const z = await charger();
    const poser = vi.spyOn(CSSStyleDeclaration.prototype, 'setProperty');
    await z.definirZoom(1.1);
    expect(poser).not.toHaveBeenCalledWith('zoom', expect.anything());
    poser.mockRestore();
    expect(appels).toHaveLength(1);
    expect(appels[0][0]).toBe('plugin:webview|set_webview_zoom');
    expect(appels[0][1]).toEqual({ label: 'main', value: 1.1 });
  });

  it('goes on showing the chosen level when the shell refuses the zoom', async () => {
    (globalThis as Record<string, unknown>)[IPC] = {
      invoke: async () => {
        throw 'not allowed';
      },
      ecouter: async () => () => {},
    };
    const z = await charger();
    await expect(z.definirZoom(1.5)).resolves.toBe(1.5);
    // The ratio base is taken as if 1.5 were in force: dpr 1 / 1.5, measured again as 1.5.
    expect(z.zoomMesure()).toBe(1.5);
    expect(z.zoomCourant()).toBe(1.5);
  });

  it('applies quick successive choices one after another, in order, and answers the newest at once', async () => {
    const journal: string[] = [];
    const delais: Record<string, number> = { '1.1': 30, '1.25': 5, '1.5': 0 };
    (globalThis as Record<string, unknown>)[IPC] = {
      invoke: (_c: string, args: { value: number }) =>
        new Promise((ok) => {
          journal.push('début ' + args.value);
          setTimeout(() => {
            journal.push('fin ' + args.value);
            ok(null);
          }, delais[String(args.value)]);
        }),
      ecouter: async () => () => {},
    };
    const z = await charger();
    const promesses = [z.definirZoom(1.1), z.definirZoom(1.25), z.definirZoom(1.5)];
    expect(z.zoomCourant()).toBe(1.5);
    expect(await Promise.all(promesses)).toEqual([1.1, 1.25, 1.5]);
    expect(journal).toEqual(['début 1.1', 'fin 1.1', 'début 1.25', 'fin 1.25', 'début 1.5', 'fin 1.5']);
    expect(localStorage.getItem('vor:zoom-interface')).toBe('1.5');
  });
});

describe('measuring the level in force', () => {
  it('follows a keyboard zoom to one of the levels and gives none for another factor', async () => {
    localStorage.setItem('vor:zoom-interface', '1.25');
    const z = await charger();
    poserRatio(1.25); // the web view's zoom multiplies the device pixel ratio
    await z.definirZoom(1.25);
    expect(z.zoomMesure()).toBe(1.25);
    poserRatio(1.5); // Ctrl + pressed once more
    expect(z.zoomMesure()).toBe(1.5);
    expect(z.zoomCourant()).toBe(1.5);
    poserRatio(1.33);
    expect(z.zoomMesure()).toBeNull();
    expect(z.zoomCourant()).toBe(1.25); // back to the stored level
  });

  it('inside the desktop shell, follows the web view zoom through the page width, the device ratio staying put', async () => {
    // WebKitGTK: the zoom factor shrinks the page's width in CSS pixels; the
    // device pixel ratio does not move. The page's layout follows a little
    // after the shell has answered.
    const largeur = (l: number) => Object.defineProperty(window, 'innerWidth', { value: l, configurable: true });
    Object.defineProperty(window, 'outerWidth', { value: 1000, configurable: true });
    largeur(1000);
    const zoomVue = (f: number) => {
      largeur(Math.round(1000 / f));
      window.dispatchEvent(new Event('resize'));
    };
    (globalThis as Record<string, unknown>)[IPC] = {
      invoke: async (_c: string, args: { value: number }) => {
        setTimeout(() => zoomVue(args.value), 30);
        return null;
      },
      ecouter: async () => () => {},
    };
    try {
      const z = await charger();
      z.restaurerZoom();
      expect(z.zoomMesure()).toBe(1);
      await z.definirZoom(1.25);
      expect(window.innerWidth).toBe(800);
      expect(z.zoomMesure()).toBe(1.25);
      const vu = vi.fn();
      z.surChangementZoom(vu);
      zoomVue(1.5); // Ctrl + in the window
      expect(vu).toHaveBeenCalledTimes(1);
      expect(z.zoomMesure()).toBe(1.5);
      expect(z.zoomCourant()).toBe(1.5);
      expect(z.zoomVoisin(-1)).toBe(1.25);
      zoomVue(1.33); // a factor outside the levels
      expect(z.zoomMesure()).toBeNull();
      expect(z.zoomCourant()).toBe(1.25);
      expect(vu).toHaveBeenCalledTimes(2);
      window.dispatchEvent(new Event('resize')); // nothing new: no redraw
      expect(vu).toHaveBeenCalledTimes(2);
    } finally {
      largeur(1024);
      Object.defineProperty(window, 'outerWidth', { value: 1024, configurable: true });
    }
  });

  it('inside the desktop shell, a start while the page width still lags takes the base once it shows the normal size', async () => {
    const largeur = (l: number) => Object.defineProperty(window, 'innerWidth', { value: l, configurable: true });
    Object.defineProperty(window, 'outerWidth', { value: 1000, configurable: true });
    largeur(950);
    (globalThis as Record<string, unknown>)[IPC] = { invoke: async () => null, ecouter: async () => () => {} };
    try {
      const z = await charger();
      const vu = vi.fn();
      z.surChangementZoom(vu);
      z.restaurerZoom();
      setTimeout(() => largeur(1000), 40);
      await vi.waitFor(() => expect(vu).toHaveBeenCalled());
      expect(z.zoomMesure()).toBe(1);
      largeur(Math.round(1000 / 1.1));
      expect(z.zoomMesure()).toBe(1.1);
    } finally {
      largeur(1024);
      Object.defineProperty(window, 'outerWidth', { value: 1024, configurable: true });
    }
  });

  it('drops the measure when the window moves to another screen, until a level is applied', async () => {
    const z = await charger();
    z.restaurerZoom();
    expect(z.zoomMesure()).toBe(1);
    const vu = vi.fn();
    z.surChangementZoom(vu);
    poserEcran(2560);
    poserRatio(2);
    window.dispatchEvent(new Event('resize'));
    expect(vu).toHaveBeenCalledTimes(1);
    expect(z.zoomMesure()).toBeNull();
    await z.definirZoom(1.1);
    expect(z.zoomMesure()).toBe(1.1);
  });
});

describe('neighbouring levels', () => {
  it.each([
    [1, 1, 1.1],
    [1, -1, 0.9],
    [1.5, 1, 1.5],
    [0.8, -1, 0.8],
    [1.25, -1, 1.1],
  ])('from %s, a step of %s gives %s', async (depart, pas, attendu) => {
    const z = await charger();
    await z.definirZoom(depart);
    expect(z.zoomVoisin(pas)).toBe(attendu);
  });

  it('counts a current level outside the list as the normal size', async () => {
    const z = await charger();
    z.restaurerZoom();
    poserRatio(1.33); // measured as nothing, stored level is 1
    expect(z.zoomVoisin(1)).toBe(1.1);
  });
});

describe('change notification', () => {
  it('calls every listener before and after the application, even when one throws', async () => {
    const z = await charger();
    const casse = vi.fn(() => {
      throw new Error('boum');
    });
    const sain = vi.fn();
    z.surChangementZoom(casse);
    const retirer = z.surChangementZoom(sain);
    await z.definirZoom(0.9);
    expect(casse).toHaveBeenCalledTimes(2);
    expect(sain).toHaveBeenCalledTimes(2);
    retirer();
    await z.definirZoom(1);
    expect(sain).toHaveBeenCalledTimes(2);
  });
});

describe('wheel gesture filter', () => {
  type Ev = [delta: number, mode: number, t: number, attendu: number];
  it.each<[string, Ev[]]>([
    ['two events of 30 px 20 ms apart give one step smaller', [[30, 0, 0, 0], [30, 0, 20, -1]]],
    ['towards the screen gives one step larger', [[-30, 0, 0, 0], [-30, 0, 20, 1]]],
    ['nothing within 110 ms of a step', [[60, 0, 0, -1], [60, 0, 50, 0], [60, 0, 100, 0], [60, 0, 115, -1]]],
    ['a pause over 250 ms starts a new gesture', [[30, 0, 0, 0], [30, 0, 300, 0], [30, 0, 320, -1]]],
    ['a change of direction starts again', [[40, 0, 0, 0], [-40, 0, 20, 0], [-40, 0, 40, 1]]],
    ['line mode counts 16 px a line', [[3, 1, 0, 0], [1, 1, 10, -1]]],
    ['page mode counts 400 px a page', [[0.2, 2, 0, -1]]],
    ['a zero delta changes nothing', [[40, 0, 0, 0], [0, 0, 10, 0], [20, 0, 20, -1]]],
  ])('%s', (_nom, evenements) => {
    return charger().then((z) => {
      const filtre = z.gesteMolette();
      expect(evenements.map(([d, m, t]) => filtre(d, m, t))).toEqual(evenements.map((e) => e[3]));
    });
  });

  it('keeps each filter separate', async () => {
    const z = await charger();
    const a = z.gesteMolette();
    const b = z.gesteMolette();
    expect(a(30, 0, 0)).toBe(0);
    expect(b(30, 0, 10)).toBe(0);
    expect(a(30, 0, 20)).toBe(-1);
  });
});

describe('keyboard shortcut hint', () => {
  it('is "Ctrl +" inside the desktop shell, whatever the system, and none in a browser', async () => {
    const z = await charger();
    const ua = vi.spyOn(navigator, 'userAgent', 'get');
    for (const agent of ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)']) {
      ua.mockReturnValue(agent);
      delete (globalThis as Record<string, unknown>)[IPC];
      expect(z.raccourciZoom()).toBeNull();
      (globalThis as Record<string, unknown>)[IPC] = { invoke: async () => null, ecouter: async () => () => {} };
      expect(z.raccourciZoom()).toBe('Ctrl +');
    }
    ua.mockRestore();
  });
});
