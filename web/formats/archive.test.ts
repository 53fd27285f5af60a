import { describe, expect, it } from 'vitest';
import { crc32, ecrireZip, lireZip } from './zip';
import {
  ERREURS_DOSSIER,
  LIMITE_OCTETS,
  horodatage,
  idCourt,
  idFichier,
  lireDossierComplet,
  nomDocumentZip,
  nomFichierPropre,
  nomPersonne,
  personneFichier,
  verifierPiece,
  zipBibliotheque,
  zipDossierComplet,
} from './archive';

const enc = new TextEncoder();
const dec = new TextDecoder();
const dossier = { id: 'd_lx2k3_7ab4', libelle: 'Léa', profil: { nom: 'Martin', prenom: 'Léa' }, journal: [{ id: 'e1', montantBrut: 12.5 }] };

describe('complete-dossier archive', () => {
  it('holds the manifest first, then the documents, with members in order', () => {
    const docs = [
      { nom: 'avis.pdf', octets: enc.encode('%PDF avis') },
      { nom: '../../etc/passwd', octets: enc.encode('x') },
    ];
    const entrees = lireZip(zipDossierComplet(dossier, docs, '0.13.18'));
    expect(entrees.map((e) => e.nom)).toEqual(['vor-dossier.json', 'documents/avis.pdf', 'documents/____etc_passwd']);
    const texte = dec.decode(entrees[0].octets);
    expect(texte).not.toContain('\n');
    const m = JSON.parse(texte);
    expect(Object.keys(m)).toEqual(['app', 'type', 'schema', 'version', 'date', 'nbDocuments', 'documents', 'dossier']);
    expect(m).toMatchObject({ app: 'quillane', type: 'dossier-complet', schema: 'quillane/dossier-complet', version: '0.13.18', nbDocuments: 2 });
    expect(new Date(m.date).toISOString()).toBe(m.date);
    expect(m.documents[0]).toEqual({ nom: 'avis.pdf', taille: 9, empreinte: crc32(enc.encode('%PDF avis')) });
    expect(m.dossier).toEqual(dossier);
  });

  it('library variant: a single manifest entry with the caller\'s list', () => {
    const z = zipBibliotheque(dossier, [
      { nom: 'a.pdf', taille: 10, empreinte: 99 },
      { nom: 'b.pdf', taille: 'n/a' as unknown as number, empreinte: '42' as unknown as number, fichier: 'b_1.pdf' },
      { nom: 'c.pdf', taille: 1, empreinte: 2, fichier: 'c.pdf' },
    ]);
    const entrees = lireZip(z);
    expect(entrees.map((e) => e.nom)).toEqual(['vor-dossier-bibliotheque.json']);
    const m = JSON.parse(dec.decode(entrees[0].octets));
    expect(Object.keys(m)).toEqual(['app', 'type', 'schema', 'version', 'date', 'bibliotheque', 'nbDocuments', 'documents', 'dossier']);
    expect(m.version).toBe('');
    expect(m.documents).toEqual([
      { nom: 'a.pdf', taille: 10, empreinte: 99 },
      { nom: 'b.pdf', taille: 0, empreinte: 42, fichier: 'b_1.pdf' },
      { nom: 'c.pdf', taille: 1, empreinte: 2 },
    ]);
    const lu = lireDossierComplet(z);
    expect(lu.bibliotheque).toBe(true);
    expect(lu.fiches).toHaveLength(3);
    expect(lu.documents).toEqual([]);
  });

  it('reads back the dossier and documents it wrote', () => {
    const docs = [{ nom: 'Relevé été.pdf', octets: new Uint8Array([0, 1, 2, 255]) }];
    const lu = lireDossierComplet(zipDossierComplet(dossier, docs, '1'));
    expect(lu.dossier).toEqual(dossier);
    expect(lu.bibliotheque).toBe(false);
    expect(lu.fiches).toEqual([]);
    expect(lu.documents.map((d) => [d.nom, Array.from(d.octets)])).toEqual([['Relevé été.pdf', [0, 1, 2, 255]]]);
  });
});

