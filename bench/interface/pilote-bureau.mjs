// What the desktop benches share: an isolated home folder (optionally with a durable
// copy of the local store to restore at the first start), Debian's WebKitWebDriver
// started ahead of the clock, sessions on the application's test build, scripts run
// in its page, and the menu's "Quitter".
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

export const attendre = (ms) => new Promise((r) => setTimeout(r, ms));

export async function jusqua(f, delai = 30_000, pas = 20) {
  const fin = Date.now() + delai;
  for (;;) {
    try {
      const v = await f();
      if (v) return v;
    } catch {
      /* not yet */
    }
    if (Date.now() > fin) throw new Error('délai dépassé');
    await attendre(pas);
  }
}

/** A home folder of its own; `magasin` (local-store keys) becomes the durable copy restored at the first start. */
export function maisonIsolee(magasin) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vor-banc-bureau-'));
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: path.join(home, '.local', 'share'),
    XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_CACHE_HOME: path.join(home, '.cache'),
    XDG_STATE_HOME: path.join(home, '.local', 'state'),
  };
  for (const d of [env.XDG_DATA_HOME, env.XDG_CONFIG_HOME, env.XDG_CACHE_HOME, env.XDG_STATE_HOME, path.join(home, 'Documents')]) fs.mkdirSync(d, { recursive: true });
  if (magasin) {
    const durable = path.join(env.XDG_DATA_HOME, 'Oravelis - sauvegarde locale');
    fs.mkdirSync(durable, { recursive: true });
    fs.writeFileSync(path.join(durable, 'espace-local.json'), JSON.stringify(magasin));
  }
  return { home, env, nettoyer: () => fs.rmSync(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 }) };
}

async function portLibre() {
  return new Promise((ok) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const p = s.address().port;
      s.close(() => ok(p));
    });
  });
}

/** Starts WebKitWebDriver in `env`; `session()` then opens the application and gives its page helpers. */
export async function demarrerPilote(env, binaire) {
  const port = await portLibre();
  const processus = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  await jusqua(async () => (await fetch(`${base}/status`)).ok, 10_000, 100);

  async function requete(methode, chemin, corps) {
    const r = await fetch(base + chemin, {
      method: methode,
      headers: corps === undefined ? undefined : { 'Content-Type': 'application/json' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
    });
    const d = await r.json().catch(() => ({}));
    if (!r.ok) throw new Error(`${methode} ${chemin} : ${JSON.stringify(d.value ?? d)}`);
    return d.value;
  }

  async function session() {
    const { sessionId: id } = await requete('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: binaire, args: ['--automation'] } } },
    });
    const executer = (script, args = []) => requete('POST', `/session/${id}/execute/sync`, { script, args });
    return {
      executer,
      /** Types `texte` into the element matching `selecteur`, as the user's keys would. */
      async taper(selecteur, texte) {
        const el = await requete('POST', `/session/${id}/element`, { using: 'css selector', value: selecteur });
        await requete('POST', `/session/${id}/element/${Object.values(el)[0]}/value`, { text: texte });
      },
      async quitter() {
        await executer(`window.__ORAVELIS_IPC__.invoke('__automatisation:choisir', { libelle: 'Quitter' }); return 1;`).catch(() => {});
        await jusqua(async () => {
          try {
            await executer('return 1');
            return false;
          } catch {
            return true;
          }
        }, 20_000, 100);
        await fetch(`${base}/session/${id}`, { method: 'DELETE' }).catch(() => {});
        await attendre(300);
      },
    };
  }
  return { session, arreter: () => processus.kill('SIGTERM') };
}
