// A store filled by snapshots, with the quota WebKitGTK enforces.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { StockageQuota } from './stockageQuota';
import { LIMITE_STOCKAGE, reinitialiserAlertesEspace, surAlerteEspace, verifierEspace, type AlerteEspace } from './stockage';
import {
  ecrireAvant,
  ecrireBac,
  ecrireDossier,
  enregistrerTout,
  lireAvant,
  lireDossier,
  reinitialiserEtatEcriture,
  testStockage,
  toutEcrit,
} from './dossiers';
import { listerInstantanes } from './instantanes';
import { ajouterCategorie, lireCategories, lireMarques, poserMarque } from './listes';
import { racineCoffre } from './coffre';
import { messageAlerteEspace } from './messages';

let s: StockageQuota;
let alertes: AlerteEspace[];
let desabonner: () => void;

beforeEach(() => {
  s = new StockageQuota();
  vi.stubGlobal('localStorage', s);
  reinitialiserEtatEcriture();
  reinitialiserAlertesEspace();
  alertes = [];
  desabonner = surAlerteEspace((a) => alertes.push(a));
});
afterEach(() => {
  desabonner();
  vi.unstubAllGlobals();
});

const TAILLE = 40_000;
const dossier = (id: string, taille = TAILLE, marque = '') => ({ id, profil: { nom: id }, notes: marque + 'x'.repeat(taille) });

/** Fills the store with records and snapshots (12 per dossier) up to the last few code units. */
function remplir(nbDossiers: number): string[] {
  const cles: string[] = [];
  for (let i = 0; i < nbDossiers; i++) {
    const id = `d_${i}`;
    ecrireDossier(id, dossier(id, 2000));
    for (let k = 0; k < 12; k++) {
      const ts = 1_700_000_000_000 + k * 300_000 + i; // snapshots of all dossiers interleaved in time
      const cle = `quillane:snap:${id}:${ts}`;
      try {
        s.setItem(cle, JSON.stringify(dossier(id, TAILLE)));
        cles.push(cle);
      } catch {
        return cles;
      }
    }
  }
  return cles;
}

describe('a full store', () => {
  it('drops the oldest snapshots of every dossier to write a record, the newest kept', () => {
    const snaps = remplir(20);
    expect(s.refus).toBe(1);
    expect(LIMITE_STOCKAGE - s.occupation).toBeLessThan(TAILLE + 200);
    const avant = snaps.length;

    const nouveau = dossier('d_nouveau', 3 * TAILLE);
    expect(ecrireDossier('d_nouveau', nouveau)).toBe(true);
    expect(toutEcrit()).toBe(true);
    expect(lireDossier('d_nouveau').dossier).toEqual(nouveau);

    const restants = snaps.filter((c) => s.getItem(c) !== null);
    const effaces = avant - restants.length;
    expect(effaces).toBeGreaterThanOrEqual(3);
    expect(effaces).toBeLessThanOrEqual(4);
    // exactly the oldest ones went, whichever dossier they belonged to
    const parAge = [...snaps].sort((a, b) => Number(a.split(':').pop()) - Number(b.split(':').pop()));
    expect(parAge.slice(0, effaces).every((c) => s.getItem(c) === null)).toBe(true);
    expect(parAge.slice(effaces).every((c) => s.getItem(c) !== null)).toBe(true);
    expect(alertes.map((a) => a.niveau)).toEqual(['versions-effacees']);
    expect(alertes[0].effaces).toBe(effaces);
  });

  it('the tray and before-images get room the same way', () => {
    remplir(20);
    expect(ecrireAvant('d_1', dossier('d_1', 2 * TAILLE))).toBe(true);
    const ids = Array.from({ length: 3000 }, (_, i) => `d_${i}_${'y'.repeat(20)}`);
    expect(ecrireBac(ids, null)).toBe(true);
    expect(enregistrerTout([dossier('d_2', 2 * TAILLE)], 0)).toBe(true);
    expect(toutEcrit()).toBe(true);
  });

  it('a store full to the last code unit still keeps and gives back before-images', () => {
    const snaps = remplir(20);
    const reste = LIMITE_STOCKAGE - s.occupation - 'bourre'.length;
    s.setItem('bourre', 'z'.repeat(reste));
    expect(s.occupation).toBe(LIMITE_STOCKAGE);
    expect(testStockage()).toBe(true);
    const avant = dossier('d_3', 1000, 'avant');
    expect(ecrireAvant('d_3', avant)).toBe(true);
    expect(lireAvant('d_3')).toEqual(avant);
    expect(s.getItem('__test_quillane__')).toBeNull();
    // only the oldest snapshots made the room
    expect(s.getItem(snaps[0])).toBeNull();
    expect(s.getItem(snaps[snaps.length - 1])).not.toBeNull();
  });

  it('a probe that finds no room and no snapshot answers false without telling the user the store is full', () => {
    ecrireDossier('d_0', dossier('d_0', 2000));
    s.setItem('bourre', 'z'.repeat(LIMITE_STOCKAGE - s.occupation - 'bourre'.length));
    expect(testStockage()).toBe(false);
    expect(alertes).toEqual([]);
    expect(lireDossier('d_0').etat).toBe('ok');
  });

  it('flags, recent lists and the storage root get room the same way', () => {
    const ecrits: [string, () => void, () => unknown, unknown][] = [
      ['vor:marques', () => poserMarque('d_1', 2), () => lireMarques()['d_1']?.n, 2],
      ['vor:categories', () => ajouterCategorie('expediteurs', 'CPAM de Lyon'), () => lireCategories().expediteurs, ['CPAM de Lyon']],
      ['quillane:racine-coffre', () => racineCoffre('/home/anne/Documents/Dossiers'), () => racineCoffre(), '/home/anne/Documents/Dossiers'],
    ];
    for (const [cle, ecrireValeur, relire, attendu] of ecrits) {
      remplir(20);
      s.setItem('bourre', 'z'.repeat(LIMITE_STOCKAGE - s.occupation - 'bourre'.length));
      ecrireValeur();
      expect(s.getItem(cle), cle).not.toBeNull();
      expect(relire()).toEqual(attendu);
      s.clear();
    }
  });

  it('fails through toutEcrit only once no snapshot is left', () => {
    const snaps = remplir(3);
    expect(s.refus).toBe(0);
    const trop = dossier('d_geant', LIMITE_STOCKAGE);
    expect(enregistrerTout([trop], 0)).toBe(false);
    expect(toutEcrit()).toBe(false);
    expect(snaps.every((c) => s.getItem(c) === null)).toBe(true);
    expect(listerInstantanes('d_0')).toEqual([]);
    expect(alertes.map((a) => a.niveau)).toContain('plein');
    expect(messageAlerteEspace(alertes.find((a) => a.niveau === 'plein')!)).toMatch(/plein.*Fichier/s);
    // the other records are untouched
    expect(lireDossier('d_0').etat).toBe('ok');
  });

  it('does not evict for an error that is not about room', () => {
    remplir(2);
    const vrai = s.setItem.bind(s);
    s.setItem = (k: string, v: string) => {
      if (k.startsWith('quillane:dossier:')) throw new DOMException('refus', 'SecurityError');
      vrai(k, v);
    };
    expect(ecrireDossier('d_0', dossier('d_0'))).toBe(false);
    expect(listerInstantanes('d_0').length).toBe(12);
  });
});

