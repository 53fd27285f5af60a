import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  documentsExemple,
  dossierExemple,
  echantillons,
  journalExemple,
  logoInitiales,
  modeleDepensesExemple,
  profilExemple,
} from './echantillons';
import { statutDossier } from './moteur';
import { calculerResteAVivre } from './foyer';
import { normaliserDossier } from './dossier';

// 15 May 2026, mid-morning: the samples' year Y is 2026.
const QUAND = new Date(2026, 4, 15, 10, 30, 0);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(QUAND);
});
afterEach(() => {
  vi.useRealTimers();
});

describe('the fifteen samples', () => {
  it('are listed in order with their titles, the ieg ones last', () => {
    expect(echantillons).toHaveLength(15);
    expect(echantillons.map((e) => e.emoji).join('')).toBe('🎨💼🛡️🧩⚠️♿🪙🏠🔁🔄🤝🔌🌿🗼⚡');
    expect(echantillons[0].titre).toBe('CAT 1 · salarié + micro-activité');
    expect(echantillons[11].titre).toBe('IEG (Enedis) · CAT 1 · poste adapté');
    expect(echantillons[1].sousTitre).toBe('Situation simple, large marge sous le plafond');
    expect(echantillons.map((e) => e.ieg)).toEqual([...Array(11).fill(false), true, true, true, true]);
    expect(echantillons.map((e) => e.regimeSocial)).toEqual([...Array(11).fill('regime-general'), ...Array(4).fill('ieg')]);
  });

  it.each(echantillons.map((_, i) => [i]))('sample %i builds the same profile, journal and dossier twice', (i) => {
    const e = echantillons[i];
    expect(e.profil()).toEqual(e.profil());
    expect(e.journal()).toEqual(e.journal());
    const a = dossierExemple(i);
    vi.setSystemTime(new Date(2026, 4, 15, 18, 59, 0));
    const b = dossierExemple(i);
    expect(JSON.stringify(a)).toBe(JSON.stringify(b));
    expect(a).toMatchObject({ demo: true, demoIndex: i });
    expect(a).not.toHaveProperty('id');
    const journal = a!.journal;
    expect(journal.map((x) => x.id)).toEqual(journal.map((_, k) => k + 1));
    for (const x of journal) {
      expect(x).not.toHaveProperty('montant');
      expect(x).not.toHaveProperty('net');
      expect(typeof x.montantNet).toBe('number');
    }
    expect(a!.depenses).toEqual({ modele: modeleDepensesExemple(), snapshots: {}, chargesMigrees: true });
    expect(a!.coffre.at(-1)).toEqual({
      id: 'docdemo_impots',
      nomFichier: 'avis-imposition-2025.pdf',
      source: 'Impôts',
      type: "Avis d'imposition",
      periode: { annee: '2025', mois: '' },
    });
  });

  it('has no sample beyond the fifteenth', () => {
    expect(dossierExemple(15)).toBeNull();
    expect(dossierExemple(-1)).toBeNull();
    expect(dossierExemple(1.5)).toBeNull();
  });

  it('follows the current year', () => {
    vi.setSystemTime(new Date(2031, 0, 3));
    const d = dossierExemple(0)!;
    expect(new Set(d.journal.map((x) => x.annee))).toEqual(new Set([2030, 2031]));
    expect(d.profil.annee).toBe(2031);
  });
});

