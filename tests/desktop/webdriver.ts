// A small WebDriver client for the desktop tests: starts Debian's WebKitWebDriver
// on a free port, opens a session on the application (test build, started with
// --automation) in an isolated home folder, and talks to it over plain HTTP.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = path.dirname(fileURLToPath(import.meta.url));
export const racineDepot = path.resolve(ici, '../..');

/** The application binary under test: ORAVELIS_BINAIRE, else build/Oravelis. */
export function binaireApplication(): string {
  return process.env.ORAVELIS_BINAIRE ?? path.join(racineDepot, 'build', 'Oravelis');
}

export async function portLibre(): Promise<number> {
  return new Promise((resoudre, rejeter) => {
    const s = net.createServer();
    s.unref();
    s.on('error', rejeter);
    s.listen(0, '127.0.0.1', () => {
      const adresse = s.address();
      const port = typeof adresse === 'object' && adresse ? adresse.port : 0;
      s.close(() => resoudre(port));
    });
  });
}

export const attendre = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** Polls `condition` until it gives a truthy value or `delai` ms pass. */
export async function jusqua<T>(condition: () => Promise<T> | T, delai = 15_000, pas = 100): Promise<NonNullable<T>> {
  const fin = Date.now() + delai;
  let derniere: unknown;
  for (;;) {
    try {
      const v = await condition();
      if (v) return v as NonNullable<T>;
    } catch (e) {
      derniere = e;
    }
    if (Date.now() > fin) throw new Error(`Délai dépassé${derniere ? ` : ${String(derniere)}` : ''}`);
    await attendre(pas);
  }
}

/** An isolated home with its XDG folders, for one or more launches of the application. */
export interface Isolement {
  racine: string;
  env: Record<string, string>;
  nettoyer(): void;
}

