// Calendar opening figures in headless Chromium (Debian's /usr/bin/chromium), for a
// dossier holding ten years of monthly entries, 40 organisations (each paying on
// a window of days and holding three dates of its own, one-off and recurring) and
// 300 personal appointments spread over the ten years (a quarter of them
// recurring): the "Calendrier" tab clicked from the dashboard, timed to the
// calendar's list drawn and to the animation frame after it.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/calendrier/mesurer.mjs [openings]
//
// Prints figures only; it is not a test.
import { SANS_ARRIERE_PLAN, blocImage, chronoImage, dossierMensuel, interfaceConstruite, lancerChromium, magasinDe, semer, servir } from '../commun/chromium.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 20));
const { base, fermer } = await servir(dist);

const an = new Date().getFullYear();
const RECURRENCES = ['aucune', 'mensuelle', 'trimestrielle', 'semestrielle', 'annuelle'];
const deux = (n) => String(n).padStart(2, '0');
const organismes = Array.from({ length: 40 }, (_, i) => ({
  type: ['CPAM', 'Prévoyance', 'Mutuelle', 'MDPH', 'Employeur', 'Autre'][i % 6],
  nom: `Organisme ${i + 1}`,
  site: i % 2 ? `organisme${i}.example` : '',
  payeur: i % 3 === 0,
  versDu: 1 + (i % 20),
  versAu: 5 + (i % 25),
  echeances: [0, 1, 2].map((k) => ({ id: `ech${i}-${k}`, libelle: `Date ${k + 1} de l'organisme ${i + 1}`, date: `${an - 9 + ((i + k) % 10)}-${deux(1 + ((i * 3 + k) % 12))}-${deux(1 + ((i + k * 7) % 31))}`, recurrence: RECURRENCES[(i + k) % 5] })),
}));
const rdvPerso = Array.from({ length: 300 }, (_, i) => ({
  id: `rdv${1_700_000_000_000 + i}`,
  titre: `Rendez-vous ${i + 1}`,
  date: `${an - 9 + (i % 10)}-${deux(1 + (i % 12))}-${deux(1 + (i % 28))}`,
  heure: i % 2 ? '09:30' : '',
  lieu: i % 3 ? `${i} rue de la Paix, Paris` : '',
  recurrence: i % 4 === 0 ? RECURRENCES[1 + (i % 4)] : 'aucune',
}));
const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'CALENDRIER', profil: { organismes, rdvPerso, echeances: {} } });

const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);
const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
await semer(contexte, magasinDe(dossier));
const page = await contexte.newPage();
await page.goto(base + '/');
await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
await page.click('button[aria-label="Ouvrir le dossier de Banc CALENDRIER"]');
await page.waitForSelector('[data-carte="jauge"]');
// the screen's module fetched once, so that the figures are the drawing's
await page.click('#onglet-calendrier');
await page.waitForSelector('.cal-ecran');

const ouvertures = [];
let items = 0;
for (let i = 0; i < essais; i++) {
  await page.click('#onglet-dashboard');
  await page.waitForSelector('[data-carte="jauge"]');
  ouvertures.push(
    await chronoImage(page, {
      agir: () => document.getElementById('onglet-calendrier').click(),
      pret: () => !!document.querySelector('.cal-ecran .cal-note'),
    }),
  );
  items = await page.locator('.cal-item').count();
}
await contexte.close();
await navigateur.close();
fermer();
if (items < 100) throw new Error(`calendrier incomplet : ${items} éléments affichés`);

console.log(`== Ouverture du calendrier : ${dossier.journal.length} écritures (10 ans), 40 organismes, 300 rendez-vous ; ${items} éléments affichés, Chromium sans tête`);
blocImage('onglet Calendrier cliqué depuis le tableau de bord', ouvertures);
