// The language picker in jsdom: when it comes into view, the initial working
// language, the switch between French and the working language, choosing another
// one in the panel, the notice, and the height published to the other controls.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { setLangue, tableLangues } from '../../i18n';
import { BasculeLangue, oublierApparition } from './BasculeLangue';
import { CLE_LANGUE_TRAVAIL, doitParaitre, hauteurPubliee, langueTravailInitiale } from './langueTravail';

beforeEach(() => {
  localStorage.clear();
  oublierApparition();
  act(() => setLangue('fr'));
  vi.useFakeTimers();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.querySelectorAll('.card').forEach((e) => e.remove());
});

const table = { fr: {}, en: {}, uk: {}, ar: {} };

describe('langue de travail', () => {
  it.each([
    [null, 'fr', 'en'],
    ['uk', 'fr', 'uk'],
    [null, 'uk', 'uk'],
    ['fr', 'fr', 'en'],
    ['xx', 'ar', 'ar'],
    ['xx', 'fr', 'en'],
    ['', 'fr', 'en'],
  ])('stockée %j, interface en %s : %s', (stockee, courante, attendu) => {
    expect(langueTravailInitiale(stockee, courante, table)).toBe(attendu);
  });

  it.each([
    [false, 7000, false],
    [true, 6999, false],
    [true, 7000, true],
    [false, 13000, false],
    [false, 13001, true],
  ])('carte %s, %i ms : paraît %s', (carte, ms, attendu) => {
    expect(doitParaitre(carte, ms)).toBe(attendu);
  });

  it('hauteur publiée : 22 + colonne arrondie + 16, 46 quand elle manque', () => {
    expect(hauteurPubliee(46)).toBe('84px');
    expect(hauteurPubliee(190.6)).toBe('229px');
    expect(hauteurPubliee(null)).toBe('84px');
  });
});

describe('sélecteur de langue', () => {
  it('sans carte il paraît après 13 s, avec une carte après 7 s ; redessiné plus tard, tout de suite', () => {
    const { unmount } = render(<BasculeLangue />);
    act(() => vi.advanceTimersByTime(12_800));
    expect(screen.queryByRole('button', { name: 'Langues' })).toBeNull();
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByRole('button', { name: 'Langues' })).toBeTruthy();
    expect(document.documentElement.style.getPropertyValue('--cl-bas')).toMatch(/^\d+px$/);
    unmount();
    expect(document.documentElement.style.getPropertyValue('--cl-bas')).toBe('');
    render(<BasculeLangue />);
    expect(screen.getByRole('button', { name: 'Langues' })).toBeTruthy();
  });

  it('avec une carte à l’écran : 7 s', () => {
    const carte = document.createElement('div');
    carte.className = 'card';
    document.body.appendChild(carte);
    render(<BasculeLangue />);
    act(() => vi.advanceTimersByTime(6_800));
    expect(screen.queryByRole('button', { name: 'Langues' })).toBeNull();
    act(() => vi.advanceTimersByTime(400));
    expect(screen.getByRole('button', { name: 'Langues' })).toBeTruthy();
  });

  it('la bascule passe à l’anglais et revient ; l’avis d’entraide dure 5 s et part au retour en français', () => {
    render(<BasculeLangue />);
    act(() => vi.advanceTimersByTime(13_400));
    fireEvent.click(screen.getByRole('button', { name: 'Langues' }));
    expect(screen.getByRole('button', { name: 'Anglais' }).getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(screen.getByRole('button', { name: 'Basculer la langue' }));
    expect(localStorage.getItem('ql_langue')).toBe('en');
    expect(screen.getByRole('status').textContent).toContain('English');
    act(() => vi.advanceTimersByTime(4_900));
    expect(screen.queryByRole('status')).not.toBeNull();
    act(() => vi.advanceTimersByTime(200));
    expect(screen.queryByRole('status')).toBeNull();
    fireEvent.click(screen.getAllByRole('button').find((b) => b.classList.contains('bl-bascule'))!);
    expect(localStorage.getItem('ql_langue')).toBe('fr');
    expect(screen.queryByRole('status')).toBeNull();
    // switching never changes the working language
    expect(localStorage.getItem(CLE_LANGUE_TRAVAIL)).toBeNull();
  });

  it('choisir l’arabe dans le panneau : écrit, l’interface y passe de droite à gauche, le panneau se ferme, le globe', () => {
    const code = 'ar';
    expect(tableLangues[code]).toBeTruthy();
    render(<BasculeLangue />);
    act(() => vi.advanceTimersByTime(13_400));
    fireEvent.click(screen.getByRole('button', { name: 'Langues' }));
    fireEvent.click(screen.getByRole('button', { name: 'Anglais' }));
    const item = screen.getByTitle(tableLangues[code].nomFr);
    fireEvent.click(item);
    expect(localStorage.getItem(CLE_LANGUE_TRAVAIL)).toBe(code);
    expect(localStorage.getItem('ql_langue')).toBe(code);
    expect(document.querySelector('.bl-panneau.ouvert')).toBeNull();
    expect(screen.getByRole('button', { name: tableLangues[code].nomFr }).getAttribute('aria-pressed')).toBe('true');
    expect(document.documentElement.dir).toBe('rtl');
    // a language without a country shows a globe, not a flag image
    expect(screen.getByRole('button', { name: tableLangues[code].nomFr }).querySelector('img')).toBeNull();
    act(() => setLangue('fr'));
  });

  it('un clic hors du sélecteur referme le panneau et replie la colonne', () => {
    render(<BasculeLangue />);
    act(() => vi.advanceTimersByTime(13_400));
    fireEvent.click(screen.getByRole('button', { name: 'Langues' }));
    fireEvent.click(screen.getByRole('button', { name: 'Anglais' }));
    expect(document.querySelector('.bl-panneau.ouvert')).not.toBeNull();
    fireEvent.mouseDown(document.body);
    expect(document.querySelector('.bl-panneau')).toBeNull();
    expect(screen.getByRole('button', { name: 'Langues' })).toBeTruthy();
  });
});
