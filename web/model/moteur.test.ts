import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import {
  bilanAnnuel,
  bilanGlissant,
  compterEcriture,
  sommesAnnee,
  statutDossier,
} from './moteur';
import { JUIN_2026, e, profil, journalMixte } from './moteur-essai';
import { nouveauProfil } from './dossier';
import type { Ecriture, Profil } from './types';

describe('hand-worked dossiers', () => {
  it('general regime, salaried origin', () => {
    const p = profil();
    const b = bilanAnnuel(journalMixte(), p, 2026, JUIN_2026);
    // 2 500 pension + 5 000 salary + 1 000 × 50 % × 1,25 + 200 property income + 100 other.
    expect(b.totalCompte).toBe(8425);
    expect(b.seuil).toBe(20000);
    expect(b.pct).toBeCloseTo(42.125, 10);
    expect(b.statut).toBe('ok');
    expect(b.parPeriode).toBe(false);
    expect(b.rows[2]).toEqual({ mois: 2, compte: 2125, poche: 2280, cumul: 5225 });
    expect(b.rows[11].cumul).toBe(8425);
    expect(b.parSource['activite|Atelier']).toMatchObject({ compte: 625, poche: 1000, activite: 'Atelier' });
    expect(b.parSource['autre:Bourse']).toMatchObject({ label: 'Bourse', compte: 100 });
    expect(b.parSource.rente_prev).toMatchObject({ compte: 0, poche: 300 });

    const s = statutDossier(journalMixte(), p, JUIN_2026);
    expect(s).toMatchObject({ annee: 2026, totalCompte: 8425, seuil: 20000, moisRemplis: 5, statut: 'ok' });
    // Pace of 5 months: 8 425 × 12 ÷ 5 = 20 220, 220 above the ceiling, half of it brought to the month.
    expect(s.projete).toBe(20220);
    expect(s.statutProj).toBe('depassement');
    expect(s.depProjete).toBe(220);
    expect(s.reduction).toBe(9.17);
    expect(s.pctProj).toBeCloseTo(101.1, 10);
  });

  it('"ieg": no sub-choices, no 25 % increase, the whole overrun cut', () => {
    const p = profil({ regimeSocial: 'ieg' });
    const b = bilanAnnuel(journalMixte(), p, 2026, JUIN_2026);
    // Activity at 500, unemployment counted (table), property income not counted (table).
    expect(b.totalCompte).toBe(2500 + 5000 + 500 + 400 + 100);
    const s = statutDossier(journalMixte(), p, JUIN_2026);
    expect(s.projete).toBe(20400);
    expect(s.depProjete).toBe(400);
    expect(s.reduction).toBe(33.33);
  });

  it('independent origin: no 25 % increase', () => {
    const p = profil({ pensionOrigine: 'independant' });
    expect(bilanAnnuel(journalMixte(), p, 2026, JUIN_2026).totalCompte).toBe(8300);
  });

  it.each([
    ['Vente (BIC)', 'salarie', 'regime-general', 362.5],
    ['Services (BIC)', 'salarie', 'regime-general', 625],
    ['BNC (libéral)', 'salarie', 'regime-general', 825],
    ['CIPAV', 'independant', 'regime-general', 660],
    ['Réel / autre', 'salarie', 'regime-general', 1250],
    ['Réel / autre', 'salarie', 'ieg', 1000],
    ['inconnu', 'salarie', 'regime-general', 625],
  ])('activity of 1 000 under %s (%s, %s) counts %d', (regime, origine, reg, attendu) => {
    const r = compterEcriture(e('activite', 1000, 0, 2026, { regime }), profil({ pensionOrigine: origine, regimeSocial: reg }), JUIN_2026);
    expect(r).toMatchObject({ compte: true, comptePourCPAM: attendu, horsDirozuvare: false });
  });

  it('takes the rate of the profile activity when the entry has none', () => {
    const p = profil({ activites: [{ alias: 'Boutique', regime: 'Vente (BIC)' }] });
    expect(compterEcriture(e('activite', 1000, 0, 2026, { activite: 'Boutique' }), p, JUIN_2026).comptePourCPAM).toBe(362.5);
  });

  it('rounds an activity once, half up, to the cent', () => {
    // 333,33 × 0,5 × 1,25 = 208,33125
    expect(compterEcriture(e('activite', 333.33, 0, 2026, { regime: 'Services (BIC)' }), profil(), JUIN_2026).comptePourCPAM).toBe(208.33);
    // 0,02 × 0,5 × 1,25 = 0,0125 → 0,01
    expect(compterEcriture(e('activite', 0.02, 0, 2026, { regime: 'Services (BIC)' }), profil(), JUIN_2026).comptePourCPAM).toBe(0.01);
  });
});

