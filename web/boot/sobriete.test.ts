import { afterEach, describe, expect, it, vi } from 'vitest';
import { DELAI_REPOS_MS, IMAGE_LENTE_MS, garderSvgFiges, installerSobriete, medianeIntervalles, sonderRendu, surveillerRepos } from './sobriete';

describe('rest', () => {
  afterEach(() => {
    vi.useRealTimers();
    document.getElementById('ql-ouverture')?.remove();
  });

  it('comes after a while without input, goes at the first input, and waits for the opening to close', () => {
    vi.useFakeTimers();
    const racine = document.createElement('div');
    const ouverture = document.createElement('div');
    ouverture.id = 'ql-ouverture';
    document.body.append(ouverture);
    const arreter = surveillerRepos(racine);
    vi.advanceTimersByTime(DELAI_REPOS_MS + 10);
    expect(racine.classList.contains('au-repos')).toBe(false);
    ouverture.remove();
    vi.advanceTimersByTime(DELAI_REPOS_MS + 10);
    expect(racine.classList.contains('au-repos')).toBe(true);
    window.dispatchEvent(new Event('pointermove'));
    expect(racine.classList.contains('au-repos')).toBe(false);
    vi.advanceTimersByTime(DELAI_REPOS_MS - 100);
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'a' }));
    vi.advanceTimersByTime(DELAI_REPOS_MS - 100);
    expect(racine.classList.contains('au-repos')).toBe(false);
    vi.advanceTimersByTime(200);
    expect(racine.classList.contains('au-repos')).toBe(true);
    arreter();
    expect(racine.classList.contains('au-repos')).toBe(false);
  });

  it('comes at once when the window is hidden', () => {
    const racine = document.createElement('div');
    const etat = vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
    const arreter = surveillerRepos(racine);
    expect(racine.classList.contains('au-repos')).toBe(true);
    etat.mockReturnValue('visible');
    document.dispatchEvent(new Event('visibilitychange'));
    expect(racine.classList.contains('au-repos')).toBe(false);
    arreter();
    etat.mockRestore();
  });
});

describe('sober rendering', () => {
  it('takes the median interval, so a few long frames do not decide', () => {
    expect(medianeIntervalles([0, 16, 33, 50, 300, 316])).toBe(17);
    expect(medianeIntervalles([0, 50, 100, 150])).toBe(50);
    expect(medianeIntervalles([5])).toBe(0);
  });

  it.each([
    ['slow frames', 100, true],
    ['frames at the display pace', 16.7, false],
  ])('with %s sets the class: %s', async (_nom, pas, attendu) => {
    let t = 0;
    const raf = vi.spyOn(window, 'requestAnimationFrame').mockImplementation((f) => {
      t += pas;
      setTimeout(() => f(t), 0);
      return 1;
    });
    const racine = document.createElement('div');
    expect(await sonderRendu(racine)).toBe(attendu);
    expect(racine.classList.contains('sobre')).toBe(attendu);
    expect(racine.getAttribute('data-sonde-rendu')).toBe(attendu ? 'lent' : 'fluide');
    expect(pas > IMAGE_LENTE_MS).toBe(attendu);
    raf.mockRestore();
  });
});

describe('SVG animations', () => {
  const svgAnime = () => {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg') as SVGSVGElement & { pauseAnimations: () => void; unpauseAnimations: () => void };
    svg.pauseAnimations = vi.fn();
    svg.unpauseAnimations = vi.fn();
    return svg;
  };

  it('are paused when sober rendering is set, and start paused when they come in after', async () => {
    const racine = document.documentElement;
    const present = svgAnime();
    document.body.append(present);
    const arreter = garderSvgFiges(racine);
    racine.classList.add('sobre');
    await new Promise((r) => setTimeout(r, 0));
    expect(present.pauseAnimations).toHaveBeenCalled();
    const bloc = document.createElement('div');
    const nouveau = svgAnime();
    bloc.append(nouveau);
    document.body.append(bloc);
    await new Promise((r) => setTimeout(r, 0));
    expect(nouveau.pauseAnimations).toHaveBeenCalled();
    arreter();
    racine.classList.remove('sobre');
    present.remove();
    bloc.remove();
  });

  it('pause at rest and run again at the first input', () => {
    vi.useFakeTimers();
    const svg = svgAnime();
    document.body.append(svg);
    const racine = document.createElement('div');
    const arreter = surveillerRepos(racine);
    vi.advanceTimersByTime(DELAI_REPOS_MS + 10);
    expect(svg.pauseAnimations).toHaveBeenCalledTimes(1);
    window.dispatchEvent(new Event('pointerdown'));
    expect(svg.unpauseAnimations).toHaveBeenCalledTimes(1);
    arreter();
    svg.remove();
    vi.useRealTimers();
  });
});

describe('the start', () => {
  it('keeps a rendering imposed on the document, and probes again after a click otherwise', () => {
    vi.useFakeTimers();
    const html = document.documentElement;
    const raf = vi.spyOn(window, 'requestAnimationFrame').mockImplementation(() => 1);
    html.setAttribute('data-rendu', 'sobre');
    installerSobriete();
    vi.advanceTimersByTime(2000);
    expect(html.classList.contains('sobre')).toBe(true);
    expect(raf).not.toHaveBeenCalled();
    html.classList.remove('sobre');
    html.removeAttribute('data-rendu');
    document.body.click();
    vi.advanceTimersByTime(1600);
    expect(raf).toHaveBeenCalledTimes(1);
    raf.mockRestore();
    vi.useRealTimers();
  });

  it('applies the rendering the shell imposes only once the opening has gone, so that the opening keeps its motion', () => {
    vi.useFakeTimers();
    const html = document.documentElement;
    const raf = vi.spyOn(window, 'requestAnimationFrame').mockImplementation(() => 1);
    const ouverture = document.createElement('div');
    ouverture.id = 'ql-ouverture';
    document.body.append(ouverture);
    html.setAttribute('data-rendu', 'sobre');
    installerSobriete();
    vi.advanceTimersByTime(6000);
    expect(html.classList.contains('sobre')).toBe(false);
    ouverture.remove();
    vi.advanceTimersByTime(300);
    expect(html.classList.contains('sobre')).toBe(true);
    expect(raf).not.toHaveBeenCalled();
    html.classList.remove('sobre');
    html.removeAttribute('data-rendu');
    raf.mockRestore();
    vi.useRealTimers();
  });
});
