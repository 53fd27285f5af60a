// Kit widgets: the logic that screens rely on, and the behaviour of the controls.
import { describe, it, expect, vi, afterEach } from 'vitest';
import { render, screen, fireEvent, cleanup } from '@testing-library/react';
import {
  couleurAvatar,
  paletteAvatar,
  cleMarque,
  classeMarque,
  texteDepuis,
  logoPourMarque,
  logoMarque,
  versionApp,
} from './constantes';
import { partiesGras, TexteGras } from './TexteGras';
import { changerMoisAnnee, anneesProposees, lireMoisAnnee } from './moisAnnee';
import { ChoixMoisAnnee } from './ChoixMoisAnnee';
import { ChoixCivilite, Interrupteur } from './formulaires';
import { largeurJauge, JaugeBarre, CarteRepliable } from './affichage';
import { PastilleSauvegarde } from './PastilleSauvegarde';
import { BarreHaut } from './BarreHaut';
import { BoutonDrapeau, FiltreDrapeau, textesBoutonDrapeau } from './drapeaux';
import { profondeur, ombresBords, cibleOngletVisible, adoucir } from './defileur';
import { useEchap } from './useEchap';
import { ouvrirEnDessous } from './infobulles';

afterEach(cleanup);

describe('constants and helpers', () => {
  it('version and logo', () => {
    expect(versionApp).toBe('0.13.18');
    expect(logoMarque.startsWith('data:image/svg+xml;utf8,')).toBe(true);
    const svg = decodeURIComponent(logoMarque.slice('data:image/svg+xml;utf8,'.length));
    expect(svg).toContain('M28.8 87.6 A36 36 0 1 1 87.6 92.8');
    expect(svg).toContain('role="img" aria-label="Oravelis.fr"');
    expect(decodeURIComponent(logoPourMarque('quillane', 'q'))).toContain('M22 84a38 38 0 0 1 76 0');
    expect(logoPourMarque('vor-invalidite', 'x')).toBe('/assets/icone-BFeD3Hjh.png');
    expect(decodeURIComponent(logoPourMarque('oravelis', 'a"<b'))).toContain('aria-label="a&quot;&lt;b"');
  });

  it.each([
    ['', 0],
    [null, 0],
    ['A', 65 % 6],
    ['a', 97 % 6],
    ['Élodie', 'É'.charCodeAt(0) % 6],
  ])('couleurAvatar(%j) is palette entry %i', (texte, i) => {
    expect(couleurAvatar(texte as string)).toBe(paletteAvatar[i]);
  });

  it.each([
    [{ id: 'd_1' }, 'd_1'],
    [{ id: 42 }, '42'],
    [{ demo: true, demoIndex: 2 }, 'demo:2'],
    [{ demo: true, demoIndex: 0 }, 'demo:0'],
    [{ demo: true }, null],
    [null, null],
  ])('cleMarque(%j) is %j', (d, cle) => {
    expect(cleMarque(d)).toBe(cle);
  });

  it.each([
    [1, ' mqs mqs-1'],
    [2, ' mqs mqs-2'],
    [3, ' mqs mqs-3'],
    [0, ''],
    [4, ''],
    [undefined, ''],
    ['2', ' mqs mqs-2'],
  ])('classeMarque(%j) is %j', (n, c) => {
    expect(classeMarque(n)).toBe(c);
  });

  it('texteDepuis: today, the future, three days ago, no date, an unreadable date', () => {
    const maintenant = Date.parse('2026-06-10T12:00:00Z');
    const mots = {};
    expect(texteDepuis('2026-06-10T08:00:00Z', mots, maintenant)).toBe("marqué aujourd'hui");
    expect(texteDepuis('2026-07-01T08:00:00Z', mots, maintenant)).toBe("marqué aujourd'hui");
    expect(texteDepuis('2026-06-07T11:00:00Z', mots, maintenant)).toBe('marqué il y a 3 j');
    expect(texteDepuis('2026-06-07T11:00:00Z', { depuis: '{n} d ago' }, maintenant)).toBe('3 d ago');
    expect(texteDepuis(undefined, mots, maintenant)).toBe('');
    expect(texteDepuis('pas une date', mots, maintenant)).toBe('');
  });

  it('partiesGras: pairs, unpaired marker, empty', () => {
    expect(partiesGras('a **b** c')).toEqual([
      { texte: 'a ', gras: false },
      { texte: 'b', gras: true },
      { texte: ' c', gras: false },
    ]);
    expect(partiesGras('début **reste en gras').map((p) => p.gras)).toEqual([false, true]);
    expect(partiesGras(undefined)).toEqual([{ texte: '', gras: false }]);
    const { container } = render(<TexteGras s="x **y** z **w" />);
    expect([...container.querySelectorAll('strong')].map((e) => e.textContent)).toEqual(['y', 'w']);
  });

  it.each([
    [130, 100],
    [-5, 0],
    [42.5, 42.5],
    [NaN, 0],
    [undefined, 0],
  ])('gauge width at %s %% is %s', (pct, l) => {
    expect(largeurJauge(pct)).toBe(l);
  });

  it('the gauge at 130 % stops its fill and its ball at the right end', () => {
    const { container } = render(<JaugeBarre pct={130} color="#b91c1c" />);
    expect((container.querySelector('.jauge-rav-plein') as HTMLElement).style.width).toBe('100%');
    expect((container.querySelector('.jauge-rav-bille') as HTMLElement).style.left).toBe('100%');
  });
});

