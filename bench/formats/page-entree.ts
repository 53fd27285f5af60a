// Run inside the page by page.mesure.ts.
import { lireDossierComplet, zipDossierComplet } from '../../web/formats/archive';
import { MIO, documentsBanc, toursArchive } from './donnees-banc';

export function mesurer(tours: number) {
  const docs = documentsBanc(20, 5 * MIO, (i) => `Relevé ${i + 1}.pdf`);
  const total = docs.reduce((n, d) => n + d.octets.length, 0);
  let lus = 0;
  const r = toursArchive(
    docs,
    () => zipDossierComplet({ id: 'd_banc', profil: {} }, docs, '0.13.18'),
    (zip) => (lus = lireDossierComplet(zip).documents.length),
    tours,
  );
  return { documentsMio: total / MIO, documentsLus: lus, ...r };
}
