// The dossier's alert list and the yearly revaluation reminder.
import { describe, expect, it } from 'vitest';
import { alertesDossier, dateManuelle, effetsPlafonds, moisEcheanceProfil, revalorisationDue } from './alertes';

const JUILLET = new Date(2026, 6, 15, 10);
const espaces = (s: string) => s.replace(/[\s\u00a0\u202f]+/g, ' ');
const general = { regimeSocial: 'regime-general', smc: '24000', annee: 2026 };
const ceMois = { sourceKey: 'salaire', montantBrut: 1000, mois: 6, annee: 2026 };
const avecPlafond = { seuil: 24000, annee: 2026 };

/** id:level:tab of each alert, in order. */
function resume(statut: object, profil: object, journal: object[], dossier: object = {}) {
  return alertesDossier(statut, profil, journal, dossier, JUILLET).map((a) => `${a.id}:${a.niveau}:${a.onglet}`);
}

describe('alertesDossier', () => {
  it.each([
    ['nothing to report', avecPlafond, general, [ceMois], []],
    ['projected overrun with a depassement status', { ...avecPlafond, depProjete: 9600, statutProj: 'depassement' }, general, [ceMois], ['dep:alerte:synthese']],
    ['projected overrun above 0 whatever the status', { ...avecPlafond, depProjete: 0.01, statutProj: 'alerte' }, general, [ceMois], ['dep:alerte:synthese']],
    ['no overrun, depassement status', { ...avecPlafond, depProjete: 0, statutProj: 'depassement' }, general, [ceMois], ['dep:alerte:synthese']],
    ['overrun not known', { ...avecPlafond, statutProj: 'depassement' }, general, [ceMois], []],
    ['overrun 0, vigilance', { ...avecPlafond, depProjete: 0, statutProj: 'vigilance' }, general, [ceMois], []],
    ['overpayments to settle', avecPlafond, { ...general, tropPercus: [{ statut: 'a_traiter' }, { statut: 'regle' }] }, [ceMois], ['tp:alerte:synthese']],
    ['nothing this month', avecPlafond, general, [{ ...ceMois, mois: 5 }], ['mois:info:saisie']],
    ['this month of last year only', avecPlafond, general, [{ ...ceMois, annee: 2025 }], ['mois:info:saisie']],
    ['an entry without a year is the current year', avecPlafond, general, [{ sourceKey: 'salaire', montantBrut: 1, mois: 6 }], []],
    ['a year written as text', avecPlafond, general, [{ ...ceMois, annee: '2026', mois: '6' }], []],
    ['no ceiling, none entered', { seuil: 0 }, { regimeSocial: 'regime-general' }, [ceMois], ['smc:info:profil']],
    ['a ceiling without a year or date', { seuil: 0 }, { regimeSocial: 'regime-general', smc: '24000' }, [ceMois], ['smc:alerte:profil']],
    ['work-accident rent', avecPlafond, general, [ceMois, { sourceKey: 'rente_at', montantBrut: 200, mois: 6, annee: 2026 }], ['rente-at:info:ressources']],
    ['work-accident rent, IEG', avecPlafond, { ...general, regimeSocial: 'ieg' }, [ceMois, { sourceKey: 'rente_at', montantBrut: 200, mois: 6, annee: 2026 }], []],
  ])('%s', (_nom, statut, profil, journal, attendu) => {
    expect(resume(statut, profil, journal)).toEqual(attendu);
  });

  const pension = (mois: number, annee = 2026) => ({ sourceKey: 'pension', montantBrut: 600, mois, annee });
  const ijss = (mois: number, extra: object = {}) => ({ sourceKey: 'ijss', montantBrut: 400, mois, annee: 2026, ...extra });
  it.each([
    ['same month', [pension(3), ijss(3)], true],
    ['different months', [pension(3), ijss(4)], false],
    ['same month of another year', [pension(3, 2025), ijss(3)], false],
    ['sick pay marked at risk', [pension(3), ijss(3, { risqueReclamation: true })], false],
    ['sick pay already claimed', [pension(3), ijss(3, { reclame: true })], false],
    ['one marked, one not', [pension(3), ijss(3, { risqueReclamation: true }), ijss(3)], true],
  ])('sick pay and pension: %s', (_nom, entrees, attendu) => {
    expect(resume(avecPlafond, general, [ceMois, ...entrees]).includes('ij-pension:alerte:saisie')).toBe(attendu);
    expect(resume(avecPlafond, { ...general, regimeSocial: 'ieg' }, [ceMois, ...entrees])).not.toContain('ij-pension:alerte:saisie');
  });

  it.each([
    ['an overrun already reached is said as reached, not as a risk at a pace', { seuil: 10000, totalCompte: 10670, depProjete: 670, statutProj: 'depassement', annee: 2026 }, 'Plafond dépassé : en 2026, vos revenus comptés sont déjà ≈ 670 € au-dessus du plafond.'],
    ['under the ceiling, a projected overrun is a risk', { seuil: 10000, totalCompte: 6000, depProjete: 2000, statutProj: 'depassement', annee: 2026 }, 'Risque de dépassement : à ce rythme, ≈ 2 000 €/an au-dessus du plafond.'],
  ] as const)('%s', (_nom, statut, texte) => {
    const a = alertesDossier(statut, { regimeSocial: 'regime-general' }, [], {}, JUILLET);
    expect(a.filter((x) => x.id === 'dep').map((x) => espaces(x.texte))).toEqual([texte]);
  });

  it('lists the alerts in their fixed order, with their French texts', () => {
    const a = alertesDossier(
      { seuil: 0, depProjete: 9600, statutProj: 'depassement' },
      { regimeSocial: 'regime-general', tropPercus: [{ statut: 'a_traiter' }, { statut: 'a_traiter' }] },
      [pension(3), ijss(3), { sourceKey: 'rente_at', montantBrut: 1, mois: 3, annee: 2026 }],
      {},
      JUILLET,
    );
    expect(a.map((x) => [x.id, espaces(x.texte)])).toEqual([
      ['dep', 'Risque de dépassement : à ce rythme, ≈ 9 600 €/an au-dessus du plafond.'],
      ['tp', '2 trop-perçu(s) à régulariser.'],
      ['mois', 'Aucune saisie pour Juillet 2026.'],
      ['smc', 'Plafond de cumul (SMC) non saisi : demandez-le à votre CPAM, puis saisissez-le dans le Profil.'],
      ['rente-at', expect.stringContaining("Une rente d'accident du travail")],
      ['ij-pension', expect.stringContaining('Des IJSS et une pension coexistent sur un même mois')],
    ]);
  });

  it.each([
    ['IEG, no ceiling', { regimeSocial: 'ieg' }, {}, 'info', 'profil', 'Plafond de cumul non saisi : indiquez votre dernier salaire dans le Profil.'],
    ['IEG, undated ceiling', { regimeSocial: 'ieg', smc: '30000' }, {}, 'alerte', 'profil', expect.stringContaining('Votre plafond CNIEG n\'a pas de date')],
    [
      'share without the status',
      {},
      { role: 'rh_paie', partageDe: { perimetre: { statut: false, financier: true } } },
      'info',
      null,
      "Plafond non transmis. La personne n'a pas partagé sa situation d'invalidité avec vous — ce calcul n'a pas de sens sans elle.",
    ],
    ['share without a perimeter', {}, { role: 'aidant', partageDe: { perimetre: null } }, 'info', null, expect.stringContaining('Plafond non transmis')],
    ['share with the status', {}, { role: 'aidant', partageDe: { perimetre: { statut: true } } }, 'info', 'profil', expect.stringContaining('Plafond de cumul (SMC) non saisi')],
    ["the person's own dossier", {}, { role: 'personne' }, 'info', 'profil', expect.stringContaining('Plafond de cumul (SMC) non saisi')],
  ])('ceiling alert: %s', (_nom, profil, dossier, niveau, onglet, texte) => {
    const a = alertesDossier({ seuil: 0 }, profil, [ceMois], dossier, JUILLET).find((x) => x.id === 'smc');
    expect(a).toEqual({ id: 'smc', niveau, onglet, texte });
  });
});