describe('sample profiles', () => {
  it('generates the identity of sample 1 from the letters of the name (A = 497)', () => {
    const p = echantillons[0].profil();
    expect(p).toMatchObject({
      prenom: 'Amel',
      nom: 'D.',
      refDossier: 'DÉMO 1',
      naissance: '1977-06-12',
      situationFam: 'Pacsé(e)',
      adresse: '29 rue des Lilas, 75012 Paris',
      tel: '06 39 98 18 48',
      email: 'amel.d@example.org',
      taux: '66 %',
      rqth: 'Oui — depuis 2023',
      dossierCRAMIF: '75-2020-1497',
      dossierMDPH: '75-2018-03',
      protection: 'Curatelle renforcée',
      employeur: 'Librairie du Canal (démo)',
      poste: 'Poste aménagé (mi-temps thérapeutique)',
      situation:
        "Dirozuvaré CAT 1 reconnue en 2020. Je reprends une activité salariée à temps partiel. J'ai une activité indépendante en parallèle. Je souhaite y voir clair sur ce que je peux cumuler sans dépasser mon plafond.",
      objetVisite: 'Faire le point sur mon cumul pension + revenus et vérifier que je reste sous mon plafond CPAM.',
      dateReco: '2020-01-01',
      regimeSocial: 'regime-general',
      caisse: 'CPAM',
      pensionOrigine: 'salarie',
      cat: 'CAT 1',
      smc: '22200',
      smab: '21000',
      activites: [{ alias: 'Activité A', regime: 'Services (BIC)', couleur: '#0071e3' }],
    });
    expect(p.organismes.map((o) => o.type)).toEqual(['CPAM', 'Impôts', 'Assistante sociale']);
    expect(p.contacts).toEqual([
      expect.objectContaining({ id: 'dc1', type: 'Personne de confiance', prenom: 'Camille', nom: 'Martin', inclure: true }),
      expect.objectContaining({ id: 'dc2', type: 'Médecin traitant', prenom: 'Dr', nom: 'Lefèvre', email: '', inclure: false }),
    ]);
  });

  it('gives sample 12 the ieg regime, its fund, company and organisations; sample 1 the general ones', () => {
    const d12 = dossierExemple(11)!;
    expect(d12.profil).toMatchObject({
      regimeSocial: 'ieg',
      caisse: 'CNIEG',
      entrepriseIEG: 'Enedis',
      employeur: 'Enedis',
      pensionMensuelle: '1265',
      smc: '38000',
      objetVisite: 'Faire le point sur mon cumul pension + revenus et vérifier que je reste sous mon plafond (CNIEG).',
    });
    expect(d12.profil.organismes.map((o) => [o.type, o.nom])).toEqual([
      ['CNIEG', 'CNIEG'],
      ['Impôts', 'Impôts'],
      ['Assistante sociale', 'Référent handicap — RH (démo)'],
    ]);
    expect(d12.reglages.carte.dest).toBe('CNIEG — rendez-vous de suivi');
    const d1 = dossierExemple(0)!;
    expect(d1.reglages.carte.dest).toBe('CPAM — rendez-vous de suivi');
    expect(d1.reglages.carte.partage).toEqual({
      nom: true,
      prenom: true,
      naissance: true,
      situationFam: true,
      cat: true,
      taux: true,
      rqth: true,
      dossierCRAMIF: true,
      situation: true,
      objet: true,
    });
  });

  it.each([
    [2, ['CPAM', 'Prévoyance du Cèdre (démo)'], 'Je perçois une rente de prévoyance. '],
    [6, ['CPAM', 'MDPH'], ''],
  ])('sample %i has its own organisations', (i, noms, phrase) => {
    const p = echantillons[i].profil();
    expect(p.organismes.map((o) => o.nom)).toEqual(noms);
    if (phrase) expect(p.situation).toContain(phrase);
  });

  it.each([
    ['CAT 3', '90 %', 'Sans activité (CAT 3)'],
    ['CAT 2', '80 %', 'Sans activité (CAT 2)'],
    ['', '66 %', 'Sans activité (CAT 1)'],
  ])('category %j gives the rate %j and the post %j', (cat, taux, poste) => {
    const p = profilExemple({ prenom: 'Marc', nom: 'V.', cat });
    expect(p.taux).toBe(taux);
    expect(p.poste).toBe(poste);
    expect(p.employeur).toBe('(ancien employeur)');
  });

  it('takes the department of an organisation, and an empty name falls back to A = 7', () => {
    const p = profilExemple({ prenom: '', nom: '', organismes: [{ type: 'MDPH', dept: '' }, { type: 'CPAM', dept: '69' }] });
    // A = 7: 1967-08-08, 19 rue des Lilas, a town outside the Paris region.
    expect(p.naissance).toBe('1967-08-08');
    expect(p.adresse).toBe('19 rue des Lilas, 69000 Lyon');
    expect(p.dossierCRAMIF).toBe('69-2020-1007');
    expect(profilExemple({ prenom: 'Zoé', nom: 'K.', organismes: [{ dept: '22' }] }).adresse).toMatch(/, 22000 \(ville\)$/);
  });

  it('writes the e-mail with points for accents and other characters', () => {
    expect(profilExemple({ prenom: 'Maëlle', nom: 'T.' }).email).toBe('ma.lle.t@example.org');
  });

  it('draws logos as a 64 × 64 SVG', () => {
    const url = logoInitiales('CP', '#2E5FC4');
    expect(url.startsWith('data:image/svg+xml;base64,')).toBe(true);
    const svg = atob(url.slice('data:image/svg+xml;base64,'.length));
    expect(svg).toContain('width="64" height="64"');
    expect(svg).toContain('rx="14"');
    expect(svg).toContain('fill="#2E5FC4"');
    expect(svg).toContain('x="32" y="42"');
    expect(svg).toContain('>CP</text>');
  });
});

