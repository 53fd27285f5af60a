// Payment-save figures in headless Chromium (Debian's /usr/bin/chromium): the time
// from the click on the entry form's "Enregistrer" to
//   - the journal showing the new row (form closed, row drawn), and
//   - the dashboard showing the new figures (form closed, then the "Tableau de bord"
//     tab clicked at the next frame, until its panel text has changed),
// each to the DOM change and to the animation frame after it, for a dossier of one
// year and for one of ten years of monthly entries across eight sources.
//
//   ORAVELIS_DIST=/tmp/dist-x npx vite build --config web/vite.config.ts
//   ORAVELIS_DIST=/tmp/dist-x node bench/saisie/mesurer.mjs [saves per dossier]
//
// Prints figures only; it is not a test.
import { SANS_ARRIERE_PLAN, SOURCES_MENSUELLES, blocImage, dossierMensuel, interfaceConstruite, lancerChromium, magasinDe, semer, servir } from '../commun/chromium.mjs';
import { chronoEnregistrer, ouvrirFormulaire } from '../commun/saisie.mjs';

const dist = interfaceConstruite();
const essais = Math.max(1, Number(process.argv[2] ?? 15));
const { base, fermer } = await servir(dist);

const dossier = (annees) =>
  dossierMensuel({ annees, prenom: 'Banc', nom: 'SAISIE', reglages: { modeSaisie: 'rapide' }, profil: { srcSalaire: true } });

// ------------------------------------------------------------------ measures
const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);

async function mesurer(annees) {
  const d = dossier(annees);
  const cles = magasinDe(d);
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
  await semer(contexte, cles);
  const page = await contexte.newPage();
  await page.goto(base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  await page.click('button[aria-label="Ouvrir le dossier de Banc SAISIE"]');
  await page.waitForSelector('[data-carte="jauge"]');
  const journal = [];
  const tableau = [];
  for (let i = 0; i < essais; i++) {
    await ouvrirFormulaire(page);
    journal.push(await chronoEnregistrer(page, false));
    await page.click('#onglet-dashboard');
    await page.waitForSelector('[data-carte="jauge"]');
    await page.evaluate(() => {
      window.__texteTableau = document.getElementById('cadre-ecran')?.textContent ?? '';
    });
    await ouvrirFormulaire(page);
    tableau.push(await chronoEnregistrer(page, true));
  }
  const n = await page.evaluate(() => {
    const bac = JSON.parse(localStorage.getItem('quillane:bac') ?? '{}');
    return JSON.parse(localStorage.getItem('quillane:dossier:' + bac.ids[0]) ?? '{}').journal?.length ?? 0;
  });
  await contexte.close();
  if (n !== d.journal.length + 2 * essais) throw new Error(`journal stocké : ${n} écritures, ${d.journal.length + 2 * essais} attendues`);
  return { entrees: d.journal.length, journal, tableau };
}

const resultats = [await mesurer(1), await mesurer(10)];
await navigateur.close();
fermer();

for (const r of resultats) {
  console.log(`== « Enregistrer » du formulaire de saisie, dossier de ${r.entrees} écritures (${SOURCES_MENSUELLES.length} sources), Chromium sans tête`);
  blocImage('jusqu’à la nouvelle ligne du journal (formulaire fermé)', r.journal);
  blocImage('jusqu’au tableau de bord à jour (formulaire fermé, onglet ouvert)', r.tableau);
}
