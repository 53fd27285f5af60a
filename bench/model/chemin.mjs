// The dashboard's whole path for a dossier of ten years of monthly entries across
// eight sources (960 entries), in headless Chromium, for two builds of the interface
// that differ only by their calculation engine, in paired rounds (A then B, then B
// then A, ...): so that a change of the machine's load weighs on both alike.
//   - opening the dossier (click on its card → the dashboard's last card, and the frame after);
//   - "Enregistrer" of the entry form → the dashboard showing the new figures.
// Usage: node bench/model/chemin.mjs <dist A> <name A> <dist B> <name B> [rounds]
// (bench/model/caches.sh builds the two). Prints figures only; it is not a test.
import { SANS_ARRIERE_PLAN, chronoImage, dossierMensuel, lancerChromium, magasinDe, semer, servir } from '../commun/chromium.mjs';
import { chronoEnregistrer, ouvrirFormulaire } from '../commun/saisie.mjs';

const [distA, nomA, distB, nomB, n] = process.argv.slice(2);
const manches = Math.max(5, Number(n ?? 7));
const variantes = [
  { nom: nomA, ...(await servir(distA)), ouverture: [], enregistrer: [] },
  { nom: nomB, ...(await servir(distB)), ouverture: [], enregistrer: [] },
];
const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'CHEMIN', reglages: { modeSaisie: 'rapide' }, profil: { srcSalaire: true } });
const cles = magasinDe(dossier);
const navigateur = await lancerChromium(SANS_ARRIERE_PLAN);
const DERNIERE = '[data-carte="rav"]';

async function manche(v) {
  const contexte = await navigateur.newContext({ viewport: { width: 1200, height: 800 }, reducedMotion: 'reduce' });
  await semer(contexte, cles);
  const page = await contexte.newPage();
  await page.goto(v.base + '/');
  await page.waitForFunction(() => !document.getElementById('ql-ouverture'));
  const carte = 'button[aria-label="Ouvrir le dossier de Banc CHEMIN"]';
  await page.waitForSelector(carte);
  v.ouverture.push(
    await chronoImage(page, { agir: (a) => document.querySelector(a.c).click(), pret: (a) => !!document.querySelector(a.p) }, { c: carte, p: DERNIERE }),
  );
  for (let k = 0; k < 3; k++) {
    await page.click('#onglet-dashboard');
    await page.waitForSelector('[data-carte="jauge"]');
    await page.evaluate(() => {
      window.__texteTableau = document.getElementById('cadre-ecran')?.textContent ?? '';
    });
    await ouvrirFormulaire(page);
    v.enregistrer.push(await chronoEnregistrer(page, true));
  }
  await contexte.close();
}

for (let i = 0; i < manches; i++) {
  const ordre = i % 2 === 0 ? variantes : [...variantes].reverse();
  for (const v of ordre) await manche(v);
}
await navigateur.close();
for (const v of variantes) v.fermer();

const f = (x) => x.toFixed(1).padStart(6);
const stats = (l) => {
  const t = [...l].sort((a, b) => a - b);
  return { min: t[0], med: t[Math.floor(t.length / 2)], max: t[t.length - 1] };
};
const ligne = (nom, l) => {
  const s = stats(l);
  console.log(`    ${nom.padEnd(34)} min ${f(s.min)}  médiane ${f(s.med)}  max ${f(s.max)} ms  (${l.length})`);
  return s.med;
};
console.log(`== Chemin complet du tableau de bord, ${dossier.journal.length} écritures (10 ans × 12 mois × 8 sources), ${manches} manches appariées`);
const medianes = {};
const rapports = [];
for (const mesure of ['ouverture', 'enregistrer']) {
  console.log(mesure === 'ouverture' ? '  ouverture du dossier → dernière carte du tableau de bord, image suivante' : '  « Enregistrer » → tableau de bord à jour, image suivante');
  for (const v of variantes) medianes[mesure + v.nom] = ligne(v.nom, v[mesure].map((m) => m[1]));
  const r = medianes[mesure + nomB] / medianes[mesure + nomA];
  console.log(`    rapport ${nomB} / ${nomA} : ${r.toFixed(2)}`);
  rapports.push(r);
}
// A user does not feel a tenth of these times; beyond that, the slower side would be felt.
const pire = Math.max(...rapports);
console.log(
  pire <= 1.1
    ? `Caches du moteur gardés : aucun — « ${nomB} » reste à ${Math.max(0, (pire - 1) * 100).toFixed(0)} % au plus de « ${nomA} » sur le chemin complet (seuil senti : 10 %).`
    : `« ${nomB} » est ${((pire - 1) * 100).toFixed(0)} % plus lent que « ${nomA} » sur un chemin complet : un utilisateur le sentirait.`,
);
