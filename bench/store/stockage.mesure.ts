// Figures of the local store with the quota of WebKitGTK (5,242,880 UTF-16 code units).
import { it, vi } from 'vitest';
import { StockageQuota } from '../../web/store/stockageQuota';
import { reinitialiserAlertesEspace } from '../../web/store/stockage';
import { enregistrerTout, ecrireDossier, reinitialiserEtatEcriture, toutEcrit } from '../../web/store/dossiers';
import { prendreInstantane } from '../../web/store/instantanes';
import { miroirDurable, reinitialiserMiroir } from '../../web/store/miroir';

const SOURCES = ['pension_inv', 'salaire', 'ijss', 'prevoyance'];

/** A dossier followed for five years: four income sources every month, documents, notes, letters. */
function dossierCinqAns(n: number, variante = 0): Record<string, unknown> {
  const journal = [];
  for (let annee = 2021; annee <= 2025; annee++) {
    for (let mois = 0; mois < 12; mois++) {
      for (const sourceKey of SOURCES) {
        journal.push({
          id: `${1_700_000_000_000 + journal.length}-${(journal.length % 1296).toString(36)}`,
          sourceKey,
          montantBrut: 812.34 + mois + variante,
          montantNet: 731.5 + mois,
          mois,
          annee,
          date: `${annee}-${String(mois + 1).padStart(2, '0')}-05`,
          ref: `REF-${annee}-${mois}`,
        });
      }
    }
  }
  const coffre = Array.from({ length: 60 }, (_, i) => ({
    id: `doc_${i.toString(36)}abcd`,
    nomFichier: `releve-${i}.pdf`,
    source: 'CPAM',
    type: 'Relevé',
    periode: '2024-03',
    ecritureIds: [journal[i * 3].id],
  }));
  return {
    id: `d_bench${n}_${variante}`,
    libelle: `Personne ${n}`,
    profil: {
      civilite: 'Madame',
      nom: `Nom${n}`,
      prenom: 'Claire',
      nss: '2 80 01 75 123 456 78',
      smc: '21 500,00',
      smab: '18 400,00',
      pensionMensuelle: '1 050,00',
      organismes: [
        { type: 'CPAM', nom: 'CPAM de Paris', tel: '36 46' },
        { type: 'Impôts', nom: 'Impôts', site: 'https://www.impots.gouv.fr' },
      ],
      suiviSocial: Array.from({ length: 40 }, (_, i) => ({ id: `sn${i}`, date: '2024-01-01', texte: 'Entretien de suivi, point sur les ressources du trimestre et les démarches en cours.' })),
      courriersRecus: Array.from({ length: 30 }, (_, i) => ({ id: `cr${i}`, expediteur: 'CPAM', objet: 'Notification de révision', date: '2023-06-01' })),
      plafonds: [{ annee: 2025, smc: '21 500,00', smab: '18 400,00' }],
    },
    journal,
    coffre,
    reglages: { carte: { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: '' } },
    depenses: { modele: [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 620, compte: true }], snapshots: {}, chargesMigrees: true },
    schema: 5,
    schemaAdditif: 0,
    dateModif: '2026-01-01T00:00:00.000Z',
    revision: 400,
  };
}

function installer(s: Storage) {
  vi.stubGlobal('localStorage', s);
  reinitialiserEtatEcriture();
  reinitialiserAlertesEspace();
}

function mesurer(fonction: () => unknown, repetitions: number): { moyenne: number; max: number } {
  let total = 0;
  let max = 0;
  for (let i = 0; i < repetitions; i++) {
    const t0 = performance.now();
    fonction();
    const d = performance.now() - t0;
    total += d;
    max = Math.max(max, d);
  }
  return { moyenne: total / repetitions, max };
}

const ms = (x: number) => x.toFixed(2) + ' ms';

