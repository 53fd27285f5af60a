// Documents cross the IPC channel as raw bytes in the real window: the bytes as
// the body, the named values in one header, the file on disk exactly those bytes.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, RejetPage } from './webdriver';

describe('raw document bytes', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('a 3 MB document sent raw is written byte for byte and read back raw', async () => {
    const iso = banc.isoler();
    const s = await banc.ouvrir(iso);
    await s.neutraliser();
    const ecrit = await s.executerAsync<{ nom: string; empreinte: string; relu: string }>(`
      const o = new Uint8Array(3 * 1024 * 1024 + 7);
      for (let i = 0; i < o.length; i++) o[i] = (i * 31 + (i >> 11)) & 255;
      const empreinte = async (b) => [...new Uint8Array(await crypto.subtle.digest('SHA-256', b))].map((x) => x.toString(16).padStart(2, '0')).join('');
      const valeurs = encodeURIComponent(JSON.stringify({ sousDossier: 'Léa Martin__d_1', nom: 'relevé été.pdf' }));
      const nom = await window.__ORAVELIS_IPC__.invoke('ecrire_document_coffre', o, { headers: { 'x-vor-arguments': valeurs } });
      const lu = await window.__ORAVELIS_IPC__.invoke('lire_document_coffre', { sousDossier: 'Léa Martin__d_1', nom });
      return { nom, empreinte: await empreinte(o), relu: await empreinte(lu) };`);
    expect(ecrit.nom).toBe('relevé été.pdf');
    const fichier = path.join(iso.racine, 'Documents', 'Oravelis', 'documents', 'Léa Martin__d_1', 'relevé été.pdf');
    const surDisque = fs.readFileSync(fichier);
    expect(surDisque.length).toBe(3 * 1024 * 1024 + 7);
    expect(createHash('sha256').update(surDisque).digest('hex')).toBe(ecrit.empreinte);
    expect(ecrit.relu).toBe(ecrit.empreinte);

    // Raw bytes without their named values: refused, nothing written.
    const refus = await s
      .executerAsync(`await window.__ORAVELIS_IPC__.invoke('ecrire_document_coffre', new Uint8Array([1, 2]));`)
      .catch((e) => e);
    expect(refus).toBeInstanceOf(RejetPage);
    expect(String((refus as RejetPage).valeur)).toContain('octets au lieu de valeurs nommées');
    expect(fs.readdirSync(path.dirname(fichier)).filter((n) => !n.startsWith('.'))).toEqual(['relevé été.pdf']);
  });

  it('a body larger than one piece crosses in pieces and arrives whole; an unfinished sending is refused', async () => {
    const iso = banc.isoler();
    const s = await banc.ouvrir(iso);
    await s.neutraliser();
    const cible = path.join(iso.racine, 'Documents', 'archive complète.zip');
    const r = await s.executerAsync<{ empreinte: string; doc: string }>(
      `const o = new Uint8Array(20 * 1024 * 1024 + 3);
      for (let i = 0; i < o.length; i++) o[i] = (i * 7 + (i >> 13)) & 255;
      // A view into a larger buffer: only its own bytes are sent.
      const vue = new Uint8Array(o.buffer, 1, o.length - 1);
      const empreinte = async (b) => [...new Uint8Array(await crypto.subtle.digest('SHA-256', b))].map((x) => x.toString(16).padStart(2, '0')).join('');
      await window.__ORAVELIS_IPC__.invoke('ecrire_fichier', vue, { headers: { 'x-vor-chemin': encodeURIComponent(args[0]) } });
      const valeurs = encodeURIComponent(JSON.stringify({ sousDossier: 'Léa Martin__d_1', nom: 'scan.pdf' }));
      await window.__ORAVELIS_IPC__.invoke('ecrire_document_coffre', o, { headers: { 'x-vor-arguments': valeurs } });
      return { empreinte: await empreinte(vue), doc: await empreinte(o) };`,
      [cible],
    );
    expect(createHash('sha256').update(fs.readFileSync(cible)).digest('hex')).toBe(r.empreinte);
    const doc = path.join(iso.racine, 'Documents', 'Oravelis', 'documents', 'Léa Martin__d_1', 'scan.pdf');
    expect(createHash('sha256').update(fs.readFileSync(doc)).digest('hex')).toBe(r.doc);
    expect(fs.readdirSync(path.dirname(cible)).filter((n) => n.endsWith('.ecriture-tmp'))).toEqual([]);

    // The command names a sending whose pieces never came: refused, nothing written.
    const seul = await s
      .executerAsync<number>(
        `const r = await fetch('ipc://localhost/ecrire_fichier', { method: 'POST', body: new Uint8Array(0),
           headers: { 'Content-Type': 'application/octet-stream', 'x-vor-chemin': encodeURIComponent(args[0]), 'x-vor-envoi': 'inconnu-12345678', 'x-vor-total': '10' } });
         return r.status;`,
        [cible + '.autre'],
      );
    expect(seul).toBe(400);
    expect(fs.existsSync(cible + '.autre')).toBe(false);
  });
});
