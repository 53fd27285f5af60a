import { describe, expect, it } from 'vitest';
import {
  appauvrirait,
  chercherHomonyme,
  comparerVersions,
  comptesDossier,
  memeDossier,
  resumeDossier,
  trierParModif,
  trouverMemeId,
} from './comparaison';

describe('comparerVersions', () => {
  const v = (dateModif?: unknown, revision?: unknown) => ({ dateModif, revision });
  const t1 = '2026-03-01T10:00:00.000Z';
  const t2 = '2026-03-01T10:00:00.001Z';
  it.each([
    [v(t2, 1), v(t1, 9), 'fichier-plus-recent'],
    [v(t1, 9), v(t2, 1), 'cible-plus-recente'],
    [v(t1, 4), v(t1, 3), 'fichier-plus-recent'],
    [v(t1, 3), v(t1, 4), 'cible-plus-recente'],
    [v(t1, 3), v(t1, 3), 'egal'],
    [v(t1), v(t1, 0), 'egal'],
    [v(t1, 'abc'), v(t1, 0), 'egal'],
    [v(t1, 1), v(t1, 'x'), 'fichier-plus-recent'],
    [v(undefined, 50), v(t1, 1), 'inconnu'],
    [v(t1, 1), v('', 1), 'inconnu'],
    [v('pas une date', 1), v(t1, 1), 'inconnu'],
    // same instant written in two forms
    ['2026-03-01T11:00:00+01:00', t1, 'egal'],
  ])('%j against %j gives %s', (a, b, attendu) => {
    const f = typeof a === 'string' ? v(a) : a;
    const c = typeof b === 'string' ? v(b) : b;
    expect(comparerVersions(f, c)).toBe(attendu);
  });
  it('missing versions are unknown', () => {
    expect(comparerVersions(null, v(t1))).toBe('inconnu');
  });
});

describe('comptesDossier and appauvrirait', () => {
  const complet = {
    journal: [{}, {}],
    coffre: [{}],
    profil: {
      suiviSocial: [{}],
      organismes: [{}, {}],
      activites: [{}],
      situationPeriodes: [{}],
      tropPercus: [{}],
      plafonds: [{}],
      courriersRecus: [{}],
      contacts: [{}],
      smc: '1 200',
      nss: '1 85',
      email: ' ',
      tel: '06',
    },
    depenses: { modele: [{}], snapshots: { '2026-00': [], '2026-01': [] } },
    dettes: [{}],
    contrats: [{}],
    objectifs: [{}],
    epargne: { mouvements: [{}, {}] },
    courriersEnvoyes: [{}],
    archive: { jusqua: '2027-01-01' },
  };

  it('counts the 19 contents', () => {
    expect(comptesDossier(complet)).toEqual({
      saisies: 2,
      documents: 1,
      notes: 1,
      organismes: 2,
      activites: 1,
      periodes: 1,
      tropPercus: 1,
      plafonds: 1,
      courriersRecus: 1,
      contacts: 1,
      depenses: 1,
      budgetsMensuels: 2,
      dettes: 1,
      contrats: 1,
      objectifs: 1,
      mouvementsEpargne: 2,
      courriersEnvoyes: 1,
      archive: 1,
      champsCles: 3,
    });
    expect(Object.values(comptesDossier({ journal: 'x', profil: null })).every((n) => n === 0)).toBe(true);
  });

  const sans = (chemin: string[]) => {
    const copie = structuredClone(complet) as Record<string, any>;
    let o = copie;
    for (const p of chemin.slice(0, -1)) o = o[p];
    delete o[chemin[chemin.length - 1]];
    return copie;
  };

  it.each([
    ['journal'],
    ['coffre'],
    ['profil', 'suiviSocial'],
    ['profil', 'organismes'],
    ['profil', 'activites'],
    ['profil', 'situationPeriodes'],
    ['profil', 'tropPercus'],
    ['profil', 'plafonds'],
    ['profil', 'courriersRecus'],
    ['profil', 'contacts'],
    ['depenses', 'modele'],
    ['depenses', 'snapshots'],
    ['dettes'],
    ['contrats'],
    ['objectifs'],
    ['epargne', 'mouvements'],
    ['courriersEnvoyes'],
    ['archive', 'jusqua'],
    ['profil', 'smc'],
  ])('a version without %s would be poorer', (...chemin) => {
    const pauvre = sans(chemin as string[]);
    expect(appauvrirait(pauvre, complet)).toBe(true);
    expect(appauvrirait(complet, pauvre)).toBe(false);
  });

  it('equal contents and richer versions are not poorer', () => {
    expect(appauvrirait(complet, structuredClone(complet))).toBe(false);
    expect(appauvrirait({ ...complet, journal: [{}, {}, {}] }, complet)).toBe(false);
  });

  it('a poorer content in one place counts even when richer elsewhere', () => {
    expect(appauvrirait({ ...complet, journal: [{}, {}, {}], coffre: [] }, complet)).toBe(true);
  });
});

