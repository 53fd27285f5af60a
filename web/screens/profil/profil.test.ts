import { describe, expect, it } from 'vitest';
import { bilanAnnuel } from '../../model';
import { anneesProposees } from '../../shell/kit/moisAnnee';
import {
  ajouterPeriode,
  anneeDue,
  anneeMinimaleMois,
  anneeNouvelleEntree,
  changerPeriode,
  debutManquant,
  foyerAffiche,
  foyerQuitte,
  foyerSaisi,
  lignesHistorique,
  nouvelleAnneePlafond,
  ouvrePause,
  pensionAnnuelleAffichee,
  pensionAnnuelleVue,
  pensionMensuelleDeAnnuelle,
  periodesAffichees,
  plafondPerime,
  revaloriserPremierAvril,
  utiliserEstimationPlafond,
  messageEstimationReportee,
  dateRevaloManuelle,
} from './profil';

/** French amounts group thousands with a narrow no-break space; the tables write a plain one. */
const n = (s: string | undefined) => (s ?? '').replace(/\u202f/g, ' ');

const MAI_2026 = new Date(2026, 4, 12, 10);
const JUILLET_2026 = new Date(2026, 6, 15, 10);

describe('foyer : lecture pendant la frappe, à la sortie du champ, affichage', () => {
  it.each([
    ['0', 1, 1, '1'],
    ['1,25', 1.25, 1.25, '1,25'],
    ['2.5', 2.5, 2.5, '2,5'],
    ['3', 3, 3, '3'],
    ['', null, 1, '1'],
    [',', null, 1, '1'],
    ['1,2,3', null, 1, '1'],
  ])('« %s » : frappe %s, sortie %s, affiché « %s »', (saisie, frappe, sortie, affiche) => {
    expect(foyerSaisi(saisie)).toBe(frappe);
    expect(foyerQuitte(saisie)).toBe(sortie);
    expect(foyerAffiche(foyerQuitte(saisie))).toBe(affiche);
  });
});

describe('pension : annuelle et mensuelle', () => {
  it.each([
    ['6300', '525'],
    ['6 300,00', '525'],
    ['1000', '83.33'],
    ['', ''],
    ['0', ''],
    ['abc', ''],
    ['-120', ''],
  ])('annuelle « %s » → mensuelle stockée « %s »', (annuelle, mensuelle) => {
    expect(pensionMensuelleDeAnnuelle(annuelle)).toBe(mensuelle);
  });

  it('la mensuelle × 12 au centime pour le champ annuel ; vide sans pension', () => {
    expect(n(pensionAnnuelleAffichee('525'))).toBe('6 300');
    expect(n(pensionAnnuelleAffichee('83.33'))).toBe('999,96');
    expect(n(pensionAnnuelleAffichee(''))).toBe('');
  });

  it('1 000 par an ne revient pas en 999,96 tant que la mensuelle stockée est celle de la saisie', () => {
    const stockee = pensionMensuelleDeAnnuelle('1000');
    expect(n(pensionAnnuelleVue(stockee, '1000'))).toBe('1 000');
    // sortir du champ encore une fois ne fait pas dériver la mensuelle
    expect(pensionMensuelleDeAnnuelle(pensionAnnuelleVue(stockee, '1000'))).toBe(stockee);
    // la mensuelle changée ailleurs : le champ annuel la suit
    expect(n(pensionAnnuelleVue('90', '1000'))).toBe('1 080');
    expect(n(pensionAnnuelleVue(stockee, null))).toBe('999,96');
  });
});

