// The annual summary's PDF in the real window: the shell's save dialog opens
// with the summary's name and the PDF filter, the answer chosen through the
// test build's file-chooser automation; accepted, the file is written whole
// where chosen and reads back as a PDF with the French texts; cancelled,
// nothing is written and no box is shown.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type Isolement, type SessionBureau } from './webdriver';
import { ouvrirSurOnglet } from './semis';

const NOM = 'Bilan annuel 2025 — Louise BERNARD — Oravelis.pdf';

function dossier() {
  const journal: Record<string, unknown>[] = [];
  for (let mois = 0; mois < 12; mois++) {
    journal.push({ id: `s${mois}`, sourceKey: 'salaire', montantBrut: 1000, montantNet: 780, mois, annee: 2025 });
    journal.push({ id: `p${mois}`, sourceKey: 'pension', montantBrut: 600, montantNet: 550, mois, annee: 2025 });
  }
  return {
    id: 'd_pdf',
    libelle: 'Louise BERNARD',
    schema: 5,
    dateModif: '2026-01-01T10:00:00.000Z',
    revision: 1,
    journal,
    coffre: [],
    profil: { prenom: 'Louise', nom: 'BERNARD', regimeSocial: 'regime-general', caisse: 'CPAM', cat: 'CAT 1', smc: '24000', annee: 2025 },
  };
}

describe('bilan annuel en PDF dans la fenêtre', () => {
  const banc = new Banc();
  let iso: Isolement;
  let s: SessionBureau;
  let dest: string;

  beforeEach(async () => {
    iso = banc.isoler();
    dest = path.join(iso.racine, 'Mes PDF');
    fs.mkdirSync(dest, { recursive: true });
    s = await banc.ouvrir(iso);
    await ouvrirSurOnglet(s, dossier(), 'Louise BERNARD', 'synthese');
    await s.attendreElement('select[aria-label="Année du bilan"]');
    // The year is chosen as a user would, through the select's own value setter and change event.
    await s.executer(
      `const sel = document.querySelector('select[aria-label="Année du bilan"]');
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(sel, '2025');
       sel.dispatchEvent(new Event('change', { bubbles: true }));`,
    );
    await jusqua(() => s.executer<boolean>(`return document.querySelector('[data-chiffre="total-compte"]')?.textContent.replace(/\\s/g, '') === '19200€'`));
  });
  afterEach(() => banc.nettoyer());

  const imprimer = () =>
    s.executer(`window.__pdf = 'attente';
      const b = [...document.querySelectorAll('button')].find((x) => x.textContent.trim() === 'Imprimer / PDF');
      b.click();`);

  it('enregistre le fichier choisi dans la boîte d’enregistrement', async () => {
    await imprimer();
    // The dialog shows the summary's name; its folder is chosen, the name kept.
    const titre = await jusqua(() => s.invoke<string>('__automatisation:selecteur', { dossier: encodeURIComponent(dest), accepter: true }).catch(() => ''), 20_000);
    expect(titre).toBe('Enregistrer le PDF');
    const fichier = path.join(dest, NOM);
    await jusqua(() => fs.existsSync(fichier) && fs.statSync(fichier).size > 1000, 30_000);
    expect(fs.readdirSync(dest)).toEqual([NOM]);
    const octets = fs.readFileSync(fichier);
    expect(octets.subarray(0, 5).toString()).toBe('%PDF-');
    await jusqua(() => execFileSync('pdfinfo', [fichier], { encoding: 'utf8' }).includes('Pages:'));
    expect(execFileSync('pdfinfo', [fichier], { encoding: 'utf8' })).toMatch(/Page size:\s+595\.2\d? x 841\.8\d? pts \(A4\)/);
    const texte = execFileSync('pdftotext', [fichier, '-'], { encoding: 'utf8' }).replace(/[\s\u00a0\u202f]+/g, ' ');
    expect(texte).toContain("Louise BERNARD — Bilan de l'année 2025");
    expect(texte).toContain('Total compté : 19 200 €');
    expect(await s.invoke<unknown[]>('__automatisation:boites')).toEqual([]);
  });

  it('annulée, la boîte d’enregistrement ne laisse ni fichier ni message', async () => {
    await imprimer();
    await jusqua(() => s.invoke<string>('__automatisation:selecteur', { accepter: false }).catch(() => ''), 20_000);
    // The button is enabled again once the export has ended.
    await jusqua(() =>
      s.executer<boolean>(`return [...document.querySelectorAll('button')].find((x) => x.textContent.trim() === 'Imprimer / PDF')?.disabled === false`),
    );
    expect(fs.readdirSync(dest)).toEqual([]);
    expect(await s.invoke<unknown[]>('__automatisation:boites')).toEqual([]);
  });
});
