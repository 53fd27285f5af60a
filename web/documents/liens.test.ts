import { describe, expect, it } from 'vitest';
import {
  avecLiens,
  delierEcriture,
  documentsDeLEcriture,
  justifieEcriture,
  liensEcritures,
  lierDocument,
  sansLien,
} from './liens';

describe('links between documents and payment entries', () => {
  it('liensEcritures: the list without repeats or empty values, else the legacy link', () => {
    expect(liensEcritures({ ecritureIds: ['e1', 'e1', '', null], ecritureId: 'e9' })).toEqual(['e1']);
    expect(liensEcritures({ ecritureIds: [], ecritureId: 'e9' })).toEqual(['e9']);
    expect(liensEcritures({ ecritureIds: [3, '3', 'e2'] })).toEqual(['3', 'e2']);
    expect(liensEcritures({ ecritureId: '' })).toEqual([]);
    expect(liensEcritures(null)).toEqual([]);
  });

  it('justifieEcriture and documentsDeLEcriture compare ids by their text', () => {
    const docs = [{ id: 'a', ecritureIds: [12] }, { id: 'b', ecritureId: '12' }, { id: 'c' }];
    expect(justifieEcriture(docs[0], '12')).toBe(true);
    expect(justifieEcriture(docs[0], '')).toBe(false);
    expect(justifieEcriture(null, '12')).toBe(false);
    expect(documentsDeLEcriture(docs, 12).map((d) => d.id)).toEqual(['a', 'b']);
    expect(documentsDeLEcriture(docs, '')).toEqual([]);
    expect(documentsDeLEcriture({ not: 'a list' } as never, '12')).toEqual([]);
    expect(sansLien(docs[2])).toBe(true);
  });

  it('avecLiens keeps the first link as the legacy one; an empty list leaves none', () => {
    const doc = { id: 'a', ecritureIds: ['x'], ecritureId: 'x' };
    expect(avecLiens(doc, ['e2', 'e1', 'e2', ''])).toEqual({ id: 'a', ecritureIds: ['e2', 'e1'], ecritureId: 'e2' });
    expect(avecLiens(doc, [])).toEqual({ id: 'a', ecritureIds: [], ecritureId: null });
    expect(doc).toEqual({ id: 'a', ecritureIds: ['x'], ecritureId: 'x' });
  });

  it('lierDocument and delierEcriture change copies; untouched documents stay the same objects', () => {
    const a = { id: 'a', ecritureIds: ['e1', 'e2'], ecritureId: 'e1' };
    const b = { id: 'b', ecritureId: 'e3' };
    const liste = [a, b];
    const liee = lierDocument(liste, 'b', ['e3', 'e4']);
    expect(liee[0]).toBe(a);
    expect(liee[1]).toEqual({ id: 'b', ecritureIds: ['e3', 'e4'], ecritureId: 'e3' });
    const deliee = delierEcriture(liste, 'e1');
    expect(deliee[0]).toEqual({ id: 'a', ecritureIds: ['e2'], ecritureId: 'e2' });
    expect(deliee[1]).toBe(b);
    expect(liste).toEqual([a, b]);
    expect(a.ecritureIds).toEqual(['e1', 'e2']);
  });
});
