// The declaration sheet's PDF in the real window: the shell's save dialog opens
// with the sheet's French name (the current quarter), the file is written where
// chosen and reads back with the French texts and the quarter's figures.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type Isolement, type SessionBureau } from './webdriver';
import { ouvrirSurOnglet } from './semis';

const MOIS = ['Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin', 'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre'];

// The quarter of today, as the tab opens on it.
const aujourdhui = new Date();
const an = aujourdhui.getFullYear();
const premier = Math.floor(aujourdhui.getMonth() / 3) * 3;
const NOM = `Déclaration de ressources ${MOIS[premier]} ${an} à ${MOIS[premier + 2]} ${an} — Oravelis.pdf`;

function dossier() {
  return {
    id: 'd_decl',
    libelle: 'Léa ROUX',
    schema: 5,
    dateModif: '2026-01-01T10:00:00.000Z',
    revision: 1,
    journal: [
      { id: 'p1', sourceKey: 'pension', montantBrut: 800, mois: premier, annee: an },
      { id: 's1', sourceKey: 'salaire', montantBrut: 1200.5, mois: premier, annee: an },
      { id: 'c1', sourceKey: 'chomage', montantBrut: 300.25, mois: premier + 2, annee: an },
    ],
    coffre: [],
    profil: { prenom: 'Léa', nom: 'ROUX', regimeSocial: 'regime-general', caisse: 'CPAM', cat: 'CAT 1', smc: '24000', situationPeriodes: [{ debut: '2020-01', fin: null, cat: 'CAT 1' }] },
  };
}

describe('déclaration de ressources en PDF dans la fenêtre', () => {
  const banc = new Banc();
  let iso: Isolement;
  let s: SessionBureau;
  let dest: string;

  beforeEach(async () => {
    iso = banc.isoler();
    dest = path.join(iso.racine, 'Mes PDF');
    fs.mkdirSync(dest, { recursive: true });
    s = await banc.ouvrir(iso);
    await ouvrirSurOnglet(s, dossier(), 'Léa ROUX', 'declaration');
    await s.attendreElement('[data-decl="total"]');
  });
  afterEach(() => banc.nettoyer());

  it('enregistre la feuille en français là où la boîte d’enregistrement le dit', async () => {
    await s.executer(`[...document.querySelectorAll('button')].find((x) => x.textContent.trim() === 'Exporter en PDF').click();`);
    const titre = await jusqua(() => s.invoke<string>('__automatisation:selecteur', { dossier: encodeURIComponent(dest), accepter: true }).catch(() => ''), 20_000);
    expect(titre).toBe('Enregistrer le PDF');
    const fichier = path.join(dest, NOM);
    await jusqua(() => fs.existsSync(fichier) && fs.statSync(fichier).size > 1000, 30_000);
    expect(fs.readdirSync(dest)).toEqual([NOM]);
    await jusqua(() => execFileSync('pdfinfo', [fichier], { encoding: 'utf8' }).includes('Pages:'));
    const texte = execFileSync('pdftotext', ['-layout', fichier, '-'], { encoding: 'utf8' }).replace(/[\s\u00a0\u202f]+/g, ' ');
    expect(texte).toContain('Brouillon de préparation pour votre déclaration de ressources');
    expect(texte).toContain(`${MOIS[premier]} ${an}`);
    expect(texte).toContain('1 200,50 €');
    expect(texte).toContain('1 500,75 €');
    expect(texte).not.toContain("Pension d'invalidité");
    expect(texte).not.toContain('Exporter en PDF');
    expect(await s.invoke<unknown[]>('__automatisation:boites')).toEqual([]);
  });
});
