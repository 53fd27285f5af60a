// The language hook redraws its component at every change and on the bundle's arrival.
import { describe, it, expect, afterEach } from 'vitest';
import { render, screen, act, cleanup } from '@testing-library/react';
import { useLangue, setLangue, chargerLangue, executerEnFrancais } from './index';

function Texte() {
  const { t, langue, estAuto } = useLangue();
  return (
    <p data-testid="p">
      {langue}|{String(estAuto)}|{t('bar.sauvegarde')}
    </p>
  );
}

afterEach(() => {
  cleanup();
  act(() => setLangue('fr'));
});

describe('useLangue', () => {
  it('redraws in French first, then in English when the bundle is in', async () => {
    render(<Texte />);
    expect(screen.getByTestId('p').textContent).toBe('fr|false|Sauvegardé');
    act(() => setLangue('en'));
    // listeners run before the bundle is in
    expect(screen.getByTestId('p').textContent).toMatch(/^en\|true\|/);
    await act(async () => {
      await chargerLangue('en');
    });
    expect(screen.getByTestId('p').textContent).toBe('en|true|Saved');
  });

  it('draws French during a PDF task without changing langue or estAuto', async () => {
    render(<Texte />);
    await act(async () => {
      setLangue('en');
      await chargerLangue('en');
    });
    let pendant = '';
    await act(async () => {
      await executerEnFrancais(async () => {
        pendant = screen.getByTestId('p').textContent ?? '';
      });
    });
    expect(pendant).toBe('en|true|Sauvegardé');
    expect(screen.getByTestId('p').textContent).toBe('en|true|Saved');
  });
});
