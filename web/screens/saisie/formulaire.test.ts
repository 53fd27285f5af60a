import { describe, expect, it } from 'vitest';
import {
  apercu,
  autresSources,
  compteDuFormulaire,
  construireEcriture,
  documentsProposes,
  etatInitial,
  legendesMontant,
  lireMontant,
  moisSuivant,
  sourcesDuProfil,
  sousChoixDe,
  texteApresSaisie,
  verifier,
  etapeAcceptee,
  messageBrut,
  type EtatFormulaire,
} from './formulaire';

const general = { regimeSocial: 'regime-general', pensionOrigine: 'salarie' };
const ieg = { regimeSocial: 'ieg', pensionOrigine: 'salarie' };
const JUIN_2026 = new Date(2026, 5, 15, 12);

function etat(champs: Partial<EtatFormulaire> = {}, profil: unknown = general): EtatFormulaire {
  return { ...etatInitial(profil, [], null, JUIN_2026), ...champs };
}

describe('lecture des montants tapés', () => {
  it.each([
    ['1 234,56', 1234.56],
    ['1234.56', 1234.56],
    ['1 234 €', 1234],
    ['1234,56 €', 1234.56],
    ['€ 80', 80],
    ['1\u202f234,5', 1234.5],
    ['1\u00a0234,50', 1234.5],
    ['1.234,56', 1234.56],
    ['1.234', 1234],
    ['1,234.56', 1234.56],
    ['12,5', 12.5],
    ['0,99', 0.99],
    [',5', 0.5],
    ['12,', 12],
    ['  950  ', 950],
    ['0', 0],
    ['1 234 567,89 EUR', 1234567.89],
  ])('« %s » se lit %d', (texte, attendu) => {
    expect(lireMontant(texte)).toEqual({ etat: 'ok', valeur: attendu });
  });

  it.each([
    ['abc', 'illisible'],
    ['12a', 'illisible'],
    ['1 2 3', 'illisible'],
    ['12 34', 'illisible'],
    ['1e3', 'illisible'],
    ['1,2,3', 'illisible'],
    ['12..5', 'illisible'],
    ['€', 'vide'],
    ['', 'vide'],
    ['   ', 'vide'],
    ['1,234', 'decimales'],
    ['12,345', 'decimales'],
    ['1 234,567', 'decimales'],
    ['0.234', 'decimales'],
  ])('« %s » est refusé (%s)', (texte, etat) => {
    expect(lireMontant(texte).etat).toBe(etat);
  });

  it('un montant négatif est reconnu comme tel, pour un message qui le dit', () => {
    expect(lireMontant('-50')).toEqual({ etat: 'negatif', valeur: -50 });
    expect(lireMontant('- 1 234,5 €')).toEqual({ etat: 'negatif', valeur: -1234.5 });
  });

  it('la case perdant le focus écrit le montant à la française, un texte illisible reste tel quel', () => {
    expect(texteApresSaisie('1 234,5')).toBe('1\u202f234,50');
    expect(texteApresSaisie('1234.50')).toBe('1\u202f234,50');
    expect(texteApresSaisie('12 abc')).toBe('12 abc');
    expect(lireMontant(texteApresSaisie('1 234,5'))).toEqual({ etat: 'ok', valeur: 1234.5 });
  });
});

