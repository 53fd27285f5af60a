// The sharing screen while the file is being written: one generation at a time,
// and what it says when the save is cancelled or fails.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import EcranPartage from './EcranPartage';
import type { ContexteOnglet } from '../cadre/contexte';
import type { Ecrire } from './generer';

afterEach(cleanup);

const ctx = { dossier: { id: 'd1', profil: { prenom: 'Léa', nom: 'MARTIN' }, journal: [] } } as unknown as ContexteOnglet;

function ecrivainEnAttente() {
  let finir: (r: Awaited<ReturnType<Ecrire>>) => void = () => {};
  const ecrire = vi.fn(() => new Promise<Awaited<ReturnType<Ecrire>>>((ok) => (finir = ok)));
  return { ecrire: ecrire as unknown as Ecrire & typeof ecrire, finir: (r: Awaited<ReturnType<Ecrire>>) => finir(r) };
}

describe('EcranPartage', () => {
  it('reads "Génération…" and refuses a second click while the file is written, then says it is done', async () => {
    const { ecrire, finir } = ecrivainEnAttente();
    render(<EcranPartage ctx={ctx} ecrire={ecrire} />);
    const bouton = screen.getByRole('button', { name: 'Générer le fichier pour aidant familial (proche)' });
    await act(async () => {
      fireEvent.click(bouton);
    });
    expect(bouton.textContent).toBe('Génération…');
    expect((bouton as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(bouton);
    expect(ecrire).toHaveBeenCalledTimes(1);
    await act(async () => finir({ ok: true }));
    expect(screen.getByRole('status').textContent).toBe('✓ Fichier de partage généré.');
    expect((bouton as HTMLButtonElement).disabled).toBe(false);
    expect(bouton.textContent).toBe('Générer le fichier pour aidant familial (proche)');
  });

  it.each([
    ['cancelled', { ok: false as const, annule: true as const }, ''],
    ['failed', { ok: false as const }, "Échec de l'enregistrement."],
  ])('save %s: %j', async (_n, reponse, message) => {
    const { ecrire, finir } = ecrivainEnAttente();
    render(<EcranPartage ctx={ctx} ecrire={ecrire} />);
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: /Générer le fichier/ }));
    });
    await act(async () => finir(reponse));
    expect(screen.getByRole('status').textContent).toBe(message);
  });
});
