import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { bilanAnnuel, formatEuros, nombreFr } from '../../model';
import { BilanImprimable } from './BilanImprimable';
import { anneesDuJournal, anneesProposees, ecrituresDuMois, etatLigne, sourcesTriees, titreBilan } from './bilan';

afterEach(cleanup);

describe('status of a month of the summary', () => {
  it.each([
    ['exactly 70 %', 16800, 24000, 'ok'],
    ['just above 70 %', 16800.01, 24000, 'vigilance'],
    ['exactly 90 %', 21600, 24000, 'vigilance'],
    ['exactly 90 % where floats overshoot', 9628.11, 10697.9, 'vigilance'],
    ['exactly 100 %', 24000, 24000, 'alerte'],
    ['100.01 %', 24002.4, 24000, 'depassement'],
    ['no ceiling', 5000, 0, 'plafondInconnu'],
  ])('%s', (_n, cumul, seuil, statut) => {
    expect(etatLigne(cumul, seuil).statut).toBe(statut);
  });
});

describe('years, sources, entries and title', () => {
  it('offers the eleven years up to this one when the frame gives none', () => {
    expect(anneesProposees([], 2026)).toEqual([2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026]);
    expect(anneesProposees([2024, 2026], 2026)).toEqual([2024, 2026]);
  });

  it('lists the journal years with the current and chosen years, ascending, once each', () => {
    expect(anneesDuJournal([{ annee: 2024 }, { annee: 2022 }, { annee: 2024 }, {}], 2026, 2019)).toEqual([2019, 2022, 2024, 2026]);
  });

  it('sorts the sources by net amount, largest first', () => {
    const l = (poche: number) => ({ icon: '', label: '', activite: '', couleur: '', compte: 0, poche });
    expect(sourcesTriees({ a: l(10), b: l(30), c: l(20) }).map(([k]) => k)).toEqual(['b', 'c', 'a']);
  });

  it('takes an entry without a year as one of the chosen year', () => {
    const j = [{ mois: 3, annee: 2025 }, { mois: 3 }, { mois: 3, annee: 2024 }, { mois: 4, annee: 2025 }];
    expect(ecrituresDuMois(j, 2025, 3)).toEqual([j[0], j[1]]);
  });

  it('names the summary after the year and the person, "Sans nom" without either name', () => {
    expect(titreBilan(2025, { prenom: 'Louise', nom: 'BERNARD' }, 'Oravelis')).toBe('Bilan annuel 2025 — Louise BERNARD — Oravelis');
    expect(titreBilan(2025, { prenom: '', nom: '' }, 'Oravelis')).toBe('Bilan annuel 2025 — Sans nom — Oravelis');
  });
});

