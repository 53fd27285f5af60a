// Backup at quit in the real window: with a backup folder set and a change
// made (a dossier loaded from a file), closing the window writes a generation
// of each dossier with its documents copied beside it, and a 31st generation
// prunes the oldest one.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { afterEach, expect, it } from 'vitest';
import { Banc, jusqua } from './webdriver';

const banc = new Banc();
afterEach(() => banc.nettoyer());

const dossier = (id: string, nom: string, prenom: string, coffre: unknown[] = []) => ({
  id,
  libelle: `${prenom} ${nom}`,
  profil: { nom, prenom },
  journal: [],
  coffre,
});

it('backs up every dossier when the window closes after a change, prunes to 30, and the generation loads back elsewhere', async () => {
  const iso = banc.isoler();
  const F = path.join(iso.racine, 'Cloud', 'Sauvegardes');
  const coffres = path.join(iso.racine, 'Coffres');
  fs.mkdirSync(F, { recursive: true });
  const lea = dossier('d_essai1', 'Martin', 'Léa', [{ id: 'doc_1', nomFichier: 'avis.pdf' }]);
  const paul = dossier('d_essai2', 'Roy', 'Paul');
  const vault = path.join(coffres, 'Léa Martin__d_essai1');
  fs.mkdirSync(vault, { recursive: true });
  const pdf = Buffer.from('%PDF-1.4 avis de pension — août\n' + 'x'.repeat(5000));
  fs.writeFileSync(path.join(vault, 'avis.pdf'), pdf);
  // thirty earlier generations of Léa's dossier, all of one past day
  const anciens = Array.from({ length: 30 }, (_, i) => `Martin Léa__d_essai1__2020-01-01_10h${String(i).padStart(2, '0')}m00.zip`);
  for (const n of anciens) fs.writeFileSync(path.join(F, n), 'ancienne génération');

  // Paul's dossier arrives as a single-dossier file; his document is already in his vault.
  const vaultPaul = path.join(coffres, 'Paul Roy__d_essai2');
  fs.mkdirSync(vaultPaul, { recursive: true });
  const bulletin = Buffer.from('bulletin de salaire de janvier');
  fs.writeFileSync(path.join(vaultPaul, 'bulletin.pdf'), bulletin);
  const fichierPaul = path.join(iso.racine, 'Documents', 'paul.json');
  fs.writeFileSync(fichierPaul, JSON.stringify({ app: 'Oravelis', type: 'dossier', version: '0.13.18', dossier: paul }, null, 2));

  const s = await banc.ouvrir(iso);
  await s.rechargerApres(
    `const [F, racine, lea] = arguments;
     localStorage.setItem('ql_avertissement_v1', '1');
     localStorage.setItem('quillane:racine-coffre', racine);
     localStorage.setItem('quillane:dossier-sauvegarde', F);
     localStorage.setItem('quillane:dossier:' + lea.id, JSON.stringify(lea));
     localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: [lea.id], actifId: null }));`,
    [F, coffres, lea],
  );

  // The change: the file is chosen with the home screen's "Charger un dossier".
  await s.choisirFichier('[data-role="charger-dossier"]', fichierPaul);
  await jusqua(() => s.executer<boolean>(`return JSON.parse(localStorage.getItem('quillane:bac')).ids.includes('d_essai2')`));

  // The answer may be lost when the window goes away at once.
  await s.invoke('__automatisation:fermer').catch(() => {});
  await s.attendreFin(60_000);

  const zips = fs.readdirSync(F).filter((n) => n.endsWith('.zip')).sort();
  const deLea = zips.filter((n) => n.includes('__d_essai1__'));
  const dePaul = zips.filter((n) => n.includes('__d_essai2__'));
  expect(zips).toHaveLength(deLea.length + dePaul.length);
  // Léa's 31st generation pruned the oldest of the thirty earlier ones.
  expect(deLea).toHaveLength(30);
  expect(deLea.slice(0, 29)).toEqual(anciens.slice(1));
  expect(deLea[29]).toMatch(/^Martin Léa__d_essai1__\d{4}-\d\d-\d\d_\d\dh\d\dm\d\d\.zip$/);
  expect(dePaul).toEqual([expect.stringMatching(/^Roy Paul__d_essai2__\d{4}-\d\d-\d\d_\d\dh\d\dm\d\d\.zip$/)]);

  // Each generation holds its dossier and the manifest of its documents; the
  // documents lie beside it, and the standard tools accept it.
  const manifeste = (n: string) =>
    JSON.parse(execFileSync('unzip', ['-p', path.join(F, n), 'vor-dossier-bibliotheque.json'], { encoding: 'utf8' }));
  const mLea = manifeste(deLea[29]);
  expect(mLea).toMatchObject({ type: 'dossier-complet', bibliotheque: true, nbDocuments: 1 });
  expect(mLea.documents).toEqual([{ nom: 'avis.pdf', taille: pdf.length, empreinte: expect.any(Number) }]);
  expect(mLea.dossier).toMatchObject({ id: 'd_essai1', profil: { nom: 'Martin', prenom: 'Léa' } });
  const mPaul = manifeste(dePaul[0]);
  expect(mPaul.documents).toEqual([{ nom: 'bulletin.pdf', taille: bulletin.length, empreinte: expect.any(Number) }]);
  expect(mPaul.dossier).toMatchObject({ id: 'd_essai2', profil: { nom: 'Roy', prenom: 'Paul' } });
  expect(fs.readFileSync(path.join(F, 'documents', 'Léa Martin__d_essai1', 'avis.pdf'))).toEqual(pdf);
  expect(fs.readFileSync(path.join(F, 'documents', 'Paul Roy__d_essai2', 'bulletin.pdf'))).toEqual(bulletin);
  expect(fs.existsSync(path.join(F, '.sauvegarde-vor.json'))).toBe(true);
  execFileSync('unzip', ['-tq', path.join(F, dePaul[0])]);

  // On another computer sharing the backup folder: loading Léa's newest
  // generation gives back her dossier and restores her document from the
  // documents copied beside the generations.
  const iso2 = banc.isoler();
  const F2 = path.join(iso2.racine, 'Cloud', 'Sauvegardes');
  fs.mkdirSync(path.dirname(F2), { recursive: true });
  fs.cpSync(F, F2, { recursive: true });
  const coffres2 = path.join(iso2.racine, 'Coffres');
  const s2 = await banc.ouvrir(iso2);
  await s2.rechargerApres(
    `const [F, racine] = arguments;
     localStorage.setItem('ql_avertissement_v1', '1');
     localStorage.setItem('quillane:racine-coffre', racine);
     localStorage.setItem('quillane:dossier-sauvegarde', F);`,
    [F2, coffres2],
  );
  await s2.choisirFichier('[data-role="charger-dossier"]', path.join(F2, deLea[29]));
  const restaure = path.join(coffres2, 'Léa Martin__d_essai1', 'avis.pdf');
  await jusqua(() => fs.existsSync(restaure) && fs.statSync(restaure).size === pdf.length, 20_000);
  expect(fs.readFileSync(restaure)).toEqual(pdf);
  const enregistre = await jusqua(() => s2.executer<string | null>(`return localStorage.getItem('quillane:dossier:d_essai1')`));
  expect(JSON.parse(enregistre)).toEqual(mLea.dossier);
  await s2.invoke('plugin:window|destroy', { label: 'main' }).catch(() => {});
});