export function isoler(): Isolement {
  const racine = fs.mkdtempSync(path.join(os.tmpdir(), 'vor-bureau-'));
  const env: Record<string, string> = {
    HOME: racine,
    XDG_DATA_HOME: path.join(racine, '.local', 'share'),
    XDG_CONFIG_HOME: path.join(racine, '.config'),
    XDG_CACHE_HOME: path.join(racine, '.cache'),
    XDG_STATE_HOME: path.join(racine, '.local', 'state'),
  };
  for (const d of Object.values(env)) fs.mkdirSync(d, { recursive: true });
  fs.mkdirSync(path.join(racine, 'Documents'), { recursive: true });
  return {
    racine,
    env,
    // Best effort: the application's helper processes may still be writing caches.
    nettoyer: () => {
      try {
        fs.rmSync(racine, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
      } catch {
        /* left in the temporary folder */
      }
    },
  };
}

/** Set on a page about to be reloaded, so that its successor can be told apart. */
const MARQUE_ANCIENNE_PAGE = '__vorAvantRechargement';

/** One item of the installed menu, as the test build reports it. */
export interface ElementMenu {
  menu: string;
  libelle: string;
  id: string;
  separateur: boolean;
  actif: boolean;
}

/**
 * Makes a recorder the isolated home's default handler of web, mail and phone
 * addresses (an XDG desktop entry and mimeapps.list, as a desktop would), and
 * gives back the addresses it was asked to open so far, in order.
 */
export function navigateurTemoin(iso: Isolement): () => string[] {
  const journal = path.join(iso.racine, 'adresses-ouvertes.txt');
  const script = path.join(iso.racine, 'navigateur-temoin.sh');
  fs.writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${journal}'\n`, { mode: 0o755 });
  const applications = path.join(iso.env.XDG_DATA_HOME, 'applications');
  fs.mkdirSync(applications, { recursive: true });
  const schemas = ['x-scheme-handler/http', 'x-scheme-handler/https', 'x-scheme-handler/mailto', 'x-scheme-handler/tel'];
  fs.writeFileSync(
    path.join(applications, 'navigateur-temoin.desktop'),
    `[Desktop Entry]\nType=Application\nName=Navigateur témoin\nExec=${script} %u\nMimeType=${schemas.join(';')};\nNoDisplay=true\n`,
  );
  fs.writeFileSync(
    path.join(iso.env.XDG_CONFIG_HOME, 'mimeapps.list'),
    `[Default Applications]\n${schemas.map((m) => `${m}=navigateur-temoin.desktop`).join('\n')}\n`,
  );
  return () => (fs.existsSync(journal) ? fs.readFileSync(journal, 'utf8').split('\n').filter(Boolean) : []);
}

export interface OptionsSession {
  isolement: Isolement;
  binaire?: string;
  args?: string[];
}

export class SessionBureau {
  constructor(
    readonly pilote: ChildProcess,
    readonly base: string,
    readonly id: string,
    readonly journal: () => string,
  ) {}

  async requete<T = unknown>(methode: string, chemin: string, corps?: unknown): Promise<T> {
    const r = await fetch(`${this.base}/session/${this.id}${chemin}`, {
      method: methode,
      headers: corps === undefined ? undefined : { 'Content-Type': 'application/json' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
    });
    const texte = await r.text();
    const donnees = texte ? JSON.parse(texte) : {};
    if (!r.ok) {
      const v = donnees.value ?? {};
      throw new Error(`WebDriver ${methode} ${chemin} : ${v.error ?? r.status} ${v.message ?? ''}`);
    }
    return donnees.value as T;
  }

  /** Runs a script in the page (the body of a function; `arguments` holds `args`). */
  executer<T = unknown>(script: string, args: unknown[] = []): Promise<T> {
    return this.requete<T>('POST', '/execute/sync', { script, args });
  }

  /** Runs an async function body in the page and resolves with its result; a
   * rejection comes back as { rejet: value }. */
  async executerAsync<T = unknown>(corps: string, args: unknown[] = []): Promise<T> {
    const script = `const fin = arguments[arguments.length - 1];
      (async (...args) => { ${corps} })(...Array.prototype.slice.call(arguments, 0, -1))
        .then((v) => fin({ ok: v === undefined ? null : v }), (e) => fin({ rejet: e === undefined ? null : (e instanceof Error ? 'Error: ' + e.message : e) }));`;
    const r = await this.requete<{ ok?: T; rejet?: unknown }>('POST', '/execute/async', { script, args });
    if (r && 'rejet' in r) throw new RejetPage(r.rejet);
    return r.ok as T;
  }

  /** Calls window.__ORAVELIS_IPC__.invoke in the page; bytes (Uint8Array) come back as number lists. */
  invoke<T = unknown>(commande: string, args?: unknown, options?: unknown): Promise<T> {
    return this.executerAsync<T>(
      `const [c, a, o] = args;
       const r = await window.__ORAVELIS_IPC__.invoke(c, a === null ? undefined : a, o === null ? undefined : o);
       return r instanceof Uint8Array ? { octets: Array.from(r) } : r;`,
      [commande, args ?? null, options ?? null],
    );
  }

  /**
   * Leaves the interface for a page of the application's origin that runs none
   * of its code (a path the application does not serve): the shell's IPC is
   * there, the interface's own listeners are not.
   */
  async neutraliser(): Promise<void> {
    await this.requete('POST', '/url', { url: 'oravelis://localhost/__page-neutre__' });
    await jusqua(() => this.executer<boolean>('return !!window.__ORAVELIS_IPC__ && document.readyState === "complete"'));
  }

  /** Resolves once the page is a freshly loaded document of the application, with the shell's script run. */
  private async pagePrete(): Promise<void> {
    await jusqua(() => this.executer<boolean>(`return !!window.__ORAVELIS_IPC__ && document.readyState === "complete" && !window.${MARQUE_ANCIENNE_PAGE}`));
  }

  /**
   * Runs `script` in the page (typically store writes), then reloads it and
   * waits for the new document: nothing read afterwards comes from the old one.
   */
  async rechargerApres(script: string, args: unknown[] = []): Promise<void> {
    await this.executer(`${script}\n;window.${MARQUE_ANCIENNE_PAGE} = true; location.reload();`, args);
    await this.pagePrete();
  }

  /** Waits until an element matching `selecteur` is in the page. */
  async attendreElement(selecteur: string, delai = 15_000): Promise<void> {
    await jusqua(() => this.executer<boolean>(`return !!document.querySelector(arguments[0])`, [selecteur]), delai);
  }

  /** Gives the file input matching `selecteur` a file, as a user choosing it would. */
  async choisirFichier(selecteur: string, chemin: string, delai = 20_000): Promise<void> {
    const element = await jusqua(
      () => this.requete<Record<string, string>>('POST', '/element', { using: 'css selector', value: selecteur }),
      delai,
    );
    await this.requete('POST', `/element/${Object.values(element)[0]}/value`, { text: chemin });
  }

  /** The installed menu, item by item (test build). */
  menu(): Promise<ElementMenu[]> {
    return this.invoke<ElementMenu[]>('__automatisation:menu');
  }

  /** Enabled state of the three custom Édition items, in menu order. */
  async etatsEdition(): Promise<boolean[]> {
    return (await this.menu()).filter((e) => e.id.startsWith('edition-')).map((e) => e.actif);
  }

  /** Resolves once the application behind the session has ended. */
  async attendreFin(delai = 20_000): Promise<void> {
    await jusqua(
      async () => {
        try {
          await this.executer('return 1');
          return false;
        } catch {
          return true;
        }
      },
      delai,
      200,
    );
  }

  /**
   * What the window draws of its web view, as PNG bytes (test build): "ecran" the
   * pixels the X server holds for it now, "dessin" the view drawn again by GTK;
   * with the view's hardware acceleration policy ("toujours", "jamais", "a-la-demande").
   */
  async captureFenetre(source: 'ecran' | 'dessin' = 'ecran'): Promise<{ png: Buffer; acceleration: string }> {
    const c = await this.invoke<{ png: string; acceleration: string }>('__automatisation:capture', { source });
    return { png: Buffer.from(c.png, 'base64'), acceleration: c.acceleration };
  }

  /**
   * What the page is: the web engine's own rendering of the viewport, as PNG bytes.
   * The engine takes it after its next drawing of the page, and a page at rest
   * painted without compositing draws nothing, so that the screenshot would wait
   * for ever: a speck in the bottom left corner (2 px, nearly transparent) changes
   * its shade at each frame while it is taken.
   */
  async capturePage(): Promise<Buffer> {
    await this.executer(`
      const b = document.createElement('div');
      b.id = 'vor-battement';
      b.style.cssText = 'position:fixed;left:0;bottom:0;width:2px;height:2px;pointer-events:none;z-index:2147483647';
      document.documentElement.append(b);
      b.animate([{ backgroundColor: 'rgba(255,255,255,0.01)' }, { backgroundColor: 'rgba(255,255,255,0.03)' }], { duration: 120, iterations: Infinity });`);
    try {
      return Buffer.from(await this.requete<string>('GET', '/screenshot'), 'base64');
    } finally {
      await this.executer(`document.getElementById('vor-battement')?.remove()`);
    }
  }

  /**
   * Presses one key or chord through WebDriver's key actions: "Tab", "Shift+Tab",
   * "Control+a" (named keys as Playwright names them). WebKitGTK hands them to the web
   * view itself: the window's shortcuts and menu bar never see them (xdotool's do).
   */
  async touche(combinaison: string): Promise<void> {
    const parties: string[] = [];
    for (let reste = combinaison; reste; ) {
      const i = reste.indexOf('+', 1);
      if (i < 0) {
        parties.push(reste);
        break;
      }
      parties.push(reste.slice(0, i));
      reste = reste.slice(i + 1);
    }
    const codes = parties.map((p) => CODES_TOUCHES[p] ?? p);
    for (const c of codes) if ([...c].length !== 1) throw new Error(`Touche inconnue : ${c}`);
    await this.actionsClavier([...codes.map((value) => ({ type: 'keyDown', value })), ...codes.reverse().map((value) => ({ type: 'keyUp', value }))]);
  }

  /** Types `texte` key by key into whatever holds the focus. */
  async taper(texte: string): Promise<void> {
    await this.actionsClavier([...texte].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
  }

  private actionsClavier(actions: { type: string; value: string }[]): Promise<unknown> {
    return this.requete('POST', '/actions', { actions: [{ type: 'key', id: 'clavier', actions }] });
  }

  titre(): Promise<string> {
    return this.requete<string>('GET', '/title');
  }

  url(): Promise<string> {
    return this.requete<string>('GET', '/url');
  }

  async fermer(): Promise<void> {
    try {
      await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE' });
    } catch {
      /* the application may be gone already */
    }
    await arreterPilote(this.pilote);
  }
}

/** WebDriver's code points of the named keys. */
const CODES_TOUCHES: Record<string, string> = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017', F10: '\uE031',
};

export class RejetPage extends Error {
  constructor(readonly valeur: unknown) {
    super(`Rejet dans la page : ${JSON.stringify(valeur)}`);
  }
}

async function arreterPilote(p: ChildProcess): Promise<void> {
  if (p.exitCode !== null || p.signalCode !== null) return;
  const fini = new Promise<void>((r) => p.once('exit', () => r()));
  p.kill('SIGTERM');
  await Promise.race([fini, attendre(3000)]);
  if (p.exitCode === null && p.signalCode === null) p.kill('SIGKILL');
}

/** Starts WebKitWebDriver and opens a session on the application. */
export async function ouvrirSession(options: OptionsSession): Promise<SessionBureau> {
  // Each application starts with no key held on the X server: a test tool that
  // died between a key's press and its release would otherwise leave it
  // repeating into this application's windows.
  if (process.env.DISPLAY) xdotool('keyup', 'Escape', 'Return', 'ctrl', 'shift', 'alt');
  const port = await portLibre();
  let journal = '';
  const pilote = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, ...options.isolement.env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  pilote.stdout?.on('data', (d) => (journal += String(d)));
  pilote.stderr?.on('data', (d) => (journal += String(d)));
  const base = `http://127.0.0.1:${port}`;
  try {
    await jusqua(async () => (await fetch(`${base}/status`)).ok, 10_000);
    const r = await fetch(`${base}/session`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({
        capabilities: {
          alwaysMatch: {
            'webkitgtk:browserOptions': {
              binary: options.binaire ?? binaireApplication(),
              args: ['--automation', ...(options.args ?? [])],
            },
          },
        },
      }),
    });
    const donnees = await r.json();
    if (!r.ok) throw new Error(`Session refusée : ${JSON.stringify(donnees)}\n${journal}`);
    const session = new SessionBureau(pilote, base, donnees.value.sessionId, () => journal);
    // The page is ours and its shell script has run.
    await jusqua(() => session.executer<boolean>('return !!window.__ORAVELIS_IPC__ && document.readyState === "complete"'));
    return session;
  } catch (e) {
    await arreterPilote(pilote);
    throw e;
  }
}

/**
 * The isolated homes and sessions a test opens, closed after it: sessions
 * first (newest first), then the homes.
 */
export class Banc {
  private sessions: SessionBureau[] = [];
  private isolements: Isolement[] = [];

  isoler(): Isolement {
    const iso = isoler();
    this.isolements.push(iso);
    return iso;
  }

  async ouvrir(isolement: Isolement, options: Omit<OptionsSession, 'isolement'> = {}): Promise<SessionBureau> {
    const s = await ouvrirSession({ ...options, isolement });
    this.sessions.push(s);
    return s;
  }

  /** Opens the application, waits for its page and installs the test's helper script in it. */
  async ouvrirAvecAides(isolement: Isolement, aides: string): Promise<SessionBureau> {
    const s = await this.ouvrir(isolement);
    await s.attendreElement('main');
    await s.executer(aides);
    return s;
  }

  async nettoyer(): Promise<void> {
    while (this.sessions.length) await this.sessions.pop()!.fermer();
    while (this.isolements.length) this.isolements.pop()!.nettoyer();
  }
}

function xdotool(...args: string[]): string {
  try {
    return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

/**
 * Answers the shell's native box titled `titre` with a real key press (xdotool),
 * pressed again until the box is gone: a box may not take keys in its first instants.
 */
export async function repondreBoite(titre: string, touche: string): Promise<void> {
  const visibles = () => xdotool('search', '--onlyvisible', '--class', '.').split('\n').filter(Boolean);
  const fen: string = await jusqua(() => visibles().find((w) => xdotool('getwindowname', w) === titre) ?? '', 20_000, 200).catch(
    (e) => {
      const noms = visibles().map((w) => JSON.stringify(xdotool('getwindowname', w)));
      throw new Error(`Boîte « ${titre} » introuvable (${String(e)}) ; fenêtres visibles : ${noms.join(', ')}`);
    },
  );
  await jusqua(
    async () => {
      // The key goes to the focused box through XTEST, without naming the box:
      // a box that closes on the press would make xdotool fail before the
      // release, leaving the key held down (and repeating) on the X server.
      xdotool('windowfocus', '--sync', fen);
      xdotool('key', touche);
      xdotool('keyup', touche);
      await attendre(300);
      return !visibles().includes(fen);
    },
    10_000,
    200,
  );
}

/**
 * Drags `fichiers` from a window of their own (the test build's drag source, as a
 * file manager would offer them) onto the middle of the screen, through the real
 * X drag protocol; `avantLacher` runs while the files are held over the window.
 */
export async function glisserSurFenetre(fichiers: string[], avantLacher?: () => Promise<void>): Promise<void> {
  const source = spawn(path.join(path.dirname(binaireApplication()), 'vor_source_glisser'), fichiers, { stdio: 'ignore' });
  try {
    await jusqua(() => xdotool('search', '--onlyvisible', '--name', '^source-glisser$'));
    xdotool('mousemove', '--sync', '60', '40');
    xdotool('mousedown', '1');
    for (const [px, py] of [[80, 50], [120, 60], [300, 200], [600, 400], [900, 500], [960, 540]]) {
      xdotool('mousemove', '--sync', String(px), String(py));
      await attendre(100);
    }
    if (avantLacher) await avantLacher();
    const fin = new Promise<void>((r) => source.once('exit', () => r()));
    xdotool('mouseup', '1');
    // The source hands the files over after the drop and ends by itself at the drag's end.
    await Promise.race([fin, attendre(5000)]);
  } finally {
    source.kill();
  }
}
