// Where the save dialog opens: the folder last used for that kind of file (kept
// across runs), else the Documents folder; never the program's working folder.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type SessionBureau } from './webdriver';

async function ouvrirEnregistrement(s: SessionBureau, nom: string, extension: string): Promise<string> {
  await s.executer(
    `window.__r = 'attente';
     window.__ORAVELIS_IPC__.invoke('plugin:dialog|save', { options: { defaultPath: arguments[0], filters: [{ name: 'Fichier', extensions: [arguments[1]] }] } })
       .then((v) => (window.__r = v), (e) => (window.__r = 'rejet:' + e));`,
    [nom, extension],
  );
  return jusqua(() => s.invoke<string>('__automatisation:dossier_selecteur').catch(() => ''));
}

async function repondre(s: SessionBureau, reponse: { dossier?: string; nom?: string; accepter: boolean }) {
  await s.invoke('__automatisation:selecteur', reponse);
  return jusqua(async () => {
    const r = await s.executer<unknown>('return window.__r');
    return r === 'attente' ? undefined : { r };
  });
}

describe('save dialog folder', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('opens where that kind of file went last, else in Documents, and remembers it across runs', async () => {
    const iso = banc.isoler();
    const documents = path.join(iso.racine, 'Documents');
    const exports = path.join(iso.racine, 'Mes exports');
    fs.mkdirSync(exports);
    const s1 = await banc.ouvrir(iso);
    await s1.neutraliser();

    expect(await ouvrirEnregistrement(s1, 'Bilan annuel 2025.pdf', 'pdf')).toBe(documents);
    const choisi = await repondre(s1, { dossier: encodeURIComponent(exports), nom: 'Bilan annuel 2025.pdf', accepter: true });
    expect(choisi.r).toBe(path.join(exports, 'Bilan annuel 2025.pdf'));

    expect(await ouvrirEnregistrement(s1, 'Bilan annuel 2024.pdf', 'pdf')).toBe(exports);
    expect((await repondre(s1, { accepter: false })).r).toBeNull();
    // Another kind of file has its own folder.
    expect(await ouvrirEnregistrement(s1, 'mon-dossier-precieux.json', 'json')).toBe(documents);
    await repondre(s1, { accepter: false });
    await s1.fermer();

    const s2 = await banc.ouvrir(iso);
    await s2.neutraliser();
    expect(await ouvrirEnregistrement(s2, 'Bilan annuel 2025.pdf', 'pdf')).toBe(exports);
    await repondre(s2, { accepter: false });
  });
});
