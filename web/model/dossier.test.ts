import { describe, expect, it, vi } from 'vitest';
import fc from 'fast-check';
import {
  ajouterMouvement,
  changerLibelle,
  chargesDuMois,
  cleMois,
  dossierReel,
  estampilleSchema,
  identifierDossier,
  lireSchema,
  libelleParDefaut,
  majDepenses,
  majJournal,
  majProfil,
  normaliserDossier,
  normaliserMontantMouvemente,
  nouveauProfil,
  nouvelId,
  nouvelIdDossier,
  nouvelleEcriture,
  toucherDossier,
  verifierFormatDossier,
} from './dossier';
import type { Dossier } from './types';

const an = new Date().getFullYear();

describe('new records', () => {
  it('builds a profile from the two parts, the given fields winning', () => {
    const p = nouveauProfil({ nom: 'MARTIN' });
    expect(p.nom).toBe('MARTIN');
    expect(p.regimeSocial).toBe('regime-general');
    expect(p.caisse).toBe('CPAM');
    expect(p.annee).toBe(an);
    expect(p.organismes.map((o) => o.type)).toEqual(['CPAM', 'Impôts']);
    expect(p.organismes[0].tel).toBe('36 46');
    expect(nouveauProfil().organismes).not.toBe(nouveauProfil().organismes);
  });

  it('builds entries with ids and converts legacy amounts', () => {
    const e = nouvelleEcriture({ sourceKey: 'salaire', montant: 900, net: 710 } as never);
    expect(e).toMatchObject({ sourceKey: 'salaire', montantBrut: 900, montantNet: 710, mois: 0, annee: an });
    expect(e).not.toHaveProperty('montant');
    expect(e).not.toHaveProperty('net');
    expect(nouvelId()).toMatch(/^[0-9a-z]{9,16}$/);
    const a = nouvelIdDossier();
    const b = nouvelIdDossier();
    expect(a).toMatch(/^d_[0-9a-z]+_[0-9a-z]+[0-9a-z]{4}$/);
    expect(a).not.toBe(b);
  });

  it.each([
    [{ prenom: ' Léa ', nom: 'DURAND' }, 'Léa DURAND'],
    [{ prenom: '', nom: '', refDossier: ' R-12 ' }, 'R-12'],
    [{}, 'Mon dossier'],
    [null, 'Mon dossier'],
  ])('default label of %j', (p, l) => {
    expect(libelleParDefaut(p)).toBe(l);
  });
});

