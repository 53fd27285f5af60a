// Every translated dictionary against the French lexicon: the keys it must hold,
// and for each text it holds, the same placeholders, "**" markers and line breaks,
// the French administrative names kept, no HTML; the month list, its `langue`
// entry and the activity-scheme labels. Each failure names the language and the key.
import { describe, expect, it } from 'vitest';
import { dictionnaireFr } from './fr';
import { tableLangues } from './index';
import type { Dictionnaire } from './dictionnaire';

const bundles = import.meta.glob<{ default: Dictionnaire }>(['./*/index.ts', '!./fr/index.ts'], { eager: true });
const dictionnaires: [string, Dictionnaire][] = Object.entries(bundles)
  .map(([chemin, m]) => [chemin.split('/')[1], m.default] as [string, Dictionnaire])
  .sort(([a], [b]) => a.localeCompare(b));

/** Keys of the French lexicon that the languages other than English do not carry (they show in French). */
const CLES_HORS_TRADUCTION: ReadonlySet<string> = new Set([
  'accueil.sousMultiUn', 'accueil.statAvecDemos', 'accueil.statAvecDemosN',
  'bar.voileEcran', 'bar.voileEcranTitre', 'bar.voileEcranReprendre',
  'drapeau.inactif', 'drapeau.versInactif', 'drapeau.filtreTous', 'drapeau.filtreSuivre', 'drapeau.filtreUrgent', 'drapeau.filtreInactif',
  ...[
    'tagOrganisme', 'dateOrgInfo', 'datesOrgTitre', 'datesOrgHint', 'datesOrgBtn', 'datesOrgEtAutres', 'ouvrirSiteOrg', 'ajouterDateOrg',
    'retirerDateOrg', 'aConfirmer', 'voirLoin', 'replierLoin', 'repetition', 'rec_aucune', 'rec_mensuelle', 'rec_trimestrielle',
    'rec_semestrielle', 'rec_annuelle', 'aRenseignerTitre', 'aRenseignerIntro', 'dateInconnue', 'jIndiqueMaDate', 'pasMonCas',
    'ecarteesTitre', 'ecarteesRestaurer', 'demarchesTitre', 'demarchesIntro', 'voirFicheOrg', 'retardTitre', 'retardIntro',
    'relanceTitre', 'relanceTexte', 'relanceFait', 'relanceRetirer',
  ].map((k) => `cal.${k}`),
  'dash2.revaloBientot', 'dash2.revaloBientotBtn', 'dash2.revaloDepuis', 'dash2.revaloBientotDate',
  ...[
    'scRevalo', 'revaloSousAuto', 'revaloSousManuel', 'revaloIntro', 'revaloAutoLbl', 'revaloAutoNote', 'revaloAutoNote_ieg',
    'revaloManuelLbl', 'revaloFldJour', 'revaloFldMois', 'revaloNote',
  ].map((k) => `prof.${k}`),
  ...['datesTitre', 'datesHint', 'datesLibelle', 'datesPh', 'datesQuand', 'datesAjouter', 'datesVide', 'datesRetirer'].map((k) => `prof2.${k}`),
  'sav.autoNomTrahit', 'sav.notifRefuseVolume', 'apropos.baremes',
  ...['creerCategorie', 'nomCategoriePh', 'bandeFiltres', 'gererCategories', 'gererCategoriesNote', 'gererCategoriesVide', 'retirerCategorie'].map(
    (k) => `doc.${k}`,
  ),
]);
/** Whole sections left out of the languages other than English. */
const SECTIONS_HORS_TRADUCTION = new Set(['sync']);

const ACRONYMES = ['CPAM', 'CNIEG', 'SMC', 'SMIC', 'PASS', 'AAH', 'ASI', 'MDPH', 'SAMB', 'CAT 1', 'CAT 2', 'CAT 3'];
const REGIMES_ACTIVITE = ['Vente (BIC)', 'Services (BIC)', 'BNC (libéral)', 'CIPAV', 'Réel / autre'];

