// The sharing screen while the file is being written: one generation at a time,
// and what it says when the save is cancelled or fails.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import EcranPartage from './EcranPartage';
import { HoteConfirmation } from '../../shell/dialogues';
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
    fireEvent.click(screen.getByRole('checkbox', { name: /^Vos revenus/ }));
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
    fireEvent.click(screen.getByRole('checkbox', { name: /^Votre situation d'invalidité/ }));
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: /Générer le fichier/ }));
    });
    await act(async () => finir(reponse));
    expect(screen.getByRole('status').textContent).toBe(message);
  });

  it('each box names what its file carries, the social security number by name, and follows the other box', () => {
    const { ecrire } = ecrivainEnAttente();
    render(<EcranPartage ctx={ctx} ecrire={ecrire} />);
    const statut = () => screen.getByRole('checkbox', { name: /^Votre situation d'invalidité/ });
    const financier = () => screen.getByRole('checkbox', { name: /^Vos revenus/ });
    expect(statut().closest('label')!.textContent).toContain('numéro de sécurité sociale');
    expect(statut().closest('label')!.textContent).toContain('périodes de situation (dates et catégories)');
    // without the invalidity situation, the ceiling and the pension do not travel with the income
    expect(financier().closest('label')!.textContent).not.toContain('plafond');
    expect(financier().closest('label')!.textContent).not.toMatch(/documents/);
    fireEvent.click(statut());
    expect(financier().closest('label')!.textContent).toContain('plafond de cumul');
    expect(financier().closest('label')!.textContent).toContain('montant mensuel de la pension');
    fireEvent.change(screen.getByLabelText('Destinataire'), { target: { value: 'rh_paie' } });
    expect(screen.queryByRole('checkbox', { name: /^Votre situation/ })).toBeNull();
    expect(financier().closest('label')!.textContent).toContain('sans la pension');
  });

  it('nothing ticked: asks first; "Annuler" writes nothing, the yes writes the identity-only file', async () => {
    const { ecrire, finir } = ecrivainEnAttente();
    render(
      <>
        <HoteConfirmation />
        <EcranPartage ctx={ctx} ecrire={ecrire} />
      </>,
    );
    const generer = () => screen.getByRole('button', { name: /Générer le fichier/ });
    await act(async () => {
      fireEvent.click(generer());
    });
    const question = await screen.findByRole('alertdialog');
    expect(question.textContent).toContain("Vous n'avez rien coché");
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
    });
    expect(ecrire).not.toHaveBeenCalled();
    await act(async () => {
      fireEvent.click(generer());
    });
    await act(async () => {
      fireEvent.click(await screen.findByRole('button', { name: 'Créer le fichier quand même' }));
    });
    expect(ecrire).toHaveBeenCalledTimes(1);
    expect((ecrire.mock.calls[0] as unknown[])[3]).toEqual({ statut: false, financier: false });
    await act(async () => finir({ ok: true }));
  });
});
