// The cents menu and the link button.
import { describe, it, expect, vi, afterEach } from 'vitest';
import { render, screen, fireEvent, cleanup } from '@testing-library/react';
import { MenuCentimes } from './MenuCentimes';
import { BoutonLien } from './BoutonLien';

afterEach(cleanup);

describe('MenuCentimes', () => {
  it('opens its menu, flips the cents, closes on Escape and on a press outside', () => {
    const setCentimes = vi.fn();
    render(
      <>
        <p>dehors</p>
        <MenuCentimes centimes={false} setCentimes={setCentimes} />
      </>,
    );
    const bouton = screen.getByRole('button', { name: "Réglages d'affichage" });
    expect(bouton.title).toBe('Affichage');
    expect(bouton.querySelector('[data-icone="reglages"]')).not.toBeNull();
    fireEvent.click(bouton);
    expect(bouton.getAttribute('aria-expanded')).toBe('true');
    fireEvent.click(screen.getByRole('switch', { name: 'Afficher les centimes' }));
    expect(setCentimes).toHaveBeenCalledWith(true);
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(screen.queryByRole('switch')).toBeNull();
    expect(document.activeElement).toBe(bouton);
    fireEvent.click(bouton);
    fireEvent.mouseDown(screen.getByText('dehors'));
    expect(screen.queryByRole('switch')).toBeNull();
  });
});

describe('BoutonLien', () => {
  it('draws nothing unless shown; opens outside without referrer, with the emoji as an icon', () => {
    const { container, rerender } = render(<BoutonLien show={false} href="https://exemple.fr" icon="🔗" title="Site" />);
    expect(container.innerHTML).toBe('');
    rerender(<BoutonLien show href="https://exemple.fr" icon="📞" title="Appeler" />);
    const a = screen.getByRole('link', { name: 'Appeler' });
    expect(a.getAttribute('target')).toBe('_blank');
    expect(a.getAttribute('rel')).toBe('noopener noreferrer');
    expect(a.querySelector('[data-icone="telephone"]')).not.toBeNull();
  });
});
