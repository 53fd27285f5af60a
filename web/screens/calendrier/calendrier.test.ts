// Run under several time zones by outils/tester.sh (Paris, New York, Tokyo):
// every result below must be the same in each.
import { describe, expect, it } from 'vitest';
import { ajouterJours, ajouterMois, ecartJours, jourLocal, jourReel, prochaineAnnuelle, prochaineMensuelle, prochaineOccurrence, recurrenceDe } from './dates';
import {
  aRelancer,
  ajouterDateOrg,
  cleFait,
  construireCalendrier,
  enregistrerRdv,
  FORMULAIRE_VIDE,
  historique,
  joursRestants,
  marquerFait,
  marquerNonFait,
  nettoyer,
  ecarter,
  retablir,
  retirerDateOrg,
  supprimerDefinitivement,
  titreNet,
  toutRemettre,
} from './calendrier';

describe('calendar dates', () => {
  it.each([
    // date, recurrence, today, next occurrence
    ['2024-01-31', 'annuelle', '2026-02-15', '2027-01-31'],
    ['2024-01-31', 'annuelle', '2026-01-31', '2026-01-31'],
    ['2024-01-31', 'annuelle', '2026-01-10', '2026-01-31'],
    ['2026-01-31', 'mensuelle', '2026-04-05', '2026-04-30'],
    ['2026-01-31', 'mensuelle', '2026-05-01', '2026-05-31'],
    ['2026-01-31', 'mensuelle', '2026-02-01', '2026-02-28'],
    ['2024-01-31', 'mensuelle', '2024-02-10', '2024-02-29'],
    ['2026-01-15', 'trimestrielle', '2026-04-16', '2026-07-15'],
    ['2026-01-15', 'trimestrielle', '2026-04-15', '2026-04-15'],
    ['2025-08-31', 'semestrielle', '2026-01-20', '2026-02-28'],
    ['2027-03-10', 'mensuelle', '2026-12-31', '2027-03-10'],
    ['2025-06-01', 'aucune', '2026-12-31', '2025-06-01'],
    ['2026-04-31', 'aucune', '2026-01-01', '2026-04-30'],
    ['2026-13-01', 'aucune', '2026-01-01', null],
    ['31/01/2026', 'annuelle', '2026-01-01', null],
  ])('%s %s seen on %s → %s', (date, rec, auj, attendu) => {
    expect(prochaineOccurrence(date, rec, auj)).toBe(attendu);
  });

  it('yearly and monthly helpers limit the day and move past dates forward', () => {
    expect(prochaineAnnuelle(4, 1, '2026-04-01')).toBe('2026-04-01');
    expect(prochaineAnnuelle(4, 1, '2026-04-02')).toBe('2027-04-01');
    expect(prochaineAnnuelle(2, 29, '2026-01-01')).toBe('2026-02-28');
    expect(prochaineMensuelle(31, '2026-04-10')).toBe('2026-04-30');
    expect(prochaineMensuelle(10, '2026-12-11')).toBe('2027-01-10');
    expect(prochaineMensuelle(31, '2026-01-31')).toBe('2026-01-31');
    expect(prochaineMensuelle('x', '2026-03-02')).toBe('2026-04-01');
    expect(prochaineMensuelle(0, '2026-03-01')).toBe('2026-03-01');
  });

  it('month addition clamps and day gaps ignore daylight saving', () => {
    expect(ajouterMois({ a: 2026, m: 1, j: 31 }, 1)).toEqual({ a: 2026, m: 2, j: 28 });
    expect(ajouterMois({ a: 2028, m: 1, j: 31 }, 1)).toEqual({ a: 2028, m: 2, j: 29 });
    expect(ajouterMois({ a: 2026, m: 11, j: 30 }, 3)).toEqual({ a: 2027, m: 2, j: 28 });
    expect(ajouterMois({ a: 2026, m: 3, j: 15 }, -3)).toEqual({ a: 2025, m: 12, j: 15 });
    // the spring and autumn changes in Europe and America
    expect(ecartJours('2026-03-28', '2026-03-30')).toBe(2);
    expect(ecartJours('2026-10-24', '2026-10-26')).toBe(2);
    expect(ecartJours('2026-03-07', '2026-03-09')).toBe(2);
    expect(ecartJours('2026-01-01', '2027-01-01')).toBe(365);
    expect(ajouterJours('2026-03-28', 1)).toBe('2026-03-29');
    expect(ajouterJours('2026-12-31', 90)).toBe('2027-03-31');
    expect(jourReel('2026-02-29')).toBe(false);
    expect(jourReel('2028-02-29')).toBe(true);
  });

  it('today is the local date, also just after midnight and on a change of hour', () => {
    expect(jourLocal(new Date(2026, 2, 29, 0, 30))).toBe('2026-03-29');
    expect(jourLocal(new Date(2026, 0, 1, 0, 0, 1))).toBe('2026-01-01');
    expect(jourLocal(new Date(2026, 11, 31, 23, 59))).toBe('2026-12-31');
  });

  it('reads the older recurrent flag as yearly', () => {
    expect(recurrenceDe({ recurrent: true })).toBe('annuelle');
    expect(recurrenceDe({ recurrence: 'mensuelle', recurrent: true })).toBe('mensuelle');
    expect(recurrenceDe({ recurrence: 'weekly' })).toBe('aucune');
  });
});

