import { describe, expect, it } from 'vitest';
import {
  champsIdentite,
  contenuDuPartage,
  groupeChampProfil,
  ORDRE_GROUPES,
  filtrerPourRole,
  natureAccordee,
  naturesChampsProfil,
  naturesDuRole,
  ongletVisible,
  sourcesSensibles,
  type Nature,
} from './partage';
import { normaliserDossier } from './dossier';
import { clesSources } from './sources';
import type { Dossier, Perimetre } from './types';

const ROLES = ['aidant', 'assistant_social', 'medecin_travail', 'rh_paie', 'correspondant_handicap', 'manager', 'lecteur_referent', 'inconnu'];
const PERIMETRES: (Perimetre | null)[] = [null, {}, { statut: true }, { financier: true }, { statut: true, financier: true }, { statut: false, financier: true }];

/** Every profile field holds a sentinel of its own type, named after the field. */
function sentinelle(champ: string, modele: unknown): unknown {
  const s = 'SENTINELLE-' + champ;
  if (Array.isArray(modele)) return [{ s }];
  if (typeof modele === 'boolean') return true;
  if (typeof modele === 'number') return 4242;
  if (typeof modele === 'object' && modele !== null) return { s };
  return s;
}

const CHAMPS_AJOUTES: Record<string, unknown> = {
  naissance: '',
  adresse: '',
  tel: '',
  email: '',
  situationFam: '',
  taux: '',
  rqth: '',
  protection: '',
  dossierCRAMIF: '',
  dossierMDPH: '',
  employeur: '',
  poste: '',
  matricule: '',
  situation: '',
  objetVisite: '',
  contacts: [],
  entrepriseIEG: '',
  regimeHorsListe: false,
  foyer: {},
  suiviSocial: [],
  smcEffet: '',
  smcEstime: false,
  revaloMode: '',
  revaloMois: 0,
  revaloJour: 0,
  echeances: {},
  rdvPerso: [],
};

function dossierSentinelle(): Dossier {
  const base = normaliserDossier({ profil: { regimeSocial: 'regime-general' } });
  const profil: Record<string, unknown> = {};
  for (const [k, v] of Object.entries({ ...base.profil, ...CHAMPS_AJOUTES })) profil[k] = sentinelle(k, v);
  profil.regimeSocial = 'SENTINELLE-regimeSocial';
  // A period carries a ceiling of its own: "financier" data inside a "statut" list.
  profil.situationPeriodes = [
    { id: 'p1', debut: '2020-01', fin: null, cat: 'CAT 2', smc: 'SENTINELLE-periode-smc', smab: 'SENTINELLE-periode-smab', s: 'SENTINELLE-situationPeriodes' },
  ];
  const journal = [...clesSources, 'autre'].map((cle, i) => ({
    id: 'id-' + cle,
    sourceKey: cle,
    montantBrut: 1000 + i,
    mois: 0,
    annee: 2026,
    ref: 'SENTINELLE-ecriture-' + cle,
  }));
  profil.tropPercus = [
    { id: 'tp1', ref: 'ecr-id-pension', ecritureId: 'id-pension', label: 'SENTINELLE-tp-pension', montant: 1 },
    { id: 'tp2', ref: '2026-0-aah', label: 'SENTINELLE-tp-aah', montant: 2 },
    { id: 'tp3', ref: 'ecr-id-salaire', ecritureId: 'id-salaire', label: 'SENTINELLE-tp-salaire', montant: 3 },
  ];
  return {
    ...base,
    libelle: 'Dossier',
    profil: profil as never,
    journal: journal as never,
    coffre: [{ id: 'doc', nomFichier: 'SENTINELLE-coffre' }],
    depenses: { modele: [{ id: 'm', libelle: 'SENTINELLE-depenses', montantDefaut: 1, compte: true }], snapshots: {}, chargesMigrees: true },
    epargne: { montant: 4242.42, mouvements: [{ id: 'mvt_1', date: '2026-01-01', montant: 4242.42 }] },
    organismes: [{ type: 'SENTINELLE-org-haut', nom: 'x' }],
    suiviSocial: [{ id: 'sn', t: 'SENTINELLE-notes-haut' }],
  } as Dossier;
}

function typeDe(v: unknown): string {
  return Array.isArray(v) ? 'array' : v === null ? 'null' : typeof v;
}

