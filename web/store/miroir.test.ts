import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { miroirDurable, restaurerDurable, reinitialiserMiroir, viderMiroir } from './miroir';
import { ajouterTombe, ecrireBac, ecrireDossier, lireBac, reinitialiserEtatEcriture, supprimerDossierStocke, toutEcrit } from './dossiers';
import { durableEcrit, erreurDurable } from './ecriture';
import { anticiperLectureDurable } from './anticipation';
import { reinitialiserAlertesEspace, surAlerteEspace, type AlerteEspace } from './stockage';

interface Appel {
  commande: string;
  args: any;
}

/** A desktop shell stand-in holding the durable file in memory. */
class CoquilleFactice {
  fichier: string | null = null;
  appels: Appel[] = [];
  echouer = false;
  echouerLecture = false;
  texteErreur = 'Permission denied (os error 13)';
  /** Resolves the pending write when set to a function. */
  retenir = false;
  private enAttente: (() => void)[] = [];

  installer() {
    (window as any).__ORAVELIS_IPC__ = {
      invoke: (commande: string, args: any) => this.invoke(commande, args),
      ecouter: async () => () => {},
    };
  }
  liberer() {
    const f = this.enAttente.splice(0);
    f.forEach((x) => x());
  }
  ecritures() {
    return this.appels.filter((a) => a.commande === 'ecrire_espace_durable');
  }
  private async invoke(commande: string, args: any): Promise<unknown> {
    this.appels.push({ commande, args });
    if (commande === 'lire_espace_durable') {
      if (this.echouerLecture) throw 'Permission denied (os error 13)';
      return this.fichier;
    }
    if (commande === 'ecrire_espace_durable') {
      if (this.retenir) await new Promise<void>((ok) => this.enAttente.push(ok));
      if (this.echouer) throw this.texteErreur;
      this.fichier = args.contenu;
      return null;
    }
    throw 'commande inconnue';
  }
}

let coquille: CoquilleFactice;
const rec = (id: string, prenom = id) => JSON.stringify({ id, libelle: id, profil: { prenom } });
const contenu = () => JSON.parse(coquille.fichier ?? 'null');
const tick = () => new Promise((ok) => setTimeout(ok, 5));

/** Counts how many times the store was gathered for the mirror (each gathering reads the zoom key once). */
function compterCollectes() {
  const vrai = Storage.prototype.getItem;
  let n = 0;
  const espion = vi.spyOn(Storage.prototype, 'getItem').mockImplementation(function (this: Storage, k: string) {
    if (k === 'vor:zoom-interface') n++;
    return vrai.call(this, k);
  });
  return { get n() { return n; }, fin: () => espion.mockRestore() };
}

beforeEach(() => {
  localStorage.clear();
  reinitialiserAlertesEspace();
  reinitialiserEtatEcriture();
  reinitialiserMiroir(0);
  coquille = new CoquilleFactice();
  coquille.installer();
});
afterEach(() => {
  delete (window as any).__ORAVELIS_IPC__;
});

describe('outside the desktop shell', () => {
  it('neither writes nor restores', async () => {
    delete (window as any).__ORAVELIS_IPC__;
    await miroirDurable();
    expect(await restaurerDurable()).toBe(0);
    expect(coquille.appels).toEqual([]);
  });
});

