import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { Banc, binaireApplication, glisserSurFenetre, jusqua, RejetPage, repondreBoite, type Isolement, type SessionBureau } from './webdriver';

describe('fenêtre principale et canal de commandes', () => {
  const banc = new Banc();
  let iso: Isolement;
  let s: SessionBureau;
  beforeEach(async () => {
    iso = banc.isoler();
    s = await banc.ouvrir(iso);
  });
  afterEach(() => banc.nettoyer());

  it('ouvre la page de l’application sous son propre schéma, avec le titre de la marque', async () => {
    expect(await s.url()).toBe('oravelis://localhost/index.html');
    const titre = await s.invoke<string>('plugin:window|title');
    expect(titre).toBe('oravelis.fr');
  });

  it('la fenêtre s’ouvre agrandie ; rétablie, elle fait 1280 × 860 au centre, jamais moins de 1024 × 640, avec son icône', async () => {
    // Read on the X window as a window manager would (Xvfb has none, so the
    // window stays at its restored geometry while it asks to be maximised).
    const { execFileSync } = await import('node:child_process');
    const x = (...a: string[]) => execFileSync(a[0], a.slice(1), { encoding: 'utf8' });
    const id = await jusqua(() => x('xdotool', 'search', '--onlyvisible', '--name', '^oravelis\\.fr$').split('\n')[0].trim());
    const proprietes = x('xprop', '-id', id, 'WM_NORMAL_HINTS', '_NET_WM_STATE', '_NET_WM_ICON');
    expect(proprietes).toMatch(/_NET_WM_STATE\(ATOM\) = .*_NET_WM_STATE_MAXIMIZED_VERT/);
    expect(proprietes).toMatch(/_NET_WM_STATE\(ATOM\) = .*_NET_WM_STATE_MAXIMIZED_HORZ/);
    expect(proprietes).toContain('program specified minimum size: 1024 by 640');
    expect(proprietes).toContain('Icon (32 x 32)');
    const info = x('xwininfo', '-id', id);
    const valeur = (cle: string) => Number(new RegExp(`${cle}:\\s+(-?\\d+)`).exec(info)?.[1]);
    const [largeur, hauteur] = [valeur('Width'), valeur('Height')];
    expect([largeur, hauteur]).toEqual([1280, 860]);
    const ecran = /dimensions:\s+(\d+)x(\d+)/.exec(x('xdpyinfo'))!;
    expect(valeur('Absolute upper-left X')).toBe((Number(ecran[1]) - largeur) / 2);
    expect(valeur('Absolute upper-left Y')).toBe((Number(ecran[2]) - hauteur) / 2);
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
    expect(Array.from(fs.readFileSync(cible))).toEqual(octets);

    // A large body arrives whole: 48 MiB of a pattern that shows any lost or moved chunk.
    const grand = iso.racine + '/Documents/grand.bin';
    const taille = 48 * 1024 * 1024;
    await s.executerAsync(
      `const [c, n] = args;
       const b = new Uint8Array(n);
       for (let i = 0; i < n; i++) b[i] = (i * 7 + (i >> 16)) & 255;
       await window.__ORAVELIS_IPC__.invoke('ecrire_fichier', b, { headers: { 'x-vor-chemin': encodeURIComponent(c) } });`,
      [grand, taille],
    );
    const ecrit = fs.readFileSync(grand);
    expect(ecrit.length).toBe(taille);
    let ecarts = 0;
    for (let i = 0; i < taille; i++) if (ecrit[i] !== ((i * 7 + (i >> 16)) & 255)) ecarts++;
    expect(ecarts).toBe(0);

    // Bytes written as a JSON list and read back raw.
    const nom = await s.invoke<string>('ecrire_document_coffre', { sousDossier: 'Jean__d1', nom: 'a.bin', octets });
    expect(nom).toBe('a.bin');
    const lu = await s.invoke<{ octets: number[] }>('lire_document_coffre', { sousDossier: 'Jean__d1', nom: 'a.bin' });
    expect(lu.octets).toEqual(octets);

    // A large byte result comes back whole too (summed in the page, not carried back).
    const coffre = await s.invoke<string>('chemin_coffre', { sousDossier: 'Jean__d1' });
    fs.copyFileSync(grand, path.join(coffre, 'grand.bin'));
    const somme = (b: Uint8Array) => {
      let h = 0;
      for (let i = 0; i < b.length; i++) h = (h * 31 + b[i]) >>> 0;
      return h;
    };
    const recu = await s.executerAsync<{ n: number; h: number }>(
      `const b = await window.__ORAVELIS_IPC__.invoke('lire_document_coffre', { sousDossier: 'Jean__d1', nom: 'grand.bin' });
       let h = 0;
       for (let i = 0; i < b.length; i++) h = (h * 31 + b[i]) >>> 0;
       return { n: b.length, h };`,
    );
    expect(recu).toEqual({ n: taille, h: somme(ecrit) });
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

    // Each kind of content from another origin is refused by its own directive
    // (seen as the page's policy violations, not as a failed connection); data
    // and blob images, data fonts and inline styles are let through.
    const v = await s.executerAsync<{ refus: string[]; imageData: boolean; imageBlob: boolean; style: string }>(`
      const refus = [];
      document.addEventListener('securitypolicyviolation', (e) => refus.push(e.effectiveDirective.replace(/-elem$/, '') + ' ' + e.blockedURI));
      const ailleurs = 'http://127.0.0.1:9/';
      const charge = (el) => new Promise((r) => { el.onload = () => r(true); el.onerror = () => r(false); document.body.appendChild(el); });
      const img = document.createElement('img'); img.src = ailleurs + 'i.png'; await charge(img);
      const feuille = document.createElement('link'); feuille.rel = 'stylesheet'; feuille.href = ailleurs + 's.css'; await charge(feuille);
      const sc = document.createElement('script'); sc.src = ailleurs + 's.js'; await charge(sc);
      const objet = document.createElement('object'); objet.data = ailleurs + 'o.swf'; document.body.appendChild(objet);
      const police = document.createElement('style');
      police.textContent = "@font-face { font-family: Ailleurs; src: url(" + ailleurs + "f.woff2); } .p { font-family: Ailleurs; }";
      document.head.appendChild(police);
      const p = document.createElement('p'); p.className = 'p'; p.textContent = 'texte'; document.body.appendChild(p);
      await document.fonts.load('16px Ailleurs').catch(() => {});
      try { await fetch(ailleurs); } catch (_) {}
      const base = document.createElement('base'); base.href = ailleurs; document.head.appendChild(base);
      const png = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=';
      const imageData = await charge(Object.assign(document.createElement('img'), { src: 'data:image/png;base64,' + png }));
      const octets = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const imageBlob = await charge(Object.assign(document.createElement('img'), { src: URL.createObjectURL(new Blob([octets], { type: 'image/png' })) }));
      const d = document.createElement('div'); d.style.color = 'rgb(1, 2, 3)'; document.body.appendChild(d);
      await new Promise((r) => setTimeout(r, 300));
      return { refus, imageData, imageBlob, style: getComputedStyle(d).color };`);
    const directives = new Set(v.refus.map((x) => x.split(' ')[0]));
    for (const d of ['img-src', 'style-src', 'script-src', 'object-src', 'font-src', 'connect-src', 'base-uri'])
      expect(directives, `${d} : ${v.refus.join(' | ')}`).toContain(d);
    expect(v.refus.every((x) => x.includes('127.0.0.1:9'))).toBe(true);
    expect([v.imageData, v.imageBlob, v.style]).toEqual([true, true, 'rgb(1, 2, 3)']);
    const introuvable = await s.executerAsync<{ statut: number; politique: string | null }>(
      `const r = await fetch('/assets/absent.js'); return { statut: r.status, politique: r.headers.get('content-security-policy') };`,
    );
    expect(introuvable.statut).toBe(404);
    // An unknown path is still a document of the application: under the same policy.
    expect(introuvable.politique).toMatch(/^default-src 'self'; .*object-src 'none'; base-uri 'self'$/);
  });

  it('sert les fichiers intégrés tels que construits, la page avec sa politique et le hachage de chaque script', async () => {
    const dist = path.join(path.dirname(binaireApplication()), 'dist');
    const fichiers = fs
      .readdirSync(dist, { recursive: true, withFileTypes: true })
      .filter((e) => e.isFile())
      .map((e) => '/' + path.relative(dist, path.join(e.parentPath, e.name)).split(path.sep).join('/'));
    const hachage = (p: string) => `'sha256-${createHash('sha256').update(fs.readFileSync(path.join(dist, p))).digest('base64')}'`;
    const scripts = fichiers.filter((f) => f.endsWith('.js'));
    expect(scripts.length).toBeGreaterThan(0);

    const servi = (chemin: string) =>
      s.executerAsync<{ statut: number; type: string | null; politique: string | null; octets: string }>(
        `const r = await fetch(args[0]);
         const b = new Uint8Array(await r.arrayBuffer());
         let octets = '';
         for (let i = 0; i < b.length; i += 0x8000) octets += String.fromCharCode(...b.subarray(i, i + 0x8000));
         return { statut: r.status, type: r.headers.get('content-type'), politique: r.headers.get('content-security-policy'), octets: btoa(octets) };`,
        [chemin],
      );

    const page = await servi('/index.html');
    expect(page.statut).toBe(200);
    expect(page.type).toMatch(/^text\/html/);
    const directives = page.politique!.split('; ');
    const sources = directives.find((d) => d.startsWith('script-src '))!.split(' ').slice(1);
    expect(sources[0]).toBe("'self'");
    expect(new Set(sources.slice(1))).toEqual(new Set(scripts.map(hachage)));
    expect(directives.map((d) => d.split(' ')[0])).toEqual([
      'default-src', 'img-src', 'font-src', 'style-src', 'script-src', 'connect-src', 'object-src', 'base-uri',
    ]);

    for (const f of fichiers) {
      const r = await servi(f);
      expect(r.statut, f).toBe(200);
      expect(Buffer.from(r.octets, 'base64').equals(fs.readFileSync(path.join(dist, f.slice(1)))), f).toBe(true);
      if (f.endsWith('.js')) expect(r.type, f).toMatch(/^text\/javascript/);
      if (!f.endsWith('.html')) expect(r.politique, f).toBeNull();
    }
  });

  it('ne quitte jamais l’application : navigation et nouvelles fenêtres vers d’autres origines refusées', async () => {
    await s.executer(`window.__reste = true; window.location.href = 'https://exemple.org/';`);
    await new Promise((r) => setTimeout(r, 500));
    expect(await s.url()).toBe('oravelis://localhost/index.html');
    expect(await s.executer('return window.__reste')).toBe(true);
    await s.executer(`window.open('https://exemple.org/', '_blank');`);
    await new Promise((r) => setTimeout(r, 500));
    expect(await s.requete<string[]>('GET', '/window/handles')).toHaveLength(1);
    await s.executer(`const f = document.createElement('iframe'); f.src = 'https://exemple.org/'; document.body.appendChild(f);`);
    await new Promise((r) => setTimeout(r, 300));
    expect(await s.url()).toBe('oravelis://localhost/index.html');
  });

  it('des fichiers déposés sur la fenêtre arrivent à la page comme un dépôt, avec leurs chemins', async () => {
    await s.neutraliser();
    await s.executerAsync(`window.__depots = [];
      await window.__ORAVELIS_IPC__.ecouter('fenetre:glisser-deposer', (e) => { if (e.type === 'depot') window.__depots.push(e); });
      return null;`);
    const fichiers = [path.join(iso.racine, 'avis de paiement.pdf'), path.join(iso.racine, 'relevé été.png')];
    for (const f of fichiers) fs.writeFileSync(f, 'contenu');
    // A file manager's drag, from a window of its own, through the real X drag protocol:
    // nothing is dropped while the files are only held over the window.
    await glisserSurFenetre(fichiers, async () => {
      await new Promise((r) => setTimeout(r, 400));
      expect(await s.executer('return window.__depots.length')).toBe(0);
    });
    const depots = await jusqua(async () => {
      const d = await s.executer<Array<{ type: string; chemins: string[] }>>('return window.__depots');
      return d.length ? d : null;
    });
    expect(depots).toHaveLength(1);
    expect(depots[0].chemins).toEqual(fichiers);
  });

  it('montre les boîtes de dialogue de la coquille et rend la réponse de l’utilisateur', async () => {
    await s.neutraliser();
    const question = (titre: string, buttons: unknown) =>
      s.executerAsync(
        `window.__r = 'attente';
         window.__ORAVELIS_IPC__.invoke('plugin:dialog|message', { message: 'Continuer ?', title: args[0], kind: 'warning', buttons: args[1] })
           .then((v) => (window.__r = v), (e) => (window.__r = 'rejet:' + e));
         return null;`,
        [titre, buttons],
      );
    const reponse = () => jusqua(async () => {
      const r = await s.executer('return window.__r');
      return r === 'attente' ? undefined : { r };
    });

    await question('Question un', { OkCancelCustom: ['Configurer maintenant', 'Plus tard'] });
    await repondreBoite('Question un', 'Return');
    expect(await reponse()).toEqual({ r: true });

    await question('Question deux', 'OkCancel');
    await repondreBoite('Question deux', 'Escape');
    expect(await reponse()).toEqual({ r: false });

    await question('Message seul', 'Ok');
    await repondreBoite('Message seul', 'Return');
    expect(await reponse()).toEqual({ r: true });

    // The page's own alert and confirm show the shell's box, without a title;
    // the page waits for the answer, and a confirmation goes ahead only on yes.
    // No WebDriver call while such a box is up: the page is blocked in it.
    const boitePage = async (script: string, touche: string) => {
      await s.executer(`window.__r = 'attente'; setTimeout(() => { window.__r = ${script}; }, 0);`);
      await repondreBoite('', touche);
      return reponse();
    };
    expect(await boitePage(`confirm('Supprimer ce dossier ?')`, 'Return')).toEqual({ r: true });
    expect(await boitePage(`confirm('Supprimer ce dossier ?')`, 'Escape')).toEqual({ r: false });
    expect(await boitePage(`(alert(42), 'après')`, 'Return')).toEqual({ r: 'après' });

    await s.executerAsync(
      `window.__r = 'attente';
       window.__ORAVELIS_IPC__.invoke('plugin:dialog|open', { options: { directory: true, multiple: false, title: 'Choisir un dossier essai' } })
         .then((v) => (window.__r = v), (e) => (window.__r = 'rejet:' + e));
       return null;`,
    );
    await repondreBoite('Choisir un dossier essai', 'Escape');
    expect(await reponse()).toEqual({ r: null });
  });
});
