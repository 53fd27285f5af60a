// The save screen's decisions on a loaded file, and the earlier-versions window,
// in jsdom with the dossier operations as spies.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import EcranSauvegarde from './EcranSauvegarde';
import FenetreVersions from './FenetreVersions';
import { decouperLibelle } from './SchemaProtection';
import { messageEchecComplet } from './chargement';
import { bilanSynchro } from './PanneauSynchro';
import { t } from '../../i18n';
import type { ContexteOnglet } from '../cadre/contexte';

afterEach(cleanup);
beforeEach(() => localStorage.clear());

const ouvert = {
  id: 'd_1',
  libelle: 'Léa MARTIN',
  profil: { prenom: 'Léa', nom: 'MARTIN', suiviSocial: [{ id: 'sn1' }] },
  journal: [{ id: 'e1', sourceKey: 'salaire', montantBrut: 100, mois: 2, annee: 2026 }],
  coffre: [],
  dateModif: '2026-03-10T10:00:00.000Z',
  revision: 7,
};

function contexte(dossier: Record<string, unknown> = ouvert, dossiers: Record<string, unknown>[] = [dossier]) {
  const operations = {
    remplacerDossier: vi.fn(),
    ajouterDossier: vi.fn((d: Record<string, unknown>) => ({ ...d, id: 'd_nouveau' })),
    restaurerAvant: vi.fn(),
    ouvrirMettreAJour: vi.fn(),
    accueillirListe: vi.fn(),
    onExport: vi.fn(),
  };
  const ctx = {
    dossier,
    dossiers,
    partageRecu: false,
    lectureSeule: false,
    notifier: vi.fn(),
    ouvrirModale: vi.fn(),
    operations,
  } as unknown as ContexteOnglet;
  return { ctx, operations };
}

async function charger(json: unknown) {
  const entree = document.querySelector('[data-role="sav-charger-json"]') as HTMLInputElement;
  const f = new File([JSON.stringify(json)], 'dossier.json', { type: 'application/json' });
  await act(async () => {
    fireEvent.change(entree, { target: { files: [f] } });
  });
  await waitFor(() => expect(screen.getByRole('dialog')).toBeTruthy());
}

