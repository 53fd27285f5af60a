import { beforeEach, describe, expect, it, vi, afterEach } from 'vitest';
import {
  chargerDossiers,
  ecrireAvant,
  ecrireBac,
  ecrireDossier,
  effacerAvant,
  enregistrerTout,
  idsStockes,
  lireAvant,
  lireBac,
  lireDossier,
  lireTombes,
  ajouterTombe,
  supprimerDossierStocke,
  testStockage,
  toutEcrit,
  reinitialiserEtatEcriture,
} from './dossiers';
import { StockageQuota } from './stockageQuota';

const d = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  libelle: 'Dossier ' + id,
  profil: { nom: 'Martin', prenom: id },
  journal: [],
  ...extra,
});

beforeEach(() => {
  localStorage.clear();
  reinitialiserEtatEcriture();
});
afterEach(() => {
  vi.unstubAllGlobals();
});

describe('key formats and round trips', () => {
  it('stores the tray and records under their fixed keys, as plain JSON', () => {
    expect(ecrireBac(['d_a', 'd_b'], 'd_b')).toBe(true);
    expect(localStorage.getItem('quillane:bac')).toBe('{"schemaBac":1,"ids":["d_a","d_b"],"actifId":"d_b"}');
    expect(ecrireDossier('d_a', d('d_a'))).toBe(true);
    expect(JSON.parse(localStorage.getItem('quillane:dossier:d_a')!)).toEqual(d('d_a'));
    expect(ecrireAvant('d_a', d('d_a', { revision: 3 }))).toBe(true);
    expect(JSON.parse(localStorage.getItem('quillane:avant:d_a')!).revision).toBe(3);
    ajouterTombe('d_z');
    expect(localStorage.getItem('quillane:tombes')).toBe('["d_z"]');
    expect(localStorage.getItem('__test_quillane__')).toBeNull();
  });

  it('reads the tray leniently but refuses what is not a tray', () => {
    ecrireBac('pas une liste' as unknown as string[], undefined);
    expect(lireBac()).toEqual({ schemaBac: 1, ids: [], actifId: null });
    localStorage.setItem('quillane:bac', '{"ids":["x"],"schemaBac":0}');
    expect(lireBac()).toEqual({ schemaBac: 1, ids: ['x'], actifId: null });
    for (const brut of ['{', '[]', '"x"', '{"ids":"x"}', 'null']) {
      localStorage.setItem('quillane:bac', brut);
      expect(lireBac(), brut).toBeNull();
    }
  });

  it('tells an absent record from an unreadable one', () => {
    ecrireDossier('d_a', d('d_a'));
    localStorage.setItem('quillane:dossier:d_b', '{pas du json');
    expect(lireDossier('d_a').etat).toBe('ok');
    expect(lireDossier('d_b')).toEqual({ etat: 'erreur', dossier: null });
    expect(lireDossier('d_c')).toEqual({ etat: 'absent', dossier: null });
  });

  it('never writes a sample dossier nor a blank id, and reports the id state', () => {
    expect(ecrireDossier('demo:1', { ...d('demo:1'), demo: true })).toBe(true);
    expect(ecrireDossier('  ', d('x'))).toBe(true);
    expect(ecrireDossier('d_a', null)).toBe(true);
    expect(localStorage.length).toBe(0);
  });

  it('lists stored ids in key order', () => {
    ecrireDossier('d_b', d('d_b'));
    ecrireDossier('d:a', d('d:a'));
    localStorage.setItem('quillane:dossier-courant', '{}');
    expect(idsStockes().sort()).toEqual(['d:a', 'd_b']);
  });
});

describe('before-images', () => {
  it('round-trips and is cleared', () => {
    expect(lireAvant('d_a')).toBeNull();
    ecrireAvant('d_a', d('d_a'));
    expect(lireAvant('d_a')).toEqual(d('d_a'));
    effacerAvant('d_a');
    expect(lireAvant('d_a')).toBeNull();
    expect(ecrireAvant(' ', d('x'))).toBe(false);
  });

  it('does nothing when the probe fails', () => {
    vi.stubGlobal('localStorage', new StockageQuota(10));
    expect(testStockage()).toBe(false);
    expect(ecrireAvant('a', { id: 'a' })).toBe(false);
  });
});

