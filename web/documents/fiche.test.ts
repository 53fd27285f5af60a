import { afterEach, describe, expect, it } from 'vitest';
import {
  anneesProposees,
  corrigerFiche,
  ecrituresLiees,
  emetteursDesFiches,
  fichesFiltrees,
  nouvelIdDocument,
  nouvelleFiche,
  optionsEmetteurs,
  optionsTypes,
  rapprocher,
  type ChampsClassement,
} from './fiche';
import { classerFichier, consulterFichier } from './import';
import { cheminsDocuments, emetteursPourProfil, nomDepuisChemin, ouvrableSansRisque } from './vocabulaire';
import { lignesApercu } from './apercu';

const champs: ChampsClassement = {
  source: 'CPAM',
  type: 'Attestation',
  periode: { annee: '2024', mois: 'mars' },
  montant: '12',
  note: 'n',
  personneId: null,
  ecritureIds: ['e1'],
  ecritureId: 'e1',
};

describe('records and the vault folder', () => {
  it('files without a record are to classify, records without a file are missing', () => {
    const coffre = [
      { id: 'a', nomFichier: 'a.pdf' },
      { id: 'b', nomFichier: 'b.pdf' },
      { id: 'c', nom: 'ancien.pdf' },
      { id: 'd' },
      'pas une fiche',
    ];
    const r = rapprocher(coffre, ['a.pdf', 'ancien.pdf', 'bulletin_cpam_mars_2024.pdf', 'Facture EDF.pdf', '', 7], ['EDF']);
    expect([...r.manquants]).toEqual(['b.pdf']);
    expect(r.aClasser).toEqual([
      { nomFichier: 'bulletin_cpam_mars_2024.pdf', dejaPresent: true, guess: { source: 'CPAM', type: 'Fiche de paye', annee: '2024', mois: 'mars' } },
      { nomFichier: 'Facture EDF.pdf', dejaPresent: true, guess: { source: 'EDF', type: '', annee: '', mois: '' } },
    ]);
  });

  it('an empty listing (folder gone, renamed or moved away) marks every record missing and removes none', () => {
    const coffre = [{ id: 'a', nomFichier: 'a.pdf' }, { id: 'b', nomFichier: 'b.pdf' }];
    const r = rapprocher(coffre, []);
    expect([...r.manquants].sort()).toEqual(['a.pdf', 'b.pdf']);
    expect(r.aClasser).toEqual([]);
    expect(coffre).toHaveLength(2);
  });

  it('a new record has its fields in order; a correction keeps the file, id, folder and date', () => {
    const f = nouvelleFiche('x.pdf', 'Paul__d1', champs, new Date('2026-02-03T04:05:06.007Z'));
    expect(Object.keys(f)).toEqual([
      'id', 'nomFichier', 'sousDossier', 'source', 'type', 'periode', 'montant', 'note', 'personneId', 'ecritureIds', 'ecritureId', 'dateAjout',
    ]);
    expect(f.id).toMatch(/^doc_[0-9a-z]+$/);
    expect(f.dateAjout).toBe('2026-02-03T04:05:06.007Z');
    const autre = { id: 'z', nomFichier: 'z.pdf' };
    const corrige = corrigerFiche([f, autre], f.id, { ...champs, source: 'URSSAF', ecritureIds: [], ecritureId: null });
    expect(corrige[1]).toBe(autre);
    expect(corrige[0]).toMatchObject({ id: f.id, nomFichier: 'x.pdf', sousDossier: 'Paul__d1', dateAjout: f.dateAjout, source: 'URSSAF', ecritureIds: [], ecritureId: null });
  });

  it('ids: "doc_", the time in base 36 and four random characters', () => {
    expect(nouvelIdDocument(1_700_000_000_000, () => 0.123456789)).toBe('doc_' + (1_700_000_000_000).toString(36) + (0.123456789).toString(36).slice(2, 6));
  });
});

describe('filters and options', () => {
  const coffre = [
    { id: '1', source: 'CPAM', type: 'Attestation' },
    { id: '2', source: 'Impôts', type: "Avis d'imposition" },
    { id: '3', source: 'CPAM', type: 'Ma catégorie' },
    { id: '4', source: ' ', type: 'Attestation' },
  ];
  it('issuers of the records sorted, type options without repeats, newest first', () => {
    expect(emetteursDesFiches(coffre)).toEqual(['CPAM', 'Impôts']);
    expect(optionsTypes(['Ma catégorie', 'Bail'], coffre).slice(8)).toEqual(['Ma catégorie', 'Bail']);
    expect(fichesFiltrees(coffre, 'CPAM', null).map((d) => d.id)).toEqual(['3', '1']);
    expect(fichesFiltrees(coffre, null, 'Attestation').map((d) => d.id)).toEqual(['4', '1']);
    expect(fichesFiltrees(coffre, null, null).map((d) => d.id)).toEqual(['4', '3', '2', '1']);
  });

  it('issuer options: the profile organisations and aliases, then the defaults (CNIEG under ieg)', () => {
    const profil = { regimeSocial: 'ieg', organismes: [{ nom: 'Mutuelle' }, { nom: '' }, { nom: 'Cabinet Roux' }], activites: [{ alias: 'Boulangerie' }, { alias: 'Cabinet Roux' }] };
    expect(optionsEmetteurs(profil)).toEqual([
      'Mutuelle', 'Cabinet Roux', 'Boulangerie', 'CNIEG', 'URSSAF', 'Impôts', 'Prévoyance', 'MDPH', 'France Travail', 'Employeur', 'Autre',
    ]);
    expect(emetteursPourProfil({ regimeSocial: 'regime-general' })[0]).toBe('CPAM');
  });

  it('years offered: this year and ten before, plus a stored or guessed year outside them', () => {
    expect(anneesProposees(2026)).toEqual(['2026', '2025', '2024', '2023', '2022', '2021', '2020', '2019', '2018', '2017', '2016']);
    const avec = anneesProposees(2026, '2009', '', 'n/a', '2031', '2024');
    expect(avec[0]).toBe('2031');
    expect(avec.at(-1)).toBe('2009');
    expect(avec).toHaveLength(13);
  });

  it('linked entries newest first; an entry without year counts as this year', () => {
    const journal = [
      { id: 'e1', annee: 2024, mois: 2 },
      { id: 'e2', annee: 2025, mois: 0 },
      { id: 'e3', mois: 5 },
      { id: 'e4', annee: 2025, mois: 7 },
    ];
    expect(ecrituresLiees({ ecritureIds: ['e1', 'e2', 'e3', 'e4', 'absent'] }, journal, 2026)).toEqual([
      { annee: 2026, mois: 5 },
      { annee: 2025, mois: 7 },
      { annee: 2025, mois: 0 },
      { annee: 2024, mois: 2 },
    ]);
  });
});