describe('chercherHomonyme', () => {
  const p = (id: string, profil: Record<string, unknown>, extra: Record<string, unknown> = {}) => ({ id, profil, ...extra });
  const moi = p('d_1', { nom: 'Lefèvre-Dupont', prenom: "Anne-Marie" });

  it('finds a namesake across case, accents, hyphens and apostrophes', () => {
    const autre = p('d_2', { nom: 'lefevre dupont', prenom: 'ANNE  MARIE' });
    expect(chercherHomonyme(moi, [moi, autre])).toBe(autre);
    const apos = p('d_3', { nom: "O'Neil", prenom: 'Éva' });
    expect(chercherHomonyme(apos, [p('d_4', { nom: 'O’neil', prenom: 'eva' })])?.id).toBe('d_4');
  });

  it('skips samples, itself, entries without profile, and distinct birth dates or numbers', () => {
    const liste = [
      null,
      moi,
      p('demo', { nom: 'Lefevre Dupont', prenom: 'Anne Marie' }, { demo: true }),
      { id: 'd_x' },
      p('d_n', { nom: 'Lefevre Dupont', prenom: 'Anne Marie', naissance: '1980-01-01' }),
      p('d_s', { nom: 'Lefevre Dupont', prenom: 'Anne Marie', nss: '2 80 01' }),
    ];
    const avecDate = { ...moi, profil: { ...moi.profil, naissance: '1981-02-02', nss: '1 80' } };
    expect(chercherHomonyme(avecDate, liste)).toBeNull();
    // one side without a birth date: still a namesake
    expect(chercherHomonyme(moi, liste)?.id).toBe('d_n');
  });

  it('needs both names', () => {
    expect(chercherHomonyme(p('a', { nom: 'X', prenom: ' ' }), [p('b', { nom: 'X', prenom: '' })])).toBeNull();
  });
});

describe('identity helpers', () => {
  it('memeDossier and trouverMemeId', () => {
    expect(memeDossier({ id: 'a' }, { id: 'a' })).toBe(true);
    expect(memeDossier({}, {})).toBe(false);
    const liste = [{ id: 'a', demo: true }, { id: 'a', n: 2 }];
    expect(trouverMemeId({ id: 'a' }, liste)).toBe(liste[1]);
    expect(trouverMemeId({}, liste)).toBeNull();
    expect(trouverMemeId({ id: 'a' }, 'x')).toBeNull();
  });
});

describe('resumeDossier and trierParModif', () => {
  it('summarises the journal period', () => {
    expect(resumeDossier({ journal: [], coffre: 'x' })).toEqual({ nb: 0, periode: 'aucune saisie', nbDocs: 0, dateModif: null });
    const r = resumeDossier({
      journal: [
        { annee: 2024, mois: 5 },
        { annee: 2023, mois: 0 },
        { annee: 2025, mois: 11 },
        { annee: 2024, mois: 7 },
      ],
      coffre: [{}, {}],
      dateModif: '2026-01-01',
    });
    expect(r).toEqual({ nb: 4, periode: 'Janvier 2023 – Décembre 2025', nbDocs: 2, dateModif: '2026-01-01' });
  });

  it('sorts newest first, missing dates last, without changing the list', () => {
    const liste = [{ dateModif: '2026-01-02' }, {}, { dateModif: '2026-03-01' }, { dateModif: '2025-12-31' }];
    const trie = trierParModif(liste);
    expect(trie.map((x) => x.dateModif)).toEqual(['2026-03-01', '2026-01-02', '2025-12-31', undefined]);
    expect(liste[1]).toEqual({});
    const enveloppes = liste.map((d, i) => ({ i, d }));
    expect(trierParModif(enveloppes, (e) => e.d).map((e) => e.i)).toEqual([2, 0, 3, 1]);
  });

  it('orders full timestamps, short dates, numbers and equal dates as the collation does, equal ones in list order', () => {
    const dates = [
      '2025-12-31T23:59:59.999Z',
      '2026-01-01T00:00:00.000Z',
      '2026-01-01T00:00:00.001Z',
      '2026-01-01T09:30:00.000Z',
      '2026-01-01T10:00:00.000Z',
      '2026-01-01T10:00:00.000Z',
      '2026-01-01',
      '2026-01-01T10:00:00Z',
      '2024-02-29T12:00:00.000Z',
      '1999-07-14T08:00:00.000Z',
      1767225600000,
      '',
    ];
    const liste = dates.map((dateModif, i) => ({ i, dateModif }));
    // the reference: the collation alone, on a shuffled copy and back in list order for ties
    const attendu = [...liste].sort((a, b) => {
      const ka = String(a.dateModif);
      const kb = String(b.dateModif);
      if (ka === kb) return a.i - b.i;
      if (!ka) return 1;
      if (!kb) return -1;
      return kb.localeCompare(ka) || a.i - b.i;
    });
    const melange = [5, 0, 11, 3, 9, 1, 7, 2, 10, 4, 8, 6].map((i) => liste[i]);
    const trie = trierParModif(melange);
    expect(trie.map((x) => x.dateModif)).toEqual(attendu.map((x) => x.dateModif));
    // the two equal timestamps keep the order they had in the list given
    expect(trie.filter((x) => x.dateModif === '2026-01-01T10:00:00.000Z').map((x) => x.i)).toEqual([5, 4]);
  });
});
