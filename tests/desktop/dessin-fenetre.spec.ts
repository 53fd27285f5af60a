// The window draws what the page is: after each change of language the dossier's
// tab row, as the window holds it on screen, is the tab row the page lays out
// (the web engine's own rendering of the same moment): one selected tab, texts of
// one language. Checked in each compositing mode the window can be in, in sober
// and full rendering, with the row at its start, scrolled to its end and moving.
// ORAVELIS_CAPTURES=<folder> keeps the three images of each step there.
import fs from 'node:fs';
import path from 'node:path';
import { decode } from 'fast-png';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type SessionBureau } from './webdriver';
import { dossierFaure, ouvrirSurOnglet } from './semis';

interface Image {
  largeur: number;
  hauteur: number;
  canaux: number;
  px: ArrayLike<number>;
}

interface Zone {
  x: number;
  y: number;
  l: number;
  h: number;
}

function lire(png: Buffer): Image {
  const d = decode(png);
  if (d.depth !== 8) throw new Error(`profondeur ${d.depth} inattendue`);
  return { largeur: d.width, hauteur: d.height, canaux: d.channels, px: d.data };
}

function pixel(im: Image, x: number, y: number): [number, number, number] {
  const i = (y * im.largeur + x) * im.canaux;
  return [im.px[i], im.px[i + 1], im.px[i + 2]];
}

/** The blue of the selected tab (--blue), and how far a pixel may be from it and still count. */
const BLEU: [number, number, number] = [0x2e, 0x5f, 0xc4];
const TOLERANCE_BLEU = 36;
/** Two pixels differ when a channel is further apart than this (anti-aliasing stays below it). */
const ECART_CANAL = 72;

/**
 * What a user reads off the row: the pills that look selected (runs of columns
 * holding the selected tab's blue, as [start, end] in the zone) and how many
 * pixels carry that blue.
 */
function onglets(im: Image, z: Zone): { pilules: [number, number][]; bleus: number } {
  const pilules: [number, number][] = [];
  let bleus = 0;
  let debut = -1;
  for (let x = 0; x < z.l; x++) {
    let colonne = 0;
    for (let y = 0; y < z.h; y++) {
      const p = pixel(im, z.x + x, z.y + y);
      if (p.every((c, k) => Math.abs(c - BLEU[k]) <= TOLERANCE_BLEU)) colonne++;
    }
    bleus += colonne;
    const pleine = colonne >= z.h / 3;
    if (pleine && debut < 0) debut = x;
    if (!pleine && debut >= 0) {
      pilules.push([debut, x - 1]);
      debut = -1;
    }
  }
  if (debut >= 0) pilules.push([debut, z.l - 1]);
  return { pilules, bleus };
}

/** Share of the zone's pixels that differ between two images of the same size. */
function ecart(a: Image, b: Image, z: Zone): number {
  let differents = 0;
  for (let y = z.y; y < z.y + z.h; y++)
    for (let x = z.x; x < z.x + z.l; x++) {
      const p = pixel(a, x, y);
      const q = pixel(b, x, y);
      if (p.some((c, k) => Math.abs(c - q[k]) > ECART_CANAL)) differents++;
    }
  return differents / (z.l * z.h);
}

/** At most this share of the row's pixels may differ between the window and the page. */
const ECART_ADMIS = 0.004;

/** The window and the page agree on the row: same selected pills, same texts. */
function accord(fenetre: Image, page: Image, z: Zone): { ok: boolean; detail: string } {
  if (fenetre.largeur !== page.largeur || fenetre.hauteur !== page.hauteur)
    return { ok: false, detail: `tailles ${fenetre.largeur}×${fenetre.hauteur} et ${page.largeur}×${page.hauteur}` };
  const f = onglets(fenetre, z);
  const p = onglets(page, z);
  const e = ecart(fenetre, page, z);
  const memesPilules =
    f.pilules.length === p.pilules.length && f.pilules.every(([a, b], i) => Math.abs(a - p.pilules[i][0]) <= 2 && Math.abs(b - p.pilules[i][1]) <= 2);
  const memeBleu = Math.abs(f.bleus - p.bleus) <= Math.max(20, p.bleus * 0.03);
  return {
    ok: memesPilules && memeBleu && e <= ECART_ADMIS,
    detail: `pilules fenêtre ${JSON.stringify(f.pilules)} page ${JSON.stringify(p.pilules)}, bleu ${f.bleus}/${p.bleus}, écart ${(e * 100).toFixed(2)} %`,
  };
}

