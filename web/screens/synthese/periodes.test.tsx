import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, fireEvent, render } from '@testing-library/react';
import { bilanAnnuel, type SousPeriode } from '../../model';
import { BilanImprimable } from './BilanImprimable';
import { TableauPeriodes } from './Frise';
import { ecrituresHypothetiques, ordreSources } from './VueGlissante';

afterEach(cleanup);
const texte = (e: Element | null) => (e?.textContent ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

describe('period table', () => {
  const p = (x: Partial<SousPeriode>): SousPeriode => ({ moisDebut: 0, moisFin: 5, debutIdx: 0, finIdx: 5, plafond: 0, cumul: 0, pct: 0, statut: 'ok', ...x });

  it('shows nothing for an empty list', () => {
    const { container } = render(<TableauPeriodes periodes={[]} />);
    expect(container.innerHTML).toBe('');
  });

  it('rounds to the euro, writes "—" for a share that is not a number, numbers the periods without a labeller', () => {
    const { container } = render(
      <TableauPeriodes
        periodes={[p({ plafond: 12000.4, cumul: 9000.6, pct: 75.004, statut: 'vigilance' }), p({ plafond: 0, cumul: 10, pct: NaN, statut: undefined as never })]}
        regime="ieg"
      />,
    );
    expect([...container.querySelectorAll('thead th')].map(texte)).toEqual(['Période', 'Plafond (proraté)', 'Compté CNIEG', '%', 'Statut']);
    expect([...container.querySelectorAll('tbody tr')].map((tr) => [...tr.querySelectorAll('td')].map(texte))).toEqual([
      ['période 1', '12 000 €', '9 001 €', '75%', 'Vigilance'],
      ['période 2', '0 €', '10 €', '—', 'Conforme'],
    ]);
  });
});

describe('annual summary of a year whose ceiling varies', () => {
  // Two situation periods of the year with their own ceilings.
  const profil = {
    prenom: 'Léa',
    nom: 'MARTIN',
    regimeSocial: 'regime-general',
    cat: 'CAT 1',
    smc: '24000',
    situationPeriodes: [
      { debut: '2025-01', fin: '2025-06', cat: 'CAT 1', smc: '20000' },
      { debut: '2025-07', fin: null, cat: 'CAT 2', smc: '30000' },
    ],
  };
  const journal = Array.from({ length: 12 }, (_, mois) => ({ id: `s${mois}`, sourceKey: 'salaire', montantBrut: 1500, mois, annee: 2025 }));
  const r = bilanAnnuel(journal, profil as never, 2025);

  it('lists the periods by month names and category, "—" in every share cell and the "par période" pill', () => {
    expect(r.parPeriode).toBe(true);
    const { container } = render(
      <BilanImprimable resultat={r} annee={2025} setAnnee={() => {}} annees={[2025]} profil={profil} journal={journal} centimes={false} setCentimes={() => {}} />,
    );
    const libelles = [...container.querySelectorAll('[data-bloc="periodes"] tbody tr td:first-child')].map(texte);
    expect(libelles).toEqual(['Janvier → Juin · CAT 1', 'Juillet → Décembre · CAT 2']);
    const lignes = [...container.querySelectorAll('[data-tableau="mois"] tr[data-mois]')];
    expect(lignes.map((tr) => texte(tr.querySelectorAll('td')[4]))).toEqual(Array(12).fill('—'));
    expect(lignes.map((tr) => texte(tr.querySelectorAll('td')[5]))).toEqual(Array(12).fill('par période'));
    expect(texte(container.querySelector('[data-chiffre="pct-annee"]'))).toBe('Plafond variable');
  });
});

describe('simulation', () => {
  it('turns simulated incomes into entries of their months, copying only what they carry', () => {
    const today = 2026 * 12 + 10; // November 2026
    expect(
      ecrituresHypothetiques(
        [
          { offset: 2, montant: 900, type: 'salaire' },
          { offset: 0, montant: 50, type: 'autre', autreCompte: false, autreLabel: 'Prime' },
          { offset: 1, montant: 300, type: 'activite', regime: 'BNC (libéral)', alias: 'Atelier', couleur: '#34c759' },
        ],
        today,
      ),
    ).toEqual([
      { id: 'h0', sourceKey: 'salaire', montantBrut: 900, mois: 0, annee: 2027, _hypo: true },
      { id: 'h1', sourceKey: 'autre', montantBrut: 50, mois: 10, annee: 2026, _hypo: true, autreCompte: false, autreLabel: 'Prime' },
      { id: 'h2', sourceKey: 'activite', montantBrut: 300, mois: 11, annee: 2026, _hypo: true, regime: 'BNC (libéral)' },
    ]);
  });

  it('offers the profile’s own sources first, then the others in table order, "autre" last', () => {
    const o = ordreSources({ srcSalaire: true, srcIndep: true, srcPrevoyance: true, prevoyanceType: 'rente', srcAAH: true });
    expect(o.slice(0, 5)).toEqual(['salaire', 'pension', 'activite', 'rente_prev', 'aah']);
    expect(o[o.length - 1]).toBe('autre');
    expect(new Set(o).size).toBe(o.length);
    expect(ordreSources({})[0]).toBe('pension');
  });
});

describe('annual summary with months outside invalidity', () => {
  const profil = {
    prenom: 'Léa',
    nom: 'MARTIN',
    regimeSocial: 'regime-general',
    cat: 'CAT 1',
    smc: '24000',
    situationPeriodes: [
      { debut: '2024-01', fin: '2025-03', cat: 'CAT 1' },
      { debut: '2025-04', fin: '2025-05', cat: 'Sans invalidité' },
      { debut: '2025-06', fin: null, cat: 'CAT 1' },
    ],
  };
  const journal = Array.from({ length: 12 }, (_, mois) => ({ id: `s${mois}`, sourceKey: 'salaire', montantBrut: 1000, montantNet: 800, mois, annee: 2025 }));
  const r = bilanAnnuel(journal, profil as never, 2025);

  it('shows "hors invalidité" and the "hors cumul" pill for April and May whatever their amounts, with the French tooltip on the entry', () => {
    const { container } = render(
      <BilanImprimable resultat={r} annee={2025} setAnnee={() => {}} annees={[2025]} profil={profil} journal={journal} centimes={false} setCentimes={() => {}} />,
    );
    const ligne = (m: number) => container.querySelector(`tr[data-mois="${m}"]`)!;
    for (const m of [3, 4]) {
      const td = ligne(m).querySelectorAll('td');
      expect(texte(td[2])).toBe('⏸️ hors invalidité');
      expect(texte(td[4])).toBe('—');
      expect(texte(td[5])).toBe('hors cumul');
    }
    // The break makes the ceiling vary over the year: the other months read "par période".
    expect(texte(ligne(2).querySelectorAll('td')[5])).toBe(r.parPeriode ? 'par période' : 'Conforme');
    fireEvent.click(ligne(3).querySelector('button') as HTMLButtonElement);
    const hors = container.querySelector('tr.syn-sous-ligne .syn-hors') as HTMLElement | null;
    expect(texte(hors)).toBe('⏸️ mois hors invalidité — non compté');
    expect(hors?.title).toBe('Vous avez déclaré ne pas être en invalidité de avril 2025 à mai 2025 : ces revenus ne sont pas pris en compte par la CPAM.');
  });
});
