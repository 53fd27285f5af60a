import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  appliquerLivree,
  choisirMarque,
  contrasteRenforce,
  livrees,
  marque,
  marques,
  nomComplet,
  nomCourt,
  nomCompletDe,
  nomCourtDe,
  produit,
  resoudreProduit,
} from './marque';

describe('brand choice', () => {
  it('builds Oravelis by default, with its short and full names', () => {
    expect(marque.id).toBe('oravelis');
    expect(nomCourt).toBe('Oravelis');
    expect(nomComplet).toBe(marque.nom);
    expect(nomComplet.toLowerCase()).toBe(marque.domaine);
    expect(marque.ouverture).toBe('dra');
    expect(produit).toBe('invalidite');
  });

  it.each([
    [undefined, 'oravelis'],
    ['', 'oravelis'],
    ['oravelis', 'oravelis'],
    ['quillane', 'quillane'],
    ['vor-invalidite', 'vor-invalidite'],
  ])('VITE_MARQUE=%s gives %s without a warning', (valeur, id) => {
    const avertir = vi.fn();
    expect(choisirMarque(valeur, avertir).id).toBe(id);
    expect(avertir).not.toHaveBeenCalled();
  });

  it.each(['autre', ' ', 'Oravelis', 'toString'])('VITE_MARQUE=%j warns and falls back to Oravelis', (valeur) => {
    const avertir = vi.fn();
    expect(choisirMarque(valeur, avertir).id).toBe('oravelis');
    expect(avertir).toHaveBeenCalledExactlyOnceWith(
      `[marque] VITE_MARQUE="${valeur}" inconnue — repli sur Oravelis. Marques valides : quillane, oravelis, vor-invalidite`,
    );
  });

  it('derives the names of every brand from its wordmark parts', () => {
    expect(Object.keys(marques)).toEqual(['quillane', 'oravelis', 'vor-invalidite']);
    expect(nomCourtDe(marques.quillane)).toBe('quillane');
    expect(nomCourtDe(marques['vor-invalidite'])).toBe('VOR Dirozuvaré');
    expect(nomCompletDe(marques['vor-invalidite'])).toBe('VOR Dirozuvaré');
    expect(marques['vor-invalidite'].motAccent).toBe('');
    expect(marques.quillane.ouverture).toBe('bille');
    expect(marques['vor-invalidite'].offre).toBe('entreprise');
    expect(marques['vor-invalidite'].prefixeStockage).toBe('quillane');
  });
});

describe('product key', () => {
  it.each([
    [undefined, 'invalidite'],
    ['', 'invalidite'],
    ['   ', 'invalidite'],
    ['invalidite', 'invalidite'],
    [' suite ', 'suite'],
    ['tarvenne', 'tarvenne'],
  ])('VITE_PRODUIT=%j gives %s', (valeur, attendu) => {
    expect(resoudreProduit(valeur)).toBe(attendu);
  });

  it.each(['autre', 'Invalidite', 'invalidité'])('VITE_PRODUIT=%j stops the build with the error text', (valeur) => {
    expect(() => resoudreProduit(valeur)).toThrow(
      new Error(
        `VITE_PRODUIT="${valeur}" est inconnu. Produits connus : tarvenne, invalidite, suite. ` +
          "Un repli silencieux livrerait l'AUTRE logiciel — écrans et vocabulaire compris.",
      ),
    );
  });
});

describe('colour themes', () => {
  const racine = document.documentElement;
  let contraste = false;
  const ecouteurs: Array<() => void> = [];

  function simulerMedia() {
    vi.stubGlobal('matchMedia', (q: string) => ({
      matches: q === '(prefers-contrast: more)' ? contraste : false,
      media: q,
      addEventListener: (_t: string, f: () => void) => ecouteurs.push(f),
      removeEventListener: () => {},
    }));
  }

  afterEach(() => {
    vi.unstubAllGlobals();
    racine.removeAttribute('style');
    racine.removeAttribute('data-livree');
    racine.classList.remove('contraste-renforce');
  });

  it('writes every platine property, in order, from the chosen theme', () => {
    simulerMedia();
    expect(appliquerLivree('platine-chaud')).toBe('platine-chaud');
    expect(racine.getAttribute('data-livree')).toBe('platine-chaud');
    const ecrits = Array.from({ length: racine.style.length }, (_, i) => racine.style[i]);
    expect(ecrits).toEqual(Object.keys(livrees.platine.vars));
    expect(racine.style.getPropertyValue('--bg')).toBe('#F5F3ED');
    expect(racine.style.getPropertyValue('--blue')).toBe('#2E5FC4');
    appliquerLivree('origine');
    expect(racine.style.getPropertyValue('--r-bouton')).toBe('11px');
    expect(racine.style.getPropertyValue('--courbe')).toBe('ease');
  });

  it('applies platine for an unknown name and records it', () => {
    simulerMedia();
    appliquerLivree('origine');
    expect(appliquerLivree('autre')).toBe('platine');
    expect(racine.getAttribute('data-livree')).toBe('platine');
    expect(racine.style.getPropertyValue('--bg')).toBe('#F0F3F8');
    expect(racine.style.getPropertyValue('--r-bouton')).toBe('999px');
  });

  it('lays the high-contrast values over the theme and follows the system setting', () => {
    contraste = true;
    simulerMedia();
    appliquerLivree('origine');
    expect(racine.classList.contains('contraste-renforce')).toBe(true);
    for (const [p, v] of Object.entries(contrasteRenforce)) expect(racine.style.getPropertyValue(p)).toBe(v);
    expect(racine.style.getPropertyValue('--blue')).toBe('#0071e3');
    // The system preference is turned off: the listener restyles at once.
    contraste = false;
    expect(ecouteurs.length).toBeGreaterThan(0);
    ecouteurs.forEach((f) => f());
    expect(racine.classList.contains('contraste-renforce')).toBe(false);
    expect(racine.style.getPropertyValue('--line')).toBe('#e2e8f0');
    expect(racine.getAttribute('data-livree')).toBe('origine');
  });
});