describe('écran de sauvegarde : charger un fichier', () => {
  it('sa propre copie plus ancienne : alerte de régression, « Garder les deux » d’abord, et la mise à jour demande un second clic rouge', async () => {
    const { ctx, operations } = contexte();
    render(<EcranSauvegarde ctx={ctx} />);
    const ancien = { ...ouvert, dateModif: '2026-02-01T10:00:00.000Z', revision: 3, journal: [] };
    await charger({ app: 'Oravelis', type: 'dossier', date: '2026-02-01T10:00:00.000Z', dossier: ancien });
    const dialogue = screen.getByRole('dialog');
    expect(dialogue.querySelector('h2')?.textContent).toBe('Ce fichier est une version de ce dossier.');
    expect(screen.getByRole('alert').textContent).toContain('Le fichier est plus ancien ou moins complet.');
    const choix = [...dialogue.querySelectorAll('.sav-choix-liste button')].map((b) => b.getAttribute('data-role'));
    expect(choix).toEqual(['garder-deux', 'maj-quand-meme']);
    fireEvent.click(dialogue.querySelector('[data-role="maj-quand-meme"]')!);
    expect(operations.remplacerDossier).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: '⚠ Oui, remplacer par cette version plus ancienne' }));
    await waitFor(() => expect(operations.remplacerDossier).toHaveBeenCalledTimes(1));
    expect(operations.remplacerDossier.mock.calls[0][0]).toMatchObject({ id: 'd_1', revision: 3 });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('le même id qu’un autre dossier : propose de mettre à jour et d’ouvrir celui-là, pas le dossier ouvert', async () => {
    const autre = { ...ouvert, id: 'd_2', libelle: 'Paul ROY', revision: 1 };
    const { ctx, operations } = contexte(ouvert, [ouvert, autre]);
    render(<EcranSauvegarde ctx={ctx} />);
    await charger({ type: 'dossier', dossier: { ...autre, revision: 2, dateModif: '2026-04-01T00:00:00.000Z' } });
    expect(screen.getByRole('dialog').querySelector('h2')?.textContent).toBe('Ce fichier est une version de votre dossier « Paul ROY ».');
    fireEvent.click(screen.getByRole('button', { name: 'Mettre à jour « Paul ROY » et l\'ouvrir' }));
    await waitFor(() => expect(operations.ouvrirMettreAJour).toHaveBeenCalledWith('d_2', expect.objectContaining({ revision: 2 })));
    expect(operations.remplacerDossier).not.toHaveBeenCalled();
  });

  it('un nouveau dossier remplacé demande confirmation, qui dit vrai : la version d’avant se restaure', async () => {
    const { ctx, operations } = contexte();
    render(<EcranSauvegarde ctx={ctx} />);
    await charger({ type: 'dossier', dossier: { ...ouvert, id: 'd_9', libelle: 'Autre' } });
    fireEvent.click(screen.getByRole('dialog').querySelector('[data-role="remplacer"]')!);
    expect(screen.getByText('Effacer vos données actuelles ?')).toBeTruthy();
    expect(screen.getByRole('dialog').textContent).not.toContain('ne peut pas être annulée');
    expect(screen.getByRole('dialog').textContent).toContain('« Restaurer »');
    fireEvent.click(screen.getByRole('button', { name: 'Non' }));
    expect(operations.remplacerDossier).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('dialog').querySelector('[data-role="remplacer"]')!);
    fireEvent.click(screen.getByRole('button', { name: 'Oui, remplacer' }));
    await waitFor(() => expect(operations.remplacerDossier).toHaveBeenCalledTimes(1));
  });

  it.each([
    [{ type: 'portefeuille', dossiers: [] }, 'Ce fichier réunit plusieurs dossiers.'],
    [{ type: 'dossier', dossier: { profil: {}, schema: 99 } }, 'version plus récente'],
    [{ rien: true }, 'Fichier invalide'],
  ])('un fichier refusé ne s’ouvre pas et le dit : %j', async (json, attendu) => {
    const alerte = vi.spyOn(window, 'alert').mockImplementation(() => {});
    const { ctx } = contexte();
    render(<EcranSauvegarde ctx={ctx} />);
    const entree = document.querySelector('[data-role="sav-charger-json"]') as HTMLInputElement;
    await act(async () => {
      fireEvent.change(entree, { target: { files: [new File([JSON.stringify(json)], 'x.json')] } });
    });
    await waitFor(() => expect(alerte).toHaveBeenCalledTimes(1));
    expect(String(alerte.mock.calls[0][0])).toContain(attendu);
    expect(screen.queryByRole('dialog')).toBeNull();
    alerte.mockRestore();
  });

  it('un partage reçu s’ajoute à part, en lecture seule pour un rôle qui ne saisit pas, daté de son acceptation', async () => {
    const { ctx, operations } = contexte();
    render(<EcranSauvegarde ctx={ctx} />);
    await charger({ type: 'dossier-partage', role: 'rh_paie', titulaireLibelle: 'Léa MARTIN', dossier: { profil: { nom: 'MARTIN' }, journal: [] } });
    expect(screen.getByRole('dialog').textContent).toContain('RH / gestionnaire paie');
    const avant = Date.now();
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter à mes dossiers' }));
    const ajoute = operations.ajouterDossier.mock.calls[0][0] as { lectureSeule: boolean; partageDe: { recuLe: string } };
    expect(ajoute.lectureSeule).toBe(true);
    expect(Date.parse(ajoute.partageDe.recuLe)).toBeGreaterThanOrEqual(avant - 1000);
  });

  it('dans un navigateur : pas de carte du dossier de sauvegarde, mais ce que le navigateur garde ; une démo ne montre que sa note', () => {
    const { ctx } = contexte();
    const { unmount } = render(<EcranSauvegarde ctx={ctx} />);
    expect(document.querySelector('[data-role="carte-navigateur"]')?.textContent).toContain('restent dans ce navigateur');
    expect(screen.queryByText('Choisir mon dossier de sauvegarde')).toBeNull();
    unmount();
    render(<EcranSauvegarde ctx={contexte({ ...ouvert, id: undefined, demo: true }).ctx} />);
    expect(screen.getByText(/dossier de démonstration/)).toBeTruthy();
    expect(screen.queryByText('Charger un dossier')).toBeNull();
  });
});