it('enregistrerTout and miroirDurable with 50 dossiers of five years', async () => {
  const s = new StockageQuota(Number.MAX_SAFE_INTEGER);
  installer(s);
  const dossiers = Array.from({ length: 50 }, (_, i) => dossierCinqAns(i));
  for (const d of dossiers) ecrireDossier(d.id as string, d);
  const taille = JSON.stringify(dossiers[0]).length;
  const r = mesurer(() => enregistrerTout(dossiers, 7, []), 200);
  console.log(`dossier de cinq ans : ${dossiers[0].journal && (dossiers[0].journal as unknown[]).length} saisies, ${taille} unités UTF-16`);
  console.log(`enregistrerTout (50 dossiers) : moyenne ${ms(r.moyenne)}, max ${ms(r.max)}`);

  // Mirror: the gathering and serialisation happen off the caller; the shell answers at once.
  let octets = 0;
  let ecritures = 0;
  (window as any).__ORAVELIS_IPC__ = {
    invoke: async (_c: string, a: { contenu: string }) => {
      octets = a.contenu.length;
      ecritures++;
      return null;
    },
    ecouter: async () => () => {},
  };
  reinitialiserMiroir(0);
  const appel = mesurer(() => void miroirDurable(), 1);
  const durees: number[] = [];
  for (let i = 0; i < 20; i++) {
    localStorage.setItem('vor:zoom-interface', String(i)); // a change, so that every write is needed
    const t0 = performance.now();
    await miroirDurable();
    durees.push(performance.now() - t0);
  }
  durees.sort((a, b) => a - b);
  console.log(`miroirDurable (50 dossiers) : appel ${ms(appel.moyenne)} ; écriture complète médiane ${ms(durees[10])}, max ${ms(durees[19])} ; contenu ${octets} unités`);
  const avant = ecritures;
  const rafale = [];
  for (let i = 0; i < 100; i++) {
    localStorage.setItem('vor:zoom-interface', 'r' + i);
    rafale.push(miroirDurable());
  }
  await Promise.all(rafale);
  console.log(`rafale de 100 changements : ${ecritures - avant} écriture(s) du contenu complet`);
  delete (window as any).__ORAVELIS_IPC__;
  vi.unstubAllGlobals();
});

it('how many dossiers of five years fit in the quota', () => {
  // Records and tray only.
  let s = new StockageQuota();
  installer(s);
  let sans = 0;
  const liste: Record<string, unknown>[] = [];
  for (;;) {
    const d = dossierCinqAns(sans);
    liste.push(d);
    if (!enregistrerTout(liste, liste.length - 1, []) || s.refus > 0) break;
    sans++;
  }
  console.log(`sans instantanés : ${sans} dossiers avant la première erreur de stockage (${s.occupation} unités)`);

  // Each dossier with its twelve snapshots, taken five minutes apart as the user works.
  s = new StockageQuota();
  installer(s);
  vi.useFakeTimers();
  let t = Date.parse('2026-01-01T08:00:00Z');
  let avecPremiere = -1;
  let avec = 0;
  const liste2: Record<string, unknown>[] = [];
  for (;;) {
    let d = dossierCinqAns(avec);
    liste2.push(d);
    let ok = enregistrerTout(liste2, liste2.length - 1, []);
    for (let k = 0; ok && k < 12; k++) {
      t += 300_000;
      vi.setSystemTime(t);
      d = { ...d, revision: 400 + k, dateModif: new Date(t).toISOString() };
      liste2[liste2.length - 1] = d;
      ok = enregistrerTout(liste2, liste2.length - 1, []);
      prendreInstantane(d);
    }
    if (s.refus > 0 && avecPremiere < 0) avecPremiere = avec;
    if (!ok || !toutEcrit()) break;
    avec++;
    if (avec > 500) break;
  }
  vi.useRealTimers();
  console.log(
    `avec douze instantanés chacun : première erreur de stockage au dossier ${avecPremiere + 1} ` +
      `(${avecPremiere} dossiers complets avec leurs instantanés) ; grâce à l'effacement des plus anciens instantanés, ` +
      `${avec} dossiers enregistrés avant le premier échec d'écriture d'un dossier`,
  );
  vi.unstubAllGlobals();
});
