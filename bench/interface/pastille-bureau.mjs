// Keystroke to the save pill's "saved" state in the desktop window (WebKitGTK,
// through WebKitWebDriver), with a local store of about 4 MB: the same measure as
// pastille.mjs, in the engine the product ships with. The store reaches the web
// view's storage from the durable copy at a first, uncounted start. Figures, not a test.
//
//   bash bench/interface/lancer.sh pastille-bureau [build-x/Oravelis] [keystrokes] [store MB]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { magasinJusqua } from './dossiers-banc.mjs';
import { figuresPastille, sondePastille, tailleStockage } from './pastille-commun.mjs';
import { demarrerPilote, jusqua, maisonIsolee } from './pilote-bureau.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const binaire = path.resolve(process.argv[2] ?? path.join(ici, '../../build/Oravelis'));
const frappes = Math.max(5, Number(process.argv[3] ?? 30));
const mo = Number(process.argv[4] ?? 4);

const { n, cles: magasin } = magasinJusqua(mo, (i) => (i === 0 ? 300 : 1000));

const maison = maisonIsolee(magasin);
const pilote = await demarrerPilote(maison.env, binaire);
try {
  // first start: the durable copy fills the web storage
  const premier = await pilote.session();
  await jusqua(() => premier.executer(`return document.querySelectorAll('.carte-dossier').length === ${n}`), 60_000, 100);
  await premier.quitter();

  const s = await pilote.session();
  await jusqua(() => s.executer(`return !!document.querySelector('[aria-label="Ouvrir le dossier de Marie DURAND"]') && !document.getElementById('ql-ouverture')`), 30_000, 100);
  await s.executer(`(${sondePastille})();
    document.querySelector('[aria-label="Ouvrir le dossier de Marie DURAND"]').click();
    return 1;`);
  await jusqua(() => s.executer(`const t = [...document.querySelectorAll('[role="tab"]')].find((x) => x.textContent === 'Saisie'); if (t) t.click(); return !!t;`), 20_000, 100);
  const CASE = 'td > input[type="checkbox"][aria-label^="Trop-perçu probable"]';
  await jusqua(() => s.executer(`return !!document.querySelector(arguments[0])`, [CASE]), 30_000, 100);
  const stockeAvant = await s.executer(`return (${tailleStockage})();`);

  const mesures = [];
  for (let i = 0; i < frappes; i++) {
    const avant = await s.executer(`return { t: window.__banc.touches.length, s: window.__banc.sauves.length }`);
    await s.taper(CASE, ' ');
    const r = await jusqua(
      () =>
        s.executer(
          `const b = window.__banc, a = arguments[0];
           if (b.erreurs > 0) return { erreur: true };
           return b.sauves.length > a.s && b.touches.length > a.t ? { touche: b.touches[a.t], sauve: b.sauves[a.s] } : null;`,
          [avant],
        ),
      20_000,
      10,
    );
    if (r.erreur) throw new Error('La pastille est passée en « erreur » : le stockage a refusé une écriture (quota ?).');
    mesures.push(r.sauve - r.touche);
    // back to idle (1,400 ms after "saved") before the next keystroke
    await jusqua(() => s.executer(`return !document.querySelector('.pastille-sauve.saved')`), 10_000, 50);
  }
  await s.quitter();

  console.log(`Frappe → pastille « saved » dans la fenêtre de bureau (WebKitGTK, ${frappes} frappes)`);
  console.log(`  magasin : ${n} dossiers, ${(stockeAvant / 1e6).toFixed(2)} M caractères dans le stockage de la vue web`);
  figuresPastille(mesures);
} finally {
  pilote.arreter();
  maison.nettoyer();
}