const MAINTENANT = new Date(2026, 5, 15, 12, 0);
const AUJ = '2026-06-15';

function profil(extra: Record<string, unknown> = {}) {
  return { regimeSocial: 'regime-general', cat: '2', dateReco: '2020-01', organismes: [], rdvPerso: [], echeances: {}, ...extra };
}

const ids = (l: { id: string }[]) => l.map((e) => e.id);

describe('calendar items', () => {
  it('a payment check between the 5th and the 10th falls on the 10th and says so', () => {
    const c = construireCalendrier(profil({ organismes: [{ type: 'Prévoyance', nom: 'Ma prévoyance', payeur: true, versDu: 5, versAu: 10 }] }), [], AUJ, MAINTENANT);
    const v = c.proches.find((e) => e.origine === 'versement')!;
    expect(v.date).toBe('2026-07-10');
    expect(v.titre).toBe('Vérifier le versement — Ma prévoyance');
    expect(v.info).toBe('Vérifiez la réception — versé entre le 5 et le 10.');
  });

  it('a monthly check marked received hides until its next month and shows in the history', () => {
    const p = profil({ organismes: [{ type: 'CPAM', nom: '', payeur: true, versDu: 20, versAu: 20 }] });
    const c = construireCalendrier(p, [], AUJ, MAINTENANT);
    const v = c.proches.find((e) => e.origine === 'versement')!;
    expect(v.date).toBe('2026-06-20');
    expect(v.info).toBe('Vérifiez la réception.');
    const fait = marquerFait(p, v, MAINTENANT.getTime());
    expect(ids(construireCalendrier(fait, [], AUJ, MAINTENANT).proches)).not.toContain(v.id);
    expect(construireCalendrier(fait, [], '2026-06-21', MAINTENANT).proches.find((e) => e.id === v.id)?.date).toBe('2026-07-20');
    expect(historique(fait)).toEqual([{ cle: cleFait(v.id, '2026-06-20'), titre: v.titre, date: '2026-06-20', faitLe: MAINTENANT.getTime(), rvId: null }]);
    // not done again: listed again
    expect(ids(construireCalendrier(marquerNonFait(fait, cleFait(v.id, '2026-06-20')), [], AUJ, MAINTENANT).proches)).toContain(v.id);
    expect(ids(construireCalendrier(retablir(fait, cleFait(v.id, '2026-06-20')), [], AUJ, MAINTENANT).proches)).toContain(v.id);
  });

  it('payment check ids stay with their organisation when an earlier one is removed', () => {
    const a = { type: 'CPAM', nom: 'Caisse A', payeur: true, versDu: 3 };
    const b = { type: 'Prévoyance', nom: 'B', payeur: true, versDu: 8 };
    const avant = construireCalendrier(profil({ organismes: [a, b] }), [], AUJ, MAINTENANT).proches.filter((e) => e.origine === 'versement');
    const apres = construireCalendrier(profil({ organismes: [b] }), [], AUJ, MAINTENANT).proches.filter((e) => e.origine === 'versement');
    expect(apres[0].id).toBe(avant.find((e) => e.titre.endsWith('B'))!.id);
  });

  it.each([
    // late by, follow-up block
    [90, false],
    [91, true],
    [400, true],
  ])('an item late by %i days asks what became of it: %s', (jours, relance) => {
    const date = ajouterJours(AUJ, -jours);
    const p = profil({ rdvPerso: [{ id: 'rdv1', titre: 'Expertise', date }] });
    const c = construireCalendrier(p, [], AUJ, MAINTENANT);
    expect(c.retard.map((e) => e.date)).toEqual([date]);
    expect(aRelancer(date, AUJ)).toBe(relance);
    expect(joursRestants(date, AUJ)).toBe(-jours);
  });

  it('splits near (up to 90 days) and far items', () => {
    const p = profil({ rdvPerso: [
      { id: 'a', titre: 'A', date: ajouterJours(AUJ, 90) },
      { id: 'b', titre: 'B', date: ajouterJours(AUJ, 91) },
      { id: 'c', titre: 'C', date: AUJ },
    ] });
    const c = construireCalendrier(p, [], AUJ, MAINTENANT);
    expect(ids(c.proches).filter((i) => i.length === 1)).toEqual(['c', 'a']);
    expect(ids(c.loin)).toContain('b');
    expect(joursRestants(AUJ, AUJ)).toBe(0);
  });

  it('a one-off organisation date of next year shows on 31 December, and one of last year stays late in January', () => {
    const org = { type: 'MDPH', nom: 'MDPH 75', echeances: [{ id: 'ech1', libelle: 'Renouvellement', date: '2027-01-15', recurrence: 'aucune' }, { id: 'ech2', libelle: '', date: '2026-12-20', recurrence: 'aucune' }] };
    const dec = construireCalendrier(profil({ organismes: [org] }), [], '2026-12-31', MAINTENANT);
    expect(dec.proches.find((e) => e.titre === 'Renouvellement')?.date).toBe('2027-01-15');
    const jan = construireCalendrier(profil({ organismes: [org] }), [], '2027-01-02', MAINTENANT);
    const tard = jan.retard.find((e) => e.origine === 'organisme')!;
    expect(tard.titre).toBe('MDPH 75');
    expect(tard.date).toBe('2026-12-20');
    expect(tard.info).toBe('Date donnée par MDPH 75');
  });

  it('organisation dates: recurrence in the info, site link, removal by id', () => {
    const org = { type: 'Prévoyance', nom: 'Prév', site: 'prev.example', echeances: [{ id: 'ech9', libelle: 'Attestation', date: '2025-09-30', recurrence: 'annuelle' }] };
    const p = profil({ organismes: [{ type: 'CPAM', nom: '' }, org] });
    const tout = (q: typeof p) => { const c = construireCalendrier(q, [], AUJ, MAINTENANT); return [...c.proches, ...c.loin]; };
    const e = tout(p).find((x) => x.origine === 'organisme')!;
    expect(e.date).toBe('2026-09-30');
    expect(e.info.endsWith(' · Tous les ans')).toBe(true);
    expect(e.lien).toBe('https://prev.example');
    // removing the first organisation keeps the id
    const sans = profil({ organismes: [org] });
    expect(tout(sans).find((x) => x.origine === 'organisme')!.id).toBe(e.id);
    const retire = retirerDateOrg(p, e.dateOrg!);
    expect(retire.organismes[1].echeances).toEqual([]);
    expect(retire.organismes[0]).toEqual({ type: 'CPAM', nom: '' });
  });

  it('the revaluation date, a chosen date, discarding it', () => {
    const p = profil();
    const r = construireCalendrier(p, [], AUJ, MAINTENANT).loin.find((e) => e.id === 'cpam-revalo')!;
    expect(r.date).toBe('2027-04-01');
    expect(r.modifiee).toBe(false);
    const choisie = construireCalendrier(profil({ echeances: { 'cpam-revalo': { dateISO: '2026-07-01' } } }), [], AUJ, MAINTENANT).proches.find((e) => e.id === 'cpam-revalo')!;
    expect(choisie).toMatchObject({ date: '2026-07-01', modifiee: true });
    const c = construireCalendrier(ecarter(p, 'cpam-revalo'), [], AUJ, MAINTENANT);
    expect([...c.proches, ...c.loin].some((e) => e.id === 'cpam-revalo')).toBe(false);
  });

  it('undated items depend on the situation; "Tout remettre" puts every discarded one back', () => {
    const base = construireCalendrier(profil(), [], AUJ, MAINTENANT);
    expect(ids(base.sansDate)).toEqual(['impots-declaration']);
    expect(ids(base.demarches)).toEqual(['cramif-maj', 'as-rdv']);
    const indep = construireCalendrier(profil({ srcSalaire: true }), [{ sourceKey: 'activite', montantBrut: 10, mois: 0, annee: 2026 }], AUJ, MAINTENANT);
    expect(ids(indep.sansDate)).toEqual(['cpam-decla', 'emp-13e', 'impots-declaration', 'urssaf-decla']);
    let p: Record<string, any> = profil({ pensionOrigine: 'independant' }); // eslint-disable-line @typescript-eslint/no-explicit-any
    for (const id of ['cpam-decla', 'impots-declaration', 'urssaf-decla']) p = ecarter(p, id);
    const ec = construireCalendrier(p, [], AUJ, MAINTENANT);
    expect(ids(ec.sansDate)).toEqual([]);
    expect(ids(ec.ecartes)).toEqual(['cpam-decla', 'impots-declaration', 'urssaf-decla']);
    const remis = construireCalendrier(toutRemettre(p, ids(ec.ecartes)), [], AUJ, MAINTENANT);
    expect(ids(remis.sansDate)).toEqual(['cpam-decla', 'impots-declaration', 'urssaf-decla']);
    expect(remis.ecartes).toEqual([]);
  });

  it('a one-time appointment done leaves the history and the list after 60 days; a recurring one comes back', () => {
    const p = profil({ rdvPerso: [{ id: 'rdv1', titre: 'Kiné', date: '2026-06-20' }, { id: 'rdv2', titre: 'Bilan', date: '2025-06-20', recurrent: true }] });
    const c = construireCalendrier(p, [], AUJ, MAINTENANT);
    const un = c.proches.find((e) => e.id === 'rdv1')!;
    const an = c.proches.find((e) => e.id === 'rdv2')!;
    expect(an.date).toBe('2026-06-20');
    let q = marquerFait(marquerFait(p, un, MAINTENANT.getTime()), an, MAINTENANT.getTime());
    expect(q.echeances[cleFait('rdv1', '2026-06-20')].rvId).toBe('rdv1');
    expect(q.echeances[cleFait('rdv2', '2026-06-20')].rvId).toBeNull();
    expect(construireCalendrier(q, [], '2026-06-21', MAINTENANT).loin.find((e) => e.id === 'rdv2')?.date).toBe('2027-06-20');
    expect(nettoyer(q, MAINTENANT.getTime() + 5_184_000_000)).toBeNull();
    q = nettoyer(q, MAINTENANT.getTime() + 5_184_000_001)!;
    expect(q.rdvPerso.map((r: { id: string }) => r.id)).toEqual(['rdv2']);
    expect(historique(q)).toEqual([]);
  });

  it('deleting a history row removes its one-time appointment, else only hides the row', () => {
    const p = profil({ rdvPerso: [{ id: 'rdv1', titre: 'Kiné', date: '2026-06-20' }], organismes: [{ type: 'CPAM', payeur: true, versDu: 1 }] });
    const c = construireCalendrier(p, [], AUJ, MAINTENANT);
    let q = marquerFait(p, c.proches.find((e) => e.id === 'rdv1')!, 1);
    q = marquerFait(q, c.proches.find((e) => e.origine === 'versement')!, 2);
    const [pay, rdv] = historique(q);
    q = supprimerDefinitivement(q, rdv.cle);
    expect(q.rdvPerso).toEqual([]);
    q = supprimerDefinitivement(q, pay.cle);
    expect(q.echeances[pay.cle]).toMatchObject({ fait: true, histoOff: true });
    expect(historique(q)).toEqual([]);
  });

  it('appointments: a new id, edits keep the id, the title tidied', () => {
    expect(titreNet('  rendez-vous   kiné ')).toBe('Rendez-vous kiné');
    let p = enregistrerRdv(profil(), { ...FORMULAIRE_VIDE, titre: 'Kiné ', date: '2026-07-01' }, null, 1000);
    p = enregistrerRdv(p, { ...FORMULAIRE_VIDE, titre: 'Dentiste', date: '2026-07-02' }, null, 1000);
    expect(p.rdvPerso.map((r: { id: string }) => r.id)).toEqual(['rdv1000', 'rdv1001']);
    p = enregistrerRdv(p, { ...FORMULAIRE_VIDE, titre: 'Kiné', date: '2026-07-08', recurrence: 'mensuelle' }, 'rdv1000', 5000);
    expect(p.rdvPerso[0]).toMatchObject({ id: 'rdv1000', date: '2026-07-08', recurrence: 'mensuelle', titre: 'Kiné' });
  });

  it('an organisation date added from a card creates the organisation of its type', () => {
    const c = construireCalendrier(profil(), [], AUJ, MAINTENANT);
    const revalo = c.loin.find((e) => e.id === 'cpam-revalo')!;
    const p = ajouterDateOrg(profil(), revalo.fiche!, '  ', '2026-09-01', 'aucune', 42);
    expect(p.organismes).toEqual([{ type: 'CPAM', nom: '', echeances: [{ id: 'ech42', libelle: 'CPAM', date: '2026-09-01', recurrence: 'aucune' }] }]);
    expect(ajouterDateOrg(profil(), revalo.fiche!, 'x', '2026-02-30', 'aucune', 42)).toEqual(profil());
  });

  it('a suspended pension turns the fund checks into overpayment checks, other payers unchanged', () => {
    const organismes = [{ type: 'CPAM', nom: 'CPAM 75', payeur: true, versDu: 9 }, { type: 'Prévoyance', nom: 'Prév', payeur: true, versDu: 9 }];
    const periodes = [
      { id: 'p1', debut: '2020-01', fin: '2026-02', cat: 'CAT 1' },
      { id: 'p2', debut: '2026-03', fin: null, cat: 'Sans invalidité' },
    ];
    const c = construireCalendrier(profil({ organismes, situationPeriodes: periodes }), [], AUJ, MAINTENANT);
    expect(c.pause).toBe(true);
    const v = c.proches.filter((e) => e.origine === 'versement');
    expect(v.map((e) => e.titre)).toEqual(["Vérifier l'absence de trop-perçu — CPAM 75", 'Vérifier le versement — Prév']);
    expect(v[0].info).toBe('Vous n\'êtes plus en invalidité : vérifiez de ne PAS recevoir ce versement (sinon trop-perçu).');
    expect(construireCalendrier(profil({ organismes }), [], AUJ, MAINTENANT).pause).toBe(false);
  });
});

describe('time zone of the run', () => {
  it('runs in the zone asked for by TZ', () => {
    if (process.env.TZ) expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe(process.env.TZ);
    else expect(typeof Intl.DateTimeFormat().resolvedOptions().timeZone).toBe('string');
  });
});
