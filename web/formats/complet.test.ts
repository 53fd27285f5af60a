import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CoquilleFactice, RACINE_DEFAUT } from './coquille-factice';
import { LIMITE_OCTETS, lireDossierComplet, zipBibliotheque, zipDossierComplet } from './archive';
import { ecrireZip, ERREURS_ZIP } from './zip';
import { zipSync } from 'fflate';
import {
  exporterDossierComplet,
  exporterTout,
  exporterTousVers,
  importerDossierComplet,
  listeRenommes,
  messagePiecesBibliotheque,
  nomFichierDossierComplet,
  nomsExportTout,
  preparerDossierComplet,
  restaurerPiecesBibliotheque,
  restaurerPiecesCoffre,
  ressembleZip,
} from './complet';
import { definirDossierSauvegarde } from '../backup/dossier';
import { crc32 } from './zip';

const enc = new TextEncoder();
const dec = new TextDecoder();
const d1 = { id: 'd_1', libelle: 'Léa Martin', profil: { nom: 'Martin', prenom: 'Léa' }, journal: [] };
const coffre = `${RACINE_DEFAUT}/Léa Martin__d_1`;
const fichierDe = (o: Uint8Array, nom = 'x.zip') => new File([o as BlobPart], nom);

let coquille: CoquilleFactice;
beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2026, 4, 2, 14, 3, 9));
  coquille = new CoquilleFactice().installer();
});
afterEach(() => {
  vi.useRealTimers();
  CoquilleFactice.retirer();
});

describe('building and exporting one dossier', () => {
  it.each([
    [3, 'Martin Léa_dossier-complet_2026-05-02_14h03m09_3-docs.zip'],
    [1, 'Martin Léa_dossier-complet_2026-05-02_14h03m09_1-doc.zip'],
    [0, 'Martin Léa_dossier-complet_2026-05-02_14h03m09_0-doc.zip'],
  ])('file name with %i documents', (n, attendu) => {
    expect(nomFichierDossierComplet(d1, n)).toBe(attendu);
  });

  it('takes the vault documents in listing order and names the unreadable ones', async () => {
    coquille.ecrire(`${coffre}/a.pdf`, enc.encode('A'));
    coquille.ecrire(`${coffre}/b.pdf`, enc.encode('B'));
    coquille.ecrire(`${coffre}/vide.pdf`, new Uint8Array(0));
    const p = await preparerDossierComplet(d1, '0.13.18');
    expect(p).toMatchObject({ nbDocuments: 2, manquants: ['vide.pdf'], tropVolumineux: false, octets: p.bytes.length });
    const lu = lireDossierComplet(p.bytes);
    expect(lu.documents.map((d) => d.nom)).toEqual(['a.pdf', 'b.pdf']);
    expect(coquille.appels[0]).toEqual({ commande: 'migrer_coffre_par_id', args: { id: 'd_1', cleCible: 'Léa Martin__d_1', ancienLibelle: 'Léa Martin' } });
  });

  it('exports through the save dialog, or reports a cancel', async () => {
    coquille.ecrire(`${coffre}/a.pdf`, enc.encode('A'));
    coquille.creerDossier('/home/u/Bureau');
    coquille.reponseEnregistrer.push('/home/u/Bureau/export.zip', null);
    expect(await exporterDossierComplet(d1, '1')).toEqual({ ok: true, nbDocuments: 1, manquants: [], tropVolumineux: false });
    expect(lireDossierComplet(coquille.fichiers.get('/home/u/Bureau/export.zip')!).dossier).toEqual(d1);
    const dialogue = coquille.appels.find((a) => a.commande === 'plugin:dialog|save')!;
    expect(dialogue.args.options).toEqual({ defaultPath: 'Martin Léa_dossier-complet_2026-05-02_14h03m09_1-doc.zip', filters: [{ name: 'Dossier complet Oravelis', extensions: ['zip'] }] });
    expect(await exporterDossierComplet(d1, '1')).toEqual({ annule: true });
  });
});