describe('the mirror content', () => {
  it('carries the listed keys only, as their stored texts, in the order of the list', async () => {
    localStorage.setItem('ql_langue', 'en');
    localStorage.setItem('vor:zoom-interface', '1.1');
    localStorage.setItem('quillane:snap:d_a:1', '{}');
    localStorage.setItem('vor:derniere-sauvegarde', '{}');
    localStorage.setItem('quillane:dossier-courant', '{}');
    ecrireBac(['d_a'], 'd_a');
    ecrireDossier('d_a', { id: 'd_a', profil: { nom: 'Durand' } });
    localStorage.setItem('quillane:dossier-sauvegarde', '/home/anne/Sauvegardes');
    localStorage.setItem('quillane:avant:d_a', '{"id":"d_a"}');
    await miroirDurable();
    expect(coquille.ecritures().length).toBe(1);
    expect(Object.keys(contenu())).toEqual([
      'quillane:dossier:d_a',
      'quillane:bac',
      'quillane:avant:d_a',
      'quillane:dossier-sauvegarde',
      'vor:zoom-interface',
    ]);
    expect(contenu()['quillane:dossier:d_a']).toBe(localStorage.getItem('quillane:dossier:d_a'));
    expect(coquille.fichier).not.toContain('\n');
  });

  it('keeps a listed record that vanished from the store, not a deleted one', async () => {
    ecrireBac(['d_a', 'd_b'], null);
    ecrireDossier('d_a', { id: 'd_a' });
    ecrireDossier('d_b', { id: 'd_b' });
    localStorage.setItem('quillane:avant:d_b', '{}');
    await miroirDurable();
    localStorage.removeItem('quillane:dossier:d_a');
    localStorage.removeItem('quillane:avant:d_b');
    localStorage.setItem('vor:zoom-interface', '1.25');
    await miroirDurable();
    expect(contenu()['quillane:dossier:d_a']).toBe('{"id":"d_a"}');
    expect(contenu()['quillane:avant:d_b']).toBeUndefined();
    supprimerDossierStocke('d_b');
    await miroirDurable();
    expect(contenu()['quillane:dossier:d_b']).toBeUndefined();
    expect(contenu()['quillane:dossier:d_a']).toBe('{"id":"d_a"}');
  });
});

describe('writing off the typing path', () => {
  it('returns before anything is gathered or sent, and a burst makes one write', async () => {
    ecrireBac([], null);
    const promesses = [];
    for (let i = 0; i < 20; i++) {
      localStorage.setItem('vor:zoom-interface', String(i));
      promesses.push(miroirDurable());
    }
    const collectes = compterCollectes();
    expect(coquille.appels.length).toBe(0);
    await Promise.all(promesses);
    collectes.fin();
    expect(collectes.n).toBe(1);
    expect(coquille.ecritures().length).toBe(1);
    expect(contenu()['vor:zoom-interface']).toBe('19');
  });

  it('while a write is in flight, changes wait for one more write with the newest content', async () => {
    ecrireBac([], null);
    coquille.retenir = true;
    localStorage.setItem('vor:zoom-interface', '1');
    const premiere = miroirDurable();
    await tick();
    expect(coquille.ecritures().length).toBe(1);
    const collectes = compterCollectes();
    const suivantes = [];
    for (let i = 2; i <= 30; i++) {
      localStorage.setItem('vor:zoom-interface', String(i));
      suivantes.push(miroirDurable());
    }
    await tick();
    expect(coquille.ecritures().length).toBe(1);
    coquille.retenir = false;
    coquille.liberer();
    await premiere;
    await Promise.all(suivantes);
    collectes.fin();
    expect(collectes.n).toBe(1);
    expect(coquille.ecritures().length).toBe(2);
    expect(contenu()['vor:zoom-interface']).toBe('30');
  });

  it('an in-flight write is not followed by an identical one', async () => {
    ecrireBac([], null);
    coquille.retenir = true;
    const a = miroirDurable();
    await tick();
    const b = miroirDurable(); // nothing changed
    coquille.retenir = false;
    coquille.liberer();
    await Promise.all([a, b]);
    expect(coquille.ecritures().length).toBe(1);
  });

  it('a failed write is tried again at the next change, and never rejects', async () => {
    ecrireBac([], null);
    coquille.echouer = true;
    await expect(miroirDurable()).resolves.toBeUndefined();
    expect(coquille.fichier).toBeNull();
    coquille.echouer = false;
    await miroirDurable();
    expect(coquille.ecritures().length).toBe(2);
    expect(contenu()['quillane:bac']).toBeDefined();
  });

  it('a store that cannot be enumerated leaves the durable file as it is', async () => {
    ecrireBac(['d_a'], 'd_a');
    ecrireDossier('d_a', { id: 'd_a', profil: { nom: 'Durand' } });
    await miroirDurable();
    const avant = coquille.fichier;
    const longueur = vi.spyOn(Storage.prototype, 'length', 'get').mockImplementation(() => {
      throw new DOMException('refus', 'SecurityError');
    });
    localStorage.setItem('vor:zoom-interface', '1.5');
    await miroirDurable();
    longueur.mockRestore();
    expect(coquille.ecritures().length).toBe(1);
    expect(coquille.fichier).toBe(avant);
    await miroirDurable();
    expect(contenu()['vor:zoom-interface']).toBe('1.5');
  });
});

