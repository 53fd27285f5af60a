// The window speaks the interface's language without a matching system locale
// (LANG=C): the web view's preferred language and GTK's texts in the file chooser.
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type SessionBureau } from './webdriver';

async function textesSelecteur(s: SessionBureau): Promise<string[]> {
  await s.executer(`window.__ORAVELIS_IPC__.invoke('plugin:dialog|save', { options: { defaultPath: 'a.json' } }).catch(() => {});`);
  const textes = await jusqua(() => s.invoke<string[]>('__automatisation:textes_selecteur').catch(() => null));
  await s.invoke('__automatisation:selecteur', { accepter: false });
  await jusqua(() => s.invoke('__automatisation:dossier_selecteur').then(() => false, () => true));
  return textes;
}

describe('window language', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('follows the interface language under LANG=C', async () => {
    const iso = banc.isoler();
    Object.assign(iso.env, { LANG: 'C', LC_ALL: '', LANGUAGE: '' });
    const s = await banc.ouvrir(iso);
    await s.neutraliser();
    // French by default; the language reaches pages loaded after it was told.
    await s.rechargerApres('');
    expect(await s.executer('return navigator.language')).toBe('fr');
    // Dates read and shown day first, as a French reader expects.
    expect(await s.executer('return new Date(2021, 8, 1).toLocaleDateString()')).toBe('01/09/2021');
    expect(await textesSelecteur(s)).toContain('Autres emplacements');

    await s.rechargerApres(`localStorage.setItem('ql_langue', 'en');`);
    await s.rechargerApres('');
    expect(await s.executer('return navigator.language')).toBe('en');
    expect(await textesSelecteur(s)).toContain('Other Locations');
  });
});
