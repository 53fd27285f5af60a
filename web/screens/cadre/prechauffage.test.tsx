// The dashboard drawn once out of sight: the real screen renders its usual cards
// from the sample dossier, in a box outside the window that assistive
// technologies and the keyboard never reach, and nothing is left in the page
// afterwards, even when the screen fails.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useLayoutEffect, useRef } from 'react';
import EcranTableauDeBord from '../dashboard/EcranTableauDeBord';
import { dossierEchantillon, prechauffer } from './prechauffage';
import type { ContexteOnglet } from './contexte';

afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = '';
});

interface Vu {
  cartes: string[];
  boite: { ariaHidden: string | null; inert: boolean; gauche: string; dansLaPage: boolean };
  ctx: ContexteOnglet;
}

/** Wraps `Ecran` to note, once it is in the page, its cards and the box around it. */
function temoin(Ecran: (p: { ctx: ContexteOnglet }) => React.ReactNode, vu: Vu[]) {
  return function Temoin({ ctx }: { ctx: ContexteOnglet }) {
    const ref = useRef<HTMLDivElement>(null);
    useLayoutEffect(() => {
      const boite = ref.current!.parentElement as HTMLElement;
      vu.push({
        cartes: [...ref.current!.querySelectorAll<HTMLElement>('[data-carte]')].map((e) => e.dataset.carte!),
        boite: { ariaHidden: boite.getAttribute('aria-hidden'), inert: boite.inert, gauche: boite.style.left, dansLaPage: document.body.contains(boite) },
        ctx,
      });
    });
    return (
      <div ref={ref}>
        <Ecran ctx={ctx} />
      </div>
    );
  };
}

describe('tableau de bord préchauffé hors de la vue', () => {
  it('le vrai écran dessine ses cartes habituelles, hors de la fenêtre, puis ne laisse rien', () => {
    const erreurs = vi.spyOn(console, 'error');
    const vu: Vu[] = [];
    const avant = document.body.innerHTML;
    prechauffer(temoin(EcranTableauDeBord, vu));
    expect(vu).toHaveLength(1);
    expect(vu[0].cartes).toEqual(expect.arrayContaining(['jauge', 'mois', 'stats', 'rav']));
    // No regime to choose and nothing that could be changed: a sample, read-only.
    expect(vu[0].ctx.lectureSeule).toBe(true);
    expect(vu[0].boite).toEqual({ ariaHidden: 'true', inert: true, gauche: '-20000px', dansLaPage: true });
    expect(document.body.innerHTML).toBe(avant);
    expect(erreurs).not.toHaveBeenCalled();
  });

  it('l’échantillon porte un statut calculé par le moteur sur ses écritures de l’année', () => {
    const vu: Vu[] = [];
    prechauffer(temoin(() => null, vu), document.body);
    const { ctx } = vu[0];
    const maintenant = new Date();
    expect(ctx.journal).toHaveLength(2 * (maintenant.getMonth() + 1));
    expect(ctx.journal.every((e) => e.annee === maintenant.getFullYear())).toBe(true);
    expect(ctx.statut.seuil).toBeGreaterThan(0);
    expect(ctx.statut.moisRemplis).toBe(maintenant.getMonth() + 1);
  });

  it('un écran qui échoue : rien ne reste, rien n’est levé, rien n’atteint les gestionnaires d’erreur de la page', () => {
    const surErreur = vi.fn();
    window.addEventListener('error', surErreur);
    const Casse = () => {
      throw new Error('cassé');
    };
    expect(() => prechauffer(Casse)).not.toThrow();
    window.removeEventListener('error', surErreur);
    expect(document.body.children).toHaveLength(0);
    expect(surErreur).not.toHaveBeenCalled();
  });

  it('l’échantillon suit la date donnée', () => {
    const d = dossierEchantillon(new Date(2026, 2, 15));
    expect(d.journal!.map((e) => e.mois)).toEqual([0, 0, 1, 1, 2, 2]);
    expect(d.profil.annee).toBe(2026);
  });
});