describe('importerDossierComplet', () => {
  it('round trip of a complete dossier with its documents', async () => {
    const docs = [{ nom: 'été.pdf', octets: new Uint8Array([1, 2, 3]) }, { nom: 'b.txt', octets: enc.encode('bonjour') }];
    const r = await importerDossierComplet(fichierDe(zipDossierComplet(d1, docs, '1')));
    expect(r.dossier).toEqual(d1);
    expect(r.bibliotheque).toBe(false);
    expect(r.documents.map((d) => [d.nom, Array.from(d.octets)])).toEqual(docs.map((d) => [d.nom, Array.from(d.octets)]));
    expect(r.piecesManquantes).toEqual([]);
    expect(r.piecesAbimees).toEqual([]);
    expect(messagePiecesBibliotheque(r)).toBe('');
  });

  it('checks the documents of a complete dossier against its manifest before they are restored', async () => {
    const manifeste = {
      app: 'quillane', type: 'dossier-complet', dossier: d1, nbDocuments: 3,
      documents: [
        { nom: 'bon.pdf', taille: 3, empreinte: crc32(enc.encode('bon')) },
        { nom: 'change.pdf', taille: 3, empreinte: crc32(enc.encode('abc')) },
        { nom: 'absent.pdf', taille: 1, empreinte: 1 },
      ],
    };
    const z = ecrireZip([
      { nom: 'vor-dossier.json', octets: enc.encode(JSON.stringify(manifeste)) },
      { nom: 'documents/bon.pdf', octets: enc.encode('bon') },
      { nom: 'documents/change.pdf', octets: enc.encode('xyz') },
      { nom: 'documents/ajoute.pdf', octets: enc.encode('sans fiche') },
    ]);
    const r = await importerDossierComplet(fichierDe(z));
    expect(r.documents.map((d) => d.nom)).toEqual(['bon.pdf', 'ajoute.pdf']);
    expect(r.piecesAbimees).toEqual([{ nom: 'change.pdf', cause: 'empreinte' }]);
    expect(r.piecesManquantes).toEqual(['absent.pdf']);
    expect(messagePiecesBibliotheque(r)).toContain('1 document est arrivé abîmé');
  });

  it('matches documents sharing a name to their own manifest entries, in order', async () => {
    const docs = [
      { nom: 'a..b.pdf', octets: enc.encode('premier') },
      { nom: 'a_b.pdf', octets: enc.encode('second, plus long') },
      { nom: 'c.pdf', octets: enc.encode('c') },
    ];
    const r = await importerDossierComplet(fichierDe(zipDossierComplet(d1, docs, '1')));
    expect(r.piecesAbimees).toEqual([]);
    expect(r.piecesManquantes).toEqual([]);
    expect(r.documents.map((d) => dec.decode(d.octets))).toEqual(['premier', 'second, plus long', 'c']);
  });

  it('refuses a file above 200 MB without reading it, and passes reading errors through', async () => {
    const enorme = { size: LIMITE_OCTETS + 1, arrayBuffer: vi.fn() } as unknown as Blob;
    await expect(importerDossierComplet(enorme)).rejects.toThrow('Fichier trop volumineux (plus de 200 Mo).');
    expect((enorme as unknown as { arrayBuffer: ReturnType<typeof vi.fn> }).arrayBuffer).not.toHaveBeenCalled();
    await expect(importerDossierComplet(fichierDe(new Uint8Array(0)))).rejects.toThrow('Fichier vide.');
    await expect(importerDossierComplet(fichierDe(enc.encode('PK\u0003\u0004 pas vraiment')))).rejects.toThrow('Archive illisible (fin introuvable).');
    const illisible = { size: 10, arrayBuffer: () => Promise.reject(new Error('EIO')) } as unknown as Blob;
    await expect(importerDossierComplet(illisible)).rejects.toThrow('Impossible de lire le fichier.');
  });

  // Archives this codec cannot take: each refused with its message, before any document
  // read or write reaches the shell.
  describe('refused archives store nothing', () => {
    const bon = () => zipDossierComplet(d1, [{ nom: 'avis.pdf', octets: enc.encode('contenu du document') }], '1');
    // Offset of the n-th central directory entry of an archive written by the codec.
    const central = (z: Uint8Array, n: number) => {
      const v = new DataView(z.buffer, z.byteOffset);
      let p = v.getUint32(z.length - 22 + 16, true);
      for (let i = 0; i < n; i++) p += 46 + v.getUint16(p + 28, true);
      return p;
    };
    const modifier = (f: (z: Uint8Array, v: DataView) => void) => () => {
      const z = bon();
      f(z, new DataView(z.buffer));
      return z;
    };
    it.each([
      ['a deflated archive', () => zipSync({ 'vor-dossier.json': enc.encode(JSON.stringify({ dossier: d1 })) }), ERREURS_ZIP.compresse],
      ['an entry marked deflated', modifier((z, v) => v.setUint16(central(z, 1) + 10, 8, true)), ERREURS_ZIP.compresse],
      ['a ZIP64 size', modifier((z, v) => v.setUint32(central(z, 1) + 20, 0xffffffff, true)), ERREURS_ZIP.zip64],
      ['a file cut in the middle', () => bon().subarray(0, 200), ERREURS_ZIP.fin],
      ['an entry whose bytes run past the end', modifier((z, v) => {
        v.setUint32(central(z, 1) + 20, z.length, true);
        v.setUint32(central(z, 1) + 24, z.length, true);
      }), ERREURS_ZIP.tronquee],
      ['a document byte changed', modifier((z) => { z[central(z, 0) - 3] ^= 0xff; }), ERREURS_ZIP.crc],
    ])('%s', async (_n, fabrique, message) => {
      await expect(importerDossierComplet(fichierDe(fabrique()))).rejects.toThrow(message);
      expect(coquille.appels).toEqual([]);
    });
  });

  it('library variant fetches its documents from the backup folder and leaves damaged ones out', async () => {
    const F = '/home/u/Sauv';
    definirDossierSauvegarde(F);
    const racine = `${F}/documents/Léa Martin__d_1`;
    coquille.ecrire(`${racine}/a.pdf`, enc.encode('AAA'));
    coquille.ecrire(`${racine}/b_1.pdf`, enc.encode('BBB'));
    coquille.ecrire(`${racine}/c.pdf`, enc.encode('altéré'));
    const fiches = [
      { nom: 'a.pdf', taille: 3, empreinte: crc32(enc.encode('AAA')) },
      { nom: 'b.pdf', taille: 3, empreinte: crc32(enc.encode('BBB')), fichier: 'b_1.pdf' },
      { nom: 'c.pdf', taille: 3, empreinte: crc32(enc.encode('CCC')) },
      { nom: 'd.pdf', taille: 3, empreinte: 5 },
    ];
    const r = await importerDossierComplet(fichierDe(zipBibliotheque(d1, fiches, '1')));
    expect(r.bibliotheque).toBe(true);
    expect(r.documents.map((d) => d.nom)).toEqual(['a.pdf', 'b.pdf']);
    expect(r.piecesAbimees).toEqual([{ nom: 'c.pdf', cause: 'taille' }]);
    expect(r.piecesManquantes).toEqual(['d.pdf']);
    expect(messagePiecesBibliotheque(r)).toBe(
      '\n⚠ Attention : cette sauvegarde ne contient pas la totalité de vos documents.\n\n' +
        '· 1 document est introuvable dans le dossier de sauvegarde. Si vos fichiers sont sur un cloud, laissez-le finir de se synchroniser, puis rechargez.\n' +
        "· 1 document est arrivé abîmé (leur contenu ne correspond pas à ce qui avait été enregistré). Ils n'ont pas été restaurés, pour ne pas remplacer un fichier correct par un fichier corrompu.\n" +
        "\nVos données, elles, sont complètes. Les documents d'origine restent là où ils étaient.",
    );
  });

  it('library variant without a backup folder, or outside the shell: every document missing', async () => {
    const fiches = [{ nom: 'a.pdf', taille: 1, empreinte: 1 }, { nom: 'b.pdf' }];
    expect(await restaurerPiecesBibliotheque(d1, fiches)).toEqual({ documents: [], piecesManquantes: ['a.pdf', 'b.pdf'], piecesAbimees: [], raison: 'sans-dossier' });
    CoquilleFactice.retirer();
    expect((await restaurerPiecesBibliotheque(d1, fiches, '/x')).raison).toBe('web');
    const msg = messagePiecesBibliotheque({ piecesManquantes: ['a', 'b'], piecesAbimees: [] });
    expect(msg).toContain('· 2 documents sont introuvables dans le dossier de sauvegarde.');
  });
});

