import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CoquilleFactice, RACINE_DEFAUT } from '../formats/coquille-factice';
import { lireDossierComplet } from '../formats/archive';
import { restaurerPiecesBibliotheque } from '../formats/complet';
import { lireGeneration } from '../formats/appuis';
import { crc32 } from '../formats/zip';
import {
  CLE_DOSSIER_SAUVEGARDE,
  choisirDossierSauvegarde,
  definirDossierSauvegarde,
  dossierSauvegarde,
  nomGeneration,
  nomTrahitLogiciel,
  prefixeGeneration,
  sauvegarderTout,
} from './index';

const enc = new TextEncoder();
const F = '/home/u/Cloud/Sauvegardes';

function dossierDe(id: string, nom: string, prenom = '', extra: Record<string, unknown> = {}) {
  return { id, libelle: `${prenom} ${nom}`.trim(), profil: { nom, prenom }, journal: [] as unknown[], ...extra };
}

let coquille: CoquilleFactice;
let maintenant: Date;

function avancer(secondes: number) {
  maintenant = new Date(maintenant.getTime() + secondes * 1000);
  vi.setSystemTime(maintenant);
}

function generations(dossier = F) {
  return coquille.lister(dossier).filter((n) => n.endsWith('.zip')).sort();
}

function mettreAuCoffre(d: { id: string; libelle: string }, nom: string, contenu: string | Uint8Array) {
  coquille.ecrire(`${RACINE_DEFAUT}/${d.libelle}__${d.id}/${nom}`, typeof contenu === 'string' ? enc.encode(contenu) : contenu);
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  maintenant = new Date(2026, 0, 15, 10, 0, 0);
  vi.setSystemTime(maintenant);
  coquille = new CoquilleFactice().installer();
  coquille.creerDossier(F);
  definirDossierSauvegarde(F);
});

afterEach(() => {
  vi.useRealTimers();
  CoquilleFactice.retirer();
});

describe('names and folder setting', () => {
  it('a generation name is person, id and stamp', () => {
    const d = dossierDe('d_lx2k3_7ab4', 'Martin', 'Léa');
    expect(nomGeneration(d, new Date(2025, 0, 31, 18, 5, 9))).toBe('Martin Léa__d_lx2k3_7ab4__2025-01-31_18h05m09.zip');
    expect(prefixeGeneration(d)).toBe('__d_lx2k3_7ab4__');
  });

  it.each([
    ['/home/u/Quillane Backup/', true],
    ['C:\\Users\\u\\Tarvenn\\', true],
    ['/home/u/DIROZUVARE/sauv', false],
    ['/home/u/dirozuvaré', true],
    ['/home/u/Mes sauvegardes', false],
  ])('nomTrahitLogiciel %s', (chemin, attendu) => {
    expect(nomTrahitLogiciel(chemin)).toBe(attendu);
  });

  it('choosing a folder stores and marks it; cancelling keeps the old one', async () => {
    coquille.creerDossier('/home/u/Nouveau');
    coquille.reponseDossier.push('/home/u/Nouveau', null);
    expect(await choisirDossierSauvegarde()).toBe('/home/u/Nouveau');
    expect(dossierSauvegarde()).toBe('/home/u/Nouveau');
    expect(coquille.fichiers.has('/home/u/Nouveau/.sauvegarde-vor.json')).toBe(true);
    expect(await choisirDossierSauvegarde()).toBeNull();
    expect(dossierSauvegarde()).toBe('/home/u/Nouveau');
    definirDossierSauvegarde('');
    expect(localStorage.getItem(CLE_DOSSIER_SAUVEGARDE)).toBeNull();
    dossierSauvegarde('/home/u/Autre');
    expect(dossierSauvegarde()).toBe('/home/u/Autre');
    dossierSauvegarde(null);
    expect(dossierSauvegarde()).toBeNull();
  });
});