describe('validité du formulaire', () => {
  it.each<[string, Partial<EtatFormulaire>, boolean, Record<string, string>]>([
    ['source et brut lisible', { source: 'salaire', brut: '1 200' }, true, {}],
    ['brut nul accepté', { source: 'salaire', brut: '0' }, true, {}],
    ['sans source', { source: null, brut: '1 200' }, false, {}],
    ['brut vide', { source: 'salaire', brut: '' }, false, {}],
    ['net vide accepté', { source: 'salaire', brut: '1 200', net: '' }, true, {}],
    ['brut illisible', { source: 'salaire', brut: 'douze' }, false, { brut: 'sai.errMontant' }],
    ['brut négatif', { source: 'salaire', brut: '-3' }, false, { brut: 'sai.errMontantNegatif' }],
    ['trois décimales', { source: 'salaire', brut: '1,234' }, false, { brut: 'sai.errMontantDecimales' }],
    ['net illisible', { source: 'salaire', brut: '1 200', net: '9OO' }, false, { net: 'sai.errMontant' }],
    ['date future', { source: 'salaire', brut: '1 200', date: '2026-06-16' }, false, { date: 'sai.errDateFuture' }],
    ['date du jour', { source: 'salaire', brut: '1 200', date: '2026-06-15' }, true, {}],
  ])('%s', (_nom, champs, valide, erreurs) => {
    const v = verifier(etat(champs), JUIN_2026);
    expect(v.valide).toBe(valide);
    expect(v.erreurs).toEqual(erreurs);
  });

  it.each<[string, Partial<EtatFormulaire>, number, boolean]>([
    ['étape source sans source', { source: null }, 0, false],
    ['étape source choisie', { source: 'salaire' }, 0, true],
    ['étape montant illisible', { source: 'salaire', brut: 'abc' }, 1, false],
    ['étape montant vide', { source: 'salaire', brut: '' }, 1, false],
    ['étape montant, net illisible', { source: 'salaire', brut: '1 200', net: 'x' }, 1, false],
    ['étape montant lisible', { source: 'salaire', brut: '1 200' }, 1, true],
    ['étape date future', { source: 'salaire', brut: '1 200', date: '2026-07-01' }, 2, false],
    ['étape date passée', { source: 'salaire', brut: '1 200', date: '2026-06-01' }, 2, true],
  ])('mode guidé, %s', (_nom, champs, etape, attendu) => {
    expect(etapeAcceptee(etat(champs), etape, JUIN_2026)).toBe(attendu);
  });

  it.each<[string, boolean, string | undefined]>([
    ['', false, undefined],
    ['', true, 'sai.errMontantVide'],
    ['abc', false, 'sai.errMontant'],
    ['1 200', true, undefined],
  ])('message du brut %j (essai %s)', (brut, tentative, attendu) => {
    expect(messageBrut(etat({ brut }), tentative)).toBe(attendu);
  });
});

describe('sources proposées', () => {
  it('les sources déclarées du profil, dans l’ordre du formulaire, puis les autres dans l’ordre du tableau', () => {
    const p = { ...general, srcAAH: true, srcPrevoyance: true, prevoyanceType: 'rente', srcSalaire: true, srcChomage: true };
    expect(sourcesDuProfil(p)).toEqual(['salaire', 'pension', 'chomage', 'rente_prev', 'aah']);
    const autres = autresSources(p);
    expect(autres).not.toContain('salaire');
    expect(autres).not.toContain('complement_ieg');
    expect(autres.slice(0, 4)).toEqual(['interim', 'activite', 'ijss', 'ij_prev']);
  });

  it('la prévoyance « indemnités » propose les IJ ; le complément IEG n’existe que sous le régime IEG', () => {
    expect(sourcesDuProfil({ ...general, srcPrevoyance: true, prevoyanceType: 'ij' })).toEqual(['pension', 'ij_prev']);
    expect(autresSources(ieg)).toContain('complement_ieg');
  });
});

