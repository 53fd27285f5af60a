// The PDF module in Chromium, on a blank page of the interface's origin: a
// canvas 2.5 printable pages long gives three A4 pages; an HTML page written
// into the hidden frame is captured with its fields escaped and nothing in it
// run, even when one of its images never loads; a missing element and a
// summary export without a summary on screen report what they did.
import { beforeAll, describe, expect, it } from 'vitest';
import type { Download, Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromiumDuFichier, empaqueterModule, pageBlanche } from './navigateur';

const navigateur = chromiumDuFichier();
let paquet = '';
beforeAll(async () => {
  paquet = await empaqueterModule('screens/commun/pdf.ts', 'Pdf');
});

const ouvrir = async (): Promise<Page> => {
  const page = await pageBlanche(navigateur(), ['pdf'], paquet, { acceptDownloads: true });
  await page.evaluate(() => {
    const w = window as unknown as { __alertes: string[] };
    w.__alertes = [];
    window.alert = (m?: unknown) => void w.__alertes.push(String(m));
  });
  return page;
};

async function lire(d: Download): Promise<{ nom: string; pages: number; texte: string }> {
  const f = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'oravelis-pdf-')), 'x.pdf');
  await d.saveAs(f);
  const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [f], { encoding: 'utf8' }))?.[1]);
  const texte = execFileSync('pdftotext', [f, '-'], { encoding: 'utf8' });
  fs.rmSync(path.dirname(f), { recursive: true, force: true });
  return { nom: d.suggestedFilename(), pages, texte };
}

describe('sortie PDF', () => {
  it('une capture longue de 2,5 pages imprimables donne trois pages A4', async () => {
    const page = await ouvrir();
    const [d, r] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate(async () => {
        // 1000 px wide: 1457 rows a page; 3642 rows are two pages and a half.
        const c = document.createElement('canvas');
        c.width = 1000;
        c.height = 3642;
        const g = c.getContext('2d')!;
        g.fillStyle = '#2E5FC4';
        g.fillRect(0, 0, 1000, 3642);
        const P = (window as any).Pdf;
        return P.enregistrerPdf(await P.fabriquerPdf(c), 'Essai: pages');
      }),
    ]);
    expect(r).toEqual({ ok: true, web: true });
    const l = await lire(d);
    expect(l.nom).toBe('Essai pages.pdf');
    expect(l.pages).toBe(3);
  });

  it('une page HTML : champs échappés, rien n’y tourne, une image qui ne vient jamais n’arrête pas la capture', async () => {
    const page = await ouvrir();
    await page.context().route('**/jamais.png', () => {
      /* never answered */
    });
    const debut = Date.now();
    const [d, r] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate(async () => {
        const P = (window as any).Pdf;
        const champ = '<img src=x onerror="parent.__couru = 1">Léa & <b>Paul</b>';
        const html = `<!doctype html><html><body style="font: 16px sans-serif">
          <h1>Carte de présentation</h1><p>${P.echapperHtml(champ)}</p>
          <script>parent.__couru = 2</script>
          <img src="/jamais.png" width="20" height="20" onload="parent.__couru = 3">
          </body></html>`;
        return P.exporterHtmlPdf(html, 'Carte de présentation — Léa — Oravelis.pdf');
      }),
    ]);
    const duree = Date.now() - debut;
    expect(r).toEqual({ ok: true, web: true });
    expect(duree).toBeGreaterThanOrEqual(1900);
    expect(await page.evaluate(() => (window as any).__couru ?? null)).toBeNull();
    expect(await page.evaluate(() => document.querySelectorAll('iframe').length)).toBe(0);
    const l = await lire(d);
    expect(l.nom).toBe('Carte de présentation — Léa — Oravelis.pdf');
    expect(l.pages).toBe(1);
    expect(l.texte).toContain('Carte de présentation');
    expect(l.texte).toContain('<img src=x onerror="parent.__couru = 1">Léa & <b>Paul</b>');
  });

  it('sans élément à capturer : l’étape est signalée en français et le résultat le dit', async () => {
    const page = await ouvrir();
    const r = await page.evaluate(() => (window as any).Pdf.exporterElementPdf(null, 'x'));
    expect(r).toEqual({ ok: false, raison: 'element-absent' });
    expect(await page.evaluate(() => (window as any).__alertes)).toEqual(["[PDF] Échec à l'étape : bilan introuvable à l'écran (element-absent)"]);
  });

  it('le bilan absent de l’écran : la page est imprimée, titrée du nom du bilan le temps de l’impression', async () => {
    const page = await ouvrir();
    const r = await page.evaluate(async () => {
      const w = window as any;
      w.__titres = [];
      window.print = () => void w.__titres.push(document.title);
      const res = await w.Pdf.imprimerBilan('Bilan annuel 2025 — Léa MARTIN — Oravelis');
      await new Promise((ok) => setTimeout(ok, 200));
      window.dispatchEvent(new Event('afterprint'));
      return { res, titres: w.__titres, apres: document.title };
    });
    expect(r.res).toEqual({ ok: true, impression: true });
    expect(r.titres).toEqual(['Bilan annuel 2025 — Léa MARTIN — Oravelis']);
    expect(r.apres).toBe('pdf');
  });
});