/** The row's box in the images' pixels, kept inside the view. */
async function zoneRangee(s: SessionBureau, largeurImage: number): Promise<Zone> {
  const r = await s.executer<{ x: number; y: number; l: number; h: number; vue: number }>(
    `const b = document.querySelector('.cadre .tabwrap').getBoundingClientRect();
     return { x: b.left, y: b.top, l: b.width, h: b.height, vue: innerWidth };`,
  );
  const k = largeurImage / r.vue;
  const x = Math.max(0, Math.floor(r.x * k));
  const y = Math.max(0, Math.floor(r.y * k));
  return { x, y, l: Math.min(largeurImage - x, Math.ceil(r.l * k)), h: Math.ceil(r.h * k) };
}

/**
 * Resolves once the page has settled in `langue`: the document and every tab
 * speak it, no dictionary is on its way, nothing moves in the row (no running
 * transition, the scroll position the same over a few frames), then two frames.
 */
async function attendreRepos(s: SessionBureau, langue: string, libelle: string): Promise<void> {
  await jusqua(
    () =>
      s.executerAsync<boolean>(
        `const [langue, libelle] = args;
         const racine = document.documentElement;
         const rangee = document.querySelector('.cadre .tabbar');
         if (racine.lang !== langue || !rangee) return false;
         if (document.getElementById('onglet-dashboard')?.textContent !== libelle) return false;
         const image = () => new Promise((r) => requestAnimationFrame(() => r()));
         const bouge = () =>
           document.getAnimations().some((a) => a.playState === 'running' && a.effect?.target && rangee.parentElement.contains(a.effect.target));
         const debut = rangee.scrollLeft;
         for (let i = 0; i < 6; i++) {
           await image();
           if (bouge() || rangee.scrollLeft !== debut) return false;
         }
         await image();
         await image();
         return true;`,
        [langue, libelle],
      ),
    30_000,
    150,
  );
}

/** A click through WebDriver: the pointer moves onto the element and presses it, as a user's would. */
async function cliquer(s: SessionBureau, selecteur: string): Promise<void> {
  const el = await jusqua(() => s.requete<Record<string, string>>('POST', '/element', { using: 'css selector', value: selecteur }));
  await s.requete('POST', `/element/${Object.values(el)[0]}/click`, {});
}

/**
 * Flips the language with the picker's switch button, unfolding the picker first
 * when it has folded back (it does once the pointer has left it for a while).
 */
async function basculer(s: SessionBureau): Promise<void> {
  await jusqua(async () => {
    try {
      if (!(await s.executer<boolean>(`return !!document.querySelector('.bl-bascule')`))) {
        await cliquer(s, '.bl-repos');
        await s.attendreElement('.bl-bascule', 5_000);
      }
      await cliquer(s, '.bl-bascule');
      return true;
    } catch {
      // the picker folded between the look and the click: nothing was pressed
      return false;
    }
  });
}

const SORTIE = process.env.ORAVELIS_CAPTURES;

/** Same pixels in the zone. */
function memeZone(a: Image, b: Image, z: Zone): boolean {
  for (let y = z.y; y < z.y + z.h; y++) {
    const debut = (y * a.largeur + z.x) * a.canaux;
    const fin = debut + z.l * a.canaux;
    for (let i = debut; i < fin; i++) if (a.px[i] !== b.px[i]) return false;
  }
  return true;
}

/** `promesse`, or an error naming `quoi` once `ms` have passed. */
function avant<T>(promesse: Promise<T>, ms: number, quoi: string): Promise<T> {
  let minuterie: ReturnType<typeof setTimeout> | undefined;
  const delai = new Promise<never>((_, rejeter) => {
    minuterie = setTimeout(() => rejeter(new Error(`${quoi} : pas de réponse en ${ms} ms`)), ms);
  });
  return Promise.race([promesse, delai]).finally(() => clearTimeout(minuterie));
}

/**
 * The window's drawing of the row (read back from the window, and drawn again
 * by GTK) agrees with the page's within the delay: the window may be a frame
 * late, never wrong for good.
 */
