// Dashboard drawing figures in headless Chromium (Debian's /usr/bin/chromium), for a
// dossier holding ten years of monthly entries across eight sources (960 entries):
//   - opening the dossier (the frame, then the dashboard tab with its chunk);
//   - opening the dashboard tab again from a light tab (the screen is mounted anew);
//   - switching the gauge period (year ↔ twelve rolling months).
// Each time runs from the click to the moment the screen's last card (or the pressed
// period button) is in the page, and to the animation frame after it.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/dashboard/mesurer.mjs [runs]
//
// Prints figures only; it is not a test.
import { SANS_ARRIERE_PLAN, SOURCES_MENSUELLES, blocImage, chronoImage, dossierMensuel, interfaceConstruite, lancerChromium, magasinDe, semer, servir } from '../commun/chromium.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 20));
const { base, fermer } = await servir(dist);

const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'DOSSIER' });
const cles = magasinDe(dossier);

// ------------------------------------------------------------------ measures
const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);

// Clicks the element; answers the milliseconds until `pret` is in the page (DOM
// ready, looked at on every animation frame) and until the frame after it.
const chrono = (page, cliquer, pret) =>
  chronoImage(page, { agir: (a) => document.querySelector(a.cliquer).click(), pret: (a) => !!document.querySelector(a.pret) }, { cliquer, pret });

const ouverture = [];
const onglet = [];
const bascule = [];
const DERNIERE = '[data-carte="rav"]';
for (let i = 0; i < essais; i++) {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
  await semer(contexte, cles);
  const page = await contexte.newPage();
  await page.goto(base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  const carte = 'button[aria-label="Ouvrir le dossier de Banc DOSSIER"]';
  await page.waitForSelector(carte);
  ouverture.push(await chrono(page, carte, DERNIERE));
  for (let k = 0; k < 5; k++) {
    await page.click('#onglet-ressources');
    await page.waitForSelector('#onglet-ressources[aria-selected="true"]');
    onglet.push(await chrono(page, '#onglet-dashboard', DERNIERE));
    const autre = (await page.getAttribute('.tdb-bascule button[aria-pressed="true"]', 'data-periode')) === 'annuel' ? 'glissant' : 'annuel';
    bascule.push(await chrono(page, `.tdb-bascule button[data-periode="${autre}"]`, `.tdb-bascule button[data-periode="${autre}"][aria-pressed="true"]`));
  }
  await contexte.close();
}
await navigateur.close();
fermer();

console.log(`== Tableau de bord, ${dossier.journal.length} écritures (10 ans × 12 mois × ${SOURCES_MENSUELLES.length} sources), Chromium sans tête`);
blocImage('ouverture du dossier (cadre + onglet, module chargé à la demande)', ouverture);
blocImage("retour sur l'onglet Tableau de bord depuis un onglet léger", onglet);
blocImage('bascule de période de la jauge (12 mois → année)', bascule);
