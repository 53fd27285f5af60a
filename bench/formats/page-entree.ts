// Run inside the page by page.mesure.ts.
import { lireDossierComplet, zipDossierComplet } from '../../web/formats/archive';

export function mesurer() {
  const MIO = 1024 * 1024;
  const docs = [];
  let x = 0x12345678;
  for (let i = 0; i < 20; i++) {
    const o = new Uint8Array(5 * MIO);
    const mots = new Uint32Array(o.buffer);
    for (let j = 0; j < mots.length; j++) {
      x ^= x << 13;
      x ^= x >>> 17;
      x ^= x << 5;
      mots[j] = x >>> 0;
    }
    docs.push({ nom: `Relevé ${i + 1}.pdf`, octets: o });
  }
  const total = docs.reduce((n, d) => n + d.octets.length, 0);
  const chrono = <T>(f: () => T) => {
    const t = performance.now();
    const r = f();
    return { ms: performance.now() - t, r };
  };
  const copie = chrono(() => {
    const s = new Uint8Array(total);
    let p = 0;
    for (const d of docs) {
      s.set(d.octets, p);
      p += d.octets.length;
    }
    return s;
  });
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