describe('the printed summary shows the engine’s figures', () => {
  // 2025: salary 1,000 € gross (780 net) and pension 600 € (550 net) every month,
  // AAH 300 € (not counted); in June an extra 1,500 € of salary.
  const journal: Record<string, unknown>[] = [];
  for (let mois = 0; mois < 12; mois++) {
    journal.push({ id: `s${mois}`, sourceKey: 'salaire', montantBrut: 1000, montantNet: 780, mois, annee: 2025 });
    journal.push({ id: `p${mois}`, sourceKey: 'pension', montantBrut: 600, montantNet: 550, mois, annee: 2025 });
    journal.push({ id: `a${mois}`, sourceKey: 'aah', montantBrut: 300, mois, annee: 2025 });
  }
  journal.push({ id: 'prime', sourceKey: 'salaire', montantBrut: 1500, montantNet: 1170, mois: 5, annee: 2025 });
  const profil = { prenom: 'Louise', nom: 'BERNARD', regimeSocial: 'regime-general', cat: 'CAT 1', smc: '24000', annee: 2025 };
  const r = bilanAnnuel(journal, profil as never, 2025);

  const monter = (centimes = false) =>
    render(
      <BilanImprimable
        resultat={r}
        annee={2025}
        setAnnee={() => {}}
        annees={[2025, 2026]}
        profil={profil}
        journal={journal}
        centimes={centimes}
        setCentimes={() => {}}
      />,
    );
  const sansEspaces = (s: string | null) => (s ?? '').replace(/[\s\u00a0\u202f]+/g, ' ').trim();

  it('totals, share of the ceiling and the table by source', () => {
    const { container } = monter();
    expect(sansEspaces(container.querySelector('[data-chiffre="total-compte"]')!.textContent)).toBe(sansEspaces(formatEuros(r.totalCompte)));
    expect(sansEspaces(container.querySelector('[data-chiffre="total-poche"]')!.textContent)).toBe(sansEspaces(formatEuros(r.totalPoche)));
    expect(r.totalCompte).toBe(20700);
    expect(sansEspaces(container.querySelector('[data-chiffre="pct-annee"]')!.textContent)).toBe(`${nombreFr(r.pct, 0)}% du plafond`);
    const lignes = [...container.querySelectorAll('[data-tableau="sources"] tbody tr')].map((tr) =>
      [...tr.querySelectorAll('td')].slice(1).map((td) => sansEspaces(td.textContent)),
    );
    expect(lignes).toEqual([
      [sansEspaces(formatEuros(13500)), sansEspaces(formatEuros(10530))],
      [sansEspaces(formatEuros(7200)), sansEspaces(formatEuros(6600))],
      ['—', sansEspaces(formatEuros(3600))],
    ]);
  });

  it('one row per month with the engine’s running total, share and status', () => {
    const { container } = monter();
    const lignes = [...container.querySelectorAll('[data-tableau="mois"] tbody tr[data-mois]')];
    expect(lignes).toHaveLength(12);
    r.rows.forEach((row, i) => {
      const cellules = [...lignes[i].querySelectorAll('td')].map((td) => sansEspaces(td.textContent));
      expect(cellules[1]).toBe(sansEspaces(formatEuros(row.poche)));
      expect(cellules[2]).toBe(sansEspaces(formatEuros(row.compte)));
      expect(cellules[3]).toBe(sansEspaces(formatEuros(row.cumul)));
      expect(cellules[4]).toBe(nombreFr((row.cumul / 24000) * 100, 0) + '%');
      expect(lignes[i].getAttribute('data-statut')).toBe(etatLigne(row.cumul, 24000).statut);
    });
    // December: 20,700 € of 24,000 € is 86 %, "vigilance"; March (4,800 €) is "ok".
    expect(lignes[11].getAttribute('data-statut')).toBe('vigilance');
    expect(lignes[2].getAttribute('data-statut')).toBe('ok');
  });

  it('unfolds one month at a time into its entries', () => {
    const { container } = monter(true);
    const juin = container.querySelector('tr[data-mois="5"]')!;
    fireEvent.click(within(juin as HTMLElement).getByRole('button'));
    expect(container.querySelectorAll('tr.syn-sous-ligne')).toHaveLength(4);
    expect(sansEspaces(container.querySelector('tr.syn-sous-ligne')!.textContent)).toContain(sansEspaces(formatEuros(1000, true)));
    fireEvent.click(within(container.querySelector('tr[data-mois="6"]') as HTMLElement).getByRole('button'));
    expect([...container.querySelectorAll('tr.syn-sous-ligne')].map((tr) => tr.getAttribute('data-ecriture'))).toEqual(['s6', 'p6', 'a6']);
  });

  it('a year without payments: one spanning row, every month faded and not foldable', () => {
    const vide = bilanAnnuel([], profil as never, 2024);
    const { container } = render(
      <BilanImprimable resultat={vide} annee={2024} setAnnee={() => {}} annees={[]} profil={profil} journal={[]} centimes={false} setCentimes={() => {}} />,
    );
    expect(screen.getByText('Aucun paiement saisi pour 2024.')).toBeTruthy();
    const mois = [...container.querySelectorAll('tr[data-mois]')] as HTMLElement[];
    expect(mois.every((tr) => tr.style.opacity === '0.4' && !tr.querySelector('button'))).toBe(true);
  });

  it('carries the print-only header and footers', () => {
    const { container } = monter();
    expect(sansEspaces(container.querySelector('.impression-entete')!.textContent)).toBe("oravelis.frLouise BERNARD — Bilan de l'année 2025");
    expect(container.querySelector('.impression-pied')!.textContent).toMatch(/^Document préparé pour faciliter vos démarches\. · oravelis\.fr · Barèmes \d{4}$/);
    expect(container.querySelector('.impression-pro')!.textContent).toContain('Parlez de l\'outil Oravelis à votre service RH');
  });
});