describe('restaurerPiecesCoffre and listeRenommes', () => {
  it('keeps an existing different file and stores the new one under a numbered name', async () => {
    coquille.ecrire(`${coffre}/avis.pdf`, enc.encode('ancien'));
    coquille.ecrire(`${coffre}/meme.pdf`, enc.encode('pareil'));
    const r = await restaurerPiecesCoffre('Léa Martin__d_1', [
      { nom: 'avis.pdf', octets: enc.encode('nouveau') },
      { nom: 'meme.pdf', octets: enc.encode('pareil') },
    ]);
    expect(r).toEqual({ ok: 2, echecs: [], renommes: [{ avant: 'avis.pdf', apres: 'avis_1.pdf' }] });
    expect(dec.decode(coquille.fichiers.get(`${coffre}/avis.pdf`))).toBe('ancien');
    expect(dec.decode(coquille.fichiers.get(`${coffre}/avis_1.pdf`))).toBe('nouveau');
  });

  it.each([
    [[], ''],
    [['a', 'b'], 'a, b'],
    [['a', 'b', 'c'], 'a, b, c'],
    [['a', 'b', 'c', 'd'], 'a, b, c et 1 autre'],
    [['a', 'b', 'c', 'd', 'e'], 'a, b, c et 2 autres'],
  ])('listeRenommes %j', (apres, attendu) => {
    expect(listeRenommes(apres.map((n) => ({ avant: 'x', apres: n })))).toBe(attendu);
  });

  it('ressembleZip', () => {
    expect(ressembleZip('PK\u0003\u0004...')).toBe(true);
    expect(ressembleZip('{"type":"dossier"}')).toBe(false);
  });
});