describe('loading', () => {
  it('migrates the legacy single dossier once, only removing it when both writes succeed', () => {
    localStorage.setItem('quillane:dossier-courant', JSON.stringify({ id: 'd_old', libelle: 'Ancien', profil: { nom: 'X' } }));
    const r = chargerDossiers();
    expect(r.dossiers.map((x) => x.id)).toEqual(['d_old']);
    expect(r.actif).toBe(0);
    expect(localStorage.getItem('quillane:dossier-courant')).toBeNull();
    expect(lireBac()).toEqual({ schemaBac: 1, ids: ['d_old'], actifId: 'd_old' });
  });

  it('keeps the legacy dossier when its writes fail', () => {
    const s = new StockageQuota(400);
    vi.stubGlobal('localStorage', s);
    const ancien = JSON.stringify({ id: 'd_old', libelle: 'Ancien', profil: { nom: 'X' } });
    s.setItem('quillane:dossier-courant', ancien);
    s.setItem('remplissage', 'x'.repeat(400 - s.occupation - 60));
    const r = chargerDossiers();
    expect(s.getItem('quillane:dossier-courant')).toBe(ancien);
    expect(r.dossiers).toEqual([]);
  });

  it('skips missing records, reports unreadable ones, and finds the active one', () => {
    ecrireBac(['d_a', 'd_manque', 'd_casse', 'd_b'], 'd_b');
    ecrireDossier('d_a', d('d_a'));
    ecrireDossier('d_b', d('d_b'));
    localStorage.setItem('quillane:dossier:d_casse', 'xx');
    const r = chargerDossiers();
    expect(r.dossiers.map((x) => x.id)).toEqual(['d_a', 'd_b']);
    expect(r.illisibles).toEqual(['d_casse']);
    expect(r.actif).toBe(1);
  });

  it('brings each record up to the current schema through the model', () => {
    ecrireBac(['d_a'], 'd_a');
    localStorage.setItem(
      'quillane:dossier:d_a',
      JSON.stringify({ id: 'd_a', profil: { prenom: 'Léa', nom: 'Roux' }, journal: [{ id: 'e1', sourceKey: 'salaire', montant: 900, net: 710, mois: 2, annee: 2025 }] }),
    );
    const [dossier] = chargerDossiers().dossiers;
    expect(dossier.libelle).toBe('Léa Roux');
    expect(dossier.journal[0]).toMatchObject({ montantBrut: 900, montantNet: 710 });
    expect(dossier.journal[0].montant).toBeUndefined();
  });

  it('gives nothing without a tray, and 0 as active when the stored one is gone', () => {
    ecrireDossier('d_a', d('d_a'));
    expect(chargerDossiers()).toEqual({ dossiers: [], actif: null, illisibles: [] });
    ecrireBac(['d_a'], 'd_parti');
    expect(chargerDossiers().actif).toBe(0);
  });
});