describe('normaliserDossier', () => {
  it('gives a full empty dossier for nothing', () => {
    const d = normaliserDossier(null);
    expect(d.id).toMatch(/^d_/);
    expect(d.libelle).toBe('Mon dossier');
    expect(d.journal).toEqual([]);
    expect(d.coffre).toEqual([]);
    expect(d.depenses).toEqual({ modele: [], snapshots: {}, chargesMigrees: true });
    expect(d.reglages).toEqual({
      modeRappelPause: null,
      carte: { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: '' },
    });
    expect(d).toMatchObject({ proprietaire: null, archive: null, demo: false, schema: 5, schemaAdditif: 0 });
    expect(d).not.toHaveProperty('epargne');
  });

  it('leaves the regime empty when none was stored, keeps "ieg"', () => {
    const sans = normaliserDossier({ profil: { nom: 'X' } });
    expect(sans.profil.regimeSocial).toBe('');
    expect(sans.profil.caisse).toBe('CPAM');
    const ieg = normaliserDossier({ profil: { regimeSocial: 'ieg' } });
    expect(ieg.profil.regimeSocial).toBe('ieg');
  });

  it('migrates every older shape', () => {
    const stocke = {
      id: 'd_1',
      libelle: 'Ancien',
      schema: 6,
      organismes: [
        { type: 'CPAM', nom: '' },
        { type: 'Mutuelle', nom: 'MGEN' },
        {},
      ],
      suiviSocial: [{ id: 'sn1', texte: 'a' }, { id: '', texte: 'b' }, {}],
      profil: {
        regimeSocial: 'regime-general',
        organismes: [{ type: 'CPAM', nom: '', tel: '36 46' }, { type: '', nom: '' }],
        courriers: [{ titre: 'lettre' }],
        modeRappelPause: 'stop',
        cartePartage: { nom: false },
        carteDest: 'Dr House',
        smc: '22 000',
        annee: '2025',
        charges: { loyer: '620', alim: 0, energie: 'x' },
      },
      reglages: { modeSaisie: 'autre', inconnu: 1, courriers: { coordonneesEnTete: false } },
      journal: [
        { id: 'e1', sourceKey: 'salaire', montant: 900, net: 710, mois: 2, annee: 2025, documentId: 'doc1' },
        { id: 'e2', sourceKey: 'pension', montantBrut: 500, mois: 3, annee: '2024', documentId: 'inconnu' },
        null,
        'texte',
      ],
      coffre: [
        { id: 'doc1', nom: 'fiche.pdf', type: 'Courriers' },
        { id: 'doc2', nomFichier: 'b.pdf', ecritureId: 'e9' },
      ],
      epargne: { montant: 300 },
      champInconnu: { garde: true },
    };
    const d = normaliserDossier(stocke);
    expect(d.organismes).toBeUndefined();
    expect(d.suiviSocial).toBeUndefined();
    expect(d.champInconnu).toEqual({ garde: true });
    expect(d.schema).toBe(5);
    expect(d.schemaAdditif).toBe(1);
    expect(d.profil.organismes).toEqual([
      { type: 'CPAM', nom: '', tel: '36 46' },
      { type: 'Mutuelle', nom: 'MGEN' },
    ]);
    expect(d.profil.suiviSocial).toEqual([{ id: 'sn1', texte: 'a' }, { id: '', texte: 'b' }]);
    expect(d.profil.courriersRecus).toEqual([{ titre: 'lettre' }]);
    expect(d.profil).not.toHaveProperty('courriers');
    expect(d.profil).not.toHaveProperty('modeRappelPause');
    expect(d.profil).not.toHaveProperty('cartePartage');
    expect(d.profil).not.toHaveProperty('carteDest');
    expect(d.profil.plafonds).toEqual([{ annee: 2025, smc: '22 000', smab: '' }]);
    expect(d.reglages).toEqual({
      modeRappelPause: 'stop',
      carte: { partage: { nom: false }, dest: 'Dr House' },
      courriers: { coordonneesEnTete: false },
    });
    expect(d.depenses.modele).toEqual([{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 620, compte: true }]);
    expect(d.journal).toHaveLength(2);
    expect(d.journal[0]).toEqual({ id: 'e1', sourceKey: 'salaire', montantBrut: 900, montantNet: 710, mois: 2, annee: 2025 });
    expect(d.journal[1]).toMatchObject({ id: 'e2', annee: 2024, documentId: 'inconnu' });
    expect(d.coffre[0]).toEqual({ id: 'doc1', nom: 'fiche.pdf', nomFichier: 'fiche.pdf', type: 'Courrier', ecritureId: 'e1' });
    expect(d.coffre[1].ecritureId).toBe('e9');
    expect(d.epargne?.montant).toBe(300);
    expect(d.epargne?.mouvements).toHaveLength(1);
    expect(d.epargne?.mouvements[0]).toMatchObject({ montant: 300 });
  });

  it.each([
    [
      'follow-up notes of both places, merged by id',
      { profil: { suiviSocial: [{ id: 'sn1', t: 'a' }] }, suiviSocial: [{ id: 'sn1', t: 'copie' }, { id: 'sn2', t: 'b' }, { id: '', t: 'c' }, {}] },
      (d: Dossier) => expect(d.profil.suiviSocial).toEqual([{ id: 'sn1', t: 'a' }, { id: 'sn2', t: 'b' }, { id: '', t: 'c' }]),
    ],
    [
      'legacy amounts typed as text',
      { profil: {}, journal: [{ id: 'a', sourceKey: 'salaire', montant: '1 200,50', net: '980', mois: 0, annee: 2025 }, { id: 'b', sourceKey: 'salaire', montant: 'n/a', mois: 0, annee: 2025 }] },
      (d: Dossier) => {
        expect(d.journal[0]).toEqual({ id: 'a', sourceKey: 'salaire', montantBrut: 1200.5, montantNet: 980, mois: 0, annee: 2025 });
        expect(d.journal[1]).toEqual({ id: 'b', sourceKey: 'salaire', montantBrut: 'n/a', mois: 0, annee: 2025 });
      },
    ],
    [
      'settings stored in the settings win over the legacy profile fields',
      { profil: { modeRappelPause: 'stop', carteDest: 'Ancien' }, reglages: { modeRappelPause: 'troppercu', carte: { dest: null } } },
      (d: Dossier) => {
        expect(d.reglages.modeRappelPause).toBe('troppercu');
        expect(d.reglages.carte.dest).toBe('Ancien');
      },
    ],
    [
      'a ceiling typed without a year takes the current year in its record',
      { profil: { smab: '18 000', annee: 'n/a' } },
      (d: Dossier) => expect(d.profil.plafonds).toEqual([{ annee: an, smc: '', smab: '18 000' }]),
    ],
  ])('migrates %s', (_nom, stocke, verifier) => {
    const d = normaliserDossier(stocke);
    verifier(d);
    expect(normaliserDossier(d)).toEqual(d);
  });

  it('keeps an existing document link', () => {
    const d = normaliserDossier({
      profil: {},
      journal: [{ id: 'e1', sourceKey: 'salaire', montantBrut: 1, mois: 0, annee: 2025, documentId: 'doc1' }],
      coffre: [{ id: 'doc1', nomFichier: 'a', ecritureId: 'e0' }],
    });
    expect(d.coffre[0].ecritureId).toBe('e0');
    expect(d.journal[0]).not.toHaveProperty('documentId');
  });

  it('does not migrate the legacy charges twice', () => {
    const une = normaliserDossier({ profil: { charges: { loyer: 620, alim: 0 } } });
    expect(une.depenses.modele).toHaveLength(1);
    const deux = normaliserDossier({ ...une, depenses: { ...une.depenses, modele: [] } });
    expect(deux.depenses.modele).toHaveLength(0);
  });

  it('gives entries without a year the year they were made in, once', () => {
    const t2023 = new Date(2023, 4, 10).getTime();
    const d = normaliserDossier({
      profil: {},
      dateModif: '2022-06-01T10:00:00.000Z',
      journal: [
        { id: t2023 + '-ab12', sourceKey: 'salaire', montantBrut: 1, mois: 1 },
        { id: 7, sourceKey: 'salaire', montantBrut: 1, mois: 1, date: '2021-03-05' },
        { id: 8, sourceKey: 'salaire', montantBrut: 1, mois: 1 },
        { id: 9, sourceKey: 'salaire', montantBrut: 1, mois: 1, annee: 'n/a', date: 'pas une date' },
      ],
    });
    expect(d.journal.map((e) => e.annee)).toEqual([2023, 2021, 2022, 2022]);
    expect(normaliserDossier(d).journal.map((e) => e.annee)).toEqual([2023, 2021, 2022, 2022]);
  });

  it('moves the links of two entries naming one document without a warning', () => {
    const avert = vi.spyOn(console, 'warn').mockImplementation(() => {});
    // Two entries name the same document: both links move, counts still add up.
    const d = normaliserDossier({
      profil: {},
      journal: [
        { id: 'e1', sourceKey: 'salaire', montantBrut: 1, mois: 0, annee: 2025, documentId: 'doc1' },
        { id: 'e2', sourceKey: 'salaire', montantBrut: 1, mois: 0, annee: 2025, documentId: 'doc1' },
      ],
      coffre: [{ id: 'doc1', nomFichier: 'a' }],
    });
    expect(d.coffre[0].ecritureId).toBe('e1');
    expect(avert).not.toHaveBeenCalled();
    avert.mockRestore();
  });

  it('dossierReel drops the sample flag', () => {
    expect(dossierReel({ demo: true, profil: {} }).demo).toBe(false);
  });

  it('normalising twice changes nothing', () => {
    const arbitraireEntree = fc.record(
      {
        id: fc.oneof(fc.string(), fc.integer()),
        sourceKey: fc.constantFrom('salaire', 'pension', 'autre', 'activite', 'xyz'),
        montant: fc.oneof(fc.double({ noNaN: true }), fc.string()),
        montantBrut: fc.double({ noNaN: true, min: -1e6, max: 1e6 }),
        net: fc.double({ noNaN: true, min: 0, max: 1e6 }),
        mois: fc.integer({ min: 0, max: 11 }),
        annee: fc.oneof(fc.integer({ min: 2015, max: 2030 }), fc.constant('2024'), fc.constant(null)),
        documentId: fc.constantFrom('doc1', 'doc2', 'zz'),
      },
      { requiredKeys: ['id', 'sourceKey', 'mois'] },
    );
    const arbitraireDossier = fc.record(
      {
        id: fc.string(),
        libelle: fc.string(),
        schema: fc.oneof(fc.integer({ min: 1, max: 7 }), fc.string()),
        schemaAdditif: fc.integer({ min: -2, max: 4 }),
        profil: fc.record(
          {
            nom: fc.string(),
            prenom: fc.string(),
            regimeSocial: fc.constantFrom('', 'ieg', 'regime-general', '  '),
            smc: fc.string(),
            smab: fc.string(),
            annee: fc.oneof(fc.integer({ min: 2015, max: 2030 }), fc.string()),
            charges: fc.dictionary(fc.constantFrom('loyer', 'alim', 'credits'), fc.oneof(fc.integer(), fc.string())),
            courriers: fc.array(fc.record({ t: fc.string() })),
            organismes: fc.array(fc.record({ type: fc.string(), nom: fc.string() }, { requiredKeys: [] })),
            suiviSocial: fc.array(fc.record({ id: fc.string(), t: fc.string() }, { requiredKeys: [] })),
            modeRappelPause: fc.constantFrom('stop', 'troppercu', null),
          },
          { requiredKeys: [] },
        ),
        journal: fc.array(arbitraireEntree, { maxLength: 6 }),
        coffre: fc.array(
          fc.record({ id: fc.constantFrom('doc1', 'doc2'), nom: fc.string(), type: fc.constantFrom('Courriers', 'Autre') }, { requiredKeys: ['id'] }),
          { maxLength: 3 },
        ),
        organismes: fc.array(fc.record({ type: fc.string(), nom: fc.string() })),
        suiviSocial: fc.array(fc.record({ id: fc.string(), t: fc.string() }, { requiredKeys: [] })),
        epargne: fc.record({
          montant: fc.double({ noNaN: true, min: -1e5, max: 1e5 }),
          mouvements: fc.array(fc.record({ id: fc.string(), date: fc.string(), montant: fc.double({ noNaN: true, min: -1e4, max: 1e4 }) }), { maxLength: 3 }),
        }, { requiredKeys: [] }),
        reglages: fc.record({ modeSaisie: fc.constantFrom('guidee', 'rapide', 'x'), carte: fc.record({ dest: fc.oneof(fc.string(), fc.constant(null)) }, { requiredKeys: [] }) }, { requiredKeys: [] }),
      },
      { requiredKeys: [] },
    );
    const avert = vi.spyOn(console, 'warn').mockImplementation(() => {});
    fc.assert(
      fc.property(arbitraireDossier, (brut) => {
        const une = normaliserDossier(brut);
        const deux = normaliserDossier(une);
        expect(deux).toEqual(une);
      }),
      { numRuns: 300 },
    );
    avert.mockRestore();
  });
});

