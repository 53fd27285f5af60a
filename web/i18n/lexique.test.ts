// The real lexicon and bundles: shape, gathering of section files, placeholders.
import { describe, it, expect } from 'vitest';
import { dictionnaireFr, doublonsFr } from './fr';
import en from './en';
import ar from './ar';
import { rassembler, type Dictionnaire } from './dictionnaire';

const SECTIONS_COQUILLE = ['langue', 'avertissement', 'bascule', 'bar', 'drapeau', 'civ', 'commun', 'communs', 'mois'];
/** Sections of this layer that no screen owns: the store-room notices. */
const SECTIONS_SOCLE = [...SECTIONS_COQUILLE, 'stockage'];

function cles(d: Dictionnaire): string[] {
  const r: string[] = [];
  for (const [s, v] of Object.entries(d)) {
    if (Array.isArray(v)) r.push(s);
    else for (const k of Object.keys(v)) r.push(`${s}.${k}`);
  }
  return r;
}

function valeur(d: Dictionnaire, cle: string): unknown {
  const [s, k] = cle.split('.');
  const sec = d[s];
  return k === undefined ? sec : Array.isArray(sec) ? undefined : sec?.[k];
}

const placeholders = (s: string) => [...s.matchAll(/\{([A-Za-z0-9_]+)\}/g)].map((m) => m[1]).sort();

describe('French lexicon', () => {
  it('is gathered without a key given twice', () => {
    expect(doublonsFr).toEqual([]);
  });

  it('keys and values keep the dictionary shape', () => {
    for (const [s, v] of Object.entries(dictionnaireFr)) {
      expect(s).not.toContain('.');
      if (Array.isArray(v)) {
        expect(s).toBe('mois');
        continue;
      }
      for (const [k, texte] of Object.entries(v)) {
        expect(k, `${s}.${k}`).not.toContain('.');
        expect(typeof texte, `${s}.${k}`).toBe('string');
        expect(texte, `${s}.${k}`).not.toMatch(/<[a-z/][^>]*>/i);
      }
    }
    expect(dictionnaireFr.mois).toHaveLength(12);
  });

  it.each([
    ['langue.nom', 'Français'],
    ['langue.code', 'fr'],
    ['bar.sauvegarde', 'Sauvegardé'],
    ['bar.voileEcran', "Masquer l'écran"],
    ['bar.mesDossiers', '← Mes dossiers'],
    ['drapeau.poser', 'Marquer « à suivre »'],
    ['drapeau.depuis', 'marqué il y a {n} j'],
    ['civ.mme', 'Madame'],
    ['commun.precedent', 'Précédent'],
    ['communs.moisAnneeEnCours', '— en cours —'],
    ['avertissement.aide', "Traduction d'entraide, juste pour vous aider à communiquer. Non garantie."],
  ])('%s reads %j', (cle, texte) => {
    expect(valeur(dictionnaireFr, cle)).toBe(texte);
  });

  it('holds the widget sections with their entry counts', () => {
    const nombres = Object.fromEntries(
      SECTIONS_COQUILLE.map((s) => {
        const v = dictionnaireFr[s];
        return [s, Array.isArray(v) ? v.length : Object.keys(v ?? {}).length];
      }),
    );
    expect(nombres).toMatchObject({ langue: 2, avertissement: 2, bascule: 3, bar: 21, drapeau: 15, civ: 3, commun: 10, mois: 12 });
  });
});

describe('translated bundles', () => {
  it.each([
    ['en', en],
    ['ar', ar],
  ])('%s: same shape, only French keys (plus regimes), same placeholders and bold markers', (code, d) => {
    expect(valeur(d, 'langue.code')).toBe(code);
    const fr = new Set(cles(dictionnaireFr));
    for (const cle of cles(d)) {
      if (cle.startsWith('regimes.')) continue;
      expect(fr.has(cle), `${code}: ${cle} absent du français`).toBe(true);
      const v = valeur(d, cle);
      if (typeof v !== 'string') continue;
      const vf = valeur(dictionnaireFr, cle) as string;
      expect(placeholders(v), `${code}: ${cle}`).toEqual(placeholders(vf));
      expect(v.split('**').length, `${code}: ${cle}`).toBe(vf.split('**').length);
      expect(v.split('\n').length, `${code}: ${cle}`).toBe(vf.split('\n').length);
    }
    expect(valeur(d, 'mois')).toHaveLength(12);
    expect(Object.keys((d.regimes ?? {}) as object).sort()).toEqual(
      ['BNC (libéral)', 'CIPAV', 'Réel / autre', 'Services (BIC)', 'Vente (BIC)'].sort(),
    );
  });

  it('English covers every key of the shell widget sections and the store notices', () => {
    const manquantes = cles(dictionnaireFr)
      .filter((c) => SECTIONS_SOCLE.includes(c.split('.')[0]))
      .filter((c) => valeur(en, c) === undefined);
    expect(manquantes).toEqual([]);
  });

  it('Arabic leaves out the keys that the machine translations lack', () => {
    for (const cle of ['bar.voileEcran', 'bar.voileEcranTitre', 'drapeau.inactif', 'drapeau.filtreTous']) {
      expect(valeur(ar, cle), cle).toBeUndefined();
    }
  });
});

describe('rassembler', () => {
  it('merges sections across files, keeps the first text of a doubled key and reports it', () => {
    const doublons: string[] = [];
    const d = rassembler(
      {
        './b.ts': { default: { s: { x: 'B', y: 'Y' } } },
        './a.ts': { default: { s: { x: 'A' }, mois: ['1', '2'] } },
        './c.ts': { default: { mois: ['z'] } },
        './vide.ts': {},
      },
      doublons,
    );
    expect(d).toEqual({ s: { x: 'A', y: 'Y' }, mois: ['1', '2'] });
    expect(doublons.sort()).toEqual(['mois', 's.x']);
  });
});