describe('périodes de catégorie', () => {
  it('sans période : une période de départ au mois de la reconnaissance ; changer sa catégorie la stocke', () => {
    const p = { dateReco: '2021-03-15', cat: 'CAT 2', smc: '20 000', smab: '15 000' };
    expect(periodesAffichees(p)).toEqual([{ id: 'seed', debut: '2021-03', fin: null, cat: 'CAT 2', smc: '20 000', smab: '15 000' }]);
    const apres = changerPeriode(p, 0, { cat: 'CAT 1' }, MAI_2026);
    expect(apres.situationPeriodes).toEqual([{ id: 'seed', debut: '2021-03', fin: null, cat: 'CAT 1', smc: '20 000', smab: '15 000' }]);
    expect(apres.cat).toBe('CAT 1');
    expect(p).not.toHaveProperty('situationPeriodes');
  });

  it('sans date de reconnaissance, changer la catégorie de la période de départ ne la stocke pas sans début (les mois passés resteraient hors invalidité)', () => {
    const p = { cat: 'CAT 1', smc: '20 000', annee: 2026 };
    const apres = changerPeriode(p, 0, { cat: 'CAT 2' }, MAI_2026);
    expect(apres).toEqual({ cat: 'CAT 2', smc: '20 000', annee: 2026 });
    // January to April stay inside invalidity: the whole year's ceiling, January's salary counted
    const j = [{ id: '1', sourceKey: 'salaire', montantBrut: 1000, mois: 0, annee: 2026 }];
    const b = bilanAnnuel(j as never, apres as never, 2026, MAI_2026);
    expect([b.seuil, b.totalCompte]).toEqual([20000, 1000]);
    // choosing its start month stores it
    expect(changerPeriode(apres, 0, { debut: '2019-04' }, MAI_2026).situationPeriodes).toEqual([
      { id: 'seed', debut: '2019-04', fin: null, cat: 'CAT 2', smc: '20 000', smab: '' },
    ]);
    expect(debutManquant(periodesAffichees(p)[0])).toBe(true);
    expect(debutManquant(periodesAffichees({ dateReco: '2019-04-02' })[0])).toBe(false);
  });

  it('ajouter en mai 2026 ferme les périodes ouvertes en avril 2026 et ouvre mai 2026 avec la dernière catégorie', () => {
    const p = {
      cat: 'CAT 1',
      situationPeriodes: [
        { id: 'a', debut: '2019-01', fin: '2022-12', cat: 'CAT 1' },
        { id: 'b', debut: '2023-01', fin: null, cat: 'CAT 2' },
      ],
    };
    const apres = ajouterPeriode(p, MAI_2026);
    expect(apres.situationPeriodes).toEqual([
      { id: 'a', debut: '2019-01', fin: '2022-12', cat: 'CAT 1' },
      { id: 'b', debut: '2023-01', fin: '2026-04', cat: 'CAT 2' },
      { id: 'p' + MAI_2026.getTime(), debut: '2026-05', fin: null, cat: 'CAT 2' },
    ]);
    expect(apres.cat).toBe('CAT 2');
  });

  it.each([
    ['commencée ce mois-ci', '2026-05', '2026-05', '2026-06'],
    ['commencée plus tard', '2026-08', '2026-08', '2026-09'],
  ])('une période ouverte %s ne finit jamais avant son début', (_l, debut, fin, nouvelle) => {
    const apres = ajouterPeriode({ situationPeriodes: [{ id: 'x', debut, fin: null, cat: 'CAT 3' }] }, MAI_2026);
    expect(apres.situationPeriodes[0]).toMatchObject({ debut, fin });
    expect(apres.situationPeriodes[1]).toMatchObject({ debut: nouvelle, fin: null, cat: 'CAT 3' });
  });

  it.each([
    [1, 2, null, '2026-04', true, 'une fin mise sur la dernière période'],
    [0, 2, null, '2026-04', false, 'une fin mise sur une période plus ancienne'],
    [1, 2, '2026-03', '2026-04', false, 'une fin changée'],
    [1, 2, '2026-03', null, false, 'une fin effacée'],
  ])('dialogue de pause : position %s sur %s, %s → %s : %s (%s)', (pos, nombre, avant, apres, attendu, _cas) => {
    expect(ouvrePause(pos, nombre, avant, apres)).toBe(attendu);
  });

  it('les sélecteurs de mois remontent aussi loin que les données du dossier', () => {
    const annees = anneesProposees(JUILLET_2026, anneeMinimaleMois({ dateReco: '2009-06-02' }));
    expect([annees[0], annees[annees.length - 1], annees.length]).toEqual([2027, 2009, 19]);
    expect(anneesProposees(JUILLET_2026, 2020).at(-1)).toBe(2015);
    expect(anneeMinimaleMois({})).toBe(2015);
    expect(anneeMinimaleMois({ dateReco: '2009-06-02' })).toBe(2009);
    expect(anneeMinimaleMois({ situationPeriodes: [{ debut: '2004-01', fin: '2010-12' }] })).toBe(2004);
    expect(anneeMinimaleMois({ plafonds: [{ annee: 2011, smc: '1' }] })).toBe(2011);
  });
});

