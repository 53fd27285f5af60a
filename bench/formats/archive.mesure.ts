// Complete-dossier archive of 100 MB of documents: write and read throughput
// against a plain copy of the same bytes (one run each), and peak memory.
import { it } from 'vitest';
import { lireDossierComplet, zipDossierComplet } from '../../web/formats/archive';
import { crc32 } from '../../web/formats/zip';

const MIO = 1024 * 1024;
const NB = 20;
const TAILLE = 5 * MIO;

function documents() {
  const docs = [];
  let x = 0x12345678;
  for (let i = 0; i < NB; i++) {
    const o = new Uint8Array(TAILLE);
    const mots = new Uint32Array(o.buffer);
    for (let j = 0; j < mots.length; j++) {
      x ^= x << 13;
      x ^= x >>> 17;
      x ^= x << 5;
      mots[j] = x >>> 0;
    }
    docs.push({ nom: `Relevé ${String(i + 1).padStart(2, '0')} — pension.pdf`, octets: o });
  }
  return docs;
}

const memoire = () => {
  const m = process.memoryUsage();
  return { rss: m.rss / MIO, tampons: m.arrayBuffers / MIO, pic: process.resourceUsage().maxRSS / 1024 };
};

function mesurer<T>(f: () => T): { ms: number; r: T } {
  const t = performance.now();
  const r = f();
  return { ms: performance.now() - t, r };
}

it('archive of 100 MB of documents', () => {
  const docs = documents();
  const total = docs.reduce((n, d) => n + d.octets.length, 0);
  const dossier = { id: 'd_bench', libelle: 'Banc', profil: { nom: 'Banc', prenom: 'Essai' }, journal: [] };
  const avant = memoire();

  const copie = mesurer(() => {
    const sortie = new Uint8Array(total);
    let p = 0;
    for (const d of docs) {
      sortie.set(d.octets, p);
      p += d.octets.length;
    }
    return sortie;
  });
  const apresCopie = memoire();
  copie.r.fill(0);

  const crc = mesurer(() => docs.reduce((n, d) => n ^ crc32(d.octets), 0));
  const ecriture = mesurer(() => zipDossierComplet(dossier, docs, '0.13.18'));
  const apresEcriture = memoire();
  const lecture = mesurer(() => lireDossierComplet(ecriture.r));
  const apresLecture = memoire();
  if (lecture.r.documents.length !== NB) throw new Error('lecture incomplète');

  const debit = (ms: number) => (total / MIO / (ms / 1000)).toFixed(0);
  const lignes = [
    `Documents : ${NB} × ${TAILLE / MIO} Mio = ${(total / MIO).toFixed(0)} Mio ; archive ${(ecriture.r.length / MIO).toFixed(2)} Mio`,
    `Copie simple des mêmes octets : ${copie.ms.toFixed(0)} ms (${debit(copie.ms)} Mio/s)`,
    `CRC-32 seul : ${crc.ms.toFixed(0)} ms (${debit(crc.ms)} Mio/s)`,
    `Écriture de l'archive (CRC + copie) : ${ecriture.ms.toFixed(0)} ms (${debit(ecriture.ms)} Mio/s, ${(ecriture.ms / copie.ms).toFixed(1)} × la copie)`,
    `Lecture de l'archive (contrôles + CRC) : ${lecture.ms.toFixed(0)} ms (${debit(lecture.ms)} Mio/s, ${(lecture.ms / copie.ms).toFixed(1)} × la copie)`,
    `Mémoire (Mio) avant : RSS ${avant.rss.toFixed(0)}, tampons ${avant.tampons.toFixed(0)}`,
    `  après la copie : RSS ${apresCopie.rss.toFixed(0)}, tampons ${apresCopie.tampons.toFixed(0)}`,
    `  après l'écriture : RSS ${apresEcriture.rss.toFixed(0)}, tampons ${apresEcriture.tampons.toFixed(0)}`,
    `  après la lecture : RSS ${apresLecture.rss.toFixed(0)}, tampons ${apresLecture.tampons.toFixed(0)} (les documents lus sont des vues sur l'archive)`,
    `  pic du processus (maxRSS) : ${apresLecture.pic.toFixed(0)} Mio`,
  ];
  console.log(lignes.join('\n'));
});