describe('restoring at start', () => {
  const durable = (o: Record<string, string>) => {
    coquille.fichier = JSON.stringify(o);
  };

  it('an empty store gets everything back but deleted dossiers', async () => {
    durable({
      'quillane:dossier:d_a': rec('d_a'),
      'quillane:dossier:d_b': rec('d_b'),
      'quillane:avant:d_b': rec('d_b'),
      'quillane:bac': JSON.stringify({ schemaBac: 1, ids: ['d_a'], actifId: 'd_a' }),
      'quillane:tombes': '["d_b"]',
      'vor:zoom-interface': '1.1',
      'vor:marques': '{"d_a":{"n":1,"le":"2026-01-01"}}',
      'vor:categories': '{"docSources":["CAF"]}',
      'ql_langue': 'en',
    });
    expect(await restaurerDurable()).toBe(6);
    expect(localStorage.getItem('quillane:dossier:d_a')).toBe(rec('d_a'));
    expect(localStorage.getItem('quillane:dossier:d_b')).toBeNull();
    expect(localStorage.getItem('quillane:avant:d_b')).toBeNull();
    expect(localStorage.getItem('vor:zoom-interface')).toBe('1.1');
    expect(localStorage.getItem('quillane:tombes')).toBe('["d_b"]');
    expect(localStorage.getItem('ql_langue')).toBeNull();
  });

  it('a store with dossiers gets back only the missing records of listed, living ids', async () => {
    ecrireBac(['d_a', 'd_b', 'd_c', 'd_x'], 'd_a');
    ecrireDossier('d_a', { id: 'd_a', revision: 9 });
    ajouterTombe('d_c');
    localStorage.setItem('quillane:dossier-sauvegarde', '/ici');
    durable({
      'quillane:dossier:d_a': rec('d_a', 'ancien'),
      'quillane:dossier:d_b': rec('d_b'),
      'quillane:dossier:d_c': rec('d_c'),
      'quillane:dossier:d_hors': rec('d_hors'),
      'quillane:dossier-sauvegarde': '/ailleurs',
      'quillane:dossier-pro': '{"x":1}',
      'vor:zoom-interface': '2',
    });
    expect(await restaurerDurable()).toBe(2);
    expect(localStorage.getItem('quillane:dossier:d_b')).toBe(rec('d_b'));
    expect(JSON.parse(localStorage.getItem('quillane:dossier:d_a')!).revision).toBe(9);
    expect(localStorage.getItem('quillane:dossier:d_c')).toBeNull();
    expect(localStorage.getItem('quillane:dossier:d_hors')).toBeNull();
    expect(localStorage.getItem('quillane:dossier-sauvegarde')).toBe('/ici');
    expect(localStorage.getItem('quillane:dossier-pro')).toBe('{"x":1}');
    expect(localStorage.getItem('vor:zoom-interface')).toBeNull();
  });

  it('ids deleted on either side stay deleted', async () => {
    ecrireBac(['d_a', 'd_b'], null);
    ecrireDossier('d_z', { id: 'd_z' });
    ajouterTombe('d_a');
    durable({
      'quillane:dossier:d_a': rec('d_a'),
      'quillane:dossier:d_b': rec('d_b'),
      'quillane:tombes': '["d_b"]',
    });
    expect(await restaurerDurable()).toBe(0);
  });

  it('a store whose tray cannot be read gets nothing', async () => {
    localStorage.setItem('quillane:bac', 'cassé');
    durable({ 'quillane:dossier:d_a': rec('d_a'), 'vor:zoom-interface': '1' });
    expect(await restaurerDurable()).toBe(0);
    expect(localStorage.length).toBe(1);
  });

  it.each([[null], [''], ['{pas du json'], ['[1,2]']])('a durable copy %j restores nothing', async (texte) => {
    coquille.fichier = texte;
    expect(await restaurerDurable()).toBe(0);
    expect(localStorage.length).toBe(0);
  });

  it('the copy read becomes the previous mirror, so a vanished listed record survives the next write', async () => {
    durable({
      'quillane:dossier:d_a': rec('d_a'),
      'quillane:bac': JSON.stringify({ schemaBac: 1, ids: ['d_a'], actifId: null }),
    });
    await restaurerDurable();
    localStorage.removeItem('quillane:dossier:d_a');
    await miroirDurable();
    expect(contenu()['quillane:dossier:d_a']).toBe(rec('d_a'));
  });

  it("takes the read the page's entry started, once; a later restore reads the copy anew", async () => {
    durable({
      'quillane:dossier:d_a': rec('d_a'),
      'quillane:bac': JSON.stringify({ schemaBac: 1, ids: ['d_a'], actifId: null }),
    });
    anticiperLectureDurable();
    // what the entry read stands, even if the file changes before the store takes it
    coquille.fichier = null;
    expect(await restaurerDurable()).toBe(2);
    expect(localStorage.getItem('quillane:dossier:d_a')).toBe(rec('d_a'));
    expect(coquille.appels.filter((a) => a.commande === 'lire_espace_durable')).toHaveLength(1);
    localStorage.clear();
    expect(await restaurerDurable()).toBe(0);
    expect(coquille.appels.filter((a) => a.commande === 'lire_espace_durable')).toHaveLength(2);
  });

  it('an entry read that failed leaves the store as it is', async () => {
    coquille.echouerLecture = true;
    anticiperLectureDurable();
    expect(await restaurerDurable()).toBe(0);
    expect(localStorage.length).toBe(0);
  });
});

