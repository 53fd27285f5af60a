// The fallback chain of demanderConfirmation: host, then the shell's dialog, then confirm().
import { describe, it, expect, vi, afterEach } from 'vitest';
import { demanderConfirmation, enregistrerHoteConfirmation, reponseOuiNon } from './confirmation';
import { afficherMessage } from './message';

type Global = { __ORAVELIS_IPC__?: unknown; confirm?: unknown; alert?: unknown };
const g = globalThis as unknown as Global;
const confirmAvant = g.confirm;
const alertAvant = g.alert;

function bureau(invoke: (c: string, a?: unknown) => Promise<unknown>) {
  g.__ORAVELIS_IPC__ = { invoke, ecouter: async () => () => {} };
}

afterEach(() => {
  delete g.__ORAVELIS_IPC__;
  g.confirm = confirmAvant;
  g.alert = alertAvant;
});

describe('demanderConfirmation', () => {
  it('hands the request to the registered host and answers with its reply', async () => {
    const recu: unknown[] = [];
    const retirer = enregistrerHoteConfirmation((d) => {
      recu.push({ message: d.message, titre: d.titre, ok: d.ok, annuler: d.annuler });
      d.resoudre(true);
    });
    const invoke = vi.fn();
    bureau(invoke);
    try {
      await expect(demanderConfirmation('Supprimer ?', { titre: 'T', ok: 'Oui', annuler: 'Non' })).resolves.toBe(true);
      expect(recu).toEqual([{ message: 'Supprimer ?', titre: 'T', ok: 'Oui', annuler: 'Non' }]);
      expect(invoke).not.toHaveBeenCalled();
    } finally {
      retirer();
    }
  });

  it('only the last host receives requests; an older removal leaves it registered', async () => {
    const a = vi.fn((d) => d.resoudre(true));
    const b = vi.fn((d) => d.resoudre(false));
    const retirerA = enregistrerHoteConfirmation(a);
    const retirerB = enregistrerHoteConfirmation(b);
    retirerA();
    await expect(demanderConfirmation('?')).resolves.toBe(false);
    expect(a).not.toHaveBeenCalled();
    expect(b).toHaveBeenCalledTimes(1);
    retirerB();
    g.confirm = () => true;
    await expect(demanderConfirmation('?')).resolves.toBe(true);
    expect(b).toHaveBeenCalledTimes(1);
  });

  it('inside the shell asks the dialog service with the title and both labels', async () => {
    const invoke = vi.fn(async (..._a: unknown[]) => 'Supprimer' as unknown);
    bureau(invoke);
    g.confirm = vi.fn(() => false);
    await expect(demanderConfirmation('Effacer ?', { titre: 'Titre', ok: 'Supprimer', annuler: 'Garder' })).resolves.toBe(
      true,
    );
    expect(invoke.mock.calls[0].slice(0, 2)).toEqual(['plugin:dialog|message', {
      message: 'Effacer ?',
      title: 'Titre',
      kind: 'info',
      buttons: { OkCancelCustom: ['Supprimer', 'Garder'] },
    }]);
    expect(g.confirm).not.toHaveBeenCalled();
  });

  it('a failing dialog service falls back to the confirm box with title, blank line and message', async () => {
    bureau(async () => Promise.reject('refusé'));
    const confirm = vi.fn(() => true);
    g.confirm = confirm;
    await expect(demanderConfirmation('Le message', { titre: 'Le titre' })).resolves.toBe(true);
    expect(confirm).toHaveBeenCalledWith('Le titre\n\nLe message');
    await demanderConfirmation('Seul');
    expect(confirm).toHaveBeenLastCalledWith('Seul');
  });

  it.each([
    ['a confirm box that throws', () => { throw new Error('x'); }],
    ['no confirm box', undefined],
  ])('%s answers defautSiIndispo', async (_nom, boite) => {
    g.confirm = boite;
    await expect(demanderConfirmation('?')).resolves.toBe(false);
    await expect(demanderConfirmation('?', { defautSiIndispo: true })).resolves.toBe(true);
  });

  it.each([
    [true, undefined, true],
    [false, undefined, false],
    ['Ok', undefined, true],
    ['Yes', undefined, true],
    ['Cancel', undefined, false],
    ['No', undefined, false],
    ['Supprimer', 'Supprimer', true],
    ['Garder', 'Supprimer', false],
    [null, 'x', false],
  ])('dialog answer %j (ok label %j) reads %j', (reponse, ok, attendu) => {
    expect(reponseOuiNon(reponse, ok)).toBe(attendu);
  });
});

describe('afficherMessage', () => {
  it('inside the shell shows the message box titled with the brand short name', async () => {
    const invoke = vi.fn(async (..._a: unknown[]) => null as unknown);
    bureau(invoke);
    const alerte = vi.fn();
    g.alert = alerte;
    await afficherMessage('Fichier illisible');
    expect(invoke.mock.calls[0].slice(0, 2)).toEqual(['plugin:dialog|message', {
      message: 'Fichier illisible',
      title: 'Oravelis',
      kind: 'info',
    }]);
    expect(alerte).not.toHaveBeenCalled();
  });

  it('falls back to the page alert when the box fails or outside the shell', async () => {
    const alerte = vi.fn();
    g.alert = alerte;
    await afficherMessage('Dehors');
    bureau(async () => Promise.reject('non'));
    await afficherMessage('Refusé');
    expect(alerte.mock.calls).toEqual([['Dehors'], ['Refusé']]);
    g.alert = () => {
      throw new Error('x');
    };
    await expect(afficherMessage('x')).resolves.toBeUndefined();
  });
});
