// The budget screen in a read-only received share (its setters do nothing: the
// typing shows but nothing is kept) and with a setter that records what the
// screen writes, and the chosen month kept when the screen is drawn again.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import EcranBudget from './EcranBudget';
import type { ContexteOnglet } from '../cadre/contexte';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2026, 4, 15, 10, 0, 0));
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function contexte(extra: Partial<ContexteOnglet> = {}) {
  const depenses = { modele: [{ id: 'd_loyer', libelle: 'Loyer / prêt', montantDefaut: '620', compte: true }], snapshots: {} };
  const dossier = {
    id: 'd_budget_essai',
    profil: { prenom: 'Léa', nom: 'MARTIN' },
    journal: [{ id: 1, sourceKey: 'salaire', montantBrut: 1500, montantNet: 1200, mois: 4, annee: 2026 }],
    depenses,
  };
  return {
    dossier,
    depenses,
    journal: dossier.journal,
    profil: dossier.profil,
    centimes: false,
    setCentimes: () => {},
    setDepenses: () => {},
    lectureSeule: false,
    ...extra,
  } as unknown as ContexteOnglet;
}

const loyer = () => screen.getByRole('textbox', { name: 'Loyer / prêt' }) as HTMLInputElement;

describe('EcranBudget', () => {
  it('in a read-only share, typing shows in the field but nothing is kept', () => {
    const setDepenses = vi.fn();
    render(<EcranBudget ctx={contexte({ lectureSeule: true, setDepenses })} />);
    expect(loyer().value).toBe('620');
    fireEvent.change(loyer(), { target: { value: '700' } });
    expect(loyer().value).toBe('700');
    // setDepenses is inert for such a share: the screen still hands it the change.
    expect(setDepenses).toHaveBeenCalledTimes(1);
  });

  it('writes the current month into the model, a past month as its snapshot, the amount rewritten on leaving it', () => {
    const ecrits: Record<string, unknown>[] = [];
    function Cadre() {
      const base = contexte();
      const [depenses, setDep] = useState<Record<string, unknown>>(base.depenses);
      const setDepenses = (f: (d: Record<string, unknown>) => Record<string, unknown>) =>
        setDep((d) => {
          const n = f(d);
          ecrits.push(n);
          return n;
        });
      return <EcranBudget ctx={{ ...base, dossier: { ...base.dossier, depenses }, depenses, setDepenses } as never} />;
    }
    render(<Cadre />);
    fireEvent.change(loyer(), { target: { value: '700' } });
    expect(ecrits.at(-1)).toEqual({
      modele: [{ id: 'd_loyer', libelle: 'Loyer / prêt', montantDefaut: '700', compte: true }],
      snapshots: {},
    });
    expect(screen.getByTestId('bud-reste').textContent).toContain('Revenu net 1\u202f200 € − charges 700 €');
    fireEvent.click(screen.getByRole('button', { name: 'Mois précédents' }));
    expect(screen.getByRole('heading', { level: 2, name: 'Le net du mois de avril 2026' })).toBeTruthy();
    // April has no snapshot: the model's amount, as a number.
    expect(loyer().value).toBe('700');
    fireEvent.change(loyer(), { target: { value: '1500,5' } });
    fireEvent.focusOut(loyer());
    expect(loyer().value).toBe('1\u202f500,50');
    expect(ecrits.at(-1)).toEqual({
      modele: [{ id: 'd_loyer', libelle: 'Loyer / prêt', montantDefaut: '700', compte: true }],
      snapshots: { '2026-03': [{ id: 'd_loyer', libelle: 'Loyer / prêt', montant: '1\u202f500,50', compte: true }] },
    });
  });

  it('keeps the chosen month of a dossier when the screen is drawn again (a change of tab)', () => {
    const ctx = contexte({ dossier: { ...contexte().dossier, id: 'd_autre' } } as never);
    const premier = render(<EcranBudget ctx={ctx} />);
    fireEvent.click(screen.getByRole('button', { name: 'Mois précédents' }));
    fireEvent.click(screen.getByRole('button', { name: 'Mois précédents' }));
    premier.unmount();
    render(<EcranBudget ctx={ctx} />);
    expect(screen.getByRole('heading', { level: 2, name: 'Le net du mois de mars 2026' })).toBeTruthy();
  });
});