describe('sample journals', () => {
  it.each([
    [{ sourceKey: 'salaire', montant: 900, mois: 0 }, { montantBrut: 900, montantNet: 720 }],
    [{ sourceKey: 'salaire', montantBrut: 900, montantNet: 710, mois: 0 }, { montantBrut: 900, montantNet: 710 }],
    [{ sourceKey: 'salaire', montant: 900, net: 700, mois: 0 }, { montantBrut: 900, montantNet: 700 }],
    [{ sourceKey: 'pension', montantBrut: 525, mois: 0 }, { montantBrut: 525, montantNet: 488 }],
    [{ sourceKey: 'rente_prev', montantBrut: 550, mois: 0 }, { montantBrut: 550, montantNet: 512 }],
    [{ sourceKey: 'fonciers', montantBrut: 650, mois: 0 }, { montantBrut: 650, montantNet: 650 }],
    [{ sourceKey: 'activite', montantBrut: 855, mois: 0 }, { montantBrut: 855, montantNet: 684 }],
  ])('%j becomes %j', (entree, attendu) => {
    const [e] = journalExemple([entree]);
    expect(e).toMatchObject({ ...attendu, id: 1, annee: 2026 });
    expect(e).not.toHaveProperty('montant');
    expect(e).not.toHaveProperty('net');
  });

  it('orders sample 2 month by month, with the payslip after the pension', () => {
    const j = echantillons[1].journal();
    expect(j.map((e) => [e.id, e.sourceKey, e.mois, e.montantBrut, e.montantNet])).toEqual([
      [1, 'pension', 0, 575, 535],
      [2, 'salaire', 0, 900, 710],
      [3, 'pension', 1, 575, 535],
      [4, 'salaire', 1, 900, 710],
      [5, 'pension', 2, 575, 535],
      [6, 'salaire', 2, 900, 710],
      [7, 'pension', 3, 575, 535],
      [8, 'ijss', 3, 620, 577],
      [9, 'maintien', 3, 300, 279],
    ]);
  });

  it('gives sample 1 two years of pension, salary and turnover rising by month', () => {
    const j = echantillons[0].journal();
    expect(j).toHaveLength(72);
    expect(j[71]).toMatchObject({ id: 72, sourceKey: 'activite', annee: 2026, mois: 11, montantBrut: 710, montantNet: 608, activite: 'Activité A' });
    expect(j[0]).toMatchObject({ sourceKey: 'pension', annee: 2025, mois: 0, montantBrut: 525, montantNet: 488 });
  });
});

describe('sample documents', () => {
  it('in January, sample 2 has a payslip and a pension notice of January, then the tax notice', () => {
    vi.setSystemTime(new Date(2026, 0, 20));
    const d = dossierExemple(1)!;
    expect(d.coffre).toEqual([
      {
        id: 'docdemo_0_EmployeurFichedepaye20260',
        nomFichier: 'bulletin-paye-2026-01.pdf',
        source: 'Employeur',
        type: 'Fiche de paye',
        periode: { annee: '2026', mois: 'janvier' },
        ecritureId: 2,
      },
      {
        id: 'docdemo_1_CPAMNotificationdcision20260',
        nomFichier: 'notification-pension-2026-01.pdf',
        source: 'CPAM',
        type: 'Notification / décision',
        periode: { annee: '2026', mois: 'janvier' },
        ecritureId: 1,
      },
      {
        id: 'docdemo_impots',
        nomFichier: 'avis-imposition-2025.pdf',
        source: 'Impôts',
        type: "Avis d'imposition",
        periode: { annee: '2025', mois: '' },
      },
    ]);
  });

  it('keeps one document per issuer, type and month and stops at three, the newest first', () => {
    // May 2026: sample 2's April gives the allowance statement, the employer's
    // attestation and the pension notice; nothing of March is needed.
    const d = dossierExemple(1)!;
    expect(d.coffre.map((x) => x.nomFichier)).toEqual([
      'attestation-maintien-2026-04.pdf',
      'releve-ij-2026-04.pdf',
      'notification-pension-2026-04.pdf',
      'avis-imposition-2025.pdf',
    ]);
    // Sample 1 in May: payslip and activity slip share the employer's kind, so May
    // gives two, then April's payslip.
    expect(dossierExemple(0)!.coffre.map((x) => x.nomFichier)).toEqual([
      'bulletin-paye-2026-05.pdf',
      'notification-pension-2026-05.pdf',
      'bulletin-paye-2026-04.pdf',
      'avis-imposition-2025.pdf',
    ]);
  });

  it("names the pension notice's issuer after the profile's fund and leaves out entries after this month", () => {
    const docs = documentsExemple({ caisse: 'CNIEG' }, journalExemple([
      { sourceKey: 'pension', montantBrut: 1, mois: 4 },
      { sourceKey: 'pension', montantBrut: 1, mois: 5 },
      { sourceKey: 'fonciers', montantBrut: 1, mois: 3 },
    ]));
    expect(docs.map((x) => [x.source, x.nomFichier])).toEqual([
      ['CNIEG', 'notification-pension-2026-05.pdf'],
      ['Impôts', 'avis-imposition-2025.pdf'],
    ]);
    expect(documentsExemple({ caisse: '' }, journalExemple([{ sourceKey: 'pension', montantBrut: 1, mois: 0 }]))[0].source).toBe('CPAM');
  });
});