describe('property: the yearly total is the sum of the counted entries', () => {
  const sourceArb = fc.constantFrom('salaire', 'pension', 'activite', 'chomage', 'ij_prev', 'fonciers', 'autre', 'aah', 'xyz');
  const entreeArb = fc.record({
    id: fc.string(),
    sourceKey: sourceArb,
    montantBrut: fc.integer({ min: -100000, max: 5000000 }).map((c) => c / 100),
    montantNet: fc.option(fc.integer({ min: 0, max: 5000000 }).map((c) => c / 100), { nil: undefined }),
    mois: fc.integer({ min: -1, max: 12 }),
    annee: fc.option(fc.integer({ min: 2024, max: 2027 }), { nil: undefined }),
    regime: fc.constantFrom('Vente (BIC)', 'Services (BIC)', 'BNC (libéral)', 'Réel / autre', undefined),
    chomagePostDirozuvare: fc.option(fc.boolean(), { nil: undefined }),
    activiteProfessionnelle: fc.option(fc.boolean(), { nil: undefined }),
    autreCompte: fc.option(fc.boolean(), { nil: undefined }),
    reclame: fc.option(fc.boolean(), { nil: undefined }),
  });
  const profilArb = fc.record({
    regimeSocial: fc.constantFrom('regime-general', 'ieg', ''),
    pensionOrigine: fc.constantFrom('salarie', 'independant'),
    smc: fc.constantFrom('', '20 000', '15 500,50'),
    smcEffet: fc.constantFrom(undefined, '2026-04-01'),
    situationPeriodes: fc.constantFrom(
      [],
      [{ debut: '2024-01', fin: '2026-02', cat: 'CAT 1' }, { debut: '2026-03', fin: '2026-05', cat: 'Sans invalidité' }, { debut: '2026-06', fin: null, cat: 'CAT 2' }],
    ),
    plafonds: fc.constantFrom([], [{ dateEffet: '2025-04-01', smc: '19 000' }]),
  });

  it('holds for random journals and profiles', () => {
    fc.assert(
      fc.property(fc.array(entreeArb, { maxLength: 40 }), profilArb, fc.constantFrom(2024, 2025, 2026, 2027), (journal, champs, annee) => {
        const p = nouveauProfil({ annee: 2025, ...champs } as unknown as Partial<Profil>);
        const b = bilanAnnuel(journal, p, annee, JUIN_2026);
        const duMois = journal.filter((x) => (x.annee ?? 2026) === annee && x.mois >= 0 && x.mois <= 11);
        let attenduC = 0;
        for (const x of duMois) attenduC += Math.round(compterEcriture(x, p, JUIN_2026).comptePourCPAM * 100);
        expect(Math.round(b.totalCompte * 100)).toBe(attenduC);
        expect(b.rows[11].cumul).toBe(b.totalCompte);
        expect(b.totalPoche).toBe(sommesAnnee(duMois, p, JUIN_2026).droite);
        const parSource = Object.values(b.parSource).reduce((s, l) => s + Math.round(l.compte * 100), 0);
        expect(parSource).toBe(attenduC);

        // The current year's status and the rolling window add up the same counted entries.
        const cents = (x: (typeof journal)[number]) => Math.round(compterEcriture(x, p, JUIN_2026).comptePourCPAM * 100);
        const valides = journal.filter((x) => x.mois >= 0 && x.mois <= 11);
        const an2026 = valides.filter((x) => (x.annee ?? 2026) === 2026);
        const s = statutDossier(journal, p, JUIN_2026);
        expect(Math.round(s.totalCompte * 100)).toBe(an2026.reduce((t, x) => t + cents(x), 0));
        expect(s.moisRemplis).toBe(new Set(an2026.map((x) => x.mois)).size);
        const fenetre = valides.filter((x) => {
          const idx = (x.annee ?? 2026) * 12 + x.mois;
          return idx >= 2025 * 12 + 6 && idx <= 2026 * 12 + 5;
        });
        expect(Math.round(bilanGlissant(journal, p, JUIN_2026).total * 100)).toBe(fenetre.reduce((t, x) => t + cents(x), 0));
      }),
      { numRuns: 300 },
    );
  });

  it('gives each of two journals its own results when the calls alternate between them', () => {
    fc.assert(
      fc.property(fc.array(entreeArb, { maxLength: 40 }), fc.array(entreeArb, { maxLength: 40 }), profilArb, (ja, jb, champs) => {
        const p = nouveauProfil({ annee: 2025, ...champs } as unknown as Partial<Profil>);
        const seul = (j: unknown[]) => [
          bilanAnnuel(j.slice(), p, 2026, JUIN_2026),
          bilanGlissant(j.slice(), p, JUIN_2026),
          statutDossier(j.slice(), p, JUIN_2026),
          bilanAnnuel(j.slice(), p, 2025, JUIN_2026),
        ];
        const attenduA = seul(ja);
        const attenduB = seul(jb);
        const a1 = bilanAnnuel(ja, p, 2026, JUIN_2026);
        const b1 = bilanAnnuel(jb, p, 2026, JUIN_2026);
        const a2 = bilanGlissant(ja, p, JUIN_2026);
        const b3 = statutDossier(jb, p, JUIN_2026);
        const a3 = statutDossier(ja, p, JUIN_2026);
        const b2 = bilanGlissant(jb, p, JUIN_2026);
        const a4 = bilanAnnuel(ja, p, 2025, JUIN_2026);
        const b4 = bilanAnnuel(jb, p, 2025, JUIN_2026);
        expect([a1, a2, a3, a4]).toEqual(attenduA);
        expect([b1, b2, b3, b4]).toEqual(attenduB);
      }),
      { numRuns: 150 },
    );
  });
});

