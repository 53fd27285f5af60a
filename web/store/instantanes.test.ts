import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  dernierInstantane,
  dossierVide,
  effacerInstantanes,
  instantanesPourEcran,
  lireInstantane,
  listerInstantanes,
  prendreInstantane,
} from './instantanes';

const T0 = Date.parse('2026-06-01T08:00:00.000Z');
const MIN = 60_000;
const rempli = (id = 'd_a', prenom = 'Anne') => ({ id, profil: { prenom }, journal: [] });

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
  vi.setSystemTime(T0);
});
afterEach(() => vi.useRealTimers());

const a = (ms: number) => vi.setSystemTime(T0 + ms);

describe('taking snapshots', () => {
  it('stores under the id and the time in milliseconds', () => {
    expect(prendreInstantane(rempli())).toBe(true);
    expect(localStorage.getItem(`quillane:snap:d_a:${T0}`)).toBe(JSON.stringify(rempli()));
    expect(dernierInstantane('d_a')).toBe(T0);
  });

  it('takes none within five minutes of the newest, even when the content changed', () => {
    prendreInstantane(rempli());
    a(4 * MIN + 59_000);
    expect(prendreInstantane(rempli('d_a', 'Autre'))).toBe(false);
    a(5 * MIN);
    expect(prendreInstantane(rempli('d_a', 'Autre'))).toBe(true);
    expect(listerInstantanes('d_a').map((i) => i.ts)).toEqual([T0 + 5 * MIN, T0]);
  });

  it('takes none identical to the newest, even after five minutes', () => {
    prendreInstantane(rempli());
    a(30 * MIN);
    expect(prendreInstantane(rempli())).toBe(false);
    expect(listerInstantanes('d_a').length).toBe(1);
  });

  it('keeps the twelve newest', () => {
    for (let i = 0; i < 13; i++) {
      a(i * 5 * MIN);
      expect(prendreInstantane(rempli('d_a', 'P' + i))).toBe(true);
    }
    const l = listerInstantanes('d_a');
    expect(l.length).toBe(12);
    expect(l[11].ts).toBe(T0 + 5 * MIN);
    expect(lireInstantane(l[0].key)?.profil.prenom).toBe('P12');
  });

  it('refuses samples, dossiers without id and empty dossiers', () => {
    expect(prendreInstantane({ ...rempli(), demo: true })).toBe(false);
    expect(prendreInstantane({ ...rempli(), id: '' })).toBe(false);
    expect(prendreInstantane({ id: 'd_b', profil: { prenom: ' ' }, journal: [] })).toBe(false);
    expect(prendreInstantane(null)).toBe(false);
    expect(localStorage.length).toBe(0);
  });

  it('a new dossier gets its first snapshot once a name is typed', () => {
    const neuf = { id: 'd_n', libelle: 'Mon dossier', profil: { nom: '', organismes: [{ type: 'CPAM', nom: '' }] }, journal: [], coffre: [] };
    expect(prendreInstantane(neuf)).toBe(false);
    expect(prendreInstantane({ ...neuf, profil: { ...neuf.profil, nom: 'Durand' } })).toBe(true);
  });
});

describe('reading snapshot keys', () => {
  it('reads the time part as digits only, so ids holding ":" stay apart', () => {
    localStorage.setItem('quillane:snap:a:1', '{"id":"a"}');
    localStorage.setItem('quillane:snap:a:1:1700000000000', '{"id":"a:1"}');
    localStorage.setItem('quillane:snap:a:1e12', '{}');
    localStorage.setItem('quillane:snap:a: 5', '{}');
    localStorage.setItem('quillane:snap:a:', '{}');
    expect(listerInstantanes('a').map((i) => i.key)).toEqual(['quillane:snap:a:1']);
    expect(listerInstantanes('a:1').map((i) => i.ts)).toEqual([1700000000000]);
    effacerInstantanes('a');
    expect(localStorage.getItem('quillane:snap:a:1:1700000000000')).not.toBeNull();
    expect(localStorage.getItem('quillane:snap:a:1')).toBeNull();
  });

  it('pruning one dossier never touches another whose id extends it', () => {
    for (let i = 0; i < 12; i++) localStorage.setItem(`quillane:snap:a:b:${T0 - 1000 * (i + 1)}`, '{}');
    for (let i = 0; i < 12; i++) {
      a(i * 5 * MIN);
      prendreInstantane(rempli('a', 'P' + i));
    }
    a(60 * MIN);
    prendreInstantane(rempli('a', 'dernier'));
    expect(listerInstantanes('a:b').length).toBe(12);
    expect(listerInstantanes('a').length).toBe(12);
  });

  it('lists for the screen with ISO dates, nothing for a blank id', () => {
    prendreInstantane(rempli());
    expect(instantanesPourEcran('d_a')).toEqual([{ ts: T0, key: `quillane:snap:d_a:${T0}`, date: '2026-06-01T08:00:00.000Z' }]);
    expect(instantanesPourEcran(' ')).toEqual([]);
    localStorage.setItem('quillane:snap:d_a:1', 'pas du json');
    expect(lireInstantane('quillane:snap:d_a:1')).toBeNull();
  });
});

describe('dossierVide', () => {
  const vide = { profil: { organismes: [{ type: 'CPAM', nom: '' }] }, journal: [], coffre: [], depenses: { modele: [{ montantDefaut: '0' }], snapshots: {} } };
  it.each([
    [{ profil: { nss: '1' } }],
    [{ profil: { taux: 66 } }],
    [{ profil: { plafonds: [{ smc: '1 000' }] } }],
    [{ journal: [{}] }],
    [{ categorie_historique: [{}] }],
    [{ depenses: { modele: [{ montantDefaut: '12,50' }] } }],
    [{ depenses: { modele: [{ montant: 3 }] } }],
    [{ depenses: { snapshots: { '2026-00': [] } } }],
    [{ profil: { foyer: {} } }],
    [{ profil: { organismes: ['CAF'] } }],
    [{ coffre: [{}] }],
  ])('%j is worth keeping', (ajout) => {
    const d = structuredClone(vide) as Record<string, any>;
    for (const [k, v] of Object.entries(ajout)) d[k] = typeof v === 'object' && !Array.isArray(v) ? { ...d[k], ...v } : v;
    expect(dossierVide(vide)).toBe(true);
    expect(dossierVide(d)).toBe(false);
  });
  it('a missing dossier is empty', () => expect(dossierVide(undefined)).toBe(true));
});