describe('sample figures as the engine computes them (15 May 2026)', () => {
  it('sample 1: 12 × (525 + 700) + 62.5 % of a turnover of 7 860 = 19 612.50 against 22 200, in the watch zone', () => {
    const d = dossierExemple(0)!;
    const s = statutDossier(d.journal, d.profil, QUAND);
    expect(s.seuil).toBe(22200);
    expect(s.totalCompte).toBeCloseTo(19612.5, 2);
    expect(s.pct).toBeCloseTo(88.34, 1);
    expect(s.statut).toBe('vigilance');
    expect(s.moisRemplis).toBe(12);
    expect(s.projete).toBeCloseTo(19612.5, 2);
    expect(s.depProjete).toBe(0);
  });

  it('sample 5: 12 × (500 + 1 100 + 62.5 % of 800) = 25 200 against 21 876, over by 3 324', () => {
    const d = dossierExemple(4)!;
    const s = statutDossier(d.journal, d.profil, QUAND);
    expect(s.seuil).toBe(21876);
    expect(s.totalCompte).toBe(25200);
    expect(s.pct).toBeCloseTo(115.19, 1);
    expect(s.statut).toBe('depassement');
    expect(s.depProjete).toBe(3324);
    expect(d.profil.tropPercus).toEqual([
      expect.objectContaining({ id: 'tp-d5', an: 2026, mo: 5, montant: 1662, statut: 'a_traiter', cible: 'as' }),
    ]);
    expect(d.profil.tropPercus[0].events).toEqual([
      { d: 'juin 2026', ts: 2026 * 372 + 155, t: 'Versement reçu — 1 662 €' },
      { d: 'juin 2026', ts: 2026 * 372 + 163, t: 'Repéré comme trop-perçu (IJ postérieures à la pension)', piece: 'bulletin CPAM' },
    ]);
  });

  it('sample 15: 12 × (1 400 + 2 450) = 46 200 against 42 000 (ieg), over by 4 200', () => {
    const d = dossierExemple(14)!;
    const s = statutDossier(d.journal, d.profil, QUAND);
    expect(s.seuil).toBe(42000);
    expect(s.totalCompte).toBe(46200);
    expect(s.pct).toBeCloseTo(110, 5);
    expect(s.statut).toBe('depassement');
    expect(s.depProjete).toBe(4200);
  });

  it.each([
    [12, 33000, 40000, 'vigilance'],
    [13, 36792, 40000, 'alerte'],
  ])('sample %i counts %d against %d (%s), as its line says', (i, total, seuil, statut) => {
    const d = dossierExemple(i)!;
    const s = statutDossier(d.journal, d.profil, QUAND);
    expect([s.totalCompte, s.seuil, s.statut]).toEqual([total, seuil, statut]);
  });

  it("sample 1's remaining income in May: nets 488 + 550 + 552, less the counted demo spending", () => {
    const r = calculerResteAVivre(dossierExemple(0), 2026, 4);
    // Counted by default: rent 620, energy 95, telecom 40, insurance 70, credits 150, others 0.
    expect(r.ressources).toBe(1590);
    expect(r.chargesComptees).toBe(975);
    expect(r.resteAVivre).toBe(615);
    expect(r.sousPlancherRSA).toBe(true);
  });

  it('a sample passed through the normalisation again stays the same', () => {
    const d = dossierExemple(9)!;
    const { id: _id, ...encore } = normaliserDossier(JSON.parse(JSON.stringify(d)));
    expect(encore).toEqual(d);
  });
});