describe('versions antérieures', () => {
  it('trois versions, la plus récente d’abord ; restaurer la plus ancienne puis « Annuler la restauration »', () => {
    for (const [ts, rev] of [[1_700_000_000_000, 1], [1_700_000_600_000, 2], [1_700_001_200_000, 3]]) {
      localStorage.setItem(`quillane:snap:d_1:${ts}`, JSON.stringify({ ...ouvert, revision: rev }));
    }
    const { ctx, operations } = contexte();
    render(<FenetreVersions ctx={ctx} onClose={() => {}} />);
    const lignes = [...document.querySelectorAll('.vers-ligne')].map((l) => l.getAttribute('data-ts'));
    expect(lignes).toEqual(['1700001200000', '1700000600000', '1700000000000']);
    const restaurer = (ts: number) => fireEvent.click(document.querySelector(`.vers-ligne[data-ts="${ts}"] button`)!);
    restaurer(1_700_001_200_000);
    // a second row's button closes the first row's confirmation
    restaurer(1_700_000_600_000);
    expect(document.querySelectorAll('.vers-confirmation')).toHaveLength(1);
    expect(document.querySelector('.vers-ligne[data-ts="1700000600000"] .vers-confirmation')).toBeTruthy();
    restaurer(1_700_000_000_000);
    fireEvent.click(screen.getByRole('button', { name: 'Confirmer la restauration' }));
    expect(operations.remplacerDossier).toHaveBeenCalledWith(expect.objectContaining({ revision: 1 }));
    expect(screen.getByRole('status').textContent).toMatch(/^✓ Version du .+ restaurée\. Vous pouvez revenir en arrière\./);
    fireEvent.click(screen.getByRole('button', { name: '↩ Annuler la restauration' }));
    expect(operations.restaurerAvant).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('un partage reçu en lecture seule liste ses versions sans proposer de les restaurer', () => {
    localStorage.setItem('quillane:snap:d_1:1700000000000', JSON.stringify(ouvert));
    const { ctx } = contexte();
    render(<FenetreVersions ctx={{ ...ctx, lectureSeule: true }} onClose={() => {}} />);
    expect(document.querySelectorAll('.vers-ligne')).toHaveLength(1);
    expect(screen.queryByRole('button', { name: /^Restaurer/ })).toBeNull();
  });

  it('une démo demande d’ouvrir un dossier d’abord, sans liste', () => {
    localStorage.setItem('quillane:snap:d_1:1700000000000', JSON.stringify(ouvert));
    render(<FenetreVersions ctx={contexte({ ...ouvert, demo: true }).ctx} onClose={() => {}} />);
    expect(screen.getByText("Ouvrez d'abord un dossier pour accéder à ses versions précédentes.")).toBeTruthy();
    expect(document.querySelector('.vers-liste')).toBeNull();
  });
});

describe('textes de l’écran', () => {
  it.each([
    ['Votre saisie', ['Votre saisie']],
    ['Votre dossier de sauvegarde', ['Votre dossier', 'de sauvegarde']],
    ['La copie que vous transmettez', ['La copie que', 'vous transmettez']],
    ['Transmissiondécidée', ['Transmissiondécidée']],
  ])('découpe « %s »', (libelle, lignes) => {
    expect(decouperLibelle(libelle)).toEqual(lignes);
  });

  it('un dossier complet illisible : le motif vrai de chaque échec, « fichier illisible » pour ce qui n’est pas une archive', () => {
    const ill = 'Fichier illisible : ce n’est pas un dossier complet.';
    const lec = 'Impossible de lire le fichier.';
    expect(messageEchecComplet('a.json', new Error('Archive illisible (fin introuvable).'), ill, lec)).toBe(ill);
    expect(messageEchecComplet('a.ZIP', new Error('Archive illisible (fin introuvable).'), ill, lec)).toBe('Archive illisible (fin introuvable).');
    expect(messageEchecComplet('a.json', new Error('Fichier trop volumineux (plus de 200 Mo).'), ill, lec)).toBe('Fichier trop volumineux (plus de 200 Mo).');
    expect(messageEchecComplet('a.zip', new Error(lec), ill, lec)).toBe(lec);
    expect(messageEchecComplet('a.zip', {}, ill, lec)).toBe(ill);
  });

  it('le bilan d’une récupération nomme chaque issue', () => {
    expect(bilanSynchro(t, { pris: ['A', 'B'], illisible: ['C'], refuse: ['D'], annule: [] })).toBe(
      '2 dossiers récupérés : A, B. Non repris, fichier illisible : C Non repris, refusé à l\'ouverture (voir le message affiché) : D',
    );
    expect(bilanSynchro(t, { pris: [], illisible: [], refuse: [], annule: ['E'] })).toBe('Aucun dossier récupéré. Non repris, à votre demande : E');
    expect(bilanSynchro(t, { pris: ['A'], illisible: [], refuse: [], annule: [] })).toBe('1 dossier récupéré : A.');
  });
});
