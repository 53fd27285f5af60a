// Records this program did not write: every text field of the model comes out
// as text or absent, whatever the file held (objects with odd toString or
// valueOf, wrong types, huge numbers, deep nesting), and what comes out can be
// turned into text, compared and serialised without an error.
import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { CHAMPS_TEXTE, PROFONDEUR_MAX, ROLE_ILLISIBLE, normaliserDossier } from './dossier';
import { CAS_DU_TICKET, dossierHostile } from './hostiles.essais';

/** Records of switches named after the fields they show (not text fields themselves). */
const INTERRUPTEURS = new Set(['reglages', 'perimetre', 'cartePartage', 'partage']);

/** Every value reachable from v, with the key it sits under (blank inside switch records) and its depth. */
function* parcourir(v: unknown, cle = '', profondeur = 0, textes = true): Generator<[string, unknown, number]> {
  yield [textes ? cle : '', v, profondeur];
  if (Array.isArray(v)) for (const x of v) yield* parcourir(x, cle, profondeur + 1, textes);
  else if (v && typeof v === 'object')
    for (const [k, x] of Object.entries(v)) yield* parcourir(x, k, profondeur + 1, textes && !INTERRUPTEURS.has(k));
}

function verifierSain(d: Record<string, unknown>) {
  expect(() => JSON.stringify(d)).not.toThrow();
  for (const [cle, v, profondeur] of parcourir(d)) {
    expect(profondeur).toBeLessThanOrEqual(PROFONDEUR_MAX + 1);
    // anything can be made text: no object left with a toString or valueOf of its own
    expect(() => String(v)).not.toThrow();
    expect(() => `${v as string}`).not.toThrow();
    if (v && typeof v === 'object') {
      expect(Object.prototype.hasOwnProperty.call(v, 'toString')).toBe(false);
      expect(Object.prototype.hasOwnProperty.call(v, 'valueOf')).toBe(false);
      expect(Object.getPrototypeOf(v) === Object.prototype || Array.isArray(v)).toBe(true);
    }
    if (CHAMPS_TEXTE.has(cle) && v !== undefined && v !== null) {
      expect(['string', 'number'].includes(typeof v), `${cle} : ${typeof v}`).toBe(true);
    }
  }
  const p = d.profil as Record<string, unknown>;
  for (const k of ['nom', 'prenom', 'civilite', 'nss', 'refDossier', 'cat', 'caisse', 'regimeSocial', 'smc', 'smab']) {
    expect(typeof p[k], k).toBe('string');
  }
  expect(typeof d.id).toBe('string');
  expect(typeof d.libelle).toBe('string');
  if (d.role !== undefined) expect(typeof d.role).toBe('string');
}

describe('hostile records', () => {
  it('the crafted dossier of the report: the name is dropped, the rest kept', () => {
    const d = normaliserDossier(JSON.parse(CAS_DU_TICKET)) as unknown as Record<string, any>;
    verifierSain(d);
    expect(d.id).toBe('d_bad');
    expect(d.profil.nom).toBe('');
    expect(d.libelle).toBe('Mon dossier');
  });

  it.each([
    ['a number', 1234],
    ['an object', { x: 1 }],
    ['an object whose toString is not a function', { toString: 'x' }],
  ] as [string, unknown][])('a received share whose role is %s stays a share, under an unknown role', (_n, role) => {
    const d = normaliserDossier({ id: 'd_p', profil: {}, role, lectureSeule: 'oui', partageDe: { role, titulaireLibelle: 7 } }) as any;
    expect(d.role).toBe(ROLE_ILLISIBLE);
    expect(d.lectureSeule).toBe(true);
    expect(d.partageDe).toEqual({ role: ROLE_ILLISIBLE, titulaireLibelle: '7' });
    verifierSain(d);
  });

  it('keeps what the model holds: numbers as digits in text fields, ids as numbers, nullable texts as null', () => {
    const d = normaliserDossier({
      id: 'd_n',
      profil: { nom: 42, nss: 185057512345678, situationPeriodes: [{ id: 'p', debut: '2024-01', fin: null, cat: 2 }] },
      journal: [{ id: 17, sourceKey: 'salaire', montantBrut: 1200, mois: 3, annee: 2025, ref: null }],
      reglages: { carte: { partage: { nom: false, tel: true } } },
      partageDe: { role: 'aidant', perimetre: { statut: true, financier: false } },
    }) as any;
    expect(d.profil.nom).toBe('42');
    expect(d.profil.nss).toBe('185057512345678');
    expect(d.profil.situationPeriodes).toEqual([{ id: 'p', debut: '2024-01', fin: null, cat: '2' }]);
    expect(d.journal[0]).toMatchObject({ id: 17, montantBrut: 1200, mois: 3, ref: null });
    expect(d.reglages.carte.partage).toEqual({ nom: false, tel: true });
    expect(d.partageDe.perimetre).toEqual({ statut: true, financier: false });
  });

  it('property: any hostile record normalises without an error to text fields that are text', () => {
    fc.assert(
      fc.property(dossierHostile, (brut) => {
        const avant = JSON.stringify(brut);
        const d = normaliserDossier(brut) as unknown as Record<string, unknown>;
        verifierSain(d);
        // the given record is never changed, and normalising again changes nothing
        expect(JSON.stringify(brut)).toBe(avant);
        expect(normaliserDossier(d)).toEqual(d);
      }),
      { numRuns: 200 },
    );
  }, 60_000);
});