describe('plafond : passage à une nouvelle année', () => {
  const profil = { annee: 2025, smc: '22 200', smab: '18 000', plafonds: [{ annee: 2024, smc: '21 900', smab: '' }, { annee: 2025, smc: '21 000', smab: '' }] };

  it('range le plafond sous son année, remplace l’entrée de cette année ; le champ garde 22 200, marqué estimé', () => {
    const d = nouvelleAnneePlafond(profil, 2026, false, JUILLET_2026);
    expect(n(d.question)).toBe(
      "Passer à l'année 2026 ?\n\nVotre plafond actuel (2025 : SMC 22 200 €) sera rangé dans l'historique. Vous pourrez ensuite saisir votre nouveau plafond pour 2026.",
    );
    expect(plafondPerime(profil, JUILLET_2026)).toBe(2025);
    const apres = d.appliquer!(profil);
    expect(apres.plafonds).toEqual([
      { annee: 2024, smc: '21 900', smab: '' },
      { annee: 2025, smc: '22 200', smab: '18 000' },
    ]);
    expect([apres.annee, apres.smc]).toEqual([2026, '22 200']);
    // last year's figure carried into the new year is not taken for the new one:
    // it stays marked until the real figure is typed
    expect(apres.smcEstime).toBe(true);
    expect(plafondPerime(apres, JUILLET_2026)).toBe(null);
  });

  it('les jauges de la nouvelle année gardent le plafond rangé, puis prennent le nouveau', () => {
    const apres = nouvelleAnneePlafond(profil, 2026, false, JUILLET_2026).appliquer!(profil);
    const j = [{ id: '1', sourceKey: 'salaire', montantBrut: 1000, mois: 2, annee: 2026 }];
    expect(bilanAnnuel(j as never, apres as never, 2026, JUILLET_2026).seuil).toBe(22200);
    expect(bilanAnnuel(j as never, { ...apres, smc: '23 000' } as never, 2026, JUILLET_2026).seuil).toBe(23000);
    // the year filed keeps its own figure
    expect(bilanAnnuel(j as never, { ...apres, smc: '23 000' } as never, 2025, JUILLET_2026).seuil).toBe(22200);
  });

  it('champ du plafond vide : l’entrée saisie à la main pour cette année reste', () => {
    const p = { annee: 2025, smc: '', plafonds: [{ annee: 2025, smc: '21 000', smab: '17 000' }] };
    const apres = nouvelleAnneePlafond(p, 2026, false, JUILLET_2026).appliquer!(p);
    expect(apres.plafonds).toEqual([{ annee: 2025, smc: '21 000', smab: '17 000' }]);
    expect(apres.annee).toBe(2026);
  });

  it.each([
    [{ annee: 2026, smc: '22 200' }, "Vous êtes déjà à jour pour l'année 2026. Rien à changer."],
    [{ annee: '', smc: '22 200' }, "Vous êtes déjà à jour pour l'année 2026. Rien à changer."],
  ])('déjà à jour : %o', (p, message) => {
    expect(nouvelleAnneePlafond(p, 2026, false, JUILLET_2026)).toEqual({ message });
  });

  it('IEG, sans plafond : « plafond » et « — »', () => {
    expect(nouvelleAnneePlafond({ annee: 2024, smc: '' }, 2026, true, JUILLET_2026).question).toContain('(2024 : plafond —)');
  });
});

