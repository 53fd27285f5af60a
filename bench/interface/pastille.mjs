// Time from a keystroke in a dossier field to the save pill's "saved" state, with a
// local store of about 4 MB, in headless Chromium on the built interface.
// The keystroke is Space on a payment line's "overpayment risk" box of the journal
// tab: one change of the open dossier, saved at once (record, list, durable copy,
// snapshot); the pill says "saved" 700 ms after the last change by design, so the
// figure is 700 ms plus what the save and the drawing cost. Figures, not a test.
//
//   ORAVELIS_DIST=/tmp/dist-x npm run build
//   ORAVELIS_DIST=/tmp/dist-x node bench/interface/pastille.mjs [keystrokes] [store MB]
import { interfaceConstruite, lancerChromium, semer, servir } from '../commun/chromium.mjs';
import { magasinJusqua, tailleMagasin } from './dossiers-banc.mjs';
import { figuresPastille, sondePastille, tailleStockage } from './pastille-commun.mjs';

const dist = interfaceConstruite();
const frappes = Math.max(5, Number(process.argv[2] ?? 40));
const mo = Number(process.argv[3] ?? 4);

// The open dossier holds 300 entries; the others, of 1,000 entries (about 110 kB
// each), fill the store up to the size asked.
const { n, cles } = magasinJusqua(mo, (i) => (i === 0 ? 300 : 1000));
const caracteres = tailleMagasin(cles);

const { base, fermer } = await servir(dist);
const url = base + '/';
const navigateur = await lancerChromium();
const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 900 }, reducedMotion: 'reduce' });
const page = await contexte.newPage();
await semer(page, cles);
await page.addInitScript(sondePastille);

await page.goto(url);
await page.waitForFunction(() => !document.getElementById('ql-ouverture'), null, { timeout: 20_000 });
await page.getByRole('button', { name: 'Ouvrir le dossier de Marie DURAND' }).click();
await page.getByRole('tab', { name: 'Saisie' }).click();
const caseRisque = page.locator('td > input[type="checkbox"][aria-label^="Trop-perçu probable"]').first();
await caseRisque.waitFor({ timeout: 20_000 });
await caseRisque.focus();

const mesures = [];
for (let i = 0; i < frappes; i++) {
  const avant = await page.evaluate(() => ({ t: window.__banc.touches.length, s: window.__banc.sauves.length }));
  await page.keyboard.press('Space');
  await page.waitForFunction((a) => window.__banc.sauves.length > a.s || window.__banc.erreurs > 0, avant, { timeout: 20_000 });
  const r = await page.evaluate((a) => ({ touche: window.__banc.touches[a.t], sauve: window.__banc.sauves[a.s], erreurs: window.__banc.erreurs }), avant);
  if (r.erreurs > 0) {
    console.error('La pastille est passée en « erreur » : le stockage a refusé une écriture (quota ?).');
    process.exit(1);
  }
  mesures.push(r.sauve - r.touche);
  // back to idle (1,400 ms after "saved") before the next keystroke
  await page.waitForFunction(() => !document.querySelector('.pastille-sauve.saved'), null, { timeout: 10_000 });
  await caseRisque.focus();
}
const stockeApres = await page.evaluate(tailleStockage);
await navigateur.close();
fermer();

console.log(`Frappe → pastille « saved » (Chromium sans écran, ${frappes} frappes)`);
console.log(`  magasin : ${n} dossiers, ${(caracteres / 1e6).toFixed(2)} M caractères au départ, ${(stockeApres / 1e6).toFixed(2)} M après (instantanés compris)`);
figuresPastille(mesures);