describe('filtrerPourRole with a sentinel in every field', () => {
  const cas = ROLES.flatMap((r) => PERIMETRES.map((p) => [r, p] as const));

  it.each(cas)('role %s, perimeter %j', (role, perimetre) => {
    const d = dossierSentinelle();
    const avant = JSON.parse(JSON.stringify(d));
    const out = filtrerPourRole(d, role, perimetre);
    expect(JSON.parse(JSON.stringify(d))).toEqual(avant);

    const natures = naturesDuRole(role);
    const accorde = (n: Nature) => natures.includes(n) && perimetre?.[n] === true;
    const statut = accorde('statut');
    const financier = accorde('financier');
    const texte = JSON.stringify(out);

    for (const [champ, valeur] of Object.entries(d.profil)) {
      const n = naturesChampsProfil[champ] as Nature | undefined;
      let garde = champsIdentite.includes(champ) || (n !== undefined && accorde(n) && champ !== 'courriersRecus');
      if (!statut && ['smc', 'smab', 'plafonds', 'pensionMensuelle'].includes(champ)) garde = false;
      const recu = (out.profil as Record<string, unknown>)[champ];
      if (garde && champ !== 'tropPercus' && champ !== 'situationPeriodes') expect(recu, champ).toEqual(valeur);
      if (!garde) {
        // Emptied, of the same type, and the sentinel appears nowhere in the file.
        expect(typeDe(recu), champ).toBe(typeDe(valeur) === 'number' ? 'string' : typeDe(valeur));
        expect(texte, champ).not.toContain('SENTINELLE-' + champ + '"');
        if (Array.isArray(recu)) expect(recu).toEqual([]);
        else if (typeDe(recu) === 'object') expect(recu).toEqual({});
        else if (typeof recu === 'boolean') expect(recu).toBe(false);
        else expect(recu).toBe('');
      }
    }
    expect(Object.keys(out.profil).sort()).toEqual(Object.keys(d.profil).sort());

    // Situation periods: dates and categories with "statut", their ceilings only with "financier" too.
    const periodes = (out.profil as Record<string, unknown>).situationPeriodes;
    if (!statut) expect(periodes).toEqual([]);
    else if (financier) expect(periodes).toEqual(d.profil.situationPeriodes);
    else {
      expect(periodes).toEqual([{ ...d.profil.situationPeriodes[0], smc: '', smab: '' }]);
      expect(texte).not.toContain('SENTINELLE-periode-');
    }

    // Journal: only with "financier", without the sensitive sources for most roles.
    const cles = (out.journal as { sourceKey: string }[]).map((e) => e.sourceKey);
    const sensiblesOk = ['aidant', 'assistant_social', 'medecin_travail'].includes(role);
    if (!financier) expect(out.journal).toEqual([]);
    else {
      const attendu = [...clesSources, 'autre'].filter((k) => sensiblesOk || !sourcesSensibles.includes(k));
      expect(cles).toEqual(attendu);
    }
    if (financier && !sensiblesOk) {
      expect(texte).not.toContain('SENTINELLE-tp-pension');
      expect(texte).not.toContain('SENTINELLE-tp-aah');
      expect(texte).toContain('SENTINELLE-tp-salaire');
    }

    // Never: documents, letters, legacy top-level lists; savings only with "financier".
    expect(out.coffre).toEqual([]);
    expect(texte).not.toContain('SENTINELLE-coffre');
    expect(texte).not.toContain('SENTINELLE-courriersRecus');
    expect(texte).not.toContain('SENTINELLE-org-haut');
    expect(texte).not.toContain('SENTINELLE-notes-haut');
    expect(out.epargne).toEqual(financier ? d.epargne : { montant: 0, mouvements: [] });
    expect(out.depenses).toEqual(financier ? d.depenses : { modele: [], snapshots: {} });
    expect(out.libelle).toBe('Dossier');
    expect(out.id).toBe(d.id);
  });

  it('returns the dossier itself for the person', () => {
    const d = dossierSentinelle();
    expect(filtrerPourRole(d, 'personne', {})).toBe(d);
    expect(filtrerPourRole(d, '', {})).toBe(d);
  });

  it('rh_paie with "financier": ceilings emptied with the regime, salaries kept, pension removed', () => {
    const d = normaliserDossier({
      profil: { regimeSocial: 'regime-general', smc: '20 000', smab: '18 000', pensionMensuelle: '600', plafonds: [{ annee: 2025, smc: '19 000' }] },
      journal: [
        { id: 1, sourceKey: 'salaire', montantBrut: 1000, mois: 0, annee: 2026 },
        { id: 2, sourceKey: 'pension', montantBrut: 500, mois: 0, annee: 2026 },
      ],
    });
    const out = filtrerPourRole(d, 'rh_paie', { financier: true });
    expect(out.profil).toMatchObject({ smc: '', smab: '', pensionMensuelle: '', plafonds: [], regimeSocial: '' });
    expect(out.journal.map((e) => e.sourceKey)).toEqual(['salaire']);
  });

  it('aidant with both: ceiling year emptied, letters and documents do not travel', () => {
    const d = normaliserDossier({ profil: { regimeSocial: 'ieg', annee: 2026, courriersRecus: [{ t: 'x' }] }, coffre: [{ id: 'a' }] });
    const out = filtrerPourRole(d, 'aidant', { statut: true, financier: true });
    expect(out.profil.annee).toBe('');
    expect(out.profil.regimeSocial).toBe('ieg');
    expect(out.profil.courriersRecus).toEqual([]);
    expect(out.coffre).toEqual([]);
  });
});

