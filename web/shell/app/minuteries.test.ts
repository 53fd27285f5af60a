import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { creerAffichageSauvegarde, creerMinuterieUnique, type EtatSauvegarde } from './minuteries';

describe('affichage de la sauvegarde', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('deux changements à 300 ms : « saved » 700 ms après le second, « idle » 1 400 ms plus tard', () => {
    const vus: [EtatSauvegarde, number, number][] = [];
    const a = creerAffichageSauvegarde(() => true, (e, t) => vus.push([e, t, Date.now()]));
    const t0 = Date.now();
    a.apresEnregistrement();
    vi.advanceTimersByTime(300);
    a.apresEnregistrement();
    vi.advanceTimersByTime(699);
    expect(vus.map((v) => v[0])).toEqual(['saving', 'saving']);
    vi.advanceTimersByTime(1);
    expect(vus[2]).toEqual(['saved', 1, t0 + 1000]);
    vi.advanceTimersByTime(1400);
    expect(vus[3]).toEqual(['idle', 1, t0 + 2400]);
    expect(vus).toHaveLength(4);
  });

  it('un stockage qui échoue montre « erreur » aussitôt et jusqu’à une sauvegarde réussie, sans avancer le compteur', () => {
    let ok = false;
    const vus: [EtatSauvegarde, number][] = [];
    const a = creerAffichageSauvegarde(() => ok, (e, t) => vus.push([e, t]));
    a.apresEnregistrement();
    vi.advanceTimersByTime(5000);
    expect(vus).toEqual([['erreur', 0], ['erreur', 0]]);
    ok = true;
    a.apresEnregistrement();
    expect(vus.at(-1)).toEqual(['saving', 0]);
    vi.advanceTimersByTime(700);
    expect(vus.at(-1)).toEqual(['saved', 1]);
  });

  it('une écriture qui échoue après « saved » ramène « erreur » tout de suite ; sa reprise redonne « saved »', () => {
    let ok = true;
    const vus: EtatSauvegarde[] = [];
    const a = creerAffichageSauvegarde(() => ok, (e) => vus.push(e));
    a.apresEnregistrement();
    vi.advanceTimersByTime(800);
    expect(vus).toEqual(['saving', 'saved']);
    a.signalerEchec(); // everything still written: nothing changes
    expect(vus).toHaveLength(2);
    ok = false;
    a.signalerEchec();
    expect(vus.at(-1)).toBe('erreur');
    vi.advanceTimersByTime(5000);
    expect(vus.at(-1)).toBe('erreur');
    ok = true;
    a.signalerReprise();
    expect(vus.at(-1)).toBe('saved');
    vi.advanceTimersByTime(1400);
    expect(vus.at(-1)).toBe('idle');
  });

  it('le pas d’annulation attend 600 ms de calme', () => {
    const m = creerMinuterieUnique(600);
    const f = vi.fn();
    m.relancer(f);
    vi.advanceTimersByTime(500);
    m.relancer(f);
    vi.advanceTimersByTime(599);
    expect(f).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(f).toHaveBeenCalledTimes(1);
  });
});
