// The application component in jsdom, with the dossier frame replaced by a small
// stand-in that changes the profile through the frame's updater: every change is
// stored at once, the save state follows, undo and redo step through the history,
// the Édition menu follows the screen, and the quit flow without backup folder.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, configure, fireEvent, render, screen, waitFor } from '@testing-library/react';

// Waits on the start (restore, load, first render) may take long on a loaded machine;
// every timing that matters is checked with fake timers, never with these waits.
configure({ asyncUtilTimeout: 10_000 });

vi.mock('../../screens/cadre/CadreDossier', () => ({
  CadreDossier: (p: {
    dossier: { profil: { nom: string; tel?: string } };
    barre: { etat: string; peutAnnuler: boolean };
    setProfil: (f: (x: object) => object) => void;
    onHome: () => void;
  }) => (
    <div>
      <h1>cadre {p.dossier.profil.nom}</h1>
      <p data-testid="etat">{p.barre.etat}</p>
      <p data-testid="tel">{p.dossier.profil.tel ?? ''}</p>
      <button onClick={() => p.setProfil((x) => ({ ...x, tel: String(Number((x as { tel?: string }).tel ?? 0) + 1) }))}>changer</button>
      <button onClick={p.onHome}>accueil</button>
    </div>
  ),
}));

import { Application, lireDepart } from './App';
import { reinitialiserMiroir } from '../../store/miroir';
import { reinitialiserEtatEcriture } from '../../store/dossiers';
import { reinitialiserAlertesEspace } from '../../store/stockage';

interface Appel {
  commande: string;
  args: unknown;
}

function installerCoquille(reponses: Record<string, (args: unknown) => unknown> = {}) {
  const appels: Appel[] = [];
  const ecouteurs = new Map<string, (c: unknown) => void>();
  (globalThis as Record<string, unknown>).__ORAVELIS_IPC__ = {
    invoke: async (commande: string, args: unknown) => {
      appels.push({ commande, args });
      const r = reponses[commande];
      return r ? r(args) : null;
    },
    ecouter: async (evenement: string, rappel: (c: unknown) => void) => {
      ecouteurs.set(evenement, rappel);
      return () => ecouteurs.delete(evenement);
    },
  };
  return { appels, ecouteurs };
}

function semer() {
  const d = {
    id: 'd_1',
    libelle: 'Marie DURAND',
    schema: 5,
    profil: { prenom: 'Marie', nom: 'DURAND', regimeSocial: 'regime-general' },
    journal: [],
  };
  localStorage.setItem('quillane:dossier:d_1', JSON.stringify(d));
  localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_1'], actifId: 'd_1' }));
  localStorage.setItem('ql_avertissement_v1', '1');
}

const stocke = () => JSON.parse(localStorage.getItem('quillane:dossier:d_1') ?? '{}');

beforeEach(() => {
  localStorage.clear();
  reinitialiserMiroir();
  reinitialiserEtatEcriture();
  reinitialiserAlertesEspace();
  semer();
});
afterEach(() => {
  cleanup();
  delete (globalThis as Record<string, unknown>).__ORAVELIS_IPC__;
  vi.useRealTimers();
});

async function ouvrirDossier() {
  render(<Application />);
  const carte = await screen.findByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
  fireEvent.click(carte);
  await screen.findByText('cadre DURAND');
}