describe('saving', () => {
  it('writes only the open dossier and lists every known id, tombstones excepted', () => {
    ecrireDossier('d_orphelin', d('d_orphelin'));
    ecrireDossier('d_mort', d('d_mort'));
    ajouterTombe('d_mort');
    ecrireBac(['d_ancien'], 'd_ancien');
    const liste = [d('d_a'), { ...d('demo:0'), demo: true }, d('d_b')];
    expect(enregistrerTout(liste, 2, ['d_illisible'])).toBe(true);
    expect(lireDossier('d_b').etat).toBe('ok');
    expect(lireDossier('d_a').etat).toBe('absent');
    expect(lireBac()).toEqual({
      schemaBac: 1,
      ids: ['d_a', 'd_b', 'd_ancien', 'd_orphelin', 'd_illisible'],
      actifId: 'd_b',
    });
  });

  it('keeps the stored active id when the open dossier is a sample or none', () => {
    ecrireBac(['d_a'], 'd_a');
    enregistrerTout([{ ...d('demo:0'), demo: true }], 0);
    expect(lireBac()!.actifId).toBe('d_a');
    localStorage.clear();
    enregistrerTout([d('d_a')], null);
    expect(lireBac()).toEqual({ schemaBac: 1, ids: ['d_a'], actifId: null });
  });

  it('writing a tombstoned dossier again brings it back to life', () => {
    ajouterTombe('d_a');
    enregistrerTout([d('d_a')], 0);
    expect(lireTombes().has('d_a')).toBe(false);
    expect(lireBac()!.ids).toEqual(['d_a']);
  });

  it('an unreadable record stays listed across saves', () => {
    ecrireBac(['d_casse'], null);
    localStorage.setItem('quillane:dossier:d_casse', 'xx');
    const { illisibles } = chargerDossiers();
    enregistrerTout([d('d_a')], 0, illisibles);
    expect(lireBac()!.ids).toEqual(['d_a', 'd_casse']);
  });

  it('toutEcrit follows failing records and the last tray write', () => {
    const s = new StockageQuota(2000);
    vi.stubGlobal('localStorage', s);
    expect(enregistrerTout([d('d_a')], 0)).toBe(true);
    expect(toutEcrit()).toBe(true);
    const gros = d('d_a', { notes: 'x'.repeat(3000) });
    expect(enregistrerTout([gros], 0)).toBe(false);
    expect(toutEcrit()).toBe(false);
    // another dossier saved fine does not clear the failing one
    expect(enregistrerTout([gros, d('d_b')], 1)).toBe(true);
    expect(toutEcrit()).toBe(false);
    expect(enregistrerTout([d('d_a', { revision: 2 }), d('d_b')], 0)).toBe(true);
    expect(toutEcrit()).toBe(true);
  });
});

describe('deleting', () => {
  it('moves the active id to the first remaining one, then to null', () => {
    enregistrerTout([d('d_a'), d('d_b')], 0);
    expect(supprimerDossierStocke('d_a')).toBe(true);
    expect(lireBac()).toEqual({ schemaBac: 1, ids: ['d_b'], actifId: 'd_b' });
    expect(lireDossier('d_a').etat).toBe('absent');
    expect(lireTombes().has('d_a')).toBe(true);
    supprimerDossierStocke('d_b');
    expect(lireBac()).toEqual({ schemaBac: 1, ids: [], actifId: null });
    // a later save does not bring them back
    enregistrerTout([], null);
    expect(lireBac()!.ids).toEqual([]);
  });

  it('a failed tray write during a deletion leaves toutEcrit false', () => {
    enregistrerTout([d('d_a'), d('d_b')], 0);
    const vrai = Storage.prototype.setItem;
    const espion = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, k, v) {
      if (k === 'quillane:bac') throw new DOMException('refus', 'SecurityError');
      return vrai.call(this, k, v);
    });
    expect(supprimerDossierStocke('d_b')).toBe(false);
    expect(toutEcrit()).toBe(false);
    espion.mockRestore();
    expect(enregistrerTout([d('d_a')], 0)).toBe(true);
    expect(toutEcrit()).toBe(true);
  });

  it('keeps the 200 most recent tombstones', () => {
    for (let i = 0; i <= 200; i++) ajouterTombe('d_' + i);
    const t = [...lireTombes()];
    expect(t.length).toBe(200);
    expect(t[0]).toBe('d_1');
    expect(t[199]).toBe('d_200');
  });
});

describe('a store that accepts a write without keeping it', () => {
  afterEach(() => vi.restoreAllMocks());

  it('counts the write as failed, for the record and for the tray', () => {
    reinitialiserEtatEcriture();
    const vrai = Storage.prototype.setItem;
    // Keeps a value other than the one given, without an error (a silent drop of the change).
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, k: string, v: string) {
      vrai.call(this, k, k.startsWith('quillane:dossier:') ? '{"id":"d_a"}' : v);
    });
    expect(ecrireDossier('d_a', { id: 'd_a', revision: 4 })).toBe(false);
    expect(toutEcrit()).toBe(false);
    vi.restoreAllMocks();
    expect(ecrireDossier('d_a', { id: 'd_a', revision: 5 })).toBe(true);
    expect(toutEcrit()).toBe(true);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {});
    expect(ecrireBac(['d_z'], null)).toBe(false);
    expect(toutEcrit()).toBe(false);
  });
});
