// The dossier frame in jsdom, with its tab screens and dialogs replaced by small
// stand-ins: a read-only share's updaters do nothing, the current tab falls back
// when the dossier no longer shows it, a tab without its screen says so, the
// sample's header, and the Édition menu's "app:recuperer" opens earlier versions.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import type { ContexteOnglet } from './contexte';

vi.mock('./ecrans', () => {
  const Ecran = ({ ctx }: { ctx: ContexteOnglet }) => (
    <div>
      <p data-testid="lecture">{String(ctx.lectureSeule)}</p>
      <button onClick={() => ctx.setProfil((p) => ({ ...p, tel: '01' }))}>modifier le profil</button>
      <button onClick={() => ctx.setJournal((j) => [...j, { id: 'x' }])}>modifier le journal</button>
      <button onClick={() => ctx.setOnglet('documents')}>aller aux documents</button>
    </div>
  );
  const Versions = ({ onClose }: { onClose: () => void }) => (
    <div role="dialog" aria-label="Versions antérieures">
      <button onClick={onClose}>fermer</button>
    </div>
  );
  const Mentions = ({ onClose }: { onClose: () => void }) => (
    <div role="dialog" aria-label="Mentions légales">
      <button onClick={onClose}>fermer</button>
    </div>
  );
  const Suite = ({ ctx }: { ctx: ContexteOnglet }) => <p>suite de {String(ctx.dossier.libelle)}</p>;
  return { ecrans: { dashboard: Ecran, saisie: Ecran }, modales: { versions: Versions, mentions: Mentions }, suites: { profil: [Suite, Suite] } };
});

import { CadreDossier, type ProprietesCadre } from './CadreDossier';

afterEach(cleanup);

const barre = { etat: 'idle' as const, tick: 0, annuler: () => {}, retablir: () => {}, peutAnnuler: false, peutRetablir: false };

function proprietes(dossier: Record<string, unknown>, extra: Partial<ProprietesCadre> = {}): ProprietesCadre {
  return {
    dossier: { id: 'd_1', libelle: 'Marie DURAND', journal: [], profil: { prenom: 'Marie', nom: 'DURAND' }, ...dossier } as never,
    dossiers: [],
    barre,
    setJournal: vi.fn(),
    setProfil: vi.fn(),
    setReglages: vi.fn(),
    setDepenses: vi.fn(),
    setCoffre: vi.fn(),
    remplacerDossier: vi.fn(),
    ajouterDossier: vi.fn(),
    restaurerAvant: vi.fn(),
    ouvrirMettreAJour: vi.fn(),
    accueillirListe: vi.fn(),
    onExport: vi.fn(),
    onHome: vi.fn(),
    ...extra,
  };
}

const onglets = () => screen.getAllByRole('tab').map((t) => t.textContent);

