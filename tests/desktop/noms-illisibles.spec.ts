// File names that are not UTF-8, from the file chooser and from a drop, and a
// command name that is not: refused in French, the application keeps running.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { Banc, binaireApplication, jusqua, type Isolement, type SessionBureau } from './webdriver';

interface Boite {
  titre: string;
  texte: string;
}

/** A folder or file name holding the Latin-1 byte 0xE9, which is not UTF-8. */
function creerIllisible(dossier: string, nom: string, fichier: boolean): string {
  const octets = Buffer.concat([Buffer.from(dossier + '/', 'utf8'), Buffer.from(nom, 'latin1')]);
  if (fichier) fs.writeFileSync(octets, '{}');
  else fs.mkdirSync(octets);
  return dossier + '/' + encodeURIComponent(nom.slice(0, nom.indexOf('é'))) + '%E9' + encodeURIComponent(nom.slice(nom.indexOf('é') + 1));
}

describe('names the page cannot carry', () => {
  const banc = new Banc();
  let iso: Isolement;
  let s: SessionBureau;
  beforeEach(async () => {
    iso = banc.isoler();
    s = await banc.ouvrir(iso);
    await s.neutraliser();
  });
  afterEach(() => banc.nettoyer());

  const boites = () => s.invoke<Boite[]>('__automatisation:boites');
  const vivante = async () => expect(await s.invoke<string>('plugin:app|name')).toBe('Oravelis');

  it('a command name that is not UTF-8 is refused, and the next command is answered', async () => {
    const r = await s.executerAsync<{ statut: number; texte: string }>(
      `const r = await fetch('ipc://localhost/%FF%FE', { method: 'POST' }); return { statut: r.status, texte: await r.json() };`,
    );
    expect(r).toEqual({ statut: 400, texte: "Nom de commande illisible : il n'est pas écrit en UTF-8." });
    const nul = await s.executerAsync<number>(`return (await fetch('ipc://localhost/lire%00_generation', { method: 'POST' })).status;`);
    expect(nul).toBe(400);
    await vivante();
  });

  it('a folder chosen with an unreadable name keeps the chooser open under a French message; another one is answered', async () => {
    const encode = creerIllisible(iso.racine, 'Relevé', false);
    const bon = path.join(iso.racine, 'Relevés');
    fs.mkdirSync(bon);
    await s.executer(`window.__r = 'attente';
      window.__ORAVELIS_IPC__.invoke('plugin:dialog|open', { options: { directory: true, title: 'Choisir un dossier' } })
        .then((v) => (window.__r = v), (e) => (window.__r = 'rejet:' + e));`);
    expect(await jusqua(() => s.invoke<string>('__automatisation:selecteur', { dossier: encode }).catch(() => ''))).toBe('Choisir un dossier');

    const refus = await jusqua(async () => (await boites()).find((b) => b.titre === 'Nom de fichier illisible'));
    expect(refus.texte).toContain('Le nom « ' + iso.racine + '/Relev\uFFFD »');
    expect(refus.texte).toContain('Renommez ce fichier ou ce dossier');
    expect(await s.executer('return window.__r')).toBe('attente');
    await s.invoke('__automatisation:fermer_boite');

    await jusqua(() => s.invoke('__automatisation:selecteur', { dossier: encodeURIComponent(bon) }).then(() => true));
    expect(await jusqua(() => s.executer<string>(`return window.__r === 'attente' ? null : window.__r`))).toBe(bon);
    await vivante();
  });

  it('a drop holding an unreadable name delivers the others and names it in a message box', async () => {
    const { execFileSync, spawn } = await import('node:child_process');
    const x = (...a: string[]) => execFileSync('xdotool', a, { encoding: 'utf8' }).trim();
    await s.executerAsync(`window.__depots = [];
      await window.__ORAVELIS_IPC__.ecouter('fenetre:glisser-deposer', (e) => { if (e.type === 'depot') window.__depots.push(e); });
      return null;`);
    const lisible = path.join(iso.racine, 'avis.pdf');
    fs.writeFileSync(lisible, 'contenu');
    const illisible = 'file://' + creerIllisible(iso.racine, 'aé.json', true);
    const source = spawn(path.join(path.dirname(binaireApplication()), 'vor_source_glisser'), [lisible, illisible], { stdio: 'ignore' });
    try {
      await jusqua(() => x('search', '--onlyvisible', '--name', '^source-glisser$'));
      x('mousemove', '--sync', '60', '40');
      x('mousedown', '1');
      for (const [px, py] of [[80, 50], [120, 60], [300, 200], [600, 400], [900, 500], [960, 540]]) {
        x('mousemove', '--sync', String(px), String(py));
        await new Promise((r) => setTimeout(r, 100));
      }
      x('mouseup', '1');
      const depots = await jusqua(async () => {
        const d = await s.executer<Array<{ chemins: string[] }>>('return window.__depots');
        return d.length ? d : null;
      });
      expect(depots.map((d) => d.chemins)).toEqual([[lisible]]);
      const refus = await jusqua(async () => (await boites()).find((b) => b.titre === 'Nom de fichier illisible'));
      expect(refus.texte).toContain('a\uFFFD.json');
      await s.invoke('__automatisation:fermer_boite');
    } finally {
      source.kill();
    }
    await vivante();
  });
});