describe('ce que le formulaire compte, selon la source et ses sous-choix', () => {
  it.each<[string, Partial<EtatFormulaire>, boolean]>([
    ['salaire', { source: 'salaire' }, true],
    ['pension', { source: 'pension' }, true],
    ['chômage après reprise (défaut)', { source: 'chomage' }, true],
    ['chômage d’un emploi antérieur', { source: 'chomage', chomagePost: false }, false],
    ['IJ prévoyance, contrat collectif (défaut)', { source: 'ij_prev' }, true],
    ['IJ prévoyance, contrat individuel', { source: 'ij_prev', prevCollectif: false }, false],
    ['IJ prévoyance, emploi antérieur', { source: 'ij_prev', postAttribution: false }, false],
    ['IJSS, emploi après attribution (défaut)', { source: 'ijss' }, true],
    ['IJSS en subrogation : le versement ne change rien', { source: 'ijss', ijssDirect: false }, true],
    ['IJSS, emploi antérieur', { source: 'ijss', postAttribution: false }, false],
    ['maintien, emploi antérieur', { source: 'maintien', postAttribution: false }, false],
    ['fonciers (défaut : patrimoine)', { source: 'fonciers' }, false],
    ['fonciers déclarés comme activité', { source: 'fonciers', proPatrimoine: true }, true],
    ['capital déclaré comme activité', { source: 'capital', proPatrimoine: true }, true],
    ['rente viagère (défaut)', { source: 'rente_viag' }, false],
    ['AAH', { source: 'aah' }, false],
    ['rente de prévoyance', { source: 'rente_prev' }, false],
    ['autre non compté (défaut)', { source: 'autre' }, false],
    ['autre compté', { source: 'autre', autreCompte: true }, true],
    ['aucune source', { source: null }, false],
  ])('régime général : %s', (_nom, champs, compte) => {
    expect(compteDuFormulaire(etat(champs), general)).toBe(compte);
  });

  it.each<[string, Partial<EtatFormulaire>, boolean]>([
    ['chômage, sous-choix ignoré', { source: 'chomage', chomagePost: false }, true],
    ['IJ prévoyance individuelle, sous-choix ignoré', { source: 'ij_prev', prevCollectif: false }, true],
    ['fonciers déclarés comme activité, sous-choix ignoré', { source: 'fonciers', proPatrimoine: true }, false],
    ['complément IEG', { source: 'complement_ieg' }, true],
  ])('régime IEG : %s', (_nom, champs, compte) => {
    expect(compteDuFormulaire(etat(champs, ieg), ieg)).toBe(compte);
  });

  it('les interrupteurs offerts par source, aucun sous le régime IEG', () => {
    expect(sousChoixDe('chomage', general)).toEqual(['chomagePost']);
    expect(sousChoixDe('ij_prev', general)).toEqual(['prevCollectif', 'postAttribution']);
    expect(sousChoixDe('ijss', general)).toEqual(['ijssDirect', 'postAttribution']);
    expect(sousChoixDe('maintien', general)).toEqual(['postAttribution']);
    expect(sousChoixDe('capital', general)).toEqual(['proPatrimoine']);
    expect(sousChoixDe('salaire', general)).toEqual([]);
    for (const s of ['chomage', 'ij_prev', 'ijss', 'maintien', 'fonciers']) expect(sousChoixDe(s, ieg)).toEqual([]);
  });

  it('l’aperçu suit le moteur : abattement et majoration pour une activité, sortie du compte hors invalidité', () => {
    const profil = { ...general, activites: [{ alias: 'Atelier', regime: 'Services (BIC)' }] };
    const r = apercu(etat({ source: 'activite', brut: '1 000', mois: 2, annee: 2026 }, profil), profil);
    expect(r.compte).toBe(true);
    // 50 % allowance for services, then × 1.25 for a pension of salaried origin
    expect(r.comptePourCPAM).toBe(625);
    const horsProfil = { ...general, dateReco: '2026-05-01' };
    const h = apercu(etat({ source: 'salaire', brut: '1 000', mois: 2, annee: 2026 }, horsProfil), horsProfil);
    expect(h).toMatchObject({ horsDirozuvare: true, compte: false });
  });
});

