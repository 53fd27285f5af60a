// Profile typing figures in headless Chromium (Debian's /usr/bin/chromium), for a
// dossier holding ten years of monthly entries across eight sources (960 entries):
// one keystroke in the profile's ceiling field (the dossier changes, the frame and
// the engine recompute), timed
//   - to the profile showing the new ceiling in its card's sub-title, and
//   - to the dashboard showing the new margin (the "Tableau de bord" tab clicked at
//     the first frame after the keystroke, until its margin figure has changed),
// each to the DOM change and to the animation frame after it.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/profil/mesurer.mjs [keystrokes]
//
// Prints figures only; it is not a test.
import { SANS_ARRIERE_PLAN, SOURCES_MENSUELLES, blocImage, chronoImage, dossierMensuel, interfaceConstruite, lancerChromium, magasinDe, semer, servir } from '../commun/chromium.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 20));
const { base, fermer } = await servir(dist);

const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'PROFIL', profil: { smc: '26000' } });
const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);
const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
await semer(contexte, magasinDe(dossier));
const page = await contexte.newPage();
await page.goto(base + '/');
await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
await page.click('button[aria-label="Ouvrir le dossier de Banc PROFIL"]');
await page.waitForSelector('[data-carte="jauge"]');

async function versProfil() {
  await page.click('#onglet-profil');
  await page.waitForSelector('.prf');
  const carte = page.locator('.carte-repliable-entete', { hasText: 'Plafond de cumul (SMC)' });
  if ((await carte.getAttribute('aria-expanded')) !== 'true') await carte.click();
  await page.waitForSelector('[data-champ="smc"]');
}

// One keystroke in the ceiling field, a digit typed at its end or, with `efface`, its
// last character removed (the value set as the browser's input does, then the input
// event that React listens to): the ceiling goes from 26,000 to 260,001 and back.
const frappe = (efface, versTableau) =>
  chronoImage(
    page,
    {
      avant: () => {
        const champ = document.querySelector('[data-champ="smc"]');
        const sous = () => champ.closest('.carte-repliable').querySelector('.carte-repliable-sous')?.textContent ?? '';
        return { champ, sous, sousAvant: sous(), margeAvant: window.__margeAvant ?? '', tabClique: false };
      },
      agir: (a, e) => {
        const ancien = e.champ.value.replace(/[\s\u202f]/g, '');
        const valeur = a.efface ? ancien.slice(0, -1) : ancien + '1';
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(e.champ, valeur);
        e.champ.dispatchEvent(new Event('input', { bubbles: true }));
      },
      parImage: (a, e) => {
        if (a.versTableau && !e.tabClique) {
          e.tabClique = true;
          document.getElementById('onglet-dashboard').click();
        }
      },
      pret: (a, e) => {
        if (!a.versTableau) return e.sous() !== e.sousAvant;
        const m = document.querySelector('#cadre-ecran [data-chiffre="marge"]');
        return !!m && m.textContent !== e.margeAvant;
      },
    },
    { efface, versTableau },
    { texte: true, uneImageDabord: versTableau },
  );

const profil = [];
const tableau = [];
await versProfil();
for (let i = 0; i < essais; i++) {
  profil.push(await frappe(false, false));
  await page.click('#onglet-dashboard');
  await page.waitForSelector('[data-carte="jauge"]');
  await page.evaluate(() => {
    window.__margeAvant = document.querySelector('#cadre-ecran [data-chiffre="marge"]')?.textContent ?? '';
  });
  await versProfil();
  tableau.push(await frappe(true, true));
  await versProfil();
}
const stocke = await page.evaluate(() => JSON.parse(localStorage.getItem('quillane:dossier:d_banc') ?? '{}').profil?.smc);
await contexte.close();
await navigateur.close();
fermer();
if (String(stocke) !== '26000') throw new Error(`plafond stocké : ${stocke}`);

console.log(`== Une frappe dans le champ du plafond, dossier de ${dossier.journal.length} écritures (${SOURCES_MENSUELLES.length} sources, 10 ans), Chromium sans tête`);
blocImage('jusqu’au profil à jour (sous-titre de la carte du plafond)', profil);
blocImage('jusqu’au tableau de bord à jour (onglet ouvert à la première image, marge changée)', tableau);
