// Records a crafted file can hold, for the tests that check that nothing of
// them breaks the model or the screens.
import fc from 'fast-check';

/** The crafted dossier that once blanked the interface. */
export const CAS_DU_TICKET = '{"id":"d_bad","schema":5,"profil":{"nom":{"toString":"x"}},"journal":[]}';

/** Values a crafted file can hold where the model expects text. */
export const valeurHostile: fc.Arbitrary<unknown> = fc.oneof(
  fc.constant({ toString: 'x' }),
  fc.constant({ valueOf: 'x', toString: 'y' }),
  fc.constant(JSON.parse('{"__proto__":{"toString":"x"}}')),
  fc.constant({ toJSON: 1, hasOwnProperty: 'x' }),
  fc.constant(JSON.parse('1e999')),
  fc.constant(-1e308),
  fc.constant(Number.MAX_SAFE_INTEGER * 1000),
  fc.constant(null),
  fc.boolean(),
  fc.integer(),
  fc.double(),
  fc.string(),
  fc.constant([]),
  fc.constant([{ toString: 'x' }]),
  fc.constant({}),
  fc.constant((() => {
    let v: unknown = 'fond';
    for (let i = 0; i < 200; i++) v = [v];
    return v;
  })()),
  fc.constant((() => {
    let v: unknown = { nom: 'fond' };
    for (let i = 0; i < 200; i++) v = { enfant: v };
    return v;
  })()),
);

const CHAMPS_PROFIL = ['nom', 'prenom', 'civilite', 'nss', 'refDossier', 'cat', 'caisse', 'regimeSocial', 'smc', 'smab', 'naissance', 'taux', 'tel', 'email', 'annee', 'tailleFoyer', 'organismes', 'activites', 'plafonds', 'tropPercus', 'situationPeriodes', 'suiviSocial', 'courriersRecus', 'foyer', 'charges'];
const CHAMPS_ECRITURE = ['id', 'sourceKey', 'montantBrut', 'montantNet', 'mois', 'annee', 'date', 'ref', 'autreLabel', 'activite'];

/** A dossier some of whose fields, at every level, hold hostile values. */
export const dossierHostile: fc.Arbitrary<Record<string, unknown>> = fc
  .record({
    id: fc.oneof(fc.constant('d_hostile'), valeurHostile),
    libelle: valeurHostile,
    dateModif: valeurHostile,
    role: fc.oneof(fc.constant(undefined), valeurHostile, fc.constant('aidant')),
    profil: fc.dictionary(fc.constantFrom(...CHAMPS_PROFIL), valeurHostile),
    organisme: fc.dictionary(fc.constantFrom('type', 'nom', 'tel', 'email', 'site', 'echeances'), valeurHostile),
    journal: fc.array(fc.dictionary(fc.constantFrom(...CHAMPS_ECRITURE), valeurHostile), { maxLength: 4 }),
    coffre: fc.array(fc.dictionary(fc.constantFrom('id', 'nomFichier', 'nom', 'type', 'periode'), valeurHostile), { maxLength: 3 }),
    reglages: valeurHostile,
    depenses: valeurHostile,
    epargne: valeurHostile,
    partageDe: valeurHostile,
  })
  .map(({ organisme, profil, ...d }) => ({
    ...d,
    schema: 5,
    profil: { ...profil, organismes: [organisme, ...(Array.isArray(profil.organismes) ? profil.organismes : [])] },
  }));

