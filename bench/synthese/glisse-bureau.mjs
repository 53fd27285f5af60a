// The rolling chart dragged in the desktop window (WebKitGTK under Xvfb), for a
// dossier of ten years of monthly entries across eight sources: one pointer move
// per animation frame, sweeping the chart back and forth, with the press and the
// moves dispatched in the page as the chart receives them. Prints the frames per
// second reached while every frame redraws the chart, the frame intervals, and
// how many times the window moved. Figures, not a test.
//
//   bash bench/synthese/lancer.sh bureau [binaire] [tours]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { demarrerPilote, jusqua, maisonIsolee } from '../interface/pilote-bureau.mjs';
import { dossierMensuel, ligneMesures, magasinDe } from '../commun/chromium.mjs';

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const binaire = path.resolve(process.argv[2] ?? path.join(racine, 'build', 'Oravelis'));
const tours = Math.max(1, Number(process.argv[3] ?? 5));

const dossier = dossierMensuel({ annees: 10, prenom: 'Banc', nom: 'DOSSIER' });
const maison = maisonIsolee(magasinDe(dossier));
const pilote = await demarrerPilote(maison.env, binaire);
const s = await pilote.session();
const carte = '[aria-label="Ouvrir le dossier de Banc DOSSIER"]';
await jusqua(() => s.executer(`return !!document.querySelector('${carte}')`));
await s.executer(`document.querySelector('${carte}').click()`);
await jusqua(() => s.executer(`return !!document.getElementById('onglet-synthese')`));
await s.executer(`document.getElementById('onglet-synthese').click()`);
await jusqua(() => s.executer(`return !!document.querySelector('.syn-bascule button[data-mode="glissant"]')`));
await s.executer(`document.querySelector('.syn-bascule button[data-mode="glissant"]').click()`);
await jusqua(() => s.executer(`return !!document.querySelector('.glis-zone svg')`));

const fps = [];
const intervalles = [];
const positions = [];
for (let t = 0; t < tours; t++) {
  await s.executer(`
    const zone = document.querySelector('.glis-zone');
    zone.scrollIntoView({ block: 'center' });
    const r = zone.getBoundingClientRect();
    const y = r.top + r.height / 2;
    const ev = (type, x) => zone.dispatchEvent(new PointerEvent(type, { bubbles: true, clientX: x, clientY: y, pointerId: 7, pointerType: 'mouse', buttons: type === 'pointerup' ? 0 : 1 }));
    const res = (window.__glisse = { images: [], valeurs: new Set(), fini: false });
    const N = 360;
    let k = 0;
    ev('pointerdown', r.right - 10);
    const image = (ts) => {
      res.images.push(ts);
      res.valeurs.add(zone.getAttribute('aria-valuenow'));
      if (k >= N) { ev('pointerup', r.left + 10); res.fini = true; return; }
      // Four sweeps of 90 frames: right to left, back, and again.
      const p = (k % 90) / 89;
      const x = Math.floor(k / 90) % 2 ? r.left + 10 + p * (r.width - 20) : r.right - 10 - p * (r.width - 20);
      ev('pointermove', x);
      k++;
      requestAnimationFrame(image);
    };
    requestAnimationFrame(image);
    return 1;`);
  const r = await jusqua(() => s.executer(`const g = window.__glisse; return g && g.fini ? { images: g.images, valeurs: g.valeurs.size } : null`), 60_000, 50);
  const im = r.images;
  fps.push((im.length - 1) / ((im[im.length - 1] - im[0]) / 1000));
  for (let k = 1; k < im.length; k++) intervalles.push(im[k] - im[k - 1]);
  positions.push(r.valeurs);
}
await s.quitter();
pilote.arreter();
maison.nettoyer();

const t = [...fps].sort((a, b) => a - b);
console.log(`== Vue glissante dans la fenêtre de bureau (WebKitGTK sous Xvfb), ${dossier.journal.length} écritures, graphique glissé (4 balayages de 90 images)`);
console.log(`  ${'images/s'.padEnd(16)} médiane ${t[Math.floor((t.length - 1) / 2)].toFixed(1).padStart(7)}     min ${t[0].toFixed(1).padStart(7)}     max ${t[t.length - 1].toFixed(1).padStart(7)}  (${t.length} glissés)`);
ligneMesures('intervalle', intervalles);
console.log(`  fenêtre déplacée ${Math.min(...positions)} à ${Math.max(...positions)} positions distinctes par glissé`);