describe('month and year picker', () => {
  const juin2026 = new Date(2026, 5, 15);

  it('offers the years from next year down to 2015', () => {
    const a = anneesProposees(juin2026);
    expect(a[0]).toBe(2027);
    expect(a.at(-1)).toBe(2015);
    expect(a).toHaveLength(13);
  });

  it.each([
    ['', { mois: 3 }, false, '2026-03'],
    ['', { annee: 2024 }, false, '2024-06'],
    ['2025-11', { annee: 0 }, false, ''],
    ['2025-11', { annee: 0 }, true, null],
    ['2025-11', { mois: 0 }, true, null],
    ['2025-11', { mois: 2 }, false, '2025-02'],
    ['2025-11', { annee: 2019 }, false, '2019-11'],
    ['n’importe quoi', { mois: 12 }, false, '2026-12'],
  ])('from %j, change %j (vide %s) gives %j', (v, ch, vide, attendu) => {
    expect(changerMoisAnnee(v, ch, vide, juin2026)).toBe(attendu);
  });

  it('reads only four digits, a dash and a valid two-digit month', () => {
    expect(lireMoisAnnee('2025-13')).toEqual({ mois: 0, annee: 0 });
    expect(lireMoisAnnee('2025-3')).toEqual({ mois: 0, annee: 0 });
    expect(lireMoisAnnee('2025-03')).toEqual({ mois: 3, annee: 2025 });
  });

  it('draws the empty options and the months, and reports a change', () => {
    const onChange = vi.fn();
    const { rerender } = render(<ChoixMoisAnnee value="" onChange={onChange} vide />);
    const [mois, annee] = screen.getAllByRole('combobox') as HTMLSelectElement[];
    expect(mois.options[0].textContent).toBe('— en cours —');
    expect(annee.options[0].textContent).toBe('—');
    expect(mois.options[3].textContent).toBe('Mars');
    fireEvent.change(mois, { target: { value: '3' } });
    expect(onChange).toHaveBeenLastCalledWith(`${new Date().getFullYear()}-03`);
    rerender(<ChoixMoisAnnee value="2010-05" onChange={onChange} />);
    const [m2, a2] = screen.getAllByRole('combobox') as HTMLSelectElement[];
    expect(m2.options[0].textContent).toBe('Mois');
    expect(a2.options[0].textContent).toBe('Année');
    expect(a2.value).toBe('2010');
    expect(m2.value).toBe('5');
  });
});