describe('revalorisationDue', () => {
  const m = (annee: number, mois1a12: number) => annee * 12 + mois1a12 - 1;
  it.each([
    ['15 March, last effect April of last year', { annee: 2026, mois: 2, effets: [m(2025, 4)] }, 'pre'],
    ['April, same effect', { annee: 2026, mois: 3, effets: [m(2025, 4)] }, 'due'],
    ['April, effect of this April', { annee: 2026, mois: 3, effets: [m(2026, 4)] }, null],
    ['January, effect two Aprils ago', { annee: 2026, mois: 0, effets: [m(2024, 4)] }, 'due'],
    ['January, effect of last April', { annee: 2026, mois: 0, effets: [m(2025, 4)] }, null],
    ['the newest of several effects counts', { annee: 2026, mois: 3, effets: [m(2024, 4), m(2026, 4)] }, null],
    ['not dated', { annee: 2026, mois: 3, effets: [m(2024, 4)], plafondsDate: false }, null],
    ['no effect known', { annee: 2026, mois: 3, effets: [] }, null],
    ['due month 1: December before it', { annee: 2026, mois: 11, effets: [m(2026, 1)], moisEcheance: 1 }, 'pre'],
    ['due month 1: January after it', { annee: 2027, mois: 0, effets: [m(2026, 1)], moisEcheance: 1 }, 'due'],
    ['due month not a number reads April', { annee: 2026, mois: 2, effets: [m(2025, 4)], moisEcheance: 'mai' }, 'pre'],
    ['due month 13 reads April', { annee: 2026, mois: 3, effets: [m(2025, 4)], moisEcheance: 13 }, 'due'],
  ])('%s', (_nom, e, attendu) => {
    expect(revalorisationDue({ plafondsDate: true, ...e })).toBe(attendu);
  });
});

