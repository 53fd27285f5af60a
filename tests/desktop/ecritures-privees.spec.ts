// What the application writes is the user's alone (0600 files in 0700 folders),
// text exports never land in hidden places of the home folder and replace a file
// whole, a path cut by a NUL byte is refused, and an unknown address of the
// application leads back to it.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, RejetPage, type SessionBureau } from './webdriver';

function parcourir(racine: string): string[] {
  const r: string[] = [];
  for (const e of fs.readdirSync(racine, { withFileTypes: true })) {
    const p = path.join(racine, e.name);
    if (e.isSymbolicLink()) continue;
    r.push(p);
    if (e.isDirectory()) r.push(...parcourir(p));
  }
  return r;
}

const ecrireTexte = (s: SessionBureau, chemin: string, texte: string) =>
  s.executerAsync(
    `await window.__ORAVELIS_IPC__.invoke('plugin:fs|write_text_file', new TextEncoder().encode(args[1]), { headers: { path: encodeURIComponent(args[0]) } });`,
    [chemin, texte],
  );

describe('private writes', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('every file and folder a run creates is for the user only', async () => {
    const iso = banc.isoler();
    const avant = new Set(parcourir(iso.racine));
    const s = await banc.ouvrir(iso);
    await s.attendreElement('main');
    await s.executer(`localStorage.setItem('quillane:essai', 'données personnelles');`);
    await s.invoke('ecrire_espace_durable', { contenu: JSON.stringify({ 'quillane:essai': 'données personnelles' }) });
    const zip = path.join(iso.racine, 'Documents', 'Sauvegardes', 'dossier.zip');
    fs.mkdirSync(path.dirname(zip));
    avant.add(path.dirname(zip));
    await s.executerAsync(
      `await window.__ORAVELIS_IPC__.invoke('ecrire_fichier', new Uint8Array([1, 2, 3]), { headers: { 'x-vor-chemin': encodeURIComponent(args[0]) } });`,
      [zip],
    );
    await ecrireTexte(s, path.join(iso.racine, 'export.json'), '{}');
    await s.invoke('plugin:window|destroy', { label: 'main' }).catch(() => {});
    await s.attendreFin();
    await s.fermer();

    const nouveaux = parcourir(iso.racine).filter((p) => !avant.has(p));
    expect(nouveaux).toContain(zip);
    expect(nouveaux.some((p) => p.includes(`${path.sep}webview${path.sep}`))).toBe(true);
    const ouverts = nouveaux
      .map((p) => ({ p: path.relative(iso.racine, p), mode: fs.statSync(p).mode & 0o777 }))
      .filter((e) => (e.mode & 0o077) !== 0);
    expect(ouverts).toEqual([]);
  });

  it('text exports: hidden places refused, a file replaced whole, a NUL byte refused', async () => {
    const iso = banc.isoler();
    const s = await banc.ouvrir(iso);
    await s.neutraliser();
    fs.mkdirSync(path.join(iso.racine, '.config', 'autostart'), { recursive: true });
    for (const cache of ['.bashrc', '.config/autostart/x.desktop', '.local/share/x.json']) {
      const e = await ecrireTexte(s, path.join(iso.racine, cache), 'x').catch((x) => x);
      expect(e).toBeInstanceOf(RejetPage);
      expect(String((e as RejetPage).valeur)).toContain('cachés du dossier personnel');
      expect(fs.existsSync(path.join(iso.racine, cache))).toBe(false);
    }

    const cible = path.join(iso.racine, 'mon-dossier-precieux.json');
    await ecrireTexte(s, cible, 'ancien');
    expect(fs.statSync(cible).mode & 0o777).toBe(0o600);
    await ecrireTexte(s, cible, 'nouveau contenu');
    expect(fs.readFileSync(cible, 'utf8')).toBe('nouveau contenu');
    expect(fs.readdirSync(iso.racine).filter((n) => n.endsWith('.ecriture-tmp'))).toEqual([]);

    const nul = await s
      .executerAsync(`await window.__ORAVELIS_IPC__.invoke('plugin:fs|write_text_file', { path: args[0], contents: 'x' });`, [
        cible + '\u0000.txt',
      ])
      .catch((x) => x);
    expect(String((nul as RejetPage).valeur)).toContain('caractère nul');
    expect(fs.readFileSync(cible, 'utf8')).toBe('nouveau contenu');
    const nulEntete = await s
      .executerAsync(
        `await window.__ORAVELIS_IPC__.invoke('ecrire_fichier', new Uint8Array([1]), { headers: { 'x-vor-chemin': encodeURIComponent(args[0]) } });`,
        [cible + '\u0000.zip'],
      )
      .catch((x) => x);
    expect(nulEntete).toBeInstanceOf(RejetPage);
    expect(fs.readFileSync(cible, 'utf8')).toBe('nouveau contenu');
  });

  it('an unknown address of the application leads back to the application', async () => {
    const iso = banc.isoler();
    const s = await banc.ouvrir(iso);
    await s.attendreElement('main');
    // The unknown page is refused and the application loaded anew a moment later: until
    // then the page shown is still the one that asked, which a mark tells apart.
    await s.executer(`window.__pageQuiDemande = true; location.href = 'oravelis://localhost/nulle-part/page.html';`);
    await jusqua(
      async () =>
        (await s.url()) === 'oravelis://localhost/index.html' &&
        (await s.executer<boolean>(`return !window.__pageQuiDemande && !!document.querySelector('main')`)),
    );
    // Files the page asks for are still answered 404, not with the application.
    expect(await s.executerAsync<number>(`return (await fetch('/absent.js')).status;`)).toBe(404);
  });
});
