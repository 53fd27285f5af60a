// The classification dialog in jsdom: what it hands back when nothing is chosen,
// a year outside the usual span kept, the candidate entries of the chosen year
// and of all years, "Tout décocher" reaching links that are not shown, and new
// categories that match an existing option.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { anneeCourante } from '../../model';
import DialogueClassement, { candidats, optionExistante } from './DialogueClassement';
import { libelleType, typesDocument } from '../../documents';

const rien = { source: '', type: '', annee: '', mois: '' };
const sources = ['CPAM', 'URSSAF', 'Impôts', 'Autre'];

beforeEach(() => localStorage.clear());
afterEach(cleanup);

function ouvrir(p: Partial<Parameters<typeof DialogueClassement>[0]> = {}) {
  const onClasser = vi.fn();
  const onAnnuler = vi.fn();
  render(
    <DialogueClassement
      pending={{ nomFichier: 'scan.jpg', guess: rien, chemin: '/tmp/scan.jpg' }}
      journal={[]}
      sources={sources}
      onClasser={onClasser}
      onAnnuler={onAnnuler}
      {...p}
    />,
  );
  return { onClasser, onAnnuler, dialogue: screen.getByRole('dialog') };
}

describe('classification dialog', () => {
  it('nothing guessed: no banner, this year, and "Autre" for what was not chosen', async () => {
    const { onClasser, dialogue } = ouvrir();
    expect(within(dialogue).queryByText(/pré-rempli/)).toBeNull();
    expect((within(dialogue).getByLabelText('Année') as HTMLSelectElement).value).toBe(String(anneeCourante()));
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Classer ce document' }));
    await vi.waitFor(() => expect(onClasser).toHaveBeenCalled());
    expect(onClasser.mock.calls[0][1]).toEqual({
      source: 'Autre',
      type: 'Autre',
      periode: { annee: String(anneeCourante()), mois: '' },
      montant: '',
      note: '',
      personneId: null,
      ecritureIds: [],
      ecritureId: null,
    });
  });

  it('a record of a year outside the usual span keeps that year offered and chosen', () => {
    const doc = { id: 'd', nomFichier: 'vieux.pdf', source: 'Banque', type: 'Bail', periode: { annee: '2001', mois: 'mai' }, personneId: 'p2' };
    const { dialogue } = ouvrir({ pending: { nomFichier: 'vieux.pdf', guess: {}, actuel: doc, _doc: doc }, edition: true });
    const annee = within(dialogue).getByLabelText('Année') as HTMLSelectElement;
    expect(annee.value).toBe('2001');
    expect([...annee.options].map((o) => o.value).at(-1)).toBe('2001');
    // The stored issuer and type outside the options still show as chosen.
    expect((within(dialogue).getByLabelText(/^Source/) as HTMLSelectElement).value).toBe('Banque');
    expect((within(dialogue).getByLabelText(/^Type de document/) as HTMLSelectElement).value).toBe('Bail');
  });

  it('entries only in other years: the box says so, then lists them all; "Tout décocher" reaches hidden links', async () => {
    const journal = [
      { id: 'a', sourceKey: 'salaire', mois: 1, annee: 2019, montantNet: 10 },
      { id: 'b', sourceKey: 'pension', mois: 4, annee: 2018 },
    ];
    const doc = { id: 'd', nomFichier: 'x.pdf', periode: { annee: '2019', mois: '' }, ecritureIds: ['a', 'b'] };
    const { dialogue, onClasser } = ouvrir({ journal, pending: { nomFichier: 'x.pdf', guess: {}, actuel: doc, _doc: doc }, edition: true });
    fireEvent.change(within(dialogue).getByLabelText('Année'), { target: { value: String(anneeCourante()) } });
    within(dialogue).getByText(`Aucun paiement saisi en ${anneeCourante()}.`);
    expect(within(dialogue).getByText('2 lignes')).toBeTruthy();
    fireEvent.click(within(dialogue).getByRole('button', { name: 'voir toutes les années' }));
    expect(within(dialogue).getAllByRole('checkbox')).toHaveLength(2);
    fireEvent.click(within(dialogue).getByRole('button', { name: `Seulement ${anneeCourante()}` }));
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Tout décocher' }));
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Enregistrer les modifications' }));
    await vi.waitFor(() => expect(onClasser).toHaveBeenCalled());
    expect(onClasser.mock.calls[0][1]).toMatchObject({ ecritureIds: [], ecritureId: null });
  });

  it('candidates: newest year then month first, then by reference; entries without id left out', () => {
    const c = candidats(
      [{ id: '1', mois: 2, annee: 2024, ref: 'b' }, { id: '2', mois: 2, annee: 2024, ref: 'a' }, { id: '3', mois: 5, annee: 2023 }, { mois: 1, annee: 2024 }, { id: '4', mois: 0 }],
      '',
      true,
      2026,
    );
    expect(c.map((e) => e.id)).toEqual(['4', '2', '1', '3']);
  });

  it.each([
    ['impôts', sources, 'Impôts'],
    ['Courriers', typesDocument, 'Courrier'],
    ['courriers', sources, 'Courrier'],
    ['fiche de paye', typesDocument, 'Fiche de paye'],
    ['Bailleur', sources, null],
  ])('a new category typed %j matches %j', (saisi, options, attendu) => {
    expect(optionExistante(saisi, options, libelleType)).toBe(attendu);
  });

  it('Escape in the naming field leaves it; a second Escape cancels the dialog', () => {
    const { dialogue, onAnnuler } = ouvrir();
    fireEvent.change(within(dialogue).getByLabelText(/^Type de document/), { target: { value: '__creer' } });
    const champ = within(dialogue).getByPlaceholderText('Nom de la nouvelle catégorie — Entrée pour valider');
    fireEvent.keyDown(champ, { key: 'Escape' });
    expect(onAnnuler).not.toHaveBeenCalled();
    expect(within(dialogue).queryByPlaceholderText('Nom de la nouvelle catégorie — Entrée pour valider')).toBeNull();
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(onAnnuler).toHaveBeenCalledTimes(1);
  });

  it('a new type not among the options goes to the recent list and is chosen', () => {
    const { dialogue } = ouvrir();
    fireEvent.change(within(dialogue).getByLabelText(/^Type de document/), { target: { value: '__creer' } });
    const champ = within(dialogue).getByPlaceholderText('Nom de la nouvelle catégorie — Entrée pour valider');
    fireEvent.change(champ, { target: { value: '  Quittance   de loyer ' } });
    fireEvent.keyDown(champ, { key: 'Enter' });
    expect((within(dialogue).getByLabelText(/^Type de document/) as HTMLSelectElement).value).toBe('Quittance de loyer');
    expect(JSON.parse(localStorage.getItem('vor:categories') ?? '{}').docTypes).toEqual(['Quittance de loyer']);
  });
});
