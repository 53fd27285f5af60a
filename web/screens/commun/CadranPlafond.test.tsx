import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, render } from '@testing-library/react';
import CadranPlafond from './CadranPlafond';

afterEach(() => {
  cleanup();
  document.documentElement.classList.remove('noanim');
  vi.useRealTimers();
});

describe('CadranPlafond', () => {
  it('shows a missing ceiling without arc or ball', () => {
    document.documentElement.classList.add('noanim');
    const { container } = render(<CadranPlafond plafond={0} />);
    const svg = container.querySelector('svg')!;
    expect(svg.getAttribute('role')).toBe('img');
    expect(svg.getAttribute('aria-label')).toBe('Cadran du plafond : plafond non saisi.');
    expect(container.querySelectorAll('path')).toHaveLength(3);
    expect(container.querySelector('circle')).toBeNull();
    expect(svg.textContent).toContain('—');
    expect(svg.textContent).toContain('plafond non saisi');
  });

  it('draws at once under reduced motion, red and pulsing-free when over', () => {
    document.documentElement.classList.add('noanim');
    const { container } = render(<CadranPlafond utilise={12000} plafond={10000} libelle="Dépassement" couleur="#ef4444" depassement={2000} />);
    const textes = container.querySelectorAll('text');
    expect(textes[0].textContent).toBe('120 %');
    expect(textes[0].getAttribute('fill')).toBe('#b91c1c');
    expect(textes[1].textContent).toBe('Dépassement');
    // Track (3), main arc (3), excess arc (3).
    expect(container.querySelectorAll('path')).toHaveLength(9);
    expect(container.querySelector('animate')).toBeNull();
  });

  it('animates from 0 towards the value and pulses while over', () => {
    let horloge = 0;
    const rappels: FrameRequestCallback[] = [];
    vi.spyOn(window, 'requestAnimationFrame').mockImplementation((cb) => {
      rappels.push(cb);
      return rappels.length;
    });
    vi.spyOn(window, 'cancelAnimationFrame').mockImplementation(() => {});
    const avancer = (ms: number) => {
      horloge += ms;
      const cb = rappels.shift();
      if (cb) act(() => cb(horloge));
    };
    const { container } = render(<CadranPlafond pctDirect={110} libelle="Dépassement" />);
    const chiffre = () => container.querySelectorAll('text')[0].textContent;
    expect(chiffre()).toBe('0 %');
    avancer(0);
    avancer(550);
    const milieu = Number(chiffre()!.replace(' %', ''));
    expect(milieu).toBeGreaterThan(80);
    expect(milieu).toBeLessThan(110);
    avancer(600);
    expect(chiffre()).toBe('110 %');
    expect(container.querySelector('animate')?.getAttribute('dur')).toBe('2600ms');
  });

  it('gives two gauges their own gradient ids', () => {
    document.documentElement.classList.add('noanim');
    const { container } = render(
      <>
        <CadranPlafond pctDirect={50} />
        <CadranPlafond pctDirect={60} />
      </>,
    );
    const ids = Array.from(container.querySelectorAll('linearGradient')).map((g) => g.id);
    expect(new Set(ids).size).toBe(4);
  });
});
