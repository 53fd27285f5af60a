// The date field typed in part: jsdom has no date parts, so each case sets what the
// engine reports (the value, and `validity.badInput` while a part is missing).
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { ChampDate, PAUSE_DATE_INCOMPLETE } from './ChampDate';

const MESSAGE = "Date incomplète : tapez le jour, puis « / », le mois, « / » et l'année (jj/mm/aaaa).";

/** What the engine would report for the field: `partie` a date typed in part. */
function moteur(champ: HTMLInputElement, etat: { valeur: string; partie: boolean }) {
  Object.defineProperty(champ, 'validity', { configurable: true, get: () => ({ badInput: etat.partie, valid: !etat.partie }) });
  // the engine's own value, written without React's tracker seeing it, as a typed key does
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(champ, etat.valeur);
}

function Formulaire({ onIncomplet, aide = 'aide' }: { onIncomplet?: (v: boolean) => void; aide?: string }) {
  const [v, setV] = useState('');
  return (
    <>
      <label>
        Date de reconnaissance
        <ChampDate value={v} min="1950-01-01" aria-describedby={aide} onChange={(e) => setV(e.target.value)} onIncomplet={onIncomplet} />
      </label>
      <p id="aide">La date figure sur la notification.</p>
      <span data-testid="valeur">{v}</span>
      <button type="button" onClick={() => setV('2021-03-03')}>
        remplir
      </button>
    </>
  );
}

const message = () => screen.getByRole('status');
const decrit = (champ: HTMLElement) => (champ.getAttribute('aria-describedby') ?? '').split(' ').filter(Boolean);

describe('date field typed in part', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  it('says so once typing pauses, tied to the field, and not while the user types on', () => {
    render(<Formulaire />);
    const champ = screen.getByLabelText(/Date de reconnaissance/) as HTMLInputElement;
    champ.focus();
    moteur(champ, { valeur: '', partie: true });
    fireEvent.keyUp(champ, { key: '0' });
    act(() => vi.advanceTimersByTime(PAUSE_DATE_INCOMPLETE - 100));
    fireEvent.keyUp(champ, { key: '3' });
    act(() => vi.advanceTimersByTime(PAUSE_DATE_INCOMPLETE - 100));
    // each key puts the pause back: nothing yet
    expect(message().textContent).toBe('');
    expect(decrit(champ)).toEqual(['aide']);
    expect(champ.getAttribute('aria-invalid')).toBeNull();

    act(() => vi.advanceTimersByTime(100));
    expect(message().textContent).toBe(MESSAGE);
    expect(decrit(champ)).toEqual([message().id, 'aide']);
    expect(champ.getAttribute('aria-invalid')).toBe('true');
    // nothing reached the form: its value stays empty
    expect(screen.getByTestId('valeur').textContent).toBe('');
  });

  it.each([
    ['the last part typed', () => ({ valeur: '2021-03-03', partie: false }), 'input' as const],
    ['every part erased', () => ({ valeur: '', partie: false }), 'keyUp' as const],
  ])('shows on leaving the field and goes at once with %s', (_cas, ensuite, evenement) => {
    const dit = vi.fn();
    render(<Formulaire onIncomplet={dit} />);
    const champ = screen.getByLabelText(/Date de reconnaissance/) as HTMLInputElement;
    moteur(champ, { valeur: '', partie: true });
    fireEvent.blur(champ);
    expect(message().textContent).toBe(MESSAGE);
    expect(dit).toHaveBeenLastCalledWith(true);

    moteur(champ, ensuite());
    if (evenement === 'input') fireEvent.input(champ);
    else fireEvent.keyUp(champ, { key: 'Backspace' });
    expect(message().textContent).toBe('');
    expect(decrit(champ)).toEqual(['aide']);
    expect(dit).toHaveBeenLastCalledWith(false);
    expect(screen.getByTestId('valeur').textContent).toBe(ensuite().valeur);
  });

  it('says nothing of an empty field or a whole date', () => {
    render(<Formulaire />);
    const champ = screen.getByLabelText(/Date de reconnaissance/) as HTMLInputElement;
    fireEvent.blur(champ);
    moteur(champ, { valeur: '2021-03-03', partie: false });
    fireEvent.input(champ);
    fireEvent.keyUp(champ, { key: '3' });
    act(() => vi.advanceTimersByTime(PAUSE_DATE_INCOMPLETE * 2));
    fireEvent.blur(champ);
    expect(message().textContent).toBe('');
    expect(champ.getAttribute('aria-invalid')).toBeNull();
  });

  it('goes when the form gives the field a whole date', () => {
    render(<Formulaire />);
    const champ = screen.getByLabelText(/Date de reconnaissance/) as HTMLInputElement;
    moteur(champ, { valeur: '', partie: true });
    fireEvent.blur(champ);
    expect(message().textContent).toBe(MESSAGE);
    // setting the value ends the engine's partial date
    moteur(champ, { valeur: '', partie: false });
    fireEvent.click(screen.getByRole('button', { name: 'remplir' }));
    expect(champ.value).toBe('2021-03-03');
    expect(message().textContent).toBe('');
  });

  it('tells the form when a field showing the message goes away, as a wizard step left', () => {
    const dit = vi.fn();
    const { rerender } = render(<Formulaire onIncomplet={dit} />);
    const champ = screen.getByLabelText(/Date de reconnaissance/) as HTMLInputElement;
    moteur(champ, { valeur: '', partie: true });
    fireEvent.blur(champ);
    expect(dit).toHaveBeenLastCalledWith(true);
    rerender(<p>étape suivante</p>);
    expect(dit).toHaveBeenLastCalledWith(false);
  });

  it('keeps the attributes and handlers it is given', () => {
    const surBlur = vi.fn();
    const surTouche = vi.fn();
    render(<ChampDate id="d" value="" max="2030-12-31" readOnly onBlur={surBlur} onKeyUp={surTouche} onChange={() => {}} />);
    const champ = document.getElementById('d') as HTMLInputElement;
    expect(champ.type).toBe('date');
    expect(champ.max).toBe('2030-12-31');
    expect(champ.readOnly).toBe(true);
    expect(champ.hasAttribute('aria-describedby')).toBe(false);
    fireEvent.keyUp(champ, { key: '1' });
    fireEvent.blur(champ);
    expect(surTouche).toHaveBeenCalledTimes(1);
    expect(surBlur).toHaveBeenCalledTimes(1);
  });
});