describe('a write that fails reaches the user', () => {
  it('a full disk: nothing counts as written, one notice says the disk is full, a later write clears both', async () => {
    const alertes: AlerteEspace[] = [];
    const fin = surAlerteEspace((a) => alertes.push(a));
    ecrireBac(['d_a'], 'd_a');
    ecrireDossier('d_a', { id: 'd_a' });
    expect(toutEcrit()).toBe(true);
    coquille.echouer = true;
    coquille.texteErreur = 'No space left on device (os error 28)';
    await miroirDurable();
    expect(durableEcrit()).toBe(false);
    expect(erreurDurable()).toBe('No space left on device (os error 28)');
    expect(toutEcrit()).toBe(false);
    ecrireDossier('d_a', { id: 'd_a', revision: 2 });
    await miroirDurable();
    expect(alertes.map((a) => a.niveau)).toEqual(['disque-plein']);
    coquille.echouer = false;
    // the same content as the failed write is sent all the same
    await miroirDurable();
    expect(toutEcrit()).toBe(true);
    expect(JSON.parse(contenu()['quillane:dossier:d_a']).revision).toBe(2);
    // a new failure is told anew
    coquille.echouer = true;
    coquille.texteErreur = 'Permission denied (os error 13)';
    localStorage.setItem('vor:zoom-interface', '2');
    await miroirDurable();
    expect(alertes.map((a) => [a.niveau, a.erreur])).toEqual([
      ['disque-plein', undefined],
      ['disque-erreur', 'Permission denied (os error 13)'],
    ]);
    fin();
  });

  it('a failed write is tried again on its own, without a change', async () => {
    reinitialiserMiroir(0, 20);
    ecrireBac([], null);
    coquille.echouer = true;
    await miroirDurable();
    coquille.echouer = false;
    await new Promise((r) => setTimeout(r, 80));
    expect(durableEcrit()).toBe(true);
    expect(coquille.fichier).not.toBeNull();
  });

  it('the flush writes at once, without waiting for the usual delay', async () => {
    reinitialiserMiroir(60_000);
    ecrireBac(['d_a'], 'd_a');
    ecrireDossier('d_a', { id: 'd_a', revision: 3 });
    void miroirDurable();
    const t0 = Date.now();
    expect(await viderMiroir()).toBe(true);
    expect(Date.now() - t0).toBeLessThan(1000);
    expect(JSON.parse(contenu()['quillane:dossier:d_a']).revision).toBe(3);
    coquille.echouer = true;
    localStorage.setItem('vor:zoom-interface', '2');
    expect(await viderMiroir()).toBe(false);
  });
});