function textes(d: Dictionnaire): Map<string, string> {
  const r = new Map<string, string>();
  for (const [s, v] of Object.entries(d)) {
    if (Array.isArray(v) || s === 'regimes') continue;
    for (const [k, t] of Object.entries(v)) r.set(`${s}.${k}`, t);
  }
  return r;
}

const placeholders = (s: string) => [...s.matchAll(/\{([A-Za-z0-9_]+)\}/g)].map((m) => m[1]).sort().join(',');
const compte = (s: string, motif: string) => s.split(motif).length - 1;
const acronymes = (s: string) => ACRONYMES.filter((a) => new RegExp(`(^|[^A-Za-z])${a}(?![A-Za-z0-9])`).test(s));

function doitPorter(code: string, cle: string): boolean {
  if (code === 'en') return true;
  return !CLES_HORS_TRADUCTION.has(cle) && !SECTIONS_HORS_TRADUCTION.has(cle.split('.')[0]);
}

const francais = textes(dictionnaireFr);

describe('translated dictionaries', () => {
  it('exist for every language of the table but French', () => {
    expect(dictionnaires.map(([c]) => c)).toEqual(Object.keys(tableLangues).filter((c) => c !== 'fr').sort());
  });

  it.each(dictionnaires)('%s holds the keys it must, each text keeping the French one’s markers', (code, dict) => {
    const traduits = textes(dict);
    const fautes: string[] = [];
    for (const [cle, fr] of francais) {
      const t = traduits.get(cle);
      if (t === undefined) {
        if (doitPorter(code, cle)) fautes.push(`${code} ${cle} : absent`);
        continue;
      }
      if (typeof t !== 'string' || t.trim() === '') fautes.push(`${code} ${cle} : vide`);
      else {
        if (placeholders(t) !== placeholders(fr)) fautes.push(`${code} ${cle} : repères {${placeholders(t)}} au lieu de {${placeholders(fr)}}`);
        if (compte(t, '**') !== compte(fr, '**')) fautes.push(`${code} ${cle} : ${compte(t, '**')} « ** » au lieu de ${compte(fr, '**')}`);
        if (compte(t, '\n') !== compte(fr, '\n')) fautes.push(`${code} ${cle} : ${compte(t, '\n')} retours à la ligne au lieu de ${compte(fr, '\n')}`);
        const manquants = acronymes(fr).filter((a) => !acronymes(t).includes(a));
        if (manquants.length) fautes.push(`${code} ${cle} : ${manquants.join(', ')} absent(s)`);
        if (/<[a-z/][^>]*>/i.test(t)) fautes.push(`${code} ${cle} : HTML`);
      }
    }
    for (const cle of traduits.keys()) if (!francais.has(cle)) fautes.push(`${code} ${cle} : clé inconnue du français`);
    expect(fautes).toEqual([]);
  });

  it.each(dictionnaires)('%s carries twelve month names, its own name and the activity-scheme labels', (code, dict) => {
    const mois = dict.mois;
    expect(Array.isArray(mois) && mois.length === 12 && mois.every((m) => typeof m === 'string' && m.trim() !== ''), `${code} mois`).toBe(true);
    const langue = dict.langue as Record<string, string> | undefined;
    expect(langue?.code, `${code} langue.code`).toBe(code);
    expect(langue?.nom, `${code} langue.nom`).toBe(tableLangues[code].nom);
    const regimes = (dict.regimes ?? {}) as Record<string, string>;
    expect(Object.keys(regimes).sort(), `${code} regimes`).toEqual([...REGIMES_ACTIVITE].sort());
    for (const [fr, t] of Object.entries(regimes)) {
      const sigle = /\(([A-Z]+)\)/.exec(fr)?.[1] ?? (fr === 'CIPAV' ? 'CIPAV' : null);
      if (sigle) expect(t, `${code} regimes.${fr}`).toContain(sigle);
    }
  });
});