describe('sauvegarderTout', () => {
  it('answers web outside the shell and non-configure without a folder', async () => {
    CoquilleFactice.retirer();
    expect(await sauvegarderTout([dossierDe('d1', 'A')], '1')).toEqual({ ok: false, raison: 'web' });
    coquille.installer();
    definirDossierSauvegarde(null);
    expect(await sauvegarderTout([dossierDe('d1', 'A')], '1')).toEqual({ ok: false, raison: 'non-configure' });
  });

  it('with only sample dossiers writes nothing', async () => {
    const r = await sauvegarderTout([{ ...dossierDe('demo1', 'X'), demo: true }], '1');
    expect(r).toEqual({ ok: true, ecrits: 0, echecs: [], manquants: [], volumineux: [] });
    expect(generations()).toEqual([]);
  });

  it('writes a generation with its documents copied beside it, and restores to an equal dossier', async () => {
    const d = dossierDe('d_lx2k3_7ab4', 'Martin', 'Léa', { coffre: [{ id: 'doc_1', nomFichier: 'avis.pdf' }] });
    const binaire = new Uint8Array(5000).map((_, i) => (i * 7) & 0xff);
    mettreAuCoffre(d, 'avis.pdf', binaire);
    mettreAuCoffre(d, 'Relevé août.jpg', 'image');
    const r = await sauvegarderTout([d], '0.13.18');
    expect(r).toEqual({ ok: true, ecrits: 1, echecs: [], manquants: [], volumineux: [] });
    expect(generations()).toEqual(['Martin Léa__d_lx2k3_7ab4__2026-01-15_10h00m00.zip']);
    expect(coquille.fichiers.get(`${F}/documents/Léa Martin__d_lx2k3_7ab4/avis.pdf`)).toEqual(binaire);
    expect(coquille.fichiers.has(`${F}/.sauvegarde-vor.json`)).toBe(true);

    const octets = await lireGeneration(F, generations()[0]);
    const lu = lireDossierComplet(octets);
    expect(lu.bibliotheque).toBe(true);
    expect(lu.manifeste.version).toBe('0.13.18');
    expect(lu.fiches).toEqual([
      { nom: 'avis.pdf', taille: 5000, empreinte: crc32(binaire) },
      { nom: 'Relevé août.jpg', taille: 5, empreinte: crc32(enc.encode('image')) },
    ]);
    expect(lu.dossier).toEqual(d);
    const pieces = await restaurerPiecesBibliotheque(lu.dossier, lu.fiches);
    expect(pieces.piecesManquantes).toEqual([]);
    expect(pieces.piecesAbimees).toEqual([]);
    expect(pieces.documents.map((p) => p.nom)).toEqual(['avis.pdf', 'Relevé août.jpg']);
    expect(pieces.documents[0].octets).toEqual(binaire);
    const elagages = coquille.appels.filter((a) => a.commande === 'elaguer_generations');
    expect(elagages.map((a) => a.args)).toEqual([{ dossier: F, prefixe: '__d_lx2k3_7ab4__', garderRecentes: 30, garderJours: 120 }]);
  });

  it('one generation per day while unchanged, a new one on change or on a new day', async () => {
    let d = dossierDe('d1', 'Martin', 'Léa');
    await sauvegarderTout([d], '1');
    avancer(60);
    expect((await sauvegarderTout([d], '1')) as { ecrits: number }).toMatchObject({ ok: true, ecrits: 0 });
    expect(generations()).toHaveLength(1);
    d = { ...d, journal: [{ id: 'e', montantBrut: 10 }] };
    avancer(60);
    expect(await sauvegarderTout([d], '1')).toMatchObject({ ecrits: 1 });
    avancer(24 * 3600);
    expect(await sauvegarderTout([d], '1')).toMatchObject({ ecrits: 1 });
    expect(generations()).toHaveLength(3);
  });

  it('a changed document gets a new copy under a numbered name recorded in the manifest', async () => {
    const d = dossierDe('d1', 'Martin');
    mettreAuCoffre(d, 'avis.pdf', 'v1');
    await sauvegarderTout([d], '1');
    mettreAuCoffre(d, 'avis.pdf', 'v2');
    avancer(5);
    await sauvegarderTout([d], '1');
    const dernier = generations().at(-1)!;
    const lu = lireDossierComplet(await lireGeneration(F, dernier));
    expect(lu.fiches[0]).toMatchObject({ nom: 'avis.pdf', fichier: 'avis_1.pdf', taille: 2 });
    const pieces = await restaurerPiecesBibliotheque(lu.dossier, lu.fiches);
    expect(new TextDecoder().decode(pieces.documents[0].octets)).toBe('v2');
    // the first generation still restores the first version
    const premier = lireDossierComplet(await lireGeneration(F, generations()[0]));
    expect(new TextDecoder().decode((await restaurerPiecesBibliotheque(premier.dossier, premier.fiches)).documents[0].octets)).toBe('v1');
  });

  it('reports unreadable documents and write failures per dossier', async () => {
    const a = dossierDe('da', 'Alpha');
    const b = dossierDe('db', 'Beta');
    mettreAuCoffre(a, 'ok.pdf', 'x');
    mettreAuCoffre(a, 'cloud.pdf', 'y');
    coquille.illisibles.add('cloud.pdf');
    coquille.echecEcriture = (chemin) => chemin.includes('__db__');
    const r = await sauvegarderTout([a, b], '1');
    expect(r).toEqual({ ok: true, ecrits: 1, echecs: ['Beta'], manquants: [{ dossier: 'Alpha', docs: ['cloud.pdf'] }], volumineux: [] });
    expect(coquille.messages).toEqual([]);
  });

  it('after a failed copy, writes a generation every time and never prunes', async () => {
    const d = dossierDe('d1', 'Martin');
    mettreAuCoffre(d, 'a.pdf', 'x');
    coquille.echecCopie = () => true;
    for (let i = 0; i < 3; i++) {
      const r = await sauvegarderTout([d], '1');
      expect(r).toMatchObject({ ecrits: 1, manquants: [{ dossier: 'Martin', docs: ['a.pdf'] }] });
      avancer(1);
    }
    expect(generations()).toHaveLength(3);
    expect(coquille.appels.some((a) => a.commande === 'elaguer_generations')).toBe(false);
  });

  it('a 31st generation of the same day prunes the oldest; one a day for 31 days keeps all', async () => {
    const d = dossierDe('d1', 'Martin');
    for (let i = 0; i < 31; i++) {
      await sauvegarderTout([{ ...d, revision: i }], '1');
      avancer(1);
    }
    const g = generations();
    expect(g).toHaveLength(30);
    expect(g[0]).toBe('Martin__d1__2026-01-15_10h00m01.zip');
    for (let i = 0; i < 31; i++) {
      avancer(24 * 3600);
      await sauvegarderTout([{ ...d, revision: 100 + i }], '1');
    }
    // the 30 newest (one a day, 01-17 to 02-15), plus the newest of 01-16 and of 01-15
    expect(generations()).toHaveLength(32);
    expect(generations().filter((n) => n.includes('2026-01-15'))).toEqual(['Martin__d1__2026-01-15_10h00m30.zip']);
  });

  it("one dossier's pruning never deletes another dossier's generations", async () => {
    const long = 'a'.repeat(40);
    const dossiers = [
      dossierDe('b', 'Un'),
      dossierDe('a__b', 'Deux'),
      dossierDe(long + '1', 'Trois'),
      dossierDe(long + '2', 'Trois'),
      { ...dossierDe('c', ''), libelle: 'Foo__b' },
    ];
    for (let i = 0; i < 33; i++) {
      await sauvegarderTout(dossiers.map((d) => ({ ...d, revision: i })), '1');
      avancer(1);
    }
    const g = generations();
    expect(g).toHaveLength(5 * 30);
    for (const d of dossiers) expect(g.filter((n) => n.includes(prefixeGeneration(d)))).toHaveLength(30);
    expect(new Set(dossiers.map(prefixeGeneration)).size).toBe(5);
  });

  it('leaves pruning alone when a name of an earlier version would mix dossiers', async () => {
    const b = dossierDe('b', 'Un');
    const etranger = 'Foo__b__c__2020-01-01_00h00m00.zip';
    coquille.ecrire(`${F}/${etranger}`, new Uint8Array([1]));
    for (let i = 0; i < 32; i++) {
      await sauvegarderTout([{ ...b, revision: i }], '1');
      avancer(1);
    }
    expect(coquille.fichiers.has(`${F}/${etranger}`)).toBe(true);
  });

  it('a moved backup folder is reported, not recreated, and the backup goes to the new place', async () => {
    const d = dossierDe('d1', 'Martin');
    mettreAuCoffre(d, 'a.pdf', 'x');
    await sauvegarderTout([d], '1');
    coquille.renommerDossier(F, '/home/u/Cloud/Sauvegardes-2025');
    coquille.reponseDossier.push('/home/u/Cloud/Sauvegardes-2025');
    avancer(5);
    const r = await sauvegarderTout([d], '1');
    expect(r).toMatchObject({ ok: true, ecrits: 1, echecs: [] });
    expect(coquille.dossiers.has(F)).toBe(false);
    expect(coquille.messages).toHaveLength(1);
    expect(coquille.messages[0]).toMatchObject({ title: 'Oravelis', kind: 'warning' });
    expect(coquille.messages[0].message).toBe(
      `Le dossier de sauvegarde est introuvable — il a peut-être été déplacé ou renommé.\n\nAncien emplacement :\n${F}\n\nChoisissez son nouvel emplacement à l'écran suivant.`,
    );
    expect(dossierSauvegarde()).toBe('/home/u/Cloud/Sauvegardes-2025');
    // unchanged since its last generation, yet written again to the folder now in use
    expect(generations('/home/u/Cloud/Sauvegardes-2025')).toHaveLength(2);
  });

  it('a deleted backup folder with no new place chosen: introuvable, nothing written anywhere', async () => {
    const d = dossierDe('d1', 'Martin');
    mettreAuCoffre(d, 'a.pdf', 'x');
    coquille.supprimerDossier(F);
    const r = await sauvegarderTout([d], '1');
    expect(r).toEqual({ ok: false, raison: 'introuvable' });
    expect(coquille.dossiers.has(F)).toBe(false);
    expect([...coquille.fichiers.keys()].filter((f) => f.startsWith(F))).toEqual([]);
  });

  it('after the folder setting changes, every dossier is written to the new folder', async () => {
    const a = dossierDe('da', 'Alpha');
    const b = dossierDe('db', 'Beta');
    await sauvegarderTout([a, b], '1');
    coquille.creerDossier('/media/cle');
    definirDossierSauvegarde('/media/cle/');
    avancer(10);
    expect(await sauvegarderTout([a, b], '1')).toMatchObject({ ecrits: 2 });
    expect(generations('/media/cle')).toHaveLength(2);
  });
});
