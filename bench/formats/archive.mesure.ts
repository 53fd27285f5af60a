// Complete-dossier archive of 100 MB of documents: write and read throughput
// against a plain copy of the same bytes (one run each), and peak memory.
import { it } from 'vitest';
import { lireDossierComplet, zipDossierComplet } from '../../web/formats/archive';
import { crc32 } from '../../web/formats/zip';
import { MIO, chrono as mesurer, copieSimple, documentsBanc, lignesTours, toursArchive } from './donnees-banc';

const NB = 20;
const TAILLE = 5 * MIO;

const memoire = () => {
  const m = process.memoryUsage();
  return { rss: m.rss / MIO, tampons: m.arrayBuffers / MIO, pic: process.resourceUsage().maxRSS / 1024 };
};

it('archive of 100 MB of documents', () => {
  const docs = documentsBanc(NB, TAILLE, (i) => `Relevé ${String(i + 1).padStart(2, '0')} — pension.pdf`);
  const total = docs.reduce((n, d) => n + d.octets.length, 0);
  const dossier = { id: 'd_bench', libelle: 'Banc', profil: { nom: 'Banc', prenom: 'Essai' }, journal: [] };
  const avant = memoire();

  const copie = mesurer(() => copieSimple(docs));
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
  const tours = toursArchive(docs, () => zipDossierComplet(dossier, docs, '0.13.18'), (zip) => lireDossierComplet(zip), 7);
  console.log([`Tours appariés (Node), 7 tours :`, ...lignesTours(tours)].join('\n'));
});
