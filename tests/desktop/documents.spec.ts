// The documents tab in the real window: a PDF and a .docx dragged from another
// window through the X drag protocol (only the PDF is queued), its import copied
// into the dossier's vault folder, "Consulter" handing it to the default
// application (a recorder made the test home's PDF handler through its XDG
// settings), the folder renamed behind the application's back found again, and
// the trash moving the copy into the test home's freedesktop trash.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, glisserSurFenetre, jusqua, type Isolement } from './webdriver';

const AIDES = `
  window.__cliquer = (texte, dans) => {
    const racine = dans ? document.querySelector(dans) : document;
    const b = [...racine.querySelectorAll('button')].find((x) => x.textContent.trim() === texte || x.getAttribute('aria-label') === texte);
    if (!b) throw new Error('bouton absent : ' + texte);
    b.click();
  };`;

/** Makes a recorder the test home's default application for PDF files; gives the paths it was asked to open. */
function visionneuseTemoin(iso: Isolement): () => string[] {
  const journal = path.join(iso.racine, 'fichiers-ouverts.txt');
  const script = path.join(iso.racine, 'visionneuse-temoin.sh');
  fs.writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${journal}'\n`, { mode: 0o755 });
  const applications = path.join(iso.env.XDG_DATA_HOME, 'applications');
  fs.mkdirSync(applications, { recursive: true });
  fs.writeFileSync(
    path.join(applications, 'visionneuse-temoin.desktop'),
    `[Desktop Entry]\nType=Application\nName=Visionneuse témoin\nExec=${script} %f\nMimeType=application/pdf;\nNoDisplay=true\n`,
  );
  fs.writeFileSync(path.join(iso.env.XDG_CONFIG_HOME, 'mimeapps.list'), `[Default Applications]\napplication/pdf=visionneuse-temoin.desktop\n`);
  return () => (fs.existsSync(journal) ? fs.readFileSync(journal, 'utf8').split('\n').filter(Boolean) : []);
}

const PDF = '%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n';

