// The durable mirror in the real window: a dossier made through the interface
// reaches the durable file on disk, and comes back from it after the web
// view's storage was wiped.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type Isolement, type SessionBureau } from './webdriver';

/** In-page helpers: find controls by their accessible name, as a user sees them. */
const OUTILS = `
  const norm = (s) => (s || '').replace(/\\s+/g, ' ').trim();
  const nomDe = (e) => norm(e.getAttribute('aria-label') || e.textContent);
  const correspond = (nom, motif) => (motif.startsWith('/') ? new RegExp(motif.slice(1, -1)).test(nom) : nom === motif);
  const controle = (role, motif) =>
    [...document.querySelectorAll(role === 'switch' ? '[role=switch]' : 'button,[role=button]')].find((e) => correspond(nomDe(e), motif));
  const champ = (libelle) => {
    for (const l of document.querySelectorAll('label')) {
      const t = norm(l.textContent);
      if (t === libelle || t.startsWith(libelle)) {
        const c = l.control || l.querySelector('input,textarea,select');
        if (c) return c;
      }
    }
    return [...document.querySelectorAll('input,textarea')].find((e) => norm(e.getAttribute('aria-label')) === libelle);
  };
  const saisir = (el, v) => {
    const proto = el instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, v);
    el.dispatchEvent(new Event('input', { bubbles: true }));
    el.dispatchEvent(new Event('change', { bubbles: true }));
  };
`;

async function cliquer(s: SessionBureau, motif: string, role = 'button') {
  await jusqua(
    () => s.executer<boolean>(`${OUTILS} const e = controle(arguments[0], arguments[1]); if (!e || e.disabled) return false; e.click(); return true;`, [role, motif]),
    15_000,
  );
}

async function remplir(s: SessionBureau, libelle: string, valeur: string) {
  await jusqua(
    () => s.executer<boolean>(`${OUTILS} const e = champ(arguments[0]); if (!e) return false; saisir(e, arguments[1]); return true;`, [libelle, valeur]),
    15_000,
  );
}

function fichierDurable(iso: Isolement): string {
  return path.join(iso.env.XDG_DATA_HOME, 'Oravelis - sauvegarde locale', 'espace-local.json');
}

function lireDurable(iso: Isolement): Record<string, string> | null {
  try {
    return JSON.parse(fs.readFileSync(fichierDurable(iso), 'utf8'));
  } catch {
    return null;
  }
}

describe('durable mirror', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it('a dossier made in the window is in the durable file, and comes back after the storage is wiped', async () => {
    const iso = banc.isoler();
    const s1 = await banc.ouvrir(iso);
    await s1.rechargerApres(`localStorage.setItem('ql_avertissement_v1', '1');`);

    await cliquer(s1, 'Créer un nouveau dossier');
    await cliquer(s1, '/Régime général · CPAM/');
    await cliquer(s1, 'Continuer →');
    await remplir(s1, 'NOM', 'DURAND');
    await remplir(s1, 'Prénom', 'Marie');
    await remplir(s1, "Date de reconnaissance de l'invalidité", '2021-03-15');
    await cliquer(s1, 'Continuer →');
    await cliquer(s1, 'CAT 2');
    await cliquer(s1, 'Continuer →');
    await cliquer(s1, 'Salaire', 'switch');
    await cliquer(s1, 'Continuer →');
    await remplir(s1, 'SMC — votre plafond (€ / an)', '24500');
    await cliquer(s1, 'Continuer →');
    await cliquer(s1, 'Terminer ✓');

    const id = await jusqua(
      () =>
        s1.executer<string | null>(`
          const bac = JSON.parse(localStorage.getItem('quillane:bac') || 'null');
          const id = bac && bac.ids[0];
          const d = id && JSON.parse(localStorage.getItem('quillane:dossier:' + id) || 'null');
          return d && d.profil && d.profil.nom === 'DURAND' ? id : null;`),
      20_000,
    );

    // The mirror is written shortly after the change, without being waited for.
    const copie = await jusqua(() => {
      const c = lireDurable(iso);
      return c && c['quillane:dossier:' + id] && c['quillane:bac'] ? c : null;
    }, 15_000);
    const enregistre = JSON.parse(copie['quillane:dossier:' + id]);
    expect(enregistre.profil).toMatchObject({ nom: 'DURAND', prenom: 'Marie', cat: 'CAT 2' });
    expect(JSON.parse(copie['quillane:bac']).ids).toEqual([id]);
    expect(Object.keys(copie).some((k) => k.startsWith('quillane:snap:') || k.startsWith('ql_'))).toBe(false);
    const stocke = await s1.executer<string>(`return localStorage.getItem('quillane:dossier:' + arguments[0])`, [id]);
    await jusqua(() => lireDurable(iso)?.['quillane:dossier:' + id] === stocke, 10_000);

    await s1.invoke('plugin:window|destroy', { label: 'main' }).catch(() => {});
    await s1.attendreFin();
    await s1.fermer();

    // Wipe the web view's own storage on disk; the durable file stays.
    const donnees = iso.env.XDG_DATA_HOME;
    let efface = 0;
    for (const nom of fs.readdirSync(donnees)) {
      const vue = path.join(donnees, nom, 'webview');
      if (fs.existsSync(vue)) {
        fs.rmSync(vue, { recursive: true, force: true });
        efface++;
      }
    }
    expect(efface).toBe(1);
    expect(fs.existsSync(fichierDurable(iso))).toBe(true);

    const s2 = await banc.ouvrir(iso);
    const revenu = await jusqua(
      () => s2.executer<string | null>(`return localStorage.getItem('quillane:dossier:' + arguments[0])`, [id]),
      15_000,
    );
    expect(revenu).toBe(stocke);
    expect(await s2.executer(`return localStorage.getItem('ql_avertissement_v1')`)).toBeNull();
    expect(JSON.parse((await s2.executer<string>(`return localStorage.getItem('quillane:bac')`))!).ids).toEqual([id]);
    // The home screen lists it again.
    await jusqua(() => s2.executer<boolean>(`return document.body.innerText.includes('Marie DURAND')`), 15_000);
  });
});