describe('schema', () => {
  it.each([
    [{ schema: 5, schemaAdditif: 2 }, { majeur: 5, additif: 2 }],
    [{ schema: 6 }, { majeur: 5, additif: 1 }],
    [{ schema: 6, schemaAdditif: 0 }, { majeur: 6, additif: 0 }],
    [{ schema: 'v5' }, { majeur: null, additif: 0 }],
    [{}, { majeur: null, additif: 0 }],
  ])('lireSchema(%j)', (d, attendu) => {
    expect(lireSchema(d)).toEqual(attendu);
  });

  it.each([
    [{ schema: 6, profil: {} }, { ok: true }],
    [{ schema: 5, schemaAdditif: 9, profil: {} }, { ok: true }],
    [{ schema: 7, profil: {} }, { ok: false, raison: 'futur' }],
    [{ schema: 5 }, { ok: false, raison: 'format' }],
    [[], { ok: false, raison: 'format' }],
    [null, { ok: false, raison: 'format' }],
  ])('verifierFormatDossier(%j)', (d, attendu) => {
    expect(verifierFormatDossier(d)).toEqual(attendu);
  });

  it('stamps back 5 with the additive number', () => {
    expect(estampilleSchema({ schema: 6 })).toEqual({ schema: 5, schemaAdditif: 1 });
    expect(estampilleSchema({ schema: 5, schemaAdditif: -3 })).toEqual({ schema: 5, schemaAdditif: 0 });
  });
});

