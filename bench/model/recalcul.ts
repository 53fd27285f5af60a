import { bilanAnnuel, bilanGlissant, normaliserDossier, statutDossier } from '../../web/model';

const SOURCES = ['salaire', 'pension', 'activite', 'ijss', 'chomage', 'rente_prev', 'fonciers', 'autre'];
const MAINTENANT = new Date();
const AN = MAINTENANT.getFullYear();

function dossierDixAns() {
  const journal = [];
  let n = 0;
  for (let a = AN - 9; a <= AN; a++) {
    for (let m = 0; m < 12; m++) {
      for (const s of SOURCES) {
        n++;
        journal.push({
          id: String(n),
          sourceKey: s,
          montantBrut: 100 + ((n * 37) % 900) + (n % 100) / 100,
          montantNet: n % 3 ? 80 + ((n * 29) % 700) : undefined,
          mois: m,
          annee: a,
          regime: s === 'activite' ? 'Services (BIC)' : undefined,
          autreCompte: s === 'autre' ? n % 2 === 0 : undefined,
          activiteProfessionnelle: s === 'fonciers' ? n % 4 === 0 : undefined,
        });
      }
    }
  }
  return normaliserDossier({
    profil: {
      regimeSocial: 'regime-general',
      smc: '24 000',
      smcEffet: `${AN}-04-01`,
      annee: AN,
      dateReco: `${AN - 10}-01-15`,
      plafonds: Array.from({ length: 9 }, (_, i) => ({ dateEffet: `${AN - 9 + i}-04-01`, smc: String(20000 + i * 400), smab: '' })),
      situationPeriodes: [
        { id: 'p1', debut: `${AN - 10}-01`, fin: `${AN - 4}-05`, cat: 'CAT 1' },
        { id: 'p2', debut: `${AN - 4}-06`, fin: `${AN - 3}-02`, cat: 'Sans invalidité' },
        { id: 'p3', debut: `${AN - 3}-03`, fin: null, cat: 'CAT 2' },
      ],
    },
    journal,
  });
}

function mediane(valeurs: number[]): number {
  const v = [...valeurs].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

/**
 * Time of one call of each function, in ms: the median of many rounds, after a
 * warm-up long enough for the optimising compiler. The rounds of the functions
 * alternate (each round about 10 ms), so that a change of the machine's load
 * weighs on all of them alike and their ratio stays steady.
 */
function mesurer(fonctions: { f: () => void; tours: number }[], manches = 41): number[] {
  for (const { f, tours } of fonctions) for (let i = 0; i < 5 * tours; i++) f();
  const temps: number[][] = fonctions.map(() => []);
  for (let m = 0; m < manches; m++) {
    fonctions.forEach(({ f, tours }, k) => {
      const t0 = performance.now();
      for (let i = 0; i < tours; i++) f();
      temps[k].push((performance.now() - t0) / tours);
    });
  }
  return temps.map(mediane);
}

function principal() {
  const d = dossierDixAns();
  const { journal, profil } = d;
  let puits = 0;
  // Each recomputation gets a journal array of its own, as after a change of the
  // dossier (the same entry objects, a new list): nothing is reused from the
  // previous recomputation (the copy is part of the measured time).
  const recalcul = () => {
    const j = journal.slice();
    const a = bilanAnnuel(j, profil, AN, MAINTENANT);
    const g = bilanGlissant(j, profil, MAINTENANT);
    const s = statutDossier(j, profil, MAINTENANT);
    puits += a.totalCompte + g.total + s.projete;
  };
  const plancher = () => {
    let c = 0;
    for (const e of journal) c += e.montantBrut;
    puits += c;
  };
  const [msRecalcul, msPlancher] = mesurer([
    { f: recalcul, tours: 200 },
    { f: plancher, tours: 5000 },
  ]);
  console.log(`Entrées : ${journal.length} (10 ans × 12 mois × ${SOURCES.length} sources)`);
  console.log(`Recalcul complet (bilanAnnuel + bilanGlissant + statutDossier) : ${msRecalcul.toFixed(4)} ms`);
  console.log(`Boucle simple sommant les mêmes entrées : ${msPlancher.toFixed(4)} ms`);
  console.log(`Rapport : ${(msRecalcul / msPlancher).toFixed(1)} (cible : recalcul < 2 ms ; ce que l'utilisateur attend, le chemin complet du tableau de bord, est mesuré par bench/model/caches.sh)`);
  if (puits === 42) console.log('');
}

principal();