describe('application', { timeout: 20_000 }, () => {
  it('démarre sur l’accueil sans dossier ouvert, même quand le bac en nommait un', async () => {
    render(<Application />);
    await screen.findByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
    expect(screen.queryByText(/^cadre/)).toBeNull();
  });

  it('le départ lu avant le premier dessin : la copie durable remet d’abord ce qui manque, l’accueil est dessiné d’emblée, un changement est écrit', async () => {
    const copie = { ...localStorage } as Record<string, string>;
    localStorage.clear();
    localStorage.setItem('ql_avertissement_v1', '1');
    localStorage.setItem('quillane:dossier:d_2', '{pas du json');
    localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_2'], actifId: null }));
    const { appels } = installerCoquille({
      lire_espace_durable: () =>
        JSON.stringify({
          'quillane:dossier:d_1': copie['quillane:dossier:d_1'],
          'quillane:bac': JSON.stringify({ schemaBac: 1, ids: ['d_2', 'd_1'], actifId: null }),
        }),
    });
    const depart = await lireDepart();
    expect(depart.dossiers.map((d) => d.id)).toEqual(['d_1']);
    expect(depart.illisibles).toEqual(['d_2']);
    render(<Application depart={depart} />);
    // drawn by the first rendering itself, and the store is not read a second time
    const carte = screen.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
    expect(screen.getByRole('status').textContent).toContain('1');
    await act(async () => {});
    expect(appels.filter((a) => a.commande === 'lire_espace_durable')).toHaveLength(1);
    fireEvent.click(carte);
    await screen.findByText('cadre DURAND');
    fireEvent.click(screen.getByText('changer'));
    expect(stocke().profil.tel).toBe('1');
    // the unreadable record stays listed beside the restored one
    expect(JSON.parse(localStorage.getItem('quillane:bac') ?? '{}').ids.sort()).toEqual(['d_1', 'd_2']);
    // and the durable copy gets the change
    await waitFor(() => {
      const ecrit = appels.filter((a) => a.commande === 'ecrire_espace_durable').pop();
      expect(JSON.parse(JSON.parse((ecrit?.args as { contenu: string }).contenu)['quillane:dossier:d_1']).profil.tel).toBe('1');
    });
  });

  it('chaque changement est écrit tout de suite, « saved » 700 ms après le dernier, puis « idle »', async () => {
    await ouvrirDossier();
    vi.useFakeTimers();
    fireEvent.click(screen.getByText('changer'));
    expect(stocke().profil.tel).toBe('1');
    expect(stocke().revision).toBe(1);
    expect(screen.getByTestId('etat').textContent).toBe('saving');
    act(() => vi.advanceTimersByTime(300));
    fireEvent.click(screen.getByText('changer'));
    expect(stocke().profil.tel).toBe('2');
    act(() => vi.advanceTimersByTime(699));
    expect(screen.getByTestId('etat').textContent).toBe('saving');
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByTestId('etat').textContent).toBe('saved');
    act(() => vi.advanceTimersByTime(1400));
    expect(screen.getByTestId('etat').textContent).toBe('idle');
  });

  it('un stockage plein montre « erreur »', async () => {
    await ouvrirDossier();
    const ecrire = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('plein', 'QuotaExceededError');
    });
    vi.useFakeTimers();
    try {
      fireEvent.click(screen.getByText('changer'));
      // the refused write is known at once: never a calm "saved" look meanwhile
      expect(screen.getByTestId('etat').textContent).toBe('erreur');
      act(() => vi.advanceTimersByTime(700));
      expect(screen.getByTestId('etat').textContent).toBe('erreur');
      act(() => vi.advanceTimersByTime(5000));
      expect(screen.getByTestId('etat').textContent).toBe('erreur');
    } finally {
      ecrire.mockRestore();
    }
    // the next change that is written clears the error
    fireEvent.click(screen.getByText('changer'));
    act(() => vi.advanceTimersByTime(700));
    expect(screen.getByTestId('etat').textContent).toBe('saved');
  });

  it('un stockage qui accepte sans garder (échec silencieux) montre « erreur »', async () => {
    await ouvrirDossier();
    const ecrire = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {});
    vi.useFakeTimers();
    try {
      fireEvent.click(screen.getByText('changer'));
      act(() => vi.advanceTimersByTime(700));
      expect(screen.getByTestId('etat').textContent).toBe('erreur');
    } finally {
      ecrire.mockRestore();
    }
  });

  it('disque plein : la copie durable refusée ôte « saved », un avis dit que le disque est plein, la fermeture propose une copie au lieu de « bien enregistrées »', async () => {
    const DISQUE_PLEIN = 'No space left on device (os error 28)';
    let plein = true;
    const { appels, ecouteurs } = installerCoquille({
      ecrire_espace_durable: () => {
        if (plein) throw DISQUE_PLEIN;
        return null;
      },
      'plugin:dialog|message': () => false,
    });
    await ouvrirDossier();
    fireEvent.click(screen.getByText('changer'));
    await waitFor(() => expect(screen.getByTestId('etat').textContent).toBe('erreur'));
    const boites = () => appels.filter((a) => a.commande === 'plugin:dialog|message').map((a) => a.args as { message: string; kind?: string });
    await waitFor(() => expect(boites().some((b) => /disque de votre ordinateur est plein/.test(b.message))).toBe(true));
    expect(boites()[0].message).toMatch(/clé USB/);
    // a later change, while the disk is still full: the error stays, never "saving" then "saved"
    const vus: string[] = [];
    const obs = new MutationObserver(() => vus.push(screen.getByTestId('etat').textContent ?? ''));
    obs.observe(screen.getByTestId('etat'), { childList: true, characterData: true, subtree: true });
    fireEvent.click(screen.getByText('changer'));
    await new Promise((r) => setTimeout(r, 1000));
    obs.disconnect();
    expect(screen.getByTestId('etat').textContent).toBe('erreur');
    expect(vus.filter((v) => v === 'saved' || v === 'saving')).toEqual([]);
    // one notice, not one per change
    expect(boites().filter((b) => /disque de votre ordinateur est plein/.test(b.message))).toHaveLength(1);

    await act(async () => {
      await ecouteurs.get('fenetre:fermeture-demandee')!(null);
    });
    await waitFor(() => expect(appels.map((a) => a.commande)).toContain('plugin:window|destroy'));
    const question = boites().find((b) => /Quitter/.test(JSON.stringify(b)) && 'buttons' in (b as object));
    expect(question?.message).toMatch(/n'ont PAS pu être enregistrées sur cet ordinateur/);
    expect(boites().some((b) => /bien enregistrées/.test(b.message))).toBe(false);
    // the write was tried again before the window went
    const ecritures = appels.filter((a) => a.commande === 'ecrire_espace_durable');
    expect(ecritures.length).toBeGreaterThanOrEqual(3);
    plein = false;
  });

  it('la copie durable qui reprend après un échec redonne « saved » sans nouveau changement', async () => {
    let plein = true;
    installerCoquille({
      ecrire_espace_durable: () => {
        if (plein) throw 'No space left on device (os error 28)';
        return null;
      },
      'plugin:dialog|message': () => false,
    });
    reinitialiserMiroir(0, 300);
    await ouvrirDossier();
    fireEvent.click(screen.getByText('changer'));
    await waitFor(() => expect(screen.getByTestId('etat').textContent).toBe('erreur'));
    await new Promise((r) => setTimeout(r, 1000));
    expect(screen.getByTestId('etat').textContent).toBe('erreur');
    plein = false;
    await waitFor(() => expect(screen.getByTestId('etat').textContent).toBe('saved'));
  });

  it('une écriture en échec avec un changement non sauvegardé fait demander avant de recharger ; sinon la page part sans question', async () => {
    await ouvrirDossier();
    const quitter = () => {
      const e = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(e);
      return e.defaultPrevented;
    };
    fireEvent.click(screen.getByText('changer'));
    expect(quitter()).toBe(false);
    const ecrire = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('plein', 'QuotaExceededError');
    });
    try {
      fireEvent.click(screen.getByText('changer'));
      expect(quitter()).toBe(true);
    } finally {
      ecrire.mockRestore();
    }
    // the flush of the page going away writes the latest state once the store takes it again
    expect(quitter()).toBe(false);
    expect(stocke().profil.tel).toBe('2');
  });

  it('annuler et rétablir (événements du menu, Ctrl+Z / Ctrl+Y) parcourent l’historique ; dans un champ, rien', async () => {
    await ouvrirDossier();
    vi.useFakeTimers();
    fireEvent.click(screen.getByText('changer'));
    act(() => vi.advanceTimersByTime(600));
    fireEvent.click(screen.getByText('changer'));
    act(() => vi.advanceTimersByTime(600));
    expect(screen.getByTestId('tel').textContent).toBe('2');
    act(() => {
      window.dispatchEvent(new CustomEvent('app:annuler'));
    });
    expect(screen.getByTestId('tel').textContent).toBe('1');
    expect(stocke().profil.tel).toBe('1');
    act(() => {
      fireEvent.keyDown(document.body, { key: 'z', ctrlKey: true });
    });
    expect(screen.getByTestId('tel').textContent).toBe('');
    act(() => {
      fireEvent.keyDown(document.body, { key: 'z', ctrlKey: true });
    });
    expect(screen.getByTestId('tel').textContent).toBe('');
    act(() => {
      window.dispatchEvent(new CustomEvent('app:retablir'));
    });
    expect(screen.getByTestId('tel').textContent).toBe('1');
    const champ = document.createElement('input');
    document.body.appendChild(champ);
    act(() => {
      fireEvent.keyDown(champ, { key: 'y', ctrlKey: true });
    });
    expect(screen.getByTestId('tel').textContent).toBe('1');
    champ.remove();
  });

  it('le menu Édition suit l’écran : faux à l’accueil, vrai dans le cadre, faux au retour ; un écran quitté aussitôt n’envoie rien', async () => {
    const { appels } = installerCoquille();
    const menu = () => appels.filter((a) => a.commande === 'menu_dossier_ouvert').map((a) => a.args);
    render(<Application />);
    await screen.findByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
    vi.useFakeTimers();
    act(() => vi.runOnlyPendingTimers());
    expect(menu()).toEqual([{ ouvert: false }]);
    fireEvent.click(screen.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' }));
    act(() => vi.runOnlyPendingTimers());
    expect(menu()).toEqual([{ ouvert: false }, { ouvert: true }]);
    fireEvent.click(screen.getByText('accueil'));
    act(() => vi.runOnlyPendingTimers());
    expect(menu()).toEqual([{ ouvert: false }, { ouvert: true }, { ouvert: false }]);
    // opened and left before the command could go: only the last screen's state is sent
    fireEvent.click(screen.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' }));
    fireEvent.click(screen.getByText('accueil'));
    act(() => vi.runOnlyPendingTimers());
    expect(menu()).toEqual([{ ouvert: false }, { ouvert: true }, { ouvert: false }, { ouvert: false }]);
  });

  it('« app:apropos » ouvre la fenêtre À propos ; Échap la ferme', async () => {
    render(<Application />);
    await screen.findByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
    act(() => {
      window.dispatchEvent(new CustomEvent('app:apropos'));
    });
    expect(await screen.findByRole('dialog', { name: /À propos/ })).toBeTruthy();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByRole('dialog', { name: /À propos/ })).toBeNull();
  });

  it('fermeture sans changement : la fenêtre se ferme tout de suite, sans question', async () => {
    const { appels, ecouteurs } = installerCoquille();
    render(<Application />);
    await screen.findByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
    await waitFor(() => expect(ecouteurs.has('fenetre:fermeture-demandee')).toBe(true));
    await act(async () => {
      await ecouteurs.get('fenetre:fermeture-demandee')!(null);
    });
    await waitFor(() => expect(appels.map((a) => a.commande)).toContain('plugin:window|destroy'));
    expect(appels.some((a) => a.commande === 'plugin:dialog|message')).toBe(false);
  });

  it('fermeture après un changement, sans dossier de sauvegarde, « Plus tard » : rien n’est sauvegardé, la fenêtre se ferme', async () => {
    const { appels, ecouteurs } = installerCoquille({ 'plugin:dialog|message': () => false });
    await ouvrirDossier();
    fireEvent.click(screen.getByText('changer'));
    await waitFor(() => expect(ecouteurs.has('fenetre:fermeture-demandee')).toBe(true));
    await act(async () => {
      const demande = ecouteurs.get('fenetre:fermeture-demandee')!;
      await Promise.all([demande(null), demande(null)]);
    });
    await waitFor(() => expect(appels.map((a) => a.commande)).toContain('plugin:window|destroy'));
    const questions = appels.filter((a) => a.commande === 'plugin:dialog|message');
    expect(questions).toHaveLength(1);
    expect(questions[0].args).toMatchObject({
      title: 'Quitter Oravelis',
      buttons: { OkCancelCustom: ['Configurer maintenant', 'Plus tard'] },
    });
    expect((questions[0].args as { message: string }).message).toMatch(/^Vos données sont bien enregistrées sur cet appareil\.\n\n/);
    expect(appels.filter((a) => a.commande === 'plugin:window|destroy')).toHaveLength(1);
    expect(appels.some((a) => a.commande === 'ecrire_fichier')).toBe(false);
  });
});