describe('légende et aide de la case du brut', () => {
  it.each<[string, Partial<EtatFormulaire>, object, string, string]>([
    ['salaire (bulletin, compté)', { source: 'salaire' }, general, 'sai.brutSS', 'sai.hintBrutSS'],
    ['pension (compté, sans bulletin)', { source: 'pension' }, general, 'sai.brut', 'sai.hintBrutCompte'],
    ['maintien pour un emploi antérieur (bulletin, non compté)', { source: 'maintien', postAttribution: false }, general, 'sai.montantRecu', 'sai.hintBrutSS'],
    ['AAH (non compté)', { source: 'aah' }, general, 'sai.montantRecu', 'sai.hintBrutPasCompte'],
    ['autre compté', { source: 'autre', autreCompte: true }, general, 'sai.brut', 'sai.hintBrutCompte'],
    ['activité au réel', { source: 'activite', regimeCle: 'Réel / autre' }, general, 'sai.brutBenefice', 'sai.hintBenefice'],
    ['activité en micro', { source: 'activite', regimeCle: 'Services (BIC)' }, general, 'sai.brutCA', 'sai.hintBrutCompte'],
    [
      'activité dont le profil fixe le régime réel',
      { source: 'activite', regimeCle: 'Services (BIC)' },
      { ...general, activites: [{ alias: 'Conseil', regime: 'Réel / autre' }] },
      'sai.brutBenefice',
      'sai.hintBenefice',
    ],
  ])('%s', (_nom, champs, profil, legende, aide) => {
    expect(legendesMontant(etat(champs, profil), profil)).toEqual({ legende, aide });
  });
});

describe('état initial', () => {
  it('un nouveau paiement : aucune source, montants vides, mois et année courants, sous-choix par défaut', () => {
    expect(etatInitial(general, [], null, JUIN_2026)).toMatchObject({
      source: null,
      brut: '',
      net: '',
      mois: 5,
      annee: 2026,
      chomagePost: true,
      prevCollectif: true,
      ijssDirect: true,
      postAttribution: true,
      proPatrimoine: false,
      etape: 0,
      docs: [],
    });
  });

  it('une écriture modifiée reprend ses valeurs, ses « non » enregistrés, son activité et ses pièces', () => {
    const profil = { ...general, activites: [{ alias: 'A', regime: 'Services (BIC)' }, { alias: 'B', regime: 'Vente (BIC)' }] };
    const coffre = [
      { id: 'd1', ecritureIds: ['e1', 'e9'] },
      { id: 'd2', ecritureId: 'e1' },
      { id: 'd3', ecritureIds: ['e2'] },
    ];
    const e = {
      id: 'e1',
      sourceKey: 'ij_prev',
      montantBrut: 1234.5,
      montantNet: 1000,
      mois: 11,
      annee: 2024,
      date: '2025-01-05',
      ref: 'Notif 12',
      prevContrat: 'individuel',
      postAttribution: false,
      ijssVersement: 'subrogation',
      activite: 'B',
      regime: 'Vente (BIC)',
    };
    expect(etatInitial(profil, coffre, e, JUIN_2026)).toMatchObject({
      source: 'ij_prev',
      brut: '1\u202f234,50',
      net: '1\u202f000',
      mois: 11,
      annee: 2024,
      date: '2025-01-05',
      ref: 'Notif 12',
      prevCollectif: false,
      postAttribution: false,
      ijssDirect: false,
      chomagePost: true,
      activiteIdx: 1,
      regimeCle: 'Vente (BIC)',
      docs: ['d1', 'd2'],
    });
  });

  it('les montants hérités « montant » et « net » sont repris', () => {
    expect(etatInitial(general, [], { id: 'x', sourceKey: 'salaire', montant: '1 500', net: 1200, mois: 0, annee: 2025 })).toMatchObject({
      brut: '1\u202f500',
      net: '1\u202f200',
    });
  });
});