describe('update helpers', () => {
  const base = (): Dossier => normaliserDossier({ id: 'd_a', profil: { prenom: 'Léa', nom: 'DURAND' } });

  it('touch the date and the revision without changing the given dossier', () => {
    const d = base();
    const d2 = toucherDossier(d);
    expect(d2.revision).toBe(1);
    expect(toucherDossier({ ...d, revision: 'x' as never }).revision).toBe(1);
    expect(toucherDossier(d2).revision).toBe(2);
    expect(d2.dateModif).toMatch(/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/);
    expect(d.revision).toBeUndefined();
  });

  it('renames a dossier whose label is still the default one', () => {
    const d = base();
    expect(d.libelle).toBe('Léa DURAND');
    const d2 = majProfil(d, (p) => ({ ...p, prenom: 'Zoé' }));
    expect(d2.libelle).toBe('Zoé DURAND');
    const choisi = changerLibelle(d, '  Mon fils ');
    expect(choisi.libelle).toBe('Mon fils');
    expect(majProfil(choisi, (p) => ({ ...p, prenom: 'Zoé' })).libelle).toBe('Mon fils');
    expect(changerLibelle(d, '   ').libelle).toBe('Léa DURAND');
  });

  it('hand empty parts to the functions when absent', () => {
    const d = { ...base(), journal: undefined, depenses: undefined } as unknown as Dossier;
    expect(majJournal(d, (j) => [...j]).journal).toEqual([]);
    expect(majDepenses(d, (x) => x).depenses).toEqual({ modele: [], snapshots: {} });
  });

  it('identifies a dossier only when needed', () => {
    const d = base();
    expect(identifierDossier(d)).toBe(d);
    const sans = identifierDossier({ ...d, id: '', libelle: ' ' });
    expect(sans.id).toMatch(/^d_/);
    expect(sans.libelle).toBe('Léa DURAND');
  });
});