describe('form controls', () => {
  it('civility: the chosen one again gives the empty text; an odd value shows no highlight', () => {
    const on = vi.fn();
    const { container, rerender } = render(<ChoixCivilite v="Madame" on={on} />);
    expect(container.querySelector('.civ-surligne')).not.toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Madame' }));
    expect(on).toHaveBeenLastCalledWith('');
    fireEvent.click(screen.getByRole('button', { name: 'Monsieur' }));
    expect(on).toHaveBeenLastCalledWith('Monsieur');
    rerender(<ChoixCivilite v="Mme" on={on} />);
    expect(container.querySelector('.civ-surligne')).toBeNull();
    expect(screen.getAllByRole('button').every((b) => b.getAttribute('aria-pressed') === 'false')).toBe(true);
  });

  it('toggle: classes and click', () => {
    const on = vi.fn();
    const { container } = render(<Interrupteur l="Afficher" v on={on} />);
    expect(container.querySelector('button.toggle.on .sw.on')).not.toBeNull();
    fireEvent.click(screen.getByRole('switch', { name: 'Afficher' }));
    expect(on).toHaveBeenCalledTimes(1);
  });

  it('collapsible card starts open only with defaultOpen true', () => {
    render(
      <>
        <CarteRepliable titre="Un">contenu un</CarteRepliable>
        <CarteRepliable titre="Deux" defaultOpen>
          contenu deux
        </CarteRepliable>
      </>,
    );
    expect(screen.queryByText('contenu un')).toBeNull();
    expect(screen.getByText('contenu deux')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: /Un/ }));
    expect(screen.getByText('contenu un')).toBeTruthy();
    expect(screen.getByRole('button', { name: /Un/ }).getAttribute('aria-expanded')).toBe('true');
  });

  it('useEchap calls while given a function, and stops when it goes', () => {
    const f = vi.fn();
    function C({ actif }: { actif: boolean }) {
      useEchap(actif ? f : null);
      return null;
    }
    const { rerender } = render(<C actif />);
    fireEvent.keyDown(document.body, { key: 'Escape' });
    fireEvent.keyDown(document.body, { key: 'Enter' });
    expect(f).toHaveBeenCalledTimes(1);
    rerender(<C actif={false} />);
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(f).toHaveBeenCalledTimes(1);
  });
});

