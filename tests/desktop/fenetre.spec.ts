import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { isoler, jusqua, ouvrirSession, RejetPage, type Isolement, type SessionBureau } from './webdriver';

describe('fenêtre principale et canal de commandes', () => {
  let iso: Isolement;
  let s: SessionBureau;
  beforeEach(async () => {
    iso = isoler();
    s = await ouvrirSession({ isolement: iso });
  });
  afterEach(async () => {
    await s?.fermer();
    iso?.nettoyer();
  });

  it('ouvre la page de l’application sous son propre schéma, avec le titre de la marque', async () => {
    expect(await s.url()).toBe('oravelis://localhost/index.html');
    const titre = await s.invoke<string>('plugin:window|title');
    expect(titre).toBe('oravelis.fr');
  });

  it('fait l’aller-retour d’une commande en JSON et en octets bruts avec en-tête', async () => {
    expect(await s.invoke('dossier_existe', { chemin: iso.racine })).toBe(true);
    expect(await s.invoke('dossier_existe', { chemin: iso.racine + '/absent' })).toBe(false);

    const cible = iso.racine + '/Documents/essai é.bin';
    const octets = [0, 1, 2, 127, 128, 200, 255, 10, 13, 0];
    await s.executerAsync(
      `const [c, o] = args;
       await window.__ORAVELIS_IPC__.invoke('ecrire_fichier', new Uint8Array(o), { headers: { 'x-vor-chemin': encodeURIComponent(c) } });`,
      [cible, octets],
    );
    const fs = await import('node:fs');
    expect(Array.from(fs.readFileSync(cible))).toEqual(octets);

    // Bytes written as a JSON list and read back raw.
    const nom = await s.invoke<string>('ecrire_document_coffre', { sousDossier: 'Jean__d1', nom: 'a.bin', octets });
    expect(nom).toBe('a.bin');
    const lu = await s.invoke<{ octets: number[] }>('lire_document_coffre', { sousDossier: 'Jean__d1', nom: 'a.bin' });
    expect(lu.octets).toEqual(octets);
  });

  it('refuse une commande inconnue, une mauvaise casse et un argument mal typé par un texte', async () => {
    for (const nom of ['commande_inexistante', 'Dossier_existe']) {
      const e = await s.invoke(nom, {}).catch((x) => x);
      expect(e).toBeInstanceOf(RejetPage);
      expect(typeof (e as RejetPage).valeur).toBe('string');
      expect((e as RejetPage).valeur).toContain(nom);
    }
    const e = await s.invoke('dossier_existe', { chemin: 3 }).catch((x) => x);
    expect((e as RejetPage).valeur).toContain('chemin');
  });

  it('vérifie les commandes de la coquille contre les permissions accordées', async () => {
    for (const refusee of ['plugin:fs|read_text_file', 'plugin:window|set_title', 'plugin:opener|open_url']) {
      const e = await s.invoke(refusee, { path: '/etc/passwd', title: 'x', url: 'https://exemple.org' }).catch((x) => x);
      expect(e).toBeInstanceOf(RejetPage);
      expect(String((e as RejetPage).valeur)).toContain('non autorisée');
    }
    expect(await s.invoke('plugin:window|title')).toBe('oravelis.fr');

    const fs = await import('node:fs');
    const dedans = iso.racine + '/sous/dossier';
    fs.mkdirSync(dedans, { recursive: true });
    await s.executerAsync(
      `await window.__ORAVELIS_IPC__.invoke('plugin:fs|write_text_file', new TextEncoder().encode('{"a":1}'), { headers: { path: encodeURIComponent(args[0]) } });`,
      [dedans + '/export.json'],
    );
    expect(fs.readFileSync(dedans + '/export.json', 'utf8')).toBe('{"a":1}');
    const dehors = await s
      .executerAsync(
        `await window.__ORAVELIS_IPC__.invoke('plugin:fs|write_text_file', new TextEncoder().encode('x'), { headers: { path: encodeURIComponent('/tmp/vor-dehors.json') } });`,
      )
      .catch((x) => x);
    expect(dehors).toBeInstanceOf(RejetPage);
    expect(fs.existsSync('/tmp/vor-dehors.json')).toBe(false);

    // The web view's zoom factor: the page's CSS viewport shrinks by the factor.
    const largeur = await s.executer<number>('return window.innerWidth');
    await s.invoke('plugin:webview|set_webview_zoom', { label: 'main', value: 1.25 });
    await jusqua(async () => Math.abs((await s.executer<number>('return window.innerWidth')) * 1.25 - largeur) <= 2);
    await s.invoke('plugin:webview|set_webview_zoom', { label: 'main', value: 1 });
    await jusqua(async () => (await s.executer<number>('return window.innerWidth')) === largeur);
  });

  it('applique la politique de sécurité : ni script en ligne, ni eval, ni réseau', async () => {
    const r = await s.executerAsync<{ evalue: string; enLigne: unknown; reseau: string }>(`
      let evalue = 'autorisé';
      try { eval('1 + 1'); } catch (e) { evalue = 'refusé'; }
      const sc = document.createElement('script');
      sc.textContent = 'window.__enLigne = true';
      document.head.appendChild(sc);
      await new Promise((r) => setTimeout(r, 100));
      let reseau = 'autorisé';
      try { await fetch('http://127.0.0.1:9/'); } catch (e) { reseau = 'refusé'; }
      return { evalue, enLigne: window.__enLigne ?? null, reseau };
    `);
    expect(r).toEqual({ evalue: 'refusé', enLigne: null, reseau: 'refusé' });
    const introuvable = await s.executerAsync<number>(`return (await fetch('/assets/absent.js')).status;`);
    expect(introuvable).toBe(404);
  });
});
