// The about dialog and card: the version installed, the year of the reference
// values carried, the web site button, and the ways the dialog closes.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { CarteAPropos, DialogueAPropos, texteBaremes } from './APropos';
import { anneeCouverte } from '../../model/reference';

afterEach(cleanup);

describe('à propos', () => {
  it('le dialogue dit la version et l’année des barèmes ; Échap et un clic sur le voile le ferment, pas un clic dans la carte', () => {
    const fermer = vi.fn();
    render(<DialogueAPropos onClose={fermer} />);
    const carte = screen.getByRole('dialog');
    expect(carte.textContent).toContain('Version installée : Oravelis 0.13.18');
    expect(carte.textContent).toContain(`Barèmes de l'année ${anneeCouverte}.`);
    expect(document.activeElement?.textContent).toBe('Fermer');
    fireEvent.click(carte);
    expect(fermer).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(fermer).toHaveBeenCalledTimes(1);
    fireEvent.click(carte.parentElement!);
    expect(fermer).toHaveBeenCalledTimes(2);
  });

  it('la carte du profil : version, barèmes, bouton du site et sa note ; sans année connue, le texte garde sa marque', () => {
    const { container } = render(<CarteAPropos />);
    expect(screen.getByRole('heading', { name: 'ℹ️ À propos' })).toBeTruthy();
    expect(container.textContent).toContain(`Version installée : Oravelis 0.13.18Barèmes de l'année ${anneeCouverte}.`);
    expect(screen.getByRole('button', { name: 'Télécharger la dernière version (site)' })).toBeTruthy();
    expect(screen.getByText(/Le bouton ouvre oravelis\.fr, où la dernière version est publiée/)).toBeTruthy();
    expect(texteBaremes(null)).toBe("Barèmes de l'année {annee}.");
  });
});
