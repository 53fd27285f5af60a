// The confirmation card, the privacy veil and the text-size dial in jsdom.
import { describe, it, expect, vi, afterEach, beforeEach } from 'vitest';
import { render, screen, fireEvent, act, cleanup } from '@testing-library/react';
import { useEffect, useState } from 'react';
import { HoteConfirmation } from './HoteConfirmation';
import { demanderConfirmation } from './confirmation';
import { VoileEcran } from './VoileEcran';
import { ControleTailleTexte } from './ControleTailleTexte';
import { encoches, encocheAllumee } from './cadran';
import { definirZoom, niveauxZoom } from '../zoom';

afterEach(() => {
  cleanup();
  document.getElementById('ql-ouverture')?.remove();
});

function DialogueDessous() {
  const [ouvert, setOuvert] = useState(true);
  useEffect(() => {
    const f = (e: KeyboardEvent) => e.key === 'Escape' && setOuvert(false);
    document.addEventListener('keydown', f);
    return () => document.removeEventListener('keydown', f);
  }, []);
  return ouvert ? (
    <div>
      <p>dialogue dessous</p>
      <input aria-label="champ" />
    </div>
  ) : null;
}

describe('HoteConfirmation', () => {
  it('defaults: "Confirmer", "Annuler", accessible name "Confirmation", focus on cancel', async () => {
    render(<HoteConfirmation />);
    let reponse: Promise<boolean>;
    act(() => {
      reponse = demanderConfirmation('Supprimer cet élément ?');
    });
    const carte = await screen.findByRole('alertdialog', { name: 'Confirmation' });
    expect(carte.getAttribute('aria-modal')).toBe('true');
    expect(screen.getByRole('button', { name: 'Annuler' })).toBe(document.activeElement);
    fireEvent.click(screen.getByRole('button', { name: 'Confirmer' }));
    await expect(reponse!).resolves.toBe(true);
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('labelled by its title, answers false with the cancel label', async () => {
    render(<HoteConfirmation />);
    let reponse: Promise<boolean>;
    act(() => {
      reponse = demanderConfirmation('Ligne 1\nLigne 2', { titre: 'Supprimer ?', ok: 'Oui', annuler: 'Non' });
    });
    await screen.findByRole('alertdialog', { name: 'Supprimer ?' });
    fireEvent.click(screen.getByRole('button', { name: 'Non' }));
    await expect(reponse!).resolves.toBe(false);
  });

  it('Escape answers false and does not reach a dialog underneath', async () => {
    render(
      <>
        <DialogueDessous />
        <HoteConfirmation />
      </>,
    );
    let reponse: Promise<boolean>;
    act(() => {
      reponse = demanderConfirmation('?');
    });
    await screen.findByRole('alertdialog');
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    await expect(reponse!).resolves.toBe(false);
    expect(screen.getByText('dialogue dessous')).toBeTruthy();
  });

  it('a press on the backdrop answers false; a press inside the card does not', async () => {
    const { container } = render(<HoteConfirmation />);
    let reponse: Promise<boolean>;
    let fini = false;
    act(() => {
      reponse = demanderConfirmation('?');
      reponse.then(() => (fini = true));
    });
    const carte = await screen.findByRole('alertdialog');
    fireEvent.mouseDown(carte);
    fireEvent.mouseUp(container.querySelector('.confirm-fond')!);
    await Promise.resolve();
    expect(fini).toBe(false);
    fireEvent.mouseDown(container.querySelector('.confirm-fond')!);
    await expect(reponse!).resolves.toBe(false);
  });

  it('Tab keeps the focus between the two buttons', async () => {
    render(<HoteConfirmation />);
    act(() => {
      void demanderConfirmation('?');
    });
    await screen.findByRole('alertdialog');
    const confirmer = screen.getByRole('button', { name: 'Confirmer' });
    const annuler = screen.getByRole('button', { name: 'Annuler' });
    confirmer.focus();
    fireEvent.keyDown(confirmer, { key: 'Tab' });
    expect(document.activeElement).toBe(annuler);
    fireEvent.keyDown(annuler, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(confirmer);
  });

  it('a host that unmounts answers no to the request it showed, and stops receiving', async () => {
    const { unmount } = render(<HoteConfirmation />);
    let reponse: Promise<boolean>;
    act(() => {
      reponse = demanderConfirmation('?');
    });
    await screen.findByRole('alertdialog');
    unmount();
    await expect(reponse!).resolves.toBe(false);
    const boite = vi.fn(() => true);
    const avant = window.confirm;
    window.confirm = boite;
    try {
      await expect(demanderConfirmation('encore ?')).resolves.toBe(true);
      expect(boite).toHaveBeenCalledWith('encore ?');
    } finally {
      window.confirm = avant;
    }
  });

  it('two requests at once are answered one after the other', async () => {
    render(<HoteConfirmation />);
    let a: Promise<boolean>, b: Promise<boolean>;
    act(() => {
      a = demanderConfirmation('premier');
      b = demanderConfirmation('second');
    });
    await screen.findByText('premier');
    fireEvent.click(screen.getByRole('button', { name: 'Confirmer' }));
    await screen.findByText('second');
    fireEvent.click(screen.getByRole('button', { name: 'Annuler' }));
    await expect(a!).resolves.toBe(true);
    await expect(b!).resolves.toBe(false);
  });
});

describe('VoileEcran', () => {
  function Voile() {
    const [actif, setActif] = useState(false);
    return (
      <>
        <DialogueDessous />
        <VoileEcran visible actif={actif} onPoser={() => setActif(true)} onLever={() => setActif(false)} />
      </>
    );
  }

  it('toggles the veil; Escape lifts it without reaching the page', () => {
    const { container } = render(<Voile />);
    const bouton = screen.getByRole('button', { name: "Masquer l'écran" });
    expect(bouton.getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(bouton);
    expect(container.querySelector('.voile-ecran')?.getAttribute('aria-hidden')).toBe('true');
    const reprendre = screen.getByRole('button', { name: "Réafficher l'écran" });
    expect(reprendre.getAttribute('aria-pressed')).toBe('true');
    expect(document.activeElement).toBe(reprendre);
    screen.getByLabelText('champ').focus();
    fireEvent.keyDown(document.activeElement!, { key: 'Tab' });
    expect(document.activeElement).toBe(reprendre);
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(container.querySelector('.voile-ecran')).toBeNull();
    expect(screen.getByText('dialogue dessous')).toBeTruthy();
  });

  it('is not offered while an opening overlay is in the page, nor when not visible', async () => {
    const ouverture = document.createElement('div');
    ouverture.id = 'ql-ouverture';
    document.body.appendChild(ouverture);
    const { rerender } = render(<VoileEcran visible actif={false} onPoser={() => {}} onLever={() => {}} />);
    expect(screen.queryByRole('button')).toBeNull();
    await act(async () => {
      ouverture.remove();
      await new Promise((r) => setTimeout(r, 0));
    });
    expect(screen.getByRole('button')).toBeTruthy();
    rerender(<VoileEcran visible={false} actif={false} onPoser={() => {}} onLever={() => {}} />);
    expect(screen.queryByRole('button')).toBeNull();
    // switched on, the veil shows even when the button would not be offered
    rerender(<VoileEcran visible={false} actif onPoser={() => {}} onLever={() => {}} />);
    expect(screen.getByRole('button', { name: "Réafficher l'écran" })).toBeTruthy();
  });
});

describe('text-size dial', () => {
  beforeEach(async () => {
    localStorage.clear();
    await definirZoom(1);
  });

  it('the ring: a 9° top mark, three 40° arcs above, two 65° arcs below', () => {
    const e = encoches(niveauxZoom, 1);
    expect(e.map((x) => [x.niveau, x.cote, x.rang])).toEqual([
      [1, 0, 0],
      [1.1, 1, 1],
      [1.25, 1, 2],
      [1.5, 1, 3],
      [0.9, -1, 1],
      [0.8, -1, 2],
    ]);
    // top mark from -94.5° to -85.5°
    expect(e[0].d).toBe('M 23.24 2.67 A 22.4 22.4 0 0 1 26.76 2.67');
    // first notch above: from -85° to -45° clockwise
    expect(e[1].d).toBe('M 26.95 2.69 A 22.4 22.4 0 0 1 40.84 9.16');
    // first notch below: from -95° to -160° counter-clockwise
    expect(e[4].d).toBe('M 23.05 2.69 A 22.4 22.4 0 0 0 3.95 17.34');
  });

  it.each([
    [1.5, [1.1, 1.25, 1.5], true],
    [0.8, [0.9, 0.8], true],
    [1.1, [1.1], true],
    [1, [], true],
    [null, [], false],
  ])('at %s the lit notches are %j (top mark %s)', (mesure, allumees, haut) => {
    const e = encoches(niveauxZoom, 1);
    const lit = e.filter((x) => x.cote !== 0 && encocheAllumee(x, mesure, niveauxZoom, 1)).map((x) => x.niveau);
    expect(lit.sort()).toEqual([...allumees].sort());
    expect(encocheAllumee(e[0], mesure, niveauxZoom, 1)).toBe(haut);
  });

  it('inside the desktop shell, the tooltip gives the native shortcut', () => {
    const g = globalThis as Record<string, unknown>;
    g.__ORAVELIS_IPC__ = { invoke: async () => null, ecouter: async () => () => {} };
    try {
      render(<ControleTailleTexte />);
      expect(screen.getByRole('button').title).toBe(
        'Taille du texte — molette pour ajuster, clic pour revenir à la taille normale (Ctrl +)',
      );
    } finally {
      delete g.__ORAVELIS_IPC__;
    }
  });

  it('names the level, steps with the arrows and clicks back to normal', async () => {
    render(<ControleTailleTexte />);
    const b = () => screen.getByRole('button');
    expect(b().getAttribute('aria-label')).toBe('Taille du texte — 100 %. Revenir à la taille normale.');
    expect(b().title).toBe('Taille du texte — molette pour ajuster, clic pour revenir à la taille normale');
    await act(async () => {
      fireEvent.keyDown(b(), { key: 'ArrowDown' });
      fireEvent.keyDown(b(), { key: 'ArrowLeft' });
      fireEvent.keyDown(b(), { key: 'ArrowLeft' });
    });
    expect(b().getAttribute('aria-label')).toBe('Taille du texte — 80 %. Revenir à la taille normale.');
    expect(b().querySelectorAll('.vrisk-on')).toHaveLength(3);
    expect(localStorage.getItem('vor:zoom-interface')).toBe('0.8');
    await act(async () => {
      fireEvent.click(b());
    });
    expect(b().getAttribute('aria-label')).toContain('100 %');
    expect(localStorage.getItem('vor:zoom-interface')).toBeNull();
  });

  it('the wheel steps the level unless Ctrl is held, and stops at the top', async () => {
    render(<ControleTailleTexte />);
    const b = screen.getByRole('button');
    let t = 1000;
    const tourner = async (deltaY: number, ctrlKey = false) => {
      t += 300;
      const e = new WheelEvent('wheel', { deltaY, ctrlKey, cancelable: true, bubbles: true });
      Object.defineProperty(e, 'timeStamp', { value: t });
      await act(async () => {
        b.dispatchEvent(e);
      });
      return e;
    };
    const e1 = await tourner(-120);
    expect(e1.defaultPrevented).toBe(true);
    expect(b.getAttribute('aria-label')).toContain('110 %');
    const e2 = await tourner(-120, true);
    expect(e2.defaultPrevented).toBe(false);
    expect(b.getAttribute('aria-label')).toContain('110 %');
    for (let i = 0; i < 4; i++) await tourner(-120);
    expect(b.getAttribute('aria-label')).toContain('150 %');
    await tourner(120);
    expect(b.getAttribute('aria-label')).toContain('125 %');
  });

  it('takes the words given and hides while the opening plays', () => {
    const ouverture = document.createElement('div');
    ouverture.id = 'tarv-ouverture';
    document.body.appendChild(ouverture);
    const { unmount } = render(<ControleTailleTexte />);
    expect(screen.queryByRole('button')).toBeNull();
    unmount();
    ouverture.remove();
    render(<ControleTailleTexte mots={{ aria: 'Text size', normal: 'Normal size' }} />);
    expect(screen.getByRole('button').getAttribute('aria-label')).toBe('Text size — 100 %. Normal size.');
  });
});
