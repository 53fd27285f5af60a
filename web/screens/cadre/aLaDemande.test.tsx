// A screen loaded on demand: drawn in the very render that mounts it once its
// module is in, through the placeholder while it is not, without being mounted
// anew when the module arrives, and a failed load reaching the error boundary.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { Component, Suspense, useState, type ReactNode } from 'react';
import { aLaDemande } from './aLaDemande';

afterEach(cleanup);

function Compteur({ nom }: { nom: string }) {
  const [n, setN] = useState(0);
  return (
    <button type="button" onClick={() => setN(n + 1)}>
      {nom} {n}
    </button>
  );
}

/** A module whose loading the test finishes by hand. */
function moduleEnAttente() {
  let livrer!: () => void;
  let echouer!: (e: Error) => void;
  const charger = vi.fn(
    () =>
      new Promise<{ default: typeof Compteur }>((ok, ko) => {
        livrer = () => ok({ default: Compteur });
        echouer = ko;
      }),
  );
  return { charger, livrer: () => livrer(), echouer: (e: Error) => echouer(e) };
}

class Limite extends Component<{ children: ReactNode }, { erreur: string | null }> {
  state = { erreur: null as string | null };
  static getDerivedStateFromError(e: Error) {
    return { erreur: e.message };
  }
  render() {
    return this.state.erreur ? <p>échec : {this.state.erreur}</p> : this.props.children;
  }
}

const dessiner = (Ecran: ReturnType<typeof aLaDemande<typeof Compteur>>, nom = 'écran') =>
  render(
    <Limite>
      <Suspense fallback={<p>…</p>}>
        <Ecran nom={nom} />
      </Suspense>
    </Limite>,
  );

describe('écran chargé à la demande', () => {
  it('un module déjà chargé : l’écran est dans la page dès le rendu qui le monte, sans « … »', async () => {
    const m = moduleEnAttente();
    const Ecran = aLaDemande(m.charger);
    const attente = Ecran.precharger();
    m.livrer();
    await attente;
    dessiner(Ecran);
    // No await: the render that mounted it holds it already.
    expect(screen.getByRole('button').textContent).toBe('écran 0');
    expect(screen.queryByText('…')).toBeNull();
    expect(m.charger).toHaveBeenCalledTimes(1);
  });

  it('un module pas encore là : « … », puis l’écran, sans être monté de nouveau ensuite', async () => {
    const m = moduleEnAttente();
    const Ecran = aLaDemande(m.charger);
    const { rerender } = dessiner(Ecran);
    expect(screen.getByText('…')).toBeTruthy();
    await act(async () => m.livrer());
    fireEvent.click(await screen.findByRole('button'));
    expect(screen.getByRole('button').textContent).toBe('écran 1');
    // The module is in now: a render of the same mount keeps its state.
    rerender(
      <Limite>
        <Suspense fallback={<p>…</p>}>
          <Ecran nom="écran" />
        </Suspense>
      </Limite>,
    );
    expect(screen.getByRole('button').textContent).toBe('écran 1');
    expect(m.charger).toHaveBeenCalledTimes(1);
  });

  it('précharger deux fois ne charge qu’une fois ; après un échec, le préchargement réessaie', async () => {
    const m = moduleEnAttente();
    const Ecran = aLaDemande(m.charger);
    const a = Ecran.precharger();
    expect(Ecran.precharger()).toBe(a);
    m.echouer(new Error('réseau'));
    await expect(a).rejects.toThrow('réseau');
    const b = Ecran.precharger();
    expect(m.charger).toHaveBeenCalledTimes(2);
    m.livrer();
    await b;
    dessiner(Ecran, 'second');
    expect(screen.getByRole('button').textContent).toBe('second 0');
  });

  it('un chargement qui échoue pendant que l’écran attend arrive à la limite d’erreur', async () => {
    const m = moduleEnAttente();
    const Ecran = aLaDemande(m.charger);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    dessiner(Ecran);
    await act(async () => m.echouer(new Error('module introuvable')));
    expect(screen.getByText('échec : module introuvable')).toBeTruthy();
    vi.restoreAllMocks();
  });
});