describe('inputs of the reminder read from the profile', () => {
  it('effective months: each dateEffet and smcEffet that reads as YYYY-MM with a year above 0', () => {
    const p = {
      plafonds: [{ dateEffet: '2025-04-01' }, { dateEffet: '2024-04' }, { dateEffet: 'avril' }, { dateEffet: '2026-13' }, {}, null],
      smcEffet: '0000-04',
    };
    expect(effetsPlafonds(p)).toEqual([2025 * 12 + 3, 2024 * 12 + 3]);
    expect(effetsPlafonds({ smcEffet: '2026-04' })).toEqual([2026 * 12 + 3]);
    expect(effetsPlafonds(null)).toEqual([]);
  });

  it.each([
    [{ revaloMode: 'manuel', revaloMois: 5, revaloJour: 7 }, 5, '07/05'],
    [{ revaloMode: 'manuel', revaloMois: 5, revaloJour: '' }, 5, '01/05'],
    [{ revaloMode: 'manuel', revaloMois: 5, revaloJour: 0 }, 5, '01/05'],
    [{ revaloMode: 'manuel', revaloMois: 5, revaloJour: 45 }, 5, '31/05'],
    [{ revaloMode: 'manuel', revaloMois: 0, revaloJour: 10 }, 4, '10/04'],
    [{ revaloMode: 'auto', revaloMois: 5, revaloJour: 10 }, 4, '10/04'],
  ])('due month and manual date of %j', (profil, mois, date) => {
    expect([moisEcheanceProfil(profil), dateManuelle(profil)]).toEqual([mois, date]);
  });
});
