// The regime cards in jsdom: the gate's choices and what each one hands back, the
// card of a regime missing from the list, and the notice of a regime the
// software does not calculate.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { AvisRegime, AvisRegimeHorsListe, PorteRegime } from './Regime';

afterEach(cleanup);

describe('porte du régime', () => {
  it('régime général : choisi d’un clic, avec sa caisse', () => {
    const choix = vi.fn();
    render(<PorteRegime onChoix={choix} />);
    expect(screen.getByRole('heading', { name: 'Régime non renseigné' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: /Régime général · CPAM/ }));
    expect(choix).toHaveBeenCalledWith('regime-general', { caisse: 'CPAM' });
  });

  it('IEG : la ligne des entreprises s’ouvre et se referme ; « Valider » attend une entreprise, « Autre entreprise IEG » est gardée telle quelle', () => {
    const choix = vi.fn();
    render(<PorteRegime onChoix={choix} />);
    const ieg = screen.getByRole('button', { name: /Industries Électriques et Gazières · CNIEG/ });
    fireEvent.click(ieg);
    expect(ieg.getAttribute('aria-expanded')).toBe('true');
    const valider = screen.getByRole('button', { name: 'Valider ce régime' }) as HTMLButtonElement;
    expect(valider.disabled).toBe(true);
    fireEvent.click(valider);
    expect(choix).not.toHaveBeenCalled();
    const liste = screen.getByRole('combobox', { name: 'Votre entreprise' }) as HTMLSelectElement;
    expect([...liste.options].map((o) => o.textContent)).toEqual(['Sélectionnez…', 'EDF', 'Engie', 'Enedis', 'RTE', 'GRDF', 'GRTgaz', 'Autre entreprise IEG']);
    fireEvent.change(liste, { target: { value: 'Autre entreprise IEG' } });
    expect(valider.disabled).toBe(false);
    fireEvent.click(valider);
    expect(choix).toHaveBeenCalledWith('ieg', { caisse: 'CNIEG', entrepriseIEG: 'Autre entreprise IEG' });
    fireEvent.click(ieg);
    expect(screen.queryByRole('button', { name: 'Valider ce régime' })).toBeNull();
  });

  it('nomme les autres régimes en cours d’intégration et avertit de ne pas deviner', () => {
    render(<PorteRegime />);
    expect(screen.getByText(/^Autres régimes en cours d'intégration : SNCF .*, Fonction publique territoriale .*\(CRPCEN\)\.$/)).toBeTruthy();
    expect(screen.getByText(/^Votre régime ne figure pas dans la liste \? Ne choisissez pas le régime général par défaut/)).toBeTruthy();
  });
});

describe('avis de régime', () => {
  it('régime hors liste : son bouton rouvre le choix', () => {
    const rouvrir = vi.fn();
    render(<AvisRegimeHorsListe onRouvrir={rouvrir} />);
    expect(screen.getByRole('heading', { name: 'Votre régime ne figure pas dans la liste' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Mon régime figure finalement dans la liste' }));
    expect(rouvrir).toHaveBeenCalledTimes(1);
  });

  it.each([
    [{ regimeSocial: '' }, null],
    [{}, null],
    [{ regimeSocial: 'regime-general' }, null],
    [{ regimeSocial: 'ieg' }, null],
    [{ regimeSocial: 'cnracl' }, 'Ce dossier porte un régime que le logiciel ne calcule pas : Fonction publique territoriale et hospitalière (CNRACL)'],
    [{ regimeSocial: 'msa-inconnu' }, 'Ce dossier porte un régime que le logiciel ne calcule pas : msa-inconnu'],
  ])('profil %j : %s', (profil, titre) => {
    const { container } = render(<AvisRegime profil={profil} />);
    if (titre === null) expect(container.innerHTML).toBe('');
    else expect(screen.getByRole('heading', { level: 2 }).textContent).toBe(titre);
  });

  it('un régime non calculé avec un rappel de choix porte le choix compact, sans en-tête', () => {
    const choix = vi.fn();
    const { container } = render(<AvisRegime profil={{ regimeSocial: 'fpe' }} onChoix={choix} />);
    expect(screen.queryByRole('heading', { name: 'Régime non renseigné' })).toBeNull();
    const avis = container.querySelector('section')!;
    fireEvent.click(within(avis).getByRole('button', { name: /Régime général · CPAM/ }));
    expect(choix).toHaveBeenCalledWith('regime-general', { caisse: 'CPAM' });
  });
});