describe('onglet Mes documents dans la fenêtre', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('un dépôt ne garde que le PDF, l’importe dans le coffre, « Consulter » l’ouvre, la corbeille l’y envoie', async () => {
    const iso = banc.isoler();
    const ouverts = visionneuseTemoin(iso);
    const source = path.join(iso.racine, 'Téléchargements');
    fs.mkdirSync(source);
    const pdf = path.join(source, 'bulletin_salaire_mars_2024_cpam.pdf');
    const docx = path.join(source, 'courrier.docx');
    fs.writeFileSync(pdf, PDF);
    fs.writeFileSync(docx, 'PK pas un document accepté');

    const s = await banc.ouvrirAvecAides(iso, AIDES);
    await s.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1');
      localStorage.setItem('quillane:dossier:d_doc', JSON.stringify({ id: 'd_doc', libelle: 'Nora Petit', schema: 5,
        profil: { prenom: 'Nora', nom: 'PETIT', regimeSocial: 'regime-general' }, journal: [], coffre: [] }));
      localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_doc'], actifId: 'd_doc' }));`);
    await s.attendreElement('[aria-label="Ouvrir le dossier de Nora PETIT"]');
    await s.executer(AIDES);
    await s.executer(`__cliquer('Ouvrir le dossier de Nora PETIT')`);
    await s.attendreElement('[role="tablist"]');
    await s.executer(`[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim() === 'Mes documents').click()`);
    await s.attendreElement('.doc-emplacement');
    const coffre = path.join(iso.racine, 'Documents', 'Oravelis', 'documents', 'Nora Petit__d_doc');
    expect(await s.executer('return document.querySelector(".doc-chemin").textContent')).toBe(coffre);

    // A file manager's drag of both files, from a window of its own; the blue overlay shows while they are held.
    await glisserSurFenetre([pdf, docx], () => s.attendreElement('.doc-depot'));
    await s.attendreElement('.doc-dialogue');
    expect(await s.executer('return !!document.querySelector(".doc-depot")')).toBe(false);
    expect(await s.executer('return document.querySelector(".doc-nom-fichier").textContent')).toBe('bulletin_salaire_mars_2024_cpam.pdf');
    expect(await s.executer('return [...document.querySelectorAll(".doc-dialogue select")].map((e) => e.value)')).toEqual([
      'CPAM', 'Fiche de paye', 'mars', '2024',
    ]);

    await s.executer(`__cliquer('Classer ce document', '.doc-dialogue')`);
    await jusqua(() => s.executer<boolean>('return !document.querySelector(".doc-dialogue") && !!document.querySelector(".doc-carte")'));
    // Only the PDF was queued: no second dialog for the .docx.
    await new Promise((r) => setTimeout(r, 300));
    expect(await s.executer('return document.querySelectorAll(".doc-dialogue").length')).toBe(0);
    const copie = path.join(coffre, 'bulletin_salaire_mars_2024_cpam.pdf');
    expect(fs.readFileSync(copie, 'utf8')).toBe(PDF);
    expect(fs.statSync(copie).mode & 0o777).toBe(0o600);
    expect(fs.readdirSync(coffre).filter((n) => !n.startsWith('.'))).toEqual(['bulletin_salaire_mars_2024_cpam.pdf']);
    expect(fs.existsSync(pdf)).toBe(true);
    const stocke = await jusqua(() =>
      s.executer<{ nomFichier: string; sousDossier: string }[]>(
        `const c = JSON.parse(localStorage.getItem('quillane:dossier:d_doc')).coffre; return c.length ? c : null`,
      ),
    );
    expect(stocke).toMatchObject([{ nomFichier: 'bulletin_salaire_mars_2024_cpam.pdf', sousDossier: 'Nora Petit__d_doc', source: 'CPAM' }]);

    await s.executer(`__cliquer('Consulter', '.doc-carte')`);
    expect(await jusqua(() => (ouverts().length ? ouverts() : null))).toEqual([copie]);

    // The folder renamed behind the application's back: "Actualiser" finds it again by the dossier's id.
    const ailleurs = path.join(path.dirname(coffre), 'Ancien nom__d_doc');
    fs.renameSync(coffre, ailleurs);
    await s.executer(`__cliquer('↻ Actualiser')`);
    await jusqua(() => s.executer<boolean>(`return document.querySelector('.doc-notice span')?.textContent === 'Liste actualisée.'`));
    expect(fs.existsSync(ailleurs)).toBe(false);
    expect(fs.readFileSync(copie, 'utf8')).toBe(PDF);
    expect(await s.executer('return document.querySelectorAll(".doc-carte.manquant").length')).toBe(0);
    expect(await s.executer('return !!document.querySelector(".doc-a-classer")')).toBe(false);

    await s.executer(`__cliquer('Retirer ce document : bulletin_salaire_mars_2024_cpam.pdf', '.doc-carte')`);
    await s.attendreElement('.doc-retrait');
    await s.executer(`__cliquer('Mettre la copie du coffre à la corbeille', '.doc-retrait')`);
    await jusqua(() => s.executer<boolean>(`return document.querySelector('.doc-notice span')?.textContent.startsWith('Fichier envoyé')`));
    const corbeille = path.join(iso.env.XDG_DATA_HOME, 'Trash');
    expect(fs.existsSync(copie)).toBe(false);
    expect(fs.readdirSync(path.join(corbeille, 'files'))).toEqual(['bulletin_salaire_mars_2024_cpam.pdf']);
    expect(fs.readFileSync(path.join(corbeille, 'files', 'bulletin_salaire_mars_2024_cpam.pdf'), 'utf8')).toBe(PDF);
    expect(fs.readFileSync(path.join(corbeille, 'info', 'bulletin_salaire_mars_2024_cpam.pdf.trashinfo'), 'utf8')).toMatch(/^Path=.*bulletin_salaire_mars_2024_cpam\.pdf$/m);
    await jusqua(() => s.executer<boolean>(`return JSON.parse(localStorage.getItem('quillane:dossier:d_doc')).coffre.length === 0`));
    expect(await s.executer('return document.querySelector(".doc-notice span").textContent')).toBe(
      'Fichier envoyé à la corbeille — récupérable depuis la corbeille du gestionnaire de fichiers.',
    );
  });
});