describe('écriture remise au cadre', () => {
  it('un nouveau paiement : brut lu, net seulement s’il est au-dessus de 0, sous-choix de la source seulement', () => {
    const r = construireEcriture(etat({ source: 'ijss', brut: '1 234,5', net: '0', ijssDirect: false, mois: 3, annee: 2026, ref: 'B12' }), general);
    expect(r).toEqual({
      sourceKey: 'ijss',
      montantBrut: 1234.5,
      mois: 3,
      annee: 2026,
      date: '',
      ref: 'B12',
      postAttribution: true,
      ijssVersement: 'subrogation',
      _justifDocIds: [],
    });
  });

  it.each<[string, Partial<EtatFormulaire>, Record<string, unknown>]>([
    ['chômage', { source: 'chomage', chomagePost: false }, { chomagePostDirozuvare: false }],
    ['IJ prévoyance', { source: 'ij_prev', prevCollectif: false }, { prevContrat: 'individuel', postAttribution: true }],
    ['maintien', { source: 'maintien' }, { postAttribution: true }],
    ['rente viagère', { source: 'rente_viag', proPatrimoine: true }, { activiteProfessionnelle: true }],
    ['autre sans nom', { source: 'autre', autreLabel: '  ', autreCompte: true }, { autreLabel: 'Autre', autreCompte: true }],
  ])('champs propres à la source : %s', (_nom, champs, attendus) => {
    expect(construireEcriture(etat({ brut: '10', ...champs }), general)).toMatchObject(attendus);
  });

  it('sous le régime IEG, aucun sous-choix n’est écrit', () => {
    const r = construireEcriture(etat({ source: 'chomage', brut: '10', chomagePost: false }, ieg), ieg);
    expect(r).not.toHaveProperty('chomagePostDirozuvare');
  });

  it('une activité prend l’alias, le régime et la couleur de l’activité choisie', () => {
    const profil = { ...general, activites: [{ alias: 'A', regime: 'Services (BIC)', couleur: '#ff0000' }, { alias: 'B', regime: 'Réel / autre' }] };
    const r = construireEcriture(etat({ source: 'activite', brut: '800', activiteIdx: 1 }, profil), profil);
    expect(r).toMatchObject({ regime: 'Réel / autre', activite: 'B' });
    expect(typeof r.couleur).toBe('string');
    expect(r.couleur).not.toBe('');
    const sans = construireEcriture(etat({ source: 'activite', brut: '800', regimeCle: 'Vente (BIC)' }), general);
    expect(sans).toMatchObject({ regime: 'Vente (BIC)', activite: '', couleur: '' });
  });

  it('une modification garde ce que le formulaire ne gère pas, et retire ce qu’il a effacé', () => {
    const edite = {
      id: 'e7',
      sourceKey: 'activite',
      montantBrut: 900,
      montantNet: 700,
      montant: 900,
      net: 700,
      mois: 1,
      annee: 2025,
      regime: 'Services (BIC)',
      activite: 'A',
      couleur: '#123456',
      risqueReclamation: true,
      reclame: true,
      personne: 'conjoint',
      noteImport: 'ligne 12 du relevé',
    };
    const e = etatInitial(general, [], edite);
    const r = construireEcriture({ ...e, source: 'salaire', net: '' }, general, edite);
    expect(r).toEqual({
      id: 'e7',
      sourceKey: 'salaire',
      montantBrut: 900,
      mois: 1,
      annee: 2025,
      date: '',
      ref: '',
      risqueReclamation: true,
      reclame: true,
      personne: 'conjoint',
      noteImport: 'ligne 12 du relevé',
      _justifDocIds: [],
    });
  });

  it('« Enregistrer et ajouter » après décembre passe à janvier de l’année suivante', () => {
    expect(moisSuivant(11, 2025)).toEqual({ mois: 0, annee: 2026 });
    expect(moisSuivant(4, 2025)).toEqual({ mois: 5, annee: 2025 });
  });
});

describe('pièces proposées', () => {
  it('sans lien ou liées à cette écriture, pas déjà jointes, hors courriers ; celles du mois choisi d’abord', () => {
    const coffre = [
      { id: 'a', type: 'Bulletin', periode: { annee: 2026, mois: 'janvier' } },
      { id: 'b', type: 'Bulletin', periode: { annee: 2026, mois: 'mars' } },
      { id: 'c', type: 'Avis', periode: { annee: 2026 } },
      { id: 'd', ecritureIds: ['autre'] },
      { id: 'e', ecritureIds: ['e1'] },
      { id: 'f' },
      { id: 'g' },
    ];
    const etatForm = etat({ mois: 2, annee: 2026, docs: ['f'] });
    const ids = documentsProposes(coffre, etatForm, 'e1', [{ docId: 'g' }]).map((d) => d.id);
    expect(ids).toEqual(['b', 'c', 'a', 'e']);
    expect(documentsProposes(coffre, etatForm, undefined, []).map((d) => d.id)).toEqual(['b', 'c', 'a', 'g']);
  });
});
