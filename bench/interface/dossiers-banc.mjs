// Stored dossiers for the interface benches, in the shape the local store keeps
// them: one record per dossier under "quillane:dossier:<id>" and the tray
// "quillane:bac". Deterministic: the same arguments give the same texts.

const PRENOMS = ['Marie', 'Paul', 'Inès', 'Yves', 'Léa', 'Nora', 'Hugo', 'Anne', 'Karim', 'Zoé'];
const NOMS = ['DURAND', 'MARTIN', 'PETIT', 'ROY', 'BLANC', 'FAURE', 'MOREL', 'LEMOINE', 'GARNIER', 'CHEVALIER'];
const SOURCES = ['salaire', 'pension', 'chomage', 'interim'];

/** One dossier of `entrees` payment entries spread over the years before `an`. */
export function dossierBanc(i, entrees, an = new Date().getFullYear()) {
  const id = `d_banc_${String(i).padStart(3, '0')}`;
  const prenom = PRENOMS[i % PRENOMS.length];
  const nom = NOMS[Math.floor(i / PRENOMS.length) % NOMS.length];
  const journal = [];
  for (let k = 0; k < entrees; k++) {
    const mois = k % 12;
    const annee = an - Math.floor(k / (12 * SOURCES.length));
    const brut = 400 + ((i * 37 + k * 53) % 1600) + (k % 7) * 0.25;
    journal.push({
      id: `${1700000000000 + i * 100000 + k}-b${(k % 36).toString(36)}`,
      sourceKey: SOURCES[Math.floor(k / 12) % SOURCES.length],
      montantBrut: brut,
      montantNet: Math.round(brut * 78) / 100,
      mois,
      annee,
    });
  }
  return {
    id,
    libelle: `${prenom} ${nom}`,
    schema: 5,
    dateModif: new Date(Date.UTC(an - 1, i % 12, 1 + (i % 27))).toISOString(),
    revision: 1,
    profil: {
      prenom,
      nom,
      regimeSocial: 'regime-general',
      caisse: 'CPAM',
      cat: `CAT ${1 + (i % 3)}`,
      pensionOrigine: 'salarie',
      smc: '21 500',
      annee: an,
      refDossier: `R-${1000 + i}`,
      organismes: [{ type: 'CPAM', dept: '69', nom: 'CPAM du Rhône', tel: '36 46' }],
    },
    journal,
    coffre: [],
    reglages: {},
    depenses: {},
  };
}

/** Local-store keys for `n` dossiers; `entrees` is a count, or a count per dossier index. */
export function magasinBanc(n, entrees) {
  const cles = {};
  const ids = [];
  for (let i = 0; i < n; i++) {
    const d = dossierBanc(i, typeof entrees === 'function' ? entrees(i) : entrees);
    cles[`quillane:dossier:${d.id}`] = JSON.stringify(d);
    ids.push(d.id);
  }
  cles['quillane:bac'] = JSON.stringify({ schemaBac: 1, ids, actifId: ids[0] ?? null });
  cles.ql_avertissement_v1 = '1';
  return cles;
}

/** The keys of `magasinBanc(n, entrees)` with `dossier` added first in the list. */
export function magasinBancAvec(dossier, n, entrees) {
  const cles = magasinBanc(n, entrees);
  const bac = JSON.parse(cles['quillane:bac']);
  cles[`quillane:dossier:${dossier.id}`] = JSON.stringify(dossier);
  cles['quillane:bac'] = JSON.stringify({ ...bac, ids: [dossier.id, ...bac.ids] });
  return cles;
}

/** Total length of the keys and values, in characters (what the web storage quota counts). */
export const tailleMagasin = (cles) => Object.entries(cles).reduce((s, [k, v]) => s + k.length + v.length, 0);

/** The largest store of magasinBanc(n, entrees) within `mo` MB (one dossier at least): its count and keys. */
export function magasinJusqua(mo, entrees) {
  let n = 1;
  while (tailleMagasin(magasinBanc(n + 1, entrees)) <= mo * 1_000_000) n++;
  return { n, cles: magasinBanc(n, entrees) };
}