describe('restoring what a killed process left behind', () => {
  const date = (s: number) => new Date(Date.UTC(2026, 0, 1, 10, 0, s)).toISOString();
  const dossier = (id: string, s: number | null, extra: object = {}) =>
    JSON.stringify({ id, profil: { nom: id }, ...(s === null ? {} : { dateModif: date(s) }), ...extra });

  it('a listed record takes the durable copy only when that one is strictly later', async () => {
    ecrireBac(['d_vieux', 'd_neuf', 'd_egal', 'd_sans', 'd_casse', 'd_meme'], null);
    localStorage.setItem('quillane:dossier:d_meme', dossier('d_meme', 4, { revision: 4 }));
    localStorage.setItem('quillane:dossier:d_vieux', dossier('d_vieux', 1, { revision: 1 }));
    localStorage.setItem('quillane:dossier:d_neuf', dossier('d_neuf', 9, { revision: 9 }));
    localStorage.setItem('quillane:dossier:d_egal', dossier('d_egal', 5, { revision: 5 }));
    localStorage.setItem('quillane:dossier:d_sans', dossier('d_sans', null));
    localStorage.setItem('quillane:dossier:d_casse', '{cassé');
    coquille.fichier = JSON.stringify({
      'quillane:dossier:d_vieux': dossier('d_vieux', 2, { revision: 2 }),
      'quillane:dossier:d_neuf': dossier('d_neuf', 8, { revision: 8 }),
      'quillane:dossier:d_egal': dossier('d_egal', 5, { revision: 6 }),
      'quillane:dossier:d_sans': dossier('d_sans', 3),
      'quillane:dossier:d_casse': dossier('d_casse', 3),
      'quillane:dossier:d_meme': dossier('d_meme', 4, { revision: 4 }),
    });
    // the same record on both sides is left as it is, and not counted
    expect(await restaurerDurable()).toBe(1);
    expect(localStorage.getItem('quillane:dossier:d_meme')).toBe(dossier('d_meme', 4, { revision: 4 }));
    const rev = (id: string) => JSON.parse(localStorage.getItem('quillane:dossier:' + id)!).revision;
    expect(rev('d_vieux')).toBe(2);
    expect(rev('d_neuf')).toBe(9);
    expect(rev('d_egal')).toBe(5);
    expect(JSON.parse(localStorage.getItem('quillane:dossier:d_sans')!).dateModif).toBeUndefined();
    expect(localStorage.getItem('quillane:dossier:d_casse')).toBe('{cassé');
  });

  it('a dossier created just before the kill comes back with its place in the tray; deleted ones never', async () => {
    ecrireBac(['d_a'], 'd_a');
    localStorage.setItem('quillane:dossier:d_a', dossier('d_a', 1));
    ajouterTombe('d_mort');
    coquille.fichier = JSON.stringify({
      'quillane:dossier:d_a': dossier('d_a', 1),
      'quillane:dossier:d_nouveau': dossier('d_nouveau', 4),
      'quillane:dossier:d_mort': dossier('d_mort', 4),
      'quillane:dossier:d_tombe': dossier('d_tombe', 4),
      'quillane:dossier:d_horsbac': dossier('d_horsbac', 4),
      'quillane:bac': JSON.stringify({ schemaBac: 1, ids: ['d_nouveau', 'd_a', 'd_mort', 'd_tombe'], actifId: 'd_nouveau' }),
      'quillane:tombes': '["d_tombe"]',
    });
    expect(await restaurerDurable()).toBe(2);
    expect(lireBac()).toEqual({ schemaBac: 1, ids: ['d_a', 'd_nouveau'], actifId: 'd_a' });
    expect(localStorage.getItem('quillane:dossier:d_nouveau')).toBe(dossier('d_nouveau', 4));
    for (const id of ['d_mort', 'd_tombe', 'd_horsbac']) expect(localStorage.getItem('quillane:dossier:' + id)).toBeNull();
  });
});
