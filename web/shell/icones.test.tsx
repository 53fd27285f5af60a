import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render } from '@testing-library/react';
import { BadgeVerre, Icone, IconeEmoji, iconePourEmoji, nomsIcones } from './icones';

afterEach(cleanup);

const NOMS =
  'marque jauge saisie profil bilan carte ressources lexique reglages poche calendrier vers_agenda profil_net agenda_pris pension salaire prevoyance maison sauvegarde exporter attention verrou telephone courriel epingle trombone poignee calculette cadeau info document loupe dossier fiole cycle lien imprimante famille eclair ondes voiture caddie euro plus corbeille institution cloche drapeau oeil accessibilite regle crayon medical budget_loyer budget_energie budget_telecom budget_assur budget_transport budget_alim budget_credits budget_autres pieces piece_or prise feuille pylone appareil monde toolbox pansement gilet sablier logement_aide famille_aides eau mutuelle coche'.split(
    ' ',
  );

function svgDe(nom: string): SVGSVGElement {
  const { container } = render(<Icone nom={nom} />);
  return container.querySelector('svg')!;
}

describe('icon table', () => {
  it('holds the 77 names in order', () => {
    expect(nomsIcones).toEqual(NOMS);
    expect(nomsIcones).toHaveLength(77);
  });

  it('gives every drawing but three one blue accent dot, in the 24-unit box, at the set widths', () => {
    const sansPoint = ['vers_agenda', 'profil_net', 'agenda_pris'];
    for (const nom of NOMS) {
      const svg = svgDe(nom);
      expect(svg.getAttribute('viewBox'), nom).toBe('0 0 24 24');
      expect(svg.hasAttribute('data-icone-inconnue'), nom).toBe(false);
      const points = [...svg.querySelectorAll('circle')].filter((c) => c.getAttribute('fill')?.includes('--blue'));
      expect(points.length, nom).toBe(sansPoint.includes(nom) ? 0 : 1);
      for (const p of points) {
        const r = Number(p.getAttribute('r'));
        expect(r, nom).toBeGreaterThanOrEqual(1.3);
        expect(r, nom).toBeLessThanOrEqual(2.1);
        expect(p.getAttribute('stroke'), nom).toBe('none');
      }
      // Lines: the set's width on the drawing, inner details at 1.1, 1.3 or 1.5; the brand mark at 1.9.
      expect(svg.getAttribute('stroke-width'), nom).toBe(nom === 'marque' ? '1.9' : '1.75');
      for (const el of svg.querySelectorAll('[stroke-width]')) {
        if (el === svg) continue;
        expect(['1.1', '1.3', '1.5'], nom).toContain(el.getAttribute('stroke-width'));
      }
      expect(svg.getAttribute('stroke-linecap')).toBe('round');
      expect(svg.getAttribute('stroke-linejoin')).toBe('round');
      expect(svg.getAttribute('fill')).toBe('none');
      cleanup();
    }
  });

  it('draws the three given drawings exactly', () => {
    const marque = svgDe('marque');
    expect([...marque.querySelectorAll('path')].map((p) => p.getAttribute('d'))).toEqual([
      'M4.5 16.5a8 8 0 0 1 15 0',
      'M12 16.5 16 11',
    ]);
    cleanup();
    const monde = svgDe('monde');
    expect(monde.querySelector('ellipse')?.getAttribute('rx')).toBe('3.3');
    expect(monde.querySelector('ellipse')?.getAttribute('stroke-width')).toBe('1.1');
    expect(monde.querySelector('path')?.getAttribute('d')).toBe('M4 12h16');
    cleanup();
    const coche = svgDe('coche');
    expect(coche.querySelector('path')?.getAttribute('d')).toBe('M5 12.4l4.4 4.4L19 7.2');
    const point = coche.querySelector('circle')!;
    expect([point.getAttribute('cx'), point.getAttribute('cy'), point.getAttribute('r')]).toEqual(['19', '7.2', '1.7']);
  });
});