describe('plafond daté : revalorisation du 1ᵉʳ avril', () => {
  it.each([
    [new Date(2026, 2, 20), 2025],
    [new Date(2026, 3, 1), 2026],
    [new Date(2026, 0, 1), 2025],
    [new Date(2026, 11, 31), 2026],
  ])('%s : année due %s', (d, g) => {
    expect(anneeDue(d)).toBe(g);
  });

  it('avril 2026, 53 274,94 × 1,008 : estimation pré-remplie 53 701,14, marquée estimée, ancienne valeur rangée datée', () => {
    const p = { smc: '53 274,94', smab: '40 000', smcEffet: '2025-04-01', annee: 2025, plafonds: [{ annee: 2025, smc: '53 274,94', smab: '' }] };
    const d = revaloriserPremierAvril(p, new Date(2026, 3, 10));
    expect(n(d.question)).toBe(
      "Passer à la période du 1ᵉʳ avril 2026 ?\n\nVotre plafond actuel (53 275 €) sera rangé dans l'historique avec sa date d'effet.\n" +
        'Une estimation (53 701,14 — à confirmer avec le chiffre officiel de votre caisse) sera pré-remplie.',
    );
    const apres = d.appliquer!(p);
    expect(n(apres.smc)).toBe('53 701,14');
    expect(apres).toMatchObject({ smcEstime: true, smcEffet: '2026-04-01', annee: 2026 });
    // the undated entry repeating the current ceiling is dropped, the dated one added
    expect(apres.plafonds).toEqual([{ dateEffet: '2025-04-01', smc: '53 274,94', smab: '40 000' }]);
  });

  it('mars 2026 : période du 1ᵉʳ avril 2025, sans coefficient connu → pas d’estimation', () => {
    const p = { smc: '20 000', annee: 2024, smcEffet: '2024-04-01' };
    const d = revaloriserPremierAvril(p, new Date(2026, 2, 10));
    expect(d.question).toContain('Passer à la période du 1ᵉʳ avril 2025 ?');
    expect(d.question).toContain('Saisissez ensuite la nouvelle valeur officielle.');
    expect(d.appliquer!(p)).toMatchObject({ smc: '', smcEstime: false, smcEffet: '2025-04-01', annee: 2025, plafonds: [{ dateEffet: '2024-04-01', smc: '20 000' }] });
  });

  it('sans date d’effet, l’ancienne valeur est datée du 1ᵉʳ janvier de son année', () => {
    const p = { smc: '20 000', annee: 2024, plafonds: [{ dateEffet: '2023-04-01', smc: '19 500' }] };
    expect(revaloriserPremierAvril(p, new Date(2026, 5, 1)).appliquer!(p).plafonds[1]).toEqual({ dateEffet: '2024-01-01', smc: '20 000', smab: '' });
  });

  it('déjà daté du 1ᵉʳ avril de l’année due ou après : rien à changer', () => {
    expect(revaloriserPremierAvril({ smc: '1', smcEffet: '2026-05-01' }, new Date(2026, 6, 1))).toEqual({
      message: 'Votre plafond est déjà daté du 1ᵉʳ avril 2026 (ou après). Rien à changer.',
    });
  });
});

describe('historique des plafonds : lignes', () => {
  it('plafonds datés : chaque ligne finit le mois avant le début de la suivante ; la valeur actuelle en tête, estimée', () => {
    const p = {
      smc: '53 701,14',
      smcEstime: true,
      smcEffet: '2026-04-01',
      annee: 2026,
      plafonds: [
        { dateEffet: '2024-04-01', smc: '52 000' },
        { dateEffet: '2025-04-01', smc: '53 274,94' },
        { annee: 2026, smc: '53 701,14' },
      ],
    };
    const l = lignesHistorique(p, JUILLET_2026);
    expect(l.map((x) => [x.cle, x.finIdx, x.courant, x.estime, x.smc])).toEqual([
      [2026 * 12 + 3, null, true, true, '53 701,14'],
      [2025 * 12 + 3, 2026 * 12 + 2, false, false, '53 274,94'],
      [2024 * 12 + 3, 2025 * 12 + 2, false, false, '52 000'],
    ]);
  });

  it('plafonds par année : les années, de la plus récente à la plus ancienne ; rien sans historique', () => {
    const l = lignesHistorique({ smc: '1', annee: 2026, plafonds: [{ annee: 2023, smc: '1' }, { annee: 2025, smc: '2' }] }, JUILLET_2026);
    expect(l.map((x) => [x.annee, x.date])).toEqual([
      ['2025', false],
      ['2023', false],
    ]);
    expect(lignesHistorique({ smc: '22 000', annee: 2026 }, JUILLET_2026)).toEqual([]);
  });

  it('une année ajoutée prend la plus récente libre en descendant depuis l’année en cours', () => {
    expect(anneeNouvelleEntree({ plafonds: [{ annee: 2026 }, { annee: '2025' }, { annee: 2023 }] }, JUILLET_2026)).toBe(2024);
  });
});

describe('plafond : estimation reportée, date manuelle', () => {
  it('l’estimation devient le plafond, marquée estimée ; l’année reste si elle est déjà là', () => {
    expect(utiliserEstimationPlafond({ annee: '' }, '24000', JUILLET_2026)).toMatchObject({ smc: '24000', smcEstime: true, annee: 2026 });
    expect(utiliserEstimationPlafond({ annee: 2025 }, '24000', JUILLET_2026).annee).toBe(2025);
    expect(n(messageEstimationReportee('24000', false))).toBe(
      'Estimation reportée comme votre plafond (24 000 €). Pensez à la confirmer avec votre notification CPAM.',
    );
    expect(n(messageEstimationReportee('24000', true))).toMatch(/avec votre notification\.$/);
  });

  it.each([
    [15, 6, '15/06'],
    ['', 4, '01/04'],
    [45, 12, '31/12'],
  ])('jour %s, mois %s → %s', (j, m, attendu) => {
    expect(dateRevaloManuelle(j, m)).toBe(attendu);
  });
});