describe('successive calls', () => {
  it('leave nothing behind when a pass fails half-way', () => {
    const p = profil({ smc: '10 000' });
    const piege = { id: 'x', mois: 1, annee: 2026, montantBrut: 1, get sourceKey(): string { throw new Error('illisible'); } };
    expect(() => bilanGlissant([e('salaire', 5000, 0, 2026), piege], p, JUIN_2026)).toThrow('illisible');
    const j = [e('salaire', 1000, 0, 2026)];
    expect(bilanGlissant(j, p, JUIN_2026).total).toBe(1000);
    expect(statutDossier(j, p, JUIN_2026)).toMatchObject({ totalCompte: 1000, moisRemplis: 1 });
  });

  it('see a journal or a profile changed in place', () => {
    const p = profil({ smc: '10 000' });
    const j: Ecriture[] = [e('salaire', 1000, 0, 2026)];
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(1000);
    j.push(e('salaire', 500, 1, 2026));
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(1500);
    j[0] = e('salaire', 2000, 0, 2026);
    expect(bilanGlissant(j, p, JUIN_2026).total).toBe(2500);
    p.smc = '2 000';
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).statut).toBe('depassement');
    p.situationPeriodes = [{ debut: '2026-01', fin: null, cat: 'Sans invalidité' }];
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(0);
    (p.situationPeriodes[0] as { cat: string }).cat = 'CAT 2';
    expect(bilanAnnuel(j, p, 2026, JUIN_2026).totalCompte).toBe(2500);
    expect(statutDossier(j, p, new Date(2027, 0, 5)).totalCompte).toBe(0);
  });
});
