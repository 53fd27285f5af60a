import { describe, expect, it } from 'vitest';
import { calculerCompteurs, compterMarques, filtrerListe, statutDe } from './liste';
import type { DossierApp } from '../../shell/app/types';
import type { Marques } from '../../store';

const d = (id: string | undefined, dateModif: string | undefined, profil: Record<string, unknown> = {}, extra: Record<string, unknown> = {}) =>
  ({ id, dateModif, profil, journal: [], ...extra }) as unknown as DossierApp;

const liste = [
  d('a', '2026-03-01T00:00:00Z', { prenom: 'Alice', nom: 'MARTIN', refDossier: 'R-17', caisse: 'CPAM' }),
  d('b', '2026-05-01T00:00:00Z', { prenom: 'Bruno', nom: 'LEROY', naissance: '1970-02-03', cat: 'CAT 2' }),
  d('c', undefined, { prenom: 'Chloé', nom: 'PETIT', caisse: 'CNIEG' }),
  d(undefined, '2026-04-01T00:00:00Z', { prenom: 'Démo', nom: 'ZERO' }, { demo: true, demoIndex: 0 }),
];
const marques: Marques = {
  a: { n: 1, le: '' },
  b: { n: 2, le: '' },
  'demo:0': { n: 2, le: '' },
  supprime: { n: 2, le: '' },
  'demo:5': { n: 1, le: '' },
};
const noms = (r: { dossier: DossierApp }[]) => r.map((x) => String(x.dossier.profil?.prenom));

describe('liste de l’accueil', () => {
  it('tri par modification, le plus récent d’abord, sans date en dernier, avec la position dans la liste', () => {
    const r = filtrerListe(liste, '', 0, {});
    expect(noms(r)).toEqual(['Bruno', 'Démo', 'Alice', 'Chloé']);
    expect(r.map((x) => x.index)).toEqual([1, 3, 0, 2]);
  });

  it.each([
    ['r-17', ['Alice']],
    ['1970-02', ['Bruno']],
    ['cat 2', ['Bruno']],
    ['cnieg', ['Chloé']],
    ['bruno leroy', ['Bruno']],
    ['PETIT', ['Chloé']],
    ['zzz', []],
  ])('recherche « %s »', (texte, attendu) => {
    expect(noms(filtrerListe(liste, texte, 0, {}))).toEqual(attendu);
  });

  it('filtre par marque et nombre affiché : seuls les dossiers de la liste comptent', () => {
    expect(noms(filtrerListe(liste, '', 2, marques))).toEqual(['Bruno', 'Démo']);
    expect(noms(filtrerListe(liste, '', 1, marques))).toEqual(['Alice']);
    expect(noms(filtrerListe(liste, '', 3, marques))).toEqual([]);
    expect(compterMarques(liste, marques, 0)).toBe(3);
    expect(compterMarques(liste, marques, 2)).toBe(2);
    expect(compterMarques(liste, marques, 1)).toBe(1);
    expect(compterMarques(liste.slice(0, 3), marques, 2)).toBe(1);
  });

  it('compteurs : suivis, proches (vigilance ou alerte), dépassement, sans plafond', () => {
    const statuts: Record<string, { seuil: number; statut: string }> = {
      a: { seuil: 0, statut: 'plafondInconnu' },
      b: { seuil: 100, statut: 'alerte' },
      c: { seuil: 100, statut: 'depassement' },
    };
    const c = calculerCompteurs(liste, (x) => statuts[String(x.id)] ?? { seuil: 100, statut: 'vigilance' });
    expect(c).toEqual({ suivis: 4, proches: 2, depassement: 1, sansPlafond: 1 });
  });

  it('un dossier illisible pour le moteur compte sans plafond ; le statut d’un même dossier n’est calculé qu’une fois', () => {
    const casse = { id: 'x', profil: null, get journal(): unknown[] { throw new Error('illisible'); } } as unknown as DossierApp;
    expect(statutDe(casse)).toEqual({ seuil: 0, pct: 0, statut: 'plafondInconnu' });
    const un = d('y', '2026-01-01', { smc: '10000', annee: new Date().getFullYear() });
    expect(statutDe(un)).toBe(statutDe(un));
    expect(statutDe({ ...un } as DossierApp)).not.toBe(statutDe(un));
  });
});
