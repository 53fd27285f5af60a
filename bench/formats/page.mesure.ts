// The same archive of 100 MB of documents built and read inside a page of
// Debian's Chromium, with the peak resident memory of the page's renderer
// process (VmHWM) before and after.
import { it } from 'vitest';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { rolldown } from 'rolldown';
import { lancer } from '../../tests/browser/navigateur';
import { lignesTours, type ToursArchive } from './donnees-banc';

const TOURS = 7;

const ici = path.dirname(fileURLToPath(import.meta.url));

function renderers(): number[] {
  return fs
    .readdirSync('/proc')
    .filter((p) => /^\d+$/.test(p))
    .filter((p) => {
      try {
        return fs.readFileSync(`/proc/${p}/cmdline`, 'utf8').includes('--type=renderer');
      } catch {
        return false;
      }
    })
    .map(Number);
}

function statut(pid: number, champ: string): number {
  try {
    const m = new RegExp(`^${champ}:\\s+(\\d+) kB`, 'm').exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
    return m ? Number(m[1]) / 1024 : 0;
  } catch {
    return 0;
  }
}

it('archive of 100 MB of documents in a page', async () => {
  // The codec alone: the interface's other modules are left out of the page.
  const paquet = await rolldown({
    input: path.join(ici, 'page-entree.ts'),
    platform: 'browser',
    logLevel: 'silent',
    plugins: [{ name: 'appuis', resolveId: (id) => (id === './appuis' ? path.join(ici, 'appuis-banc.ts') : null) }],
  });
  const { output } = await paquet.generate({ format: 'iife', name: 'Banc' });
  const avantNav = new Set(renderers());
  const navigateur = await lancer();
  try {
    const page = await navigateur.newPage();
    const erreurs: string[] = [];
    page.on('pageerror', (e) => erreurs.push(String(e)));
    await page.setContent('<!doctype html><title>banc</title>');
    const pids = renderers().filter((p) => !avantNav.has(p));
    const avant = Math.max(...pids.map((p) => statut(p, 'VmRSS')));
    await page.addScriptTag({ content: output[0].code });
    if (erreurs.length) throw new Error(erreurs.join('\n'));
    const r = await page.evaluate(
      (tours) =>
        (window as unknown as { Banc: { mesurer(t: number): ToursArchive & { documentsMio: number; documentsLus: number } } }).Banc.mesurer(
          tours,
        ),
      TOURS,
    );
    const pic = Math.max(...pids.map((p) => statut(p, 'VmHWM')));
    console.log(
      [
        `Dans la page (Chromium) : archive de ${r.documentsMio} Mio de documents (${r.documentsLus} lus), ${TOURS} tours appariés`,
        ...lignesTours(r),
        `Mémoire du processus de la page : RSS avant ${avant.toFixed(0)} Mio, pic (VmHWM) ${pic.toFixed(0)} Mio`,
      ].join('\n'),
    );
  } finally {
    await navigateur.close();
  }
});
