// Budget screen ("Mon net") figures in headless Chromium (Debian's /usr/bin/chromium),
// for a dossier holding ten years of monthly entries across eight sources: the
// chart redrawn while the twelve-month window is dragged, one bar width per step
// (from the pointer move to the moment the window's last bar names another month,
// and to the animation frame after it).
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/budget/mesurer.mjs [runs]
//
// Prints figures only; it is not a test.
import { SANS_ARRIERE_PLAN, SOURCES_MENSUELLES, blocImage, chronoImage, dossierMensuel, interfaceConstruite, lancerChromium, magasinDe, semer, servir } from '../commun/chromium.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 5));
const { base, fermer } = await servir(dist);
const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'DOSSIER' });
const cles = magasinDe(dossier);
const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);

// In the page: presses on the bars, then moves the pointer `pas` bar widths to the right.
function glisser(arg) {
  const zone = document.querySelector('.bud-barres');
  const r = zone.getBoundingClientRect();
  const y = r.top + r.height / 2;
  const x0 = r.left + r.width / 2;
  const ev = (type, x, buttons) =>
    zone.dispatchEvent(new PointerEvent(type, { bubbles: true, clientX: x, clientY: y, button: 0, buttons, pointerId: 1, pointerType: 'mouse' }));
  if (arg.pas === 1) ev('pointerdown', x0, 1);
  ev('pointermove', x0 + (arg.pas * r.width) / 12, 1);
}
const derniere = () => document.querySelector('.bud-barres .bud-colonne:last-child button').getAttribute('aria-label');

const glisses = [];
for (let i = 0; i < essais; i++) {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
  await semer(contexte, cles);
  const page = await contexte.newPage();
  await page.goto(base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  await page.click('button[aria-label="Ouvrir le dossier de Banc DOSSIER"]');
  await page.click('#onglet-net');
  await page.waitForSelector('.bud-barres');
  for (let pas = 1; pas <= 24; pas++) {
    const avant = await page.evaluate(derniere);
    glisses.push(
      await chronoImage(
        page,
        { agir: glisser, pret: (a) => document.querySelector('.bud-barres .bud-colonne:last-child button').getAttribute('aria-label') !== a.avant },
        { pas, avant },
      ),
    );
  }
  await contexte.close();
}
await navigateur.close();
fermer();

console.log(`== Mon net, ${dossier.journal.length} écritures (10 ans × 12 mois × ${SOURCES_MENSUELLES.length} sources), Chromium sans tête`);
blocImage("glissement de la fenêtre d'un mois (24 pas par essai)", glisses);
