// Who tells the user about the store room: a screen that listens, else a shell box.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import './index';
import { LIMITE_STOCKAGE, reinitialiserAlertesEspace, surAlerteEspace, verifierEspace } from './stockage';

let boites: any[];

beforeEach(() => {
  localStorage.clear();
  reinitialiserAlertesEspace();
  boites = [];
  (window as any).__ORAVELIS_IPC__ = {
    invoke: async (c: string, a: any) => {
      if (c === 'plugin:dialog|message') boites.push(a);
      return null;
    },
    ecouter: async () => () => {},
  };
});
afterEach(() => {
  delete (window as any).__ORAVELIS_IPC__;
  localStorage.clear();
});

// jsdom's own quota is below WebKit's: measure against a filled share of ours.
const remplir = (part: number) => localStorage.setItem('gros', 'x'.repeat(Math.ceil(LIMITE_STOCKAGE * part)));

describe('store-room notice', () => {
  it('shows a warning box titled with the brand when no screen listens', async () => {
    remplir(0.9);
    verifierEspace(true);
    await Promise.resolve();
    expect(boites.length).toBe(1);
    expect(boites[0].title).toBe('Oravelis');
    expect(boites[0].kind).toBe('warning');
    expect(boites[0].message).toMatch(/presque plein/);
  });

  it('leaves it to the screen that listens', async () => {
    const recues: unknown[] = [];
    const fin = surAlerteEspace((a) => recues.push(a));
    remplir(0.9);
    verifierEspace(true);
    await Promise.resolve();
    fin();
    expect(recues.length).toBe(1);
    expect(boites).toEqual([]);
  });
});