describe('the nearly-full notice', () => {
  it('is raised past 80 % once per page, in plain French with what to do', () => {
    s.setItem('gros', 'x'.repeat(Math.ceil(LIMITE_STOCKAGE * 0.7)));
    expect(verifierEspace(true)).toBeLessThan(0.8);
    expect(alertes).toEqual([]);
    s.setItem('gros2', 'x'.repeat(Math.ceil(LIMITE_STOCKAGE * 0.15)));
    const evenements: unknown[] = [];
    const ecoute = (e: Event) => evenements.push((e as CustomEvent).detail);
    window.addEventListener('vor:espace-stockage', ecoute);
    verifierEspace(true);
    verifierEspace(true);
    window.removeEventListener('vor:espace-stockage', ecoute);
    expect(alertes.length).toBe(1);
    expect(evenements.length).toBe(1);
    const texte = messageAlerteEspace(alertes[0]);
    expect(texte).toContain('presque plein (85 % utilisés)');
    expect(texte).toContain('sauvegarde');
    expect(texte).toContain('supprimez les dossiers');
    expect(texte).toContain('Oravelis');
  });

  it('the routine check measures at most every 30 seconds', () => {
    s.setItem('gros', 'x'.repeat(Math.ceil(LIMITE_STOCKAGE * 0.9)));
    vi.useFakeTimers();
    vi.setSystemTime(1_000_000);
    expect(verifierEspace()).not.toBeNull();
    vi.setSystemTime(1_000_000 + 29_000);
    expect(verifierEspace()).toBeNull();
    vi.setSystemTime(1_000_000 + 31_000);
    expect(verifierEspace()).not.toBeNull();
    vi.useRealTimers();
  });
});

describe("jsdom's own storage", () => {
  it('its quota error is recognised and answered the same way', () => {
    vi.unstubAllGlobals();
    localStorage.clear();
    let n = 0;
    try {
      for (; n < 1000; n++) localStorage.setItem(`quillane:snap:d_j:${1_700_000_000_000 + n}`, 'x'.repeat(100_000));
    } catch (e) {
      expect((e as DOMException).name).toBe('QuotaExceededError');
    }
    expect(n).toBeLessThan(1000);
    expect(ecrireDossier('d_j', dossier('d_j', 250_000))).toBe(true);
    expect(localStorage.getItem(`quillane:snap:d_j:${1_700_000_000_000}`)).toBeNull();
    expect(localStorage.getItem(`quillane:snap:d_j:${1_700_000_000_000 + n - 1}`)).not.toBeNull();
    localStorage.clear();
  });
});
