// The save screen's backup card as the desktop window shows it, with the backup
// functions and the message box as stand-ins: the folder and its warning, the
// message after "Sauvegarder", and stopping the folder.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { ContexteOnglet } from '../cadre/contexte';

const etat = vi.hoisted(() => ({
  dossier: '/home/u/Cloud/Dossiers quillane' as string | null,
  resultat: null as unknown,
  finir: (() => {}) as () => void,
  messages: [] as string[],
}));

vi.mock('../../bridge', async (orig) => ({ ...(await orig<typeof import('../../bridge')>()), estBureau: () => true }));
vi.mock('../../shell/dialogues', async (orig) => ({
  ...(await orig<typeof import('../../shell/dialogues')>()),
  afficherMessage: async (m: string) => void etat.messages.push(m),
}));
vi.mock('../../backup', async (orig) => ({
  ...(await orig<typeof import('../../backup')>()),
  dossierSauvegarde: (...a: unknown[]) => {
    if (a.length) etat.dossier = (a[0] as string | null) ?? null;
    return etat.dossier;
  },
  choisirDossierSauvegarde: async () => (etat.dossier = '/media/cle/Sauvegardes'),
  sauvegarderTout: () => new Promise((ok) => (etat.finir = () => ok(etat.resultat))),
}));

import EcranSauvegarde from './EcranSauvegarde';

afterEach(cleanup);

function contexte() {
  const onExport = vi.fn();
  const ctx = {
    dossier: { id: 'd_1', libelle: 'Léa MARTIN', profil: {}, journal: [] },
    dossiers: [],
    partageRecu: false,
    notifier: vi.fn(),
    ouvrirModale: vi.fn(),
    operations: { onExport, accueillirListe: vi.fn(), remplacerDossier: vi.fn(), ajouterDossier: vi.fn(), restaurerAvant: vi.fn(), ouvrirMettreAJour: vi.fn() },
  } as unknown as ContexteOnglet;
  return { ctx, onExport };
}

describe('carte de la sauvegarde automatique', () => {
  it('le dossier, l’avertissement sur son nom ; « Sauvegarder » attend la fin, puis dit les échecs, les documents manquants et les refus', async () => {
    etat.messages = [];
    const { ctx, onExport } = contexte();
    render(<EcranSauvegarde ctx={ctx} />);
    expect(screen.getByText('📁 /home/u/Cloud/Dossiers quillane')).toBeTruthy();
    expect(screen.getByText(/Le nom de ce dossier indique quel logiciel/)).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Synchroniser' })).toBeTruthy();

    etat.resultat = { ok: true, ecrits: 2, echecs: ['Paul ROY'], manquants: [{ dossier: 'Léa MARTIN', docs: ['a.pdf', 'b.pdf'] }], volumineux: ['Zoé'] };
    const bouton = screen.getByRole('button', { name: 'Sauvegarder' });
    await act(async () => {
      fireEvent.click(bouton);
    });
    expect(bouton.textContent).toBe('… enregistrement');
    expect((bouton as HTMLButtonElement).disabled).toBe(true);
    await act(async () => etat.finir());
    await waitFor(() => expect(etat.messages).toHaveLength(1));
    const m = etat.messages[0];
    expect(m.startsWith('Sauvegarde à jour — 2 dossier(s) enregistré(s) (1 échec[s]).')).toBe(true);
    expect(m).toContain('\n\n⚠ 2 document(s) n\'ont pas pu être inclus');
    expect(m).toContain('\n\n⚠ La sauvegarde de Zoé n\'a PAS été enregistrée');
    expect(onExport).not.toHaveBeenCalled();

    etat.resultat = { ok: true, ecrits: 1, echecs: [], manquants: [], volumineux: [] };
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Sauvegarder' }));
    });
    await act(async () => etat.finir());
    await waitFor(() => expect(etat.messages).toHaveLength(2));
    expect(etat.messages[1]).toBe('Sauvegarde à jour — 1 dossier(s) enregistré(s).');
    expect(onExport).toHaveBeenCalledTimes(1);
  });

  it('« Ne plus utiliser » retire le réglage et propose d’en choisir un ; le dossier choisi s’affiche', async () => {
    etat.dossier = '/home/u/Sauvegardes';
    render(<EcranSauvegarde ctx={contexte().ctx} />);
    fireEvent.click(screen.getByRole('button', { name: 'Ne plus utiliser' }));
    expect(etat.dossier).toBeNull();
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Choisir mon dossier de sauvegarde' }));
    });
    expect(screen.getByText('📁 /media/cle/Sauvegardes')).toBeTruthy();
    expect(screen.queryByText(/Le nom de ce dossier indique/)).toBeNull();
  });
});