describe('lireDossierComplet', () => {
  const manifeste = (m: unknown) => enc.encode(typeof m === 'string' ? m : JSON.stringify(m));
  it.each([
    ['no bytes', new Uint8Array(0), ERREURS_DOSSIER.vide],
    ['no manifest', ecrireZip([{ nom: 'autre.json', octets: manifeste({ dossier: {} }) }]), "Ce fichier n'est pas un dossier complet Oravelis."],
    ['manifest not JSON', ecrireZip([{ nom: 'vor-dossier.json', octets: manifeste('{pas du json') }]), ERREURS_DOSSIER.manifeste],
    ['manifest not UTF-8', ecrireZip([{ nom: 'vor-dossier.json', octets: new Uint8Array([0x7b, 0xff, 0x7d]) }]), ERREURS_DOSSIER.manifeste],
    ['manifest without dossier', ecrireZip([{ nom: 'vor-dossier.json', octets: manifeste({ type: 'dossier-complet' }) }]), ERREURS_DOSSIER.sansDossier],
  ])('%s', (_n, octets, message) => {
    expect(() => lireDossierComplet(octets)).toThrow(message);
  });

  it('refuses a file above 200 MB before reading it', () => {
    const faux = { length: LIMITE_OCTETS + 1 } as unknown as Uint8Array;
    expect(() => lireDossierComplet(faux)).toThrow(ERREURS_DOSSIER.volumineux);
  });

  it('skips names outside documents/, with "..", separators or nothing after the folder', () => {
    const z = ecrireZip([
      { nom: 'vor-dossier.json', octets: manifeste({ dossier: { id: 'a' } }) },
      { nom: 'documents/', octets: new Uint8Array(0) },
      { nom: 'documents/bon.pdf', octets: enc.encode('1') },
      { nom: 'documents/../../evasion.pdf', octets: enc.encode('2') },
      { nom: 'documents/sous/dossier.pdf', octets: enc.encode('3') },
      { nom: 'documents/a\\b.pdf', octets: enc.encode('4') },
      { nom: 'documents/x..y.pdf', octets: enc.encode('5') },
      { nom: 'ailleurs/c.pdf', octets: enc.encode('6') },
      { nom: 'documents/a:b?.pdf', octets: enc.encode('7') },
      { nom: 'documents/...cache', octets: enc.encode('8') },
    ]);
    expect(lireDossierComplet(z).documents.map((d) => d.nom)).toEqual(['bon.pdf', 'a_b_.pdf']);
  });

  it('takes the first manifest in directory order, under any of the three names', () => {
    const z = ecrireZip([
      { nom: 'quillane.json', octets: manifeste({ dossier: { id: 'premier' } }) },
      { nom: 'vor-dossier.json', octets: manifeste({ dossier: { id: 'second' } }) },
    ]);
    expect(lireDossierComplet(z).dossier.id).toBe('premier');
  });

  it('bibliotheque only when the manifest says exactly true', () => {
    const z = ecrireZip([{ nom: 'vor-dossier-bibliotheque.json', octets: manifeste({ bibliotheque: 'true', documents: [1], dossier: {} }) }]);
    const lu = lireDossierComplet(z);
    expect(lu.bibliotheque).toBe(false);
    expect(lu.fiches).toEqual([]);
  });
});

describe('verifierPiece', () => {
  const octets = enc.encode('contenu');
  it.each([
    [{ nom: 'a', taille: 7, empreinte: crc32(octets) }, null, 'absente'],
    [{ nom: 'a', taille: 7, empreinte: crc32(octets) }, new Uint8Array(0), 'absente'],
    [{ nom: 'a', taille: 8, empreinte: crc32(octets) }, octets, 'taille'],
    [{ nom: 'a', taille: 7, empreinte: 1 }, octets, 'empreinte'],
    [{ nom: 'a', taille: 7, empreinte: crc32(octets) }, octets, 'ok'],
    [{ nom: 'a' }, octets, 'ok'],
    [{ nom: 'a', taille: 0, empreinte: 0 }, octets, 'ok'],
  ])('%j', (fiche, b, attendu) => {
    expect(verifierPiece(fiche, b)).toBe(attendu);
  });
});

