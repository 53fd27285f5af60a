// Dossiers this program did not write, drawn by the real home screen, the real
// dossier frame and its real dashboard: whatever a record holds, the page stays
// usable. A record that cannot be drawn is named in its place, with a way to
// export or remove it, and the rest of the page is drawn.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { cleanup, configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import fc from 'fast-check';
import { CAS_DU_TICKET, dossierHostile } from '../../model/hostiles.essais';
import { normaliserDossier } from '../../model';
import { EcranAccueil } from '../../screens/accueil/EcranAccueil';
import { CadreDossier, type ProprietesCadre } from '../../screens/cadre/CadreDossier';
import { Application } from './App';
import type { DossierApp } from './types';

configure({ asyncUtilTimeout: 10_000 });

const barre = { etat: 'idle' as const, tick: 0, annuler: () => {}, retablir: () => {}, peutAnnuler: false, peutRetablir: false };
const SAIN = { id: 'd_sain', libelle: 'Marie DURAND', profil: { prenom: 'Marie', nom: 'DURAND' }, journal: [] };
const rien = () => {};

function accueil(dossiers: unknown[]) {
  return (
    <EcranAccueil
      dossiers={dossiers as DossierApp[]}
      illisibles={[]}
      demosVisibles={false}
      masque={false}
      setMasque={rien}
      barre={barre}
      onOpen={rien}
      onNew={rien}
      onDemo={rien}
      onToggleDemos={rien}
      onCharger={async () => false}
      onImporterPortefeuille={rien}
      onDelete={rien}
    />
  );
}

function cadre(dossier: unknown): ProprietesCadre {
  return {
    dossier: dossier as DossierApp,
    dossiers: [dossier as DossierApp],
    barre,
    setJournal: rien,
    setProfil: rien,
    setReglages: rien,
    setDepenses: rien,
    setCoffre: rien,
    remplacerDossier: rien,
    ajouterDossier: () => dossier as DossierApp,
    restaurerAvant: rien,
    ouvrirMettreAJour: rien,
    accueillirListe: async () => undefined,
    onExport: rien,
    onHome: rien,
  };
}

/** The home screen is usable: its top bar and actions are there, and the sound dossier's card. */
function accueilUtilisable() {
  expect(screen.getByRole('heading', { level: 1 }).textContent).toBeTruthy();
  expect(screen.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' })).toBeTruthy();
  expect(screen.getAllByRole('button').length).toBeGreaterThan(5);
}

/** The frame is usable: a way home, and either the tabs with the dashboard or the notice naming the dossier. */
async function cadreUtilisable() {
  expect(screen.getAllByRole('button').some((b) => /Mes dossiers|Retour/.test(b.textContent ?? ''))).toBe(true);
  const onglets = screen.queryAllByRole('tab');
  const avis = screen.queryAllByRole('alert').filter((a) => a.classList.contains('dossier-illisible'));
  expect(onglets.length + avis.length).toBeGreaterThan(0);
  for (const a of avis) expect(within(a).getByRole('button', { name: 'Exporter ce dossier' })).toBeTruthy();
}

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem('ql_avertissement_v1', '1');
});
afterEach(cleanup);

describe('dossiers hostiles à l’écran', { timeout: 120_000 }, () => {
  it('l’accueil, le cadre et le tableau de bord tiennent, bruts ou normalisés (propriété)', async () => {
    await fc.assert(
      fc.asyncProperty(fc.array(dossierHostile, { minLength: 1, maxLength: 3 }), async (hostiles) => {
        for (const liste of [hostiles, hostiles.map((h) => normaliserDossier(h))]) {
          const { unmount } = render(accueil([SAIN, ...liste]));
          accueilUtilisable();
          unmount();
          const vue = render(<CadreDossier {...cadre(liste[0])} />);
          await cadreUtilisable();
          // the dashboard tab, loaded on demand, is drawn or replaced by the notice
          await waitFor(() => {
            expect(document.querySelector('.cadre-chargement')).toBeNull();
            expect(document.querySelector('#cadre-ecran')?.textContent ?? '').not.toBe('');
          });
          await cadreUtilisable();
          vue.unmount();
        }
        // once normalised, every card draws
        render(accueil([SAIN, ...hostiles.map((h) => normaliserDossier(h))]));
        expect(document.querySelectorAll('.dossier-illisible')).toHaveLength(0);
        cleanup();
      }),
      { numRuns: 25 },
    );
  });

  it('une carte qui ne peut pas être dessinée nomme son dossier, propose l’export et la suppression, et laisse les autres', () => {
    const piege = { id: 'd_piege', libelle: 'Piège', profil: { prenom: { toString: 'x' }, nom: 'ROUX' }, journal: [] };
    const supprimes: number[] = [];
    render(
      <EcranAccueil
        {...(accueil([]).props as object as Parameters<typeof EcranAccueil>[0])}
        dossiers={[SAIN, piege] as never}
        onDelete={(i) => void supprimes.push(i)}
      />,
    );
    accueilUtilisable();
    const avis = screen.getByRole('alert');
    expect(avis.textContent).toContain('Le dossier « ROUX » n\'a pas pu être affiché.');
    expect(within(avis).getByRole('button', { name: 'Exporter ce dossier' })).toBeTruthy();
    fireEvent.click(within(avis).getByRole('button', { name: "Supprimer de l'application" }));
    fireEvent.click(within(screen.getByRole('alert')).getByRole('button', { name: "Supprimer de l'application" }));
    expect(supprimes).toEqual([1]);
  });

  it('le dossier du signalement importé puis un redémarrage : l’accueil le montre, le cadre et le tableau de bord s’ouvrent', async () => {
    localStorage.setItem('quillane:dossier:d_sain', JSON.stringify(SAIN));
    localStorage.setItem('quillane:dossier:d_bad', CAS_DU_TICKET);
    localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_sain', 'd_bad'], actifId: 'd_bad' }));
    for (let demarrage = 0; demarrage < 2; demarrage++) {
      const { unmount } = render(<Application />);
      await screen.findByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' });
      const cartes = screen.getAllByRole('button').filter((b) => /^Ouvrir le dossier de /.test(b.getAttribute('aria-label') ?? ''));
      expect(cartes).toHaveLength(2);
      fireEvent.click(cartes.find((b) => b.getAttribute('aria-label') !== 'Ouvrir le dossier de Marie DURAND')!);
      await screen.findByRole('tablist');
      await cadreUtilisable();
      expect(document.querySelectorAll('.dossier-illisible')).toHaveLength(0);
      unmount();
    }
  });

  it('un partage reçu dont le rôle n’est pas du texte s’ouvre en lecture seule, sans l’onglet Partage', async () => {
    for (const role of [7, { toString: 'x' }, ['aidant']]) {
      for (const d of [{ ...SAIN, role, partageDe: { role } }, normaliserDossier({ ...SAIN, role, partageDe: { role } })]) {
        const vue = render(<CadreDossier {...cadre(d)} />);
        await cadreUtilisable();
        const onglets = screen.getAllByRole('tab').map((t) => t.textContent);
        expect(onglets.some((t) => /Partage/.test(t ?? ''))).toBe(false);
        expect(onglets.length).toBeLessThanOrEqual(3);
        vue.unmount();
      }
    }
  });
});