describe('save pill and top bar', () => {
  it('error pill is an alert; a saved pill replays its stars at each tick', () => {
    const { container, rerender } = render(<PastilleSauvegarde etat="erreur" tick={1} />);
    expect(screen.getByRole('alert').textContent).toBe('Non enregistré');
    rerender(<PastilleSauvegarde etat="idle" tick={1} />);
    expect(container.querySelector('.pastille-sauve')?.getAttribute('title')).toBe('À jour — enregistré');
    rerender(<PastilleSauvegarde etat="saved" tick={1} />);
    const premiere = container.querySelector('.pastille-sauve');
    expect(premiere?.getAttribute('title')).toBe("Enregistré à l'instant");
    expect(container.querySelectorAll('.pastille-etoile')).toHaveLength(3);
    rerender(<PastilleSauvegarde etat="saved" tick={2} />);
    // a new element: the animation plays again
    expect(container.querySelector('.pastille-sauve')).not.toBe(premiere);
  });

  it('top bar: undo and redo only with an undo function, disabled when they cannot step', () => {
    const annuler = vi.fn();
    const onHome = vi.fn();
    const { rerender } = render(
      <BarreHaut onHome={onHome} barre={{ annuler, retablir: () => {}, peutAnnuler: true, peutRetablir: false }} />,
    );
    fireEvent.click(screen.getByRole('button', { name: '↶ Annuler' }));
    expect(annuler).toHaveBeenCalled();
    expect((screen.getByRole('button', { name: '↷ Rétablir' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Retour à mes dossiers' }));
    fireEvent.click(screen.getByRole('button', { name: '← Mes dossiers' }));
    expect(onHome).toHaveBeenCalledTimes(2);
    rerender(<BarreHaut barre={{ etat: 'idle' }} />);
    expect(screen.queryByRole('button')).toBeNull();
    expect(screen.getByRole('img', { name: 'Oravelis.fr' })).toBeTruthy();
  });
});

describe('follow flags', () => {
  const maintenant = Date.parse('2026-06-10T12:00:00Z');
  it.each([
    [0, null, "Marquer « à suivre »", "Marquer « à suivre »"],
    [1, '2026-06-07T12:00:00Z', 'À suivre — cliquer pour passer en « urgent » · marqué il y a 3 j', 'À suivre — marqué il y a 3 j'],
    [2, null, 'Urgent — cliquer pour passer en « inactif »', 'Urgent'],
    [3, '2026-06-10T10:00:00Z', "Inactif — cliquer pour retirer la marque · marqué aujourd'hui", "Inactif — marqué aujourd'hui"],
    [7, null, "Marquer « à suivre »", "Marquer « à suivre »"],
  ])('level %s: tooltip and label', (n, le, infobulle, label) => {
    expect(textesBoutonDrapeau(n, le, {}, maintenant)).toEqual({ infobulle, label });
  });

  it('the flag button cycles without opening the card, and writes its styles once', () => {
    const carte = vi.fn();
    const cycler = vi.fn();
    render(
      <div onClick={carte} onKeyDown={carte}>
        <BoutonDrapeau niveau={2} onCycler={cycler} mots={{ urgent: 'Urgent!' }} />
        <BoutonDrapeau niveau={0} onCycler={cycler} />
      </div>,
    );
    const b = screen.getByRole('button', { name: 'Urgent!' });
    expect(b.getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(b);
    fireEvent.keyDown(b, { key: 'Enter' });
    fireEvent.keyDown(b, { key: ' ' });
    expect(cycler).toHaveBeenCalledTimes(1);
    expect(carte).not.toHaveBeenCalled();
    expect(document.querySelectorAll('#drapeau-suivi-css')).toHaveLength(1);
  });

  it('the filter shows its word and the count in bold', () => {
    const { container, rerender } = render(<FiltreDrapeau nb={4} niveau={2} onCycler={() => {}} />);
    const b = screen.getByRole('button');
    expect(b.textContent).toBe('Urgent 4');
    expect(container.querySelector('b')?.textContent).toBe('4');
    expect(b.title).toBe('Filtrer par marque — cliquer pour passer au suivant');
    expect(b.className).toContain('niv-2');
    rerender(<FiltreDrapeau nb={0} niveau={0} onCycler={() => {}} />);
    expect(screen.getByRole('button').textContent).toBe('À suivre');
    expect(screen.getByRole('button').getAttribute('aria-pressed')).toBe('false');
  });
});

describe('tab scroller geometry', () => {
  it('depth: scale and opacity by distance from the centre', () => {
    expect(profondeur(500, 500, 400)).toEqual({ echelle: 1, opacite: 1 });
    expect(profondeur(700, 500, 400)).toEqual({ echelle: 0.985, opacite: 0.959 });
    expect(profondeur(2000, 500, 400)).toEqual({ echelle: 0.97, opacite: 0.918 });
  });

  it.each([
    [0, 1000, 1000, { fl: false, fr: false }],
    [0, 1000, 600, { fl: false, fr: true }],
    [5, 1000, 600, { fl: true, fr: true }],
    [397, 1000, 600, { fl: true, fr: false }],
  ])('edges at scroll %s of %s in %s', (s, w, c, attendu) => {
    expect(ombresBords(s, w, c)).toEqual(attendu);
  });

  it('keeps the current tab in view, 56 px inside the nearer edge', () => {
    const boite = { gauche: 100, droite: 700 };
    expect(cibleOngletVisible({ gauche: 300, droite: 380 }, boite, 50)).toBeNull();
    expect(cibleOngletVisible({ gauche: 99, droite: 180 }, boite, 50)).toBeNull();
    expect(cibleOngletVisible({ gauche: 680, droite: 760 }, boite, 50)).toBe(50 + 60 + 56);
    expect(cibleOngletVisible({ gauche: 40, droite: 120 }, boite, 200)).toBe(200 - 60 - 56);
  });

  it('quadratic easing', () => {
    expect(adoucir(0)).toBe(0);
    expect(adoucir(0.5)).toBe(0.5);
    expect(adoucir(1)).toBe(1);
    expect(adoucir(0.25)).toBeCloseTo(0.125);
  });
});

describe('tooltip placement', () => {
  it.each([
    // anchor top, tooltip height, bottom of the top bar → opens below
    [300, 100, 54, false],
    [150, 100, 54, true],
    [161, 100, 54, true],
    [162, 100, 54, false],
    [40, 20, 0, false],
  ])('anchor at %d, tooltip %d px, bar to %d px: below %s', (haut, hauteur, abri, attendu) => {
    expect(ouvrirEnDessous(haut, hauteur, abri)).toBe(attendu);
  });
});
