// Run inside the page by page.mesure.ts.
import { lireDossierComplet, zipDossierComplet } from '../../web/formats/archive';
import { MIO, chrono, copieSimple, documentsBanc } from './donnees-banc';

export function mesurer() {
  const docs = documentsBanc(20, 5 * MIO, (i) => `Relevé ${i + 1}.pdf`);
  const total = docs.reduce((n, d) => n + d.octets.length, 0);
  const copie = chrono(() => copieSimple(docs));
  const ecriture = chrono(() => zipDossierComplet({ id: 'd_banc', profil: {} }, docs, '0.13.18'));
  const lecture = chrono(() => lireDossierComplet(ecriture.r));
  const debit = (ms: number) => Math.round(total / MIO / (ms / 1000));
  return {
    documentsMio: total / MIO,
    copieMs: Math.round(copie.ms),
    copieMioS: debit(copie.ms),
    ecritureMs: Math.round(ecriture.ms),
    ecritureMioS: debit(ecriture.ms),
    lectureMs: Math.round(lecture.ms),
    lectureMioS: debit(lecture.ms),
    documentsLus: lecture.r.documents.length,
  };
}