describe('cadre du dossier', () => {
  it('un partage en lecture seule : les changements des écrans ne remontent pas', () => {
    const p = proprietes({ role: 'aidant', lectureSeule: true, partageDe: { titulaireLibelle: 'Marie DURAND', perimetre: { statut: true, financier: true } } });
    render(<CadreDossier {...p} />);
    expect(screen.getByTestId('lecture').textContent).toBe('true');
    fireEvent.click(screen.getByText('modifier le profil'));
    fireEvent.click(screen.getByText('modifier le journal'));
    expect(p.setProfil).not.toHaveBeenCalled();
    expect(p.setJournal).not.toHaveBeenCalled();
    expect(screen.getByRole('note').textContent).toMatch(/en tant que Aidant familial \(proche\) — vue restreinte selon les droits accordés, lecture seule\./);
  });

  it('un partage aidant qui peut saisir : les changements remontent', () => {
    const p = proprietes({ role: 'aidant', partageDe: { perimetre: { statut: true, financier: true } } });
    render(<CadreDossier {...p} />);
    fireEvent.click(screen.getByText('modifier le profil'));
    expect(p.setProfil).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('note').textContent).toMatch(/^Vous consultez le dossier de cette personne en tant que /);
    expect(screen.getByRole('note').textContent).not.toContain('lecture seule');
  });

  it('l’onglet courant que le dossier ne montre plus retombe sur le premier visible', () => {
    const p = proprietes({ role: 'aidant', partageDe: { perimetre: { statut: true, financier: true } } });
    const { rerender } = render(<CadreDossier {...p} />);
    fireEvent.click(screen.getByRole('tab', { name: 'Saisie' }));
    expect(screen.getByRole('tab', { name: 'Saisie' }).getAttribute('aria-selected')).toBe('true');
    // the share's perimeter loses the financial nature: "Saisie" goes, the first visible tab is shown
    rerender(<CadreDossier {...p} dossier={{ ...p.dossier, partageDe: { perimetre: { statut: true } } } as never} />);
    expect(onglets()).toEqual(['Tableau de bord', 'Calendrier', 'Suivi social', 'Ressources', 'Profil']);
    expect(screen.getByRole('tab', { name: 'Tableau de bord' }).getAttribute('aria-selected')).toBe('true');
  });

  it('un écran ne va pas vers un onglet caché ; un onglet sans écran le dit', () => {
    const p = proprietes({ role: 'rh_paie', partageDe: { perimetre: { financier: true } } });
    render(<CadreDossier {...p} />);
    fireEvent.click(screen.getByText('aller aux documents'));
    expect(screen.getByRole('tab', { name: 'Tableau de bord' }).getAttribute('aria-selected')).toBe('true');
    fireEvent.click(screen.getByRole('tab', { name: 'Ressources' }));
    expect(screen.getByRole('tabpanel').textContent).toBe("Cet écran n'est pas encore disponible.");
  });

  // No frame is let run here: the focus must have moved when the key's handler returns,
  // or a late frame would take it back from the keys pressed after it.
  it.each([
    { touche: 'ArrowRight', depuis: 'Tableau de bord', vers: 'Saisie' },
    { touche: 'ArrowLeft', depuis: 'Tableau de bord', vers: 'Partage & droits' },
    { touche: 'End', depuis: 'Saisie', vers: 'Partage & droits' },
    { touche: 'Home', depuis: 'Saisie', vers: 'Tableau de bord' },
  ])('$touche depuis $depuis : $vers choisi et focalisé sur-le-champ', ({ touche, depuis, vers }) => {
    const raf = vi.spyOn(window, 'requestAnimationFrame').mockImplementation(() => 0);
    try {
      render(<CadreDossier {...proprietes({})} />);
      fireEvent.click(screen.getByRole('tab', { name: depuis }));
      screen.getByRole('tab', { name: depuis }).focus();
      fireEvent.keyDown(document.activeElement!, { key: touche });
      const cible = screen.getByRole('tab', { name: vers });
      expect(cible.getAttribute('aria-selected')).toBe('true');
      expect(document.activeElement).toBe(cible);
    } finally {
      raf.mockRestore();
    }
  });

  it('un onglet sans écran propre mais avec des écrans à la suite les montre, sans dire qu’il manque quelque chose', () => {
    render(<CadreDossier {...proprietes({})} />);
    fireEvent.click(screen.getByRole('tab', { name: 'Profil' }));
    expect(screen.getByRole('tabpanel').textContent).toBe('suite de Marie DURANDsuite de Marie DURAND');
  });

  it('une démo : badge, « Fichier » grisé, pas de pastille, le bouton de réinitialisation', () => {
    const reset = vi.fn();
    const p = proprietes({ id: undefined, demo: true, demoIndex: 0 }, { onResetDemo: reset });
    const { container } = render(<CadreDossier {...p} />);
    expect(screen.getByText('DÉMO')).toBeTruthy();
    const fichier = screen.getByRole('button', { name: /Fichier/ }) as HTMLButtonElement;
    expect(fichier.disabled).toBe(true);
    expect(fichier.title).toBe('Profil de démonstration : la sauvegarde concerne vos vrais dossiers.');
    expect(container.querySelector('.pastille-sauve')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '↺ Réinitialiser la démo' }));
    expect(reset).toHaveBeenCalledTimes(1);
  });

  it('le pied du cadre : le site de la marque, la devise, et « Mentions & conditions » qui ouvre les mentions', () => {
    render(<CadreDossier {...proprietes({})} />);
    const pied = document.querySelector('footer.pied-app')!;
    expect(pied.querySelector('a')!.getAttribute('href')).toBe('https://oravelis.fr');
    expect(pied.textContent).toContain('un outil pensé par et pour les personnes en invalidité');
    fireEvent.click(screen.getByRole('button', { name: 'Mentions & conditions' }));
    expect(screen.getByRole('dialog', { name: 'Mentions légales' })).toBeTruthy();
  });

  it('« app:recuperer » ouvre les versions antérieures tant que le cadre est là', () => {
    const p = proprietes({});
    const { unmount } = render(<CadreDossier {...p} />);
    act(() => {
      window.dispatchEvent(new CustomEvent('app:recuperer'));
    });
    expect(screen.getByRole('dialog', { name: 'Versions antérieures' })).toBeTruthy();
    fireEvent.click(screen.getByText('fermer'));
    expect(screen.queryByRole('dialog')).toBeNull();
    unmount();
    // once the frame is gone, the event has no listener left behind
    render(<p>accueil</p>);
    act(() => {
      window.dispatchEvent(new CustomEvent('app:recuperer'));
    });
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