describe('naming rules', () => {
  it('horodatage pads every field', () => {
    expect(horodatage(new Date(2025, 2, 7, 9, 5, 2))).toBe('2025-03-07_09h05m02');
    expect(horodatage(new Date(2025, 11, 31, 23, 59, 59))).toBe('2025-12-31_23h59m59');
  });

  it.each([
    [{ profil: { nom: 'Martin', prenom: 'Léa' }, libelle: 'x' }, 'Martin Léa'],
    [{ profil: { nom: '', prenom: 'Léa' } }, 'Léa'],
    [{ profil: {}, libelle: 'Dossier: maman/papa  *test*' }, 'Dossier maman papa test'],
    [{ profil: {}, libelle: '' }, 'dossier'],
    [{ libelle: '///' }, 'dossier'],
    [null, 'dossier'],
    [{ profil: { nom: 'A'.repeat(70) } }, 'A'.repeat(60)],
    [{ profil: { nom: 'a\tb\n  c', prenom: '"d" <e> |f|' } }, 'a b c d e f'],
  ])('nomPersonne %j', (d, attendu) => {
    expect(nomPersonne(d as never)).toBe(attendu);
  });

  it.each([
    ['d_lx2k3_7ab4', 'd_lx2k3_7ab4'],
    ['d_1 é/2:3', 'd_123'],
    ['!!!', 'dossier'],
    ['', 'dossier'],
    ['x'.repeat(50), 'x'.repeat(40)],
  ])('idCourt %j', (id, attendu) => {
    expect(idCourt({ id })).toBe(attendu);
  });

  it('nomDocumentZip removes separators and "..", trims and cuts', () => {
    expect(nomDocumentZip(' a/b\\c..d ')).toBe('a_b_c_d');
    expect(nomDocumentZip('   ')).toBe('document');
    expect(nomDocumentZip('é'.repeat(200))).toBe('é'.repeat(180));
    expect(nomDocumentZip(42)).toBe('42');
  });

  // The same cases as the native clean file name: the page must predict the name the native side stores.
  it.each([
    ['  ..\\secret:x  ', '_secret_x'],
    ['....', 'document'],
    ['a/b', 'a_b'],
    ['', 'document'],
    ['\u0001', '_'],
    ['CON', 'CON'],
    ['../../x.pdf', '_.._x.pdf'],
    ['a\u0000b', 'a_b'],
    ['"*/:<>?\\|', '_________'],
    ['.', 'document'],
    ['. .x', 'x'],
    ['. ..', 'document'],
    ['\u00a0. \u3000..', 'document'],
    ['\u00a0\u3000doc\u2003', 'doc'],
    ['\u0085nel\u0085', 'nel'],
    ['\ufeffbom', '\ufeffbom'],
    ['\u007fé', '\u007fé'],
    ['.env', 'env'],
  ])('nomFichierPropre %j', (nom, attendu) => {
    expect(nomFichierPropre(nom)).toBe(attendu);
  });

  it('idFichier keeps ordinary ids and tells apart ids that idCourt would merge', () => {
    expect(idFichier({ id: 'd_lx2k3_7ab4' })).toBe('d_lx2k3_7ab4');
    const longs = ['a'.repeat(40) + '1', 'a'.repeat(40) + '2'].map((id) => idFichier({ id }));
    expect(longs[0]).not.toBe(longs[1]);
    const ponctues = ['d_1!', 'd_1?'].map((id) => idFichier({ id }));
    expect(ponctues[0]).not.toBe(ponctues[1]);
    for (const id of ['a__b', '_a', 'b_', 'x'.repeat(60), 'é__é']) {
      const f = idFichier({ id });
      expect(f).not.toContain('__');
      expect(f).toMatch(/^[A-Za-z0-9-][A-Za-z0-9_-]*[A-Za-z0-9-]$/);
      expect(f.length).toBeLessThanOrEqual(40);
    }
  });

  it('personneFichier never holds "__" nor ends with "_"', () => {
    expect(personneFichier({ profil: { nom: 'Martin', prenom: 'Léa' } })).toBe('Martin Léa');
    expect(personneFichier({ libelle: 'Foo__b' })).toBe('Foo_b');
    expect(personneFichier({ libelle: 'x_' })).toBe('x');
    expect(personneFichier({ libelle: '__' })).toBe('dossier');
  });
});