describe('savings and spending', () => {
  it('limits a withdrawal to the balance', () => {
    let e = ajouterMouvement(undefined, 300, '2026-01-05T10:00');
    expect(e.montant).toBe(300);
    expect(e.mouvements[0].date).toBe('2026-01-05');
    e = ajouterMouvement(e, -500, '2026-01-06');
    expect(e.mouvements.map((m) => m.montant)).toEqual([300, -300]);
    expect(e.montant).toBe(0);
    const apres = ajouterMouvement(e, -10, '2026-01-07');
    expect(apres).toBe(e);
    expect(ajouterMouvement(e, NaN, 'x')).toBe(e);
  });

  it('sums movements in cents', () => {
    let e = ajouterMouvement(undefined, 0.1, '2026-01-01');
    e = ajouterMouvement(e, 0.2, '2026-01-01');
    expect(e.montant).toBe(0.3);
    expect(normaliserMontantMouvemente({ montant: 99, mouvements: [{ id: 'a', date: 'd', montant: 10 }, null] }, 'x').montant).toBe(10);
  });

  it('reads the spending of a month', () => {
    expect(cleMois(2026, 0)).toBe('2026-00');
    expect(cleMois(2026, 11)).toBe('2026-11');
    const d = {
      depenses: {
        modele: [{ id: 'a', libelle: 'Loyer', montantDefaut: '620,50', compte: 1 }],
        snapshots: { '2026-02': [{ id: 'a', libelle: 'Loyer', montant: 'x', compte: true }] },
      },
    };
    expect(chargesDuMois(d, 2026, 0)).toEqual([{ id: 'a', libelle: 'Loyer', montantDefaut: '620,50', montant: 620.5, compte: true }]);
    expect(chargesDuMois(d, 2026, 2)[0].montant).toBe(0);
    expect(chargesDuMois({}, 2026, 2)).toEqual([]);
  });
});