describe('export of every dossier', () => {
  it('never gives two dossiers the same file name', () => {
    const long = 'x'.repeat(40);
    const noms = nomsExportTout([
      { id: long + 'A', profil: { nom: 'Dupont' } },
      { id: long + 'B', profil: { nom: 'Dupont' } },
      { id: 'd!1', profil: { nom: 'Durand' } },
      { id: 'd?1', profil: { nom: 'Durand' } },
      { id: 'd_2', profil: { nom: 'Roy' } },
      { id: 'd_2', profil: { nom: 'ROY' } },
    ]);
    expect(new Set(noms.map((n) => n.toLowerCase())).size).toBe(6);
    expect(noms[4]).toBe('Roy__d_2.zip');
    expect(noms[5]).toBe('ROY__d_2_2.zip');
  });

  it('writes one archive per dossier, replacing an earlier export, and reports', async () => {
    coquille.creerDossier('/home/u/Export');
    const d2 = { id: 'd_2', libelle: 'Paul', profil: { nom: 'Roy', prenom: 'Paul' } };
    coquille.ecrire(`${coffre}/a.pdf`, enc.encode('A'));
    coquille.ecrire(`${coffre}/vide.pdf`, new Uint8Array(0));
    coquille.ecrire('/home/u/Export/Roy Paul__d_2.zip', enc.encode('ancien'));
    coquille.echecEcriture = (c) => c.includes('Ghost');
    const r = await exporterTousVers([d1, d2, { id: 'demo', demo: true }, { id: 'g', libelle: 'Ghost', profil: { nom: 'Ghost' } }], '/home/u/Export/', '1', true);
    expect(r).toEqual({ ok: true, total: 3, ecrits: 2, echecs: ['Ghost'], manquants: [{ dossier: 'Léa Martin', docs: ['vide.pdf'] }], volumineux: [] });
    expect(lireDossierComplet(coquille.fichiers.get('/home/u/Export/Roy Paul__d_2.zip')!).dossier).toEqual(d2);
    expect(lireDossierComplet(coquille.fichiers.get('/home/u/Export/Martin Léa__d_1.zip')!).documents).toHaveLength(1);
  });

  it('exporterTout: web, vide, cancelled folder', async () => {
    expect(await exporterTout([{ id: 'x', demo: true }], '1')).toEqual({ ok: false, raison: 'vide' });
    expect(await exporterTout([d1], '1')).toEqual({ annule: true });
    const dialogue = coquille.appels.find((a) => a.commande === 'plugin:dialog|open')!;
    expect(dialogue.args.options.title).toBe('Où exporter tous les dossiers complets ?');
    CoquilleFactice.retirer();
    expect(await exporterTout([d1], '1')).toEqual({ ok: false, raison: 'web' });
  });
});