describe('Icone', () => {
  it('is hidden from assistive technology without a label and an image with one', () => {
    const sans = svgDe('calendrier');
    expect(sans.getAttribute('aria-hidden')).toBe('true');
    expect(sans.getAttribute('role')).toBeNull();
    cleanup();
    const { getByRole } = render(<Icone nom="calendrier" label="Calendrier" />);
    expect(getByRole('img', { name: 'Calendrier' }).getAttribute('aria-hidden')).toBeNull();
  });

  it('takes its size and colour, is lowered below the baseline and never shrinks', () => {
    const { container } = render(<Icone nom="loupe" taille={32} couleur="#ff0000" style={{ marginLeft: 4 }} />);
    const svg = container.querySelector('svg')!;
    expect(svg.getAttribute('width')).toBe('32');
    expect(svg.getAttribute('height')).toBe('32');
    expect(svg.style.color).toBe('rgb(255, 0, 0)');
    expect(svg.style.verticalAlign).toBe('-3px');
    expect(svg.style.flexShrink).toBe('0');
    expect(svg.style.marginLeft).toBe('4px');
    cleanup();
    expect(svgDe('loupe').getAttribute('width')).toBe('20');
  });

  it('draws a faded question mark that names a missing drawing', () => {
    const svg = svgDe('licorne');
    expect(svg.getAttribute('data-icone-inconnue')).toBe('licorne');
    expect(svg.style.opacity).toBe('0.7');
    expect(svg.querySelector('path')?.getAttribute('d')).toBe('M9.1 9.4a2.9 2.9 0 1 1 3.6 2.8c-.7.2-1.1.8-1.1 1.5v.6');
    expect(svgDe('toString').getAttribute('data-icone-inconnue')).toBe('toString');
  });
});

describe('IconeEmoji', () => {
  it.each([
    ['🏛️', 'institution'],
    ['🏛', 'institution'],
    ['🛡️', 'pension'],
    ['👨‍👩‍👧', 'famille'],
    ['✏️', 'crayon'],
    ['⚠️', 'attention'],
  ])('draws %s as the icon %s', (e, nom) => {
    const { container } = render(<IconeEmoji e={e} />);
    const svg = container.querySelector('svg')!;
    expect(svg.getAttribute('data-icone')).toBe(nom);
    expect(svg.getAttribute('width')).toBe('16');
  });

  it.each(['🇫🇷', '👨', '😀', 'abc'])('shows %s itself when it is not in the table', (e) => {
    const { container } = render(<IconeEmoji e={e} style={{ fontSize: 18 }} />);
    expect(container.querySelector('svg')).toBeNull();
    const span = container.querySelector('span')!;
    expect(span.textContent).toBe(e);
    expect(span.style.fontSize).toBe('18px');
  });

  it('covers the emoji of the income sources', () => {
    const sources: [string, string][] = [
      ['💼', 'salaire'],
      ['🧰', 'toolbox'],
      ['🏛️', 'institution'],
      ['🎨', 'crayon'],
      ['🩺', 'medical'],
      ['🩹', 'pansement'],
      ['📨', 'courriel'],
      ['📋', 'document'],
      ['🛡️', 'pension'],
      ['🏠', 'maison'],
      ['💰', 'euro'],
      ['⚡', 'eclair'],
      ['🦺', 'gilet'],
      ['⏳', 'sablier'],
      ['👨‍👩‍👧', 'famille'],
      ['👶', 'famille'],
      ['🏘️', 'logement_aide'],
      ['♿', 'accessibilite'],
      ['🤝', 'poignee'],
    ];
    expect(sources.map(([e]) => iconePourEmoji(e))).toEqual(sources.map(([, n]) => n));
  });
});

describe('BadgeVerre', () => {
  it('frames an icon at half its size with a rounded corner of a third', () => {
    const { container } = render(<BadgeVerre nom="maison" taille={50} />);
    const badge = container.querySelector<HTMLElement>('.badge-verre')!;
    expect(badge.style.width).toBe('50px');
    expect(badge.style.borderRadius).toBe('16px');
    const svg = badge.querySelector('svg')!;
    expect(svg.getAttribute('width')).toBe('25');
    expect(svg.getAttribute('data-icone')).toBe('maison');
    expect(svg.style.color).toBe('rgb(60, 70, 80)');
  });

  it('shows a short text instead, as an image named by its label', () => {
    const { getByRole } = render(<BadgeVerre texte="AB" label="Anne Bernard" />);
    const badge = getByRole('img', { name: 'Anne Bernard' });
    expect(badge.textContent).toBe('AB');
    expect(badge.style.width).toBe('40px');
    expect(badge.style.borderRadius).toBe('13px');
  });
});
