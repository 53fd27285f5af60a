// Working-language figures in headless Chromium (Debian's /usr/bin/chromium): the
// time from a click on a language of the picker to the interface redrawn in it
// (its dictionary fetched and loaded included, each round in a fresh page), and
// the gzip size of each language's dictionary chunk beside the entry chunk.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/langues/mesurer.mjs [rounds]
//
// Prints figures only; it is not a test.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { SANS_ARRIERE_PLAN, blocImage, chronoImage, interfaceConstruite, lancerChromium, semer, servir } from '../commun/chromium.mjs';

const dist = interfaceConstruite();
const tours = Math.max(1, Number(process.argv[2] ?? 5));
const LANGUES = ['de', 'uk', 'zh', 'ar'];

// ---------------------------------------------------------------- chunk sizes
const ko = (n) => (n / 1024).toFixed(1).padStart(6) + ' Kio';
const actifs = path.join(dist, 'assets');
const morceaux = fs.readdirSync(actifs).filter((f) => f.endsWith('.js'));
const tailles = [];
for (const f of morceaux) {
  const texte = fs.readFileSync(path.join(actifs, f), 'utf8');
  const m = /langue:\{nom:["'`][^"'`]*["'`],code:["'`]([a-z]{2})["'`]\}/.exec(texte);
  if (m && m[1] !== 'fr') tailles.push([m[1], zlib.gzipSync(texte).length, f]);
}
const html = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
const entree = /src="\/?assets\/([^"]+\.js)"/.exec(html)?.[1];
console.log(`== Morceaux des dictionnaires (gzip), ${tailles.length} langues`);
if (entree) console.log(`  morceau d'entrée ${entree.padEnd(28)} ${ko(zlib.gzipSync(fs.readFileSync(path.join(actifs, entree))).length)}`);
for (const [code, t, f] of tailles.sort((a, b) => a[0].localeCompare(b[0]))) console.log(`  ${code}  ${f.padEnd(28)} ${ko(t)}`);

// ---------------------------------------------------------------- click to redrawn
const { base, fermer } = await servir(dist);
const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);
const mesures = Object.fromEntries(LANGUES.map((c) => [c, []]));
for (let tour = 0; tour < tours; tour++) {
  for (const code of LANGUES) {
    const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
    await semer(contexte, { ql_avertissement_v1: '1' });
    const page = await contexte.newPage();
    await page.goto(base + '/');
    await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
    await page.click('button[aria-label="Langues"]');
    await page.click('.bl-pin[aria-expanded]');
    await page.waitForSelector('.bl-panneau.ouvert');
    mesures[code].push(
      await chronoImage(
        page,
        {
          agir: (c) => document.querySelector(`.bl-item[lang="${c}"]`).click(),
          pret: (c) => document.documentElement.lang === c && !document.body.innerText.includes('Mes dossiers'),
        },
        code,
        { texte: true },
      ),
    );
    await contexte.close();
  }
}
await navigateur.close();
fermer();
console.log(`== Clic sur une langue → interface redessinée dans cette langue (dictionnaire chargé compris), ${tours} tours, page neuve à chaque fois`);
for (const code of LANGUES) blocImage(`  ${code}`, mesures[code]);