async function verifierRangee(s: SessionBureau, etape: string): Promise<void> {
  let dernier = '';
  let images: Record<string, Buffer> = {};
  try {
    await jusqua(
      async () => {
        const page = await avant(s.capturePage(), 20_000, 'capture de la page');
        const ecran = (await avant(s.captureFenetre('ecran'), 20_000, 'capture de la fenêtre')).png;
        const dessin = (await avant(s.captureFenetre('dessin'), 20_000, 'dessin de la vue')).png;
        const pageApres = await avant(s.capturePage(), 20_000, 'capture de la page');
        images = { page, ecran, dessin };
        const p = lire(page);
        const z = await zoneRangee(s, p.largeur);
        // The row has not moved while the window was read.
        if (!memeZone(p, lire(pageApres), z)) return null;
        const a = accord(lire(ecran), p, z);
        const b = accord(lire(dessin), p, z);
        dernier = `à l’écran : ${a.detail} ; redessinée : ${b.detail}`;
        // The page itself shows one selected tab, or none when it is scrolled out of view.
        return a.ok && b.ok && onglets(p, z).pilules.length <= 1;
      },
      10_000,
      250,
    );
  } catch (e) {
    throw new Error(`${etape} — la fenêtre ne montre pas la page (${dernier || String(e)})`);
  } finally {
    if (SORTIE) {
      fs.mkdirSync(SORTIE, { recursive: true });
      for (const [nom, octets] of Object.entries(images)) fs.writeFileSync(path.join(SORTIE, `${etape}-${nom}.png`), octets);
    }
  }
}

describe('the window draws what the page is', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  it.each([
    { mode: 'as the window chooses', env: {}, acceleration: undefined },
    { mode: 'compositing imposed', env: { ORAVELIS_TEST_ACCELERATION: 'toujours' }, acceleration: 'toujours' },
    { mode: 'compositing refused by the engine', env: { WEBKIT_DISABLE_COMPOSITING_MODE: '1' }, acceleration: 'jamais' },
  ])('tab row after each change of language, $mode', async ({ mode, env, acceleration }) => {
    const iso = banc.isoler();
    Object.assign(iso.env, env);
    const s = await banc.ouvrir(iso);
    await ouvrirSurOnglet(s, dossierFaure('d1'), 'Nora FAURE', 'dashboard');
    // The mode the view is drawn in names each step.
    const choisie = (await s.captureFenetre()).acceleration;
    if (acceleration) expect(choisie).toBe(acceleration);
    // The language picker comes into view a while after the first card.
    await s.attendreElement('.bl-repos', 30_000);
    await attendreRepos(s, 'fr', 'Tableau de bord');
    const cle = `${mode.replace(/\s+/g, '-')}-${choisie}`;
    await verifierRangee(s, `${cle}-depart`);

    for (const rendu of ['plein', 'sobre'] as const) {
      await s.executer(
        `const [r] = arguments; document.documentElement.setAttribute('data-rendu', r); document.documentElement.classList.toggle('sobre', r === 'sobre');`,
        [rendu],
      );
      for (const defilee of [false, true]) {
        // The row at its start with its first tab chosen, or scrolled to its end
        // by its arrow with its last tab chosen, before the switches.
        const fleche = defilee ? '.tab-fleche.droite' : '.tab-fleche.gauche';
        while (await s.executer<boolean>(`return !!document.querySelector(arguments[0])`, [fleche])) {
          await cliquer(s, fleche);
          await attendreRepos(s, 'fr', 'Tableau de bord');
        }
        await cliquer(s, defilee ? '.cadre .tabbar > .tab:last-child' : '.cadre .tabbar > .tab:first-child');
        await attendreRepos(s, 'fr', 'Tableau de bord');
        for (const [langue, libelle] of [['en', 'Dashboard'], ['fr', 'Tableau de bord']]) {
          await basculer(s);
          await attendreRepos(s, langue, libelle);
          await verifierRangee(s, `${cle}-${rendu}-${defilee ? 'defilee' : 'debut'}-${langue}`);
        }
      }
      // The switch made while the row glides back to its start, its tabs' depth
      // changing on the way, then towards its end again.
      for (const [fleche, langue, libelle] of [
        ['.tab-fleche.gauche', 'en', 'Dashboard'],
        ['.tab-fleche.droite', 'fr', 'Tableau de bord'],
      ]) {
        await cliquer(s, fleche);
        await basculer(s);
        await attendreRepos(s, langue, libelle);
        await verifierRangee(s, `${cle}-${rendu}-en-mouvement-${langue}`);
      }
    }
  }, 360_000);
});