describe('natures and tabs', () => {
  it('grants a nature only when the role may receive it and it is ticked', () => {
    expect(natureAccordee('aidant', 'statut', { statut: true })).toBe(true);
    expect(natureAccordee('aidant', 'financier', { statut: true })).toBe(false);
    expect(natureAccordee('rh_paie', 'statut', { statut: true })).toBe(false);
    expect(natureAccordee('manager', 'statut', { statut: true, financier: true })).toBe(false);
    expect(natureAccordee('toString', 'statut', { statut: true })).toBe(false);
    expect(natureAccordee('aidant', 'statut', null)).toBe(false);
  });

  const ONGLETS = ['dashboard', 'saisie', 'synthese', 'net', 'declaration', 'profil', 'suivi', 'documents', 'carte', 'calendrier', 'ressources', 'partage'];
  it.each([
    ['manager', { statut: true, financier: true }, ['calendrier', 'ressources', 'partage']],
    ['rh_paie', { financier: true }, ['dashboard', 'saisie', 'synthese', 'net', 'declaration', 'calendrier', 'ressources', 'partage']],
    ['medecin_travail', { statut: true }, ['dashboard', 'profil', 'suivi', 'calendrier', 'ressources', 'partage']],
    ['aidant', { statut: true, financier: true }, ONGLETS.filter((o) => o !== 'documents' && o !== 'carte')],
    ['aidant', {}, ['calendrier', 'ressources', 'partage']],
    ['inconnu', { statut: true, financier: true }, ['calendrier', 'ressources', 'partage']],
    ['personne', {}, ONGLETS],
    ['', null, ONGLETS],
  ])('role %j with %j sees %j', (role, p, attendu) => {
    expect(ONGLETS.filter((o) => ongletVisible(o, role, p as Perimetre))).toEqual(attendu);
  });
});

describe('what a share carries, named from the filter', () => {
  const groupes = (role: string, perimetre: { statut?: boolean; financier?: boolean }) =>
    contenuDuPartage(role, perimetre as never).map((x) => x.groupe);

  it('every field that can travel has a group to be named by', () => {
    expect(Object.keys(groupeChampProfil).sort()).toEqual(Object.keys(naturesChampsProfil).sort());
    for (const g of Object.values(groupeChampProfil)) expect(ORDRE_GROUPES).toContain(g);
  });

  it.each([
    ['aidant', { statut: true }, ['regime', 'categorie', 'origine', 'dateReco', 'nss', 'periodes', 'asi', 'sources', 'activites', 'organismes', 'suivi']],
    ['aidant', { financier: true }, ['journal', 'tropPercus', 'budget', 'epargne']],
    [
      'aidant',
      { statut: true, financier: true },
      ['regime', 'categorie', 'origine', 'dateReco', 'nss', 'periodesPlafond', 'asi', 'sources', 'activites', 'organismes', 'suivi', 'journal', 'plafond', 'pension', 'tropPercus', 'budget', 'epargne'],
    ],
    ['rh_paie', { statut: true, financier: true }, ['journalSansSensibles', 'tropPercus', 'budget', 'epargne']],
    ['medecin_travail', { statut: true, financier: true }, ['regime', 'categorie', 'origine', 'dateReco', 'nss', 'periodes', 'asi', 'sources', 'activites', 'organismes', 'suivi']],
    ['manager', { statut: true, financier: true }, []],
    ['inconnu', { statut: true, financier: true }, []],
    ['aidant', {}, []],
  ])('%s with %j carries %j', (role, perimetre, attendus) => {
    expect(groupes(role, perimetre)).toEqual(attendus);
  });

  it('received letters and documents are never named: they never travel', () => {
    for (const role of ['aidant', 'assistant_social', 'medecin_travail', 'rh_paie', 'lecteur_referent']) {
      const g = groupes(role, { statut: true, financier: true });
      expect(g).not.toContain('courriers');
    }
  });
});