describe('files', () => {
  it('paths, dropped kinds and launchers', () => {
    expect(nomDepuisChemin('/home/u/Téléchargements/fiche.pdf')).toBe('fiche.pdf');
    expect(nomDepuisChemin('C:\\Users\\u\\a.png')).toBe('a.png');
    expect(nomDepuisChemin('/home/u/')).toBe('/home/u/');
    expect(cheminsDocuments(['/a/b.PDF', '/a/c.docx', '/a/d.Jpeg', '/a/sans-extension', '/a/e.heic', 3])).toEqual(['/a/b.PDF', '/a/d.Jpeg', '/a/e.heic']);
    for (const n of ['lanceur.desktop', 'x.sh', 'prog.AppImage', 'a.jar', 'setup.exe']) expect(ouvrableSansRisque(n), n).toBe(false);
    for (const n of ['a.pdf', 'b.docx', 'scan', 'photo.heic']) expect(ouvrableSansRisque(n), n).toBe(true);
  });

  it('preview rows by type', () => {
    expect(lignesApercu({ type: "Avis d'imposition", periode: { annee: '2023', mois: '' } }).find((l) => l.cle === 'apdlRevenusAnnee')?.valeur).toBe('2023');
    expect(lignesApercu({ type: 'Fiche de paye', source: 'Employeur', periode: { annee: '2024', mois: 'mars' } }).slice(0, 3).map((l) => l.valeur)).toEqual(['Employeur', 'XXXXXXXX', 'mars 2024']);
    expect(lignesApercu({ type: 'Notification / décision' })[0]).toEqual({ cle: 'apdlOrganisme', libelle: 'Organisme', valeur: 'XXXXXXXX' });
    expect(lignesApercu({})[0].cle).toBe('apdlEmetteur');
  });
});

describe('filing and opening through the shell', () => {
  const appels: { commande: string; args: Record<string, unknown> }[] = [];
  const installer = (reponses: Record<string, (a: Record<string, unknown>) => unknown>) => {
    appels.length = 0;
    (window as unknown as Record<string, unknown>).__ORAVELIS_IPC__ = {
      invoke: async (commande: string, args: Record<string, unknown>) => {
        appels.push({ commande, args });
        const r = reponses[commande];
        return r ? r(args) : null;
      },
      ecouter: async () => () => {},
    };
  };
  afterEach(() => delete (window as unknown as Record<string, unknown>).__ORAVELIS_IPC__);

  it('an import gives the record the name the vault chose; a failed one gives no record', async () => {
    installer({ importer_document: () => 'scan_1.jpg' });
    const f = await classerFichier({ chemin: '/tmp/scan.jpg', nomFichier: 'scan.jpg', guess: { source: '', type: '', annee: '', mois: '' } }, champs, 'P__d');
    expect(f?.nomFichier).toBe('scan_1.jpg');
    expect(appels[0]).toEqual({ commande: 'importer_document', args: { source: '/tmp/scan.jpg', sousDossier: 'P__d', nomCible: 'scan.jpg' } });

    installer({ importer_document: () => { throw 'Permission non accordée (os error 13)'; } });
    expect(await classerFichier({ chemin: '/tmp/x.pdf', nomFichier: 'x.pdf', guess: { source: '', type: '', annee: '', mois: '' } }, champs, 'P__d')).toBeNull();
    expect(appels.map((a) => a.commande)).toEqual(['importer_document', 'plugin:dialog|message']);
    expect(String(appels[1].args.message)).toContain('Permission non accordée (os error 13)');
  });

  it('a file already in the folder is filed without any import', async () => {
    installer({});
    const f = await classerFichier({ nomFichier: 'deja.pdf', dejaPresent: true, guess: { source: '', type: '', annee: '', mois: '' } }, champs, 'P__d');
    expect(f?.nomFichier).toBe('deja.pdf');
    expect(appels).toEqual([]);
  });

  it('a launcher found in the folder is never handed to the default application', async () => {
    installer({});
    expect(await consulterFichier('P__d', 'jeu.desktop')).toBe(false);
    expect(appels.map((a) => a.commande)).toEqual(['plugin:dialog|message']);
    expect(await consulterFichier('P__d', 'a.pdf')).toBe(true);
    expect(appels.at(-1)).toEqual({ commande: 'ouvrir_document', args: { sousDossier: 'P__d', nom: 'a.pdf' } });
  });
});
