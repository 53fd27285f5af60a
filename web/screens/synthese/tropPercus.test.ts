import { describe, expect, it } from 'vitest';
import { nomsMoisFr, type TropPercu } from '../../model';
import { tropPercusAvecRisque } from '../saisie/enregistrement';
import {
  ajouterEvenement,
  anneeSaisie,
  candidats,
  changerStatut,
  chiffresAnnee,
  cibleDe,
  cibleDevinee,
  cleDate,
  estOuvert,
  evenementImplicite,
  historique,
  htmlExport,
  moisPrescription,
  nomFichierSuivi,
  nouveauSuivi,
  pieceEvenement,
  prescriptionPassee,
  provision,
  retirable,
  retirerEvenement,
  statutDe,
  type TextesExport,
  type TextesHistorique,
} from './tropPercus';

const noms = nomsMoisFr;
const textes: TextesHistorique = {
  noms,
  recuLe: (m) => `Versement reçu — ${m} €`,
  marqueStatut: (s) => `Marqué « ${s} »`,
};
const implicite = (tp: TropPercu) => evenementImplicite(tp, 2026, textes);
const jour = (iso: string) => new Date(iso + 'T10:00:00');

describe('prescription et provision', () => {
  it.each([
    // record month, today, passed
    [2024, 2, '2026-03-31', false],
    [2024, 2, '2026-04-01', true],
    [2024, 11, '2026-12-15', false],
    [2024, 11, '2027-01-02', true],
  ])('un versement de %d-%d est prescrit le %s : %j', (an, mo, aujourdhui, passe) => {
    const tp = { an, mo, montant: 100, statut: 'probable' };
    expect(moisPrescription(tp, 2026)).toBe((an + 2) * 12 + mo);
    expect(prescriptionPassee(tp, 2026, jour(aujourdhui))).toBe(passe);
    expect(provision([tp], 2026, jour(aujourdhui)) === null).toBe(passe);
  });

  it.each([
    // records, today, expected {total, moisRestants, mensuel} or null
    [[{ an: 2025, mo: 3, montant: 600 }, { an: 2024, mo: 9, montant: 300 }], '2026-06-10', { total: 900, moisRestants: 10, mensuel: 90 }],
    // the last prescription month is the current one, or only the earlier ones remain: one month left
    [[{ an: 2024, mo: 5, montant: 600 }], '2026-06-10', { total: 600, moisRestants: 1, mensuel: 600 }],
    [[{ an: 2024, mo: 5, montant: 600 }, { an: 2024, mo: 4, montant: 400 }], '2026-06-10', { total: 600, moisRestants: 1, mensuel: 600 }],
    // only "probable" records count; an unknown status reads as "probable"; 0 € gives nothing
    [[{ an: 2025, mo: 3, montant: 600, statut: 'a_traiter' }, { an: 2025, mo: 3, montant: 200, statut: 'bizarre' }], '2026-06-10', { total: 200, moisRestants: 10, mensuel: 20 }],
    [[{ an: 2025, mo: 3, montant: 0 }], '2026-06-10', null],
    [[{ an: 2025, mo: 3, montant: 'x' }], '2026-06-10', null],
  ])('provision de %j au %s', (tps, aujourdhui, attendu) => {
    const liste = tps.map((t) => ({ statut: 'probable', ...t }));
    const p = provision(liste, 2026, jour(aujourdhui));
    if (attendu === null) expect(p).toBeNull();
    else expect(p).toMatchObject(attendu);
  });

  it('la provision compte au centime (pas de dérive des flottants)', () => {
    const p = provision([{ an: 2025, mo: 0, montant: 0.1, statut: 'probable' }, { an: 2025, mo: 0, montant: 0.2, statut: 'probable' }], 2026, jour('2026-06-10'));
    expect(p?.total).toBe(0.3);
  });
});

describe('candidats du journal', () => {
  // In invalidity until February 2025, then outside it.
  const profil = { regimeSocial: 'regime-general', situationPeriodes: [{ debut: '2020-01', fin: '2025-02', cat: 'CAT 1' }] };
  const maintenant = jour('2026-06-10');
  const lib = (k: unknown) => (k === 'salaire' ? 'Salaire' : String(k ?? 'Versement'));
  const journal = [
    { id: 'a', sourceKey: 'salaire', montantBrut: 1000, montantNet: 780, mois: 1, annee: 2025 }, // inside
    { id: 'b', sourceKey: 'salaire', montantBrut: 1000, montantNet: 780, mois: 3, annee: 2025 },
    { id: 'c', sourceKey: 'salaire', montantBrut: 250, mois: 3, annee: 2025 }, // same source, same month
    { id: 'd', sourceKey: 'pension', montantBrut: '600,50', mois: 4, annee: 2025 },
    { id: 'e', sourceKey: 'aah', montantBrut: 'rien', mois: 4, annee: 2025 },
  ];

  it.each([
    ['rien de suivi : tous les mois hors invalidité, au brut', [], ['b', 'c', 'd', 'e'], [1000, 250, 600.5, 0]],
    ['un suivi de la même année, du même mois, de la même source (données anciennes) en couvre un seul', [{ ref: '2025-3-salaire', statut: 'probable' }], ['c', 'd', 'e'], [250, 600.5, 0]],
    ['deux suivis anciens de cette clé couvrent les deux versements', [{ ref: '2025-3-salaire' }, { ref: '2025-3-salaire' }], ['d', 'e'], [600.5, 0]],
    ['un suivi attaché à l’écriture couvre celle-là seulement', [{ ref: '2025-3-salaire', ecritureId: 'c' }], ['b', 'd', 'e'], [1000, 600.5, 0]],
    ['une ligne déjà suivie par la case « risque » n’est plus proposée', [{ ref: 'ecr-d', ecritureId: 'd', statut: 'probable' }], ['b', 'c', 'e'], [1000, 250, 0]],
  ])('%s', (_nom, tps, ids, montants) => {
    const c = candidats(journal, profil, tps, lib, maintenant);
    expect(c.map((x) => x.ecritureId)).toEqual(ids);
    expect(c.map((x) => x.montant)).toEqual(montants);
  });

  it('suivre un candidat le retire de la liste ; deux versements d’une même clé se suivent chacun', () => {
    let tps: TropPercu[] = [];
    for (let k = 0; k < 2; k++) {
      const c = candidats(journal, profil, tps, lib, maintenant).find((x) => x.ref === '2025-3-salaire');
      expect(c).toBeDefined();
      tps = [...tps, nouveauSuivi(c!, 2026, 'Trop-perçu', textes, new Date(1000 + k))];
    }
    expect(tps.map((t) => [t.ref, t.ecritureId, t.montant])).toEqual([
      ['2025-3-salaire', 'b', 1000],
      ['2025-3-salaire', 'c', 250],
    ]);
    expect(candidats(journal, profil, tps, lib, maintenant).map((x) => x.ecritureId)).toEqual(['d', 'e']);
  });

  it('la case « risque » de la saisie sur une ligne ne double pas la provision', () => {
    const e = journal[3];
    const tps = tropPercusAvecRisque([], e, true, { label: 'Pension', montant: 600.5 }, 'Trop-perçu', new Date(5)) as TropPercu[];
    const c = candidats(journal, profil, tps, lib, maintenant);
    expect(c.map((x) => x.ecritureId)).not.toContain('d');
    const tous = [...tps, ...c.map((x) => nouveauSuivi(x, 2026, 'Trop-perçu', textes))];
    expect(provision(tous, 2026, maintenant)?.total).toBe(600.5 + 1000 + 250);
  });

  it('cocher « risque » sur une ligne déjà suivie depuis les candidats n’ajoute pas de second suivi', () => {
    const c = candidats(journal, profil, [], lib, maintenant).find((x) => x.ecritureId === 'd')!;
    const tps = [nouveauSuivi(c, 2026, 'Trop-perçu', textes, new Date(7))];
    expect(tropPercusAvecRisque(tps, journal[3], true, { label: 'Pension', montant: 600.5 }, 'Trop-perçu')).toBe(tps);
  });

  it('un nouveau suivi : candidat « probable », à la main « a_traiter » en janvier de l’année du bilan', () => {
    const c = candidats(journal, profil, [], lib, maintenant)[0];
    const tp = nouveauSuivi(c, 2026, 'Trop-perçu', textes, new Date(42));
    expect(tp).toEqual({
      id: 'tp42',
      ref: '2025-3-salaire',
      label: 'Salaire',
      an: 2025,
      mo: 3,
      montant: 1000,
      statut: 'probable',
      cible: 'rh',
      events: [{ d: 'Avril 2025', ts: cleDate(2025, 3, 0), t: 'Versement reçu — 1000 €' }],
      ecritureId: 'b',
    });
    const main = nouveauSuivi(null, 2026, 'Trop-perçu', textes, new Date(43));
    expect(main).toMatchObject({ id: 'tp43', label: 'Trop-perçu', an: 2026, mo: 0, montant: 0, statut: 'a_traiter', cible: 'as' });
    expect(main).not.toHaveProperty('ref');
  });
});

describe('à qui remettre', () => {
  it.each([
    [null, 'Maintien de salaire', 'rh'],
    ['2025-3-salaire', 'Versement', 'rh'],
    ['2025-3-pension', 'Pension CPAM', 'as'],
    [null, 'Lettre du service RH', 'rh'],
    [null, 'Prime OETH', 'rh'],
    [null, 'Chrhône', 'as'],
    ['2025-3-maintien', '', 'rh'],
    // the year and the month are not read: only what follows the second dash
    ['salaire-3-aah', 'AAH', 'as'],
  ])('ref %j, libellé %j : %s', (ref, label, cible) => {
    expect(cibleDevinee(ref, label)).toBe(cible);
  });

  it('le choix enregistré l’emporte sur la déduction', () => {
    expect(cibleDe({ label: 'Salaire', cible: 'as' })).toBe('as');
    expect(cibleDe({ label: 'Salaire', cible: 'autre' })).toBe('rh');
  });
});

describe('statuts et historique', () => {
  const base: TropPercu = { id: 'tp1', label: 'Pension', an: 2025, mo: 2, montant: 300, statut: 'probable' };

  it('statut inconnu lu comme « probable » ; ouvert sauf récupéré ou classé', () => {
    expect(statutDe({ statut: 'zz' })).toBe('probable');
    expect(['probable', 'a_traiter', 'signale', 'recupere', 'classe', 'zz'].map((s) => estOuvert({ statut: s }))).toEqual([true, true, true, false, false, true]);
  });

  it('deux changements le même jour laissent une seule ligne automatique, avec le dernier statut', () => {
    const j1 = jour('2026-03-05');
    const a = changerStatut(base, 'a_traiter', j1, textes, implicite(base));
    const b = changerStatut(a, 'signale', j1, textes, implicite(a));
    expect(b.statut).toBe('signale');
    expect(b.events).toEqual([
      { d: 'Mars 2025', ts: cleDate(2025, 2, 0), t: 'Versement reçu — 300 €' },
      { d: '5 Mars 2026', ts: cleDate(2026, 2, 5), t: 'Marqué « signale »', auto: 'statut' },
    ]);
    expect(changerStatut(b, 'signale', j1, textes, implicite(b))).toBe(b);
    // the next day, a new line
    const c = changerStatut(b, 'recupere', jour('2026-03-06'), textes, implicite(b));
    expect(c.events?.map((e) => e.d)).toEqual(['Mars 2025', '5 Mars 2026', '6 Mars 2026']);
    // a hand-written line in between stops the replacement
    const d = ajouterEvenement(b, '', 'Appel', j1, noms, implicite(b));
    expect(changerStatut(d, 'classe', j1, textes, implicite(d)).events).toHaveLength(4);
  });

  it('un événement antidaté s’affiche à sa date ; le retirer ou lui attacher une pièce agit sur lui', () => {
    let tp = ajouterEvenement(base, '2026-05-02', ' Courrier de la caisse ', jour('2026-06-10'), noms, implicite(base));
    tp = ajouterEvenement(tp, '2025-06-15', 'Appel (antidaté)', jour('2026-06-10'), noms, implicite(tp));
    const h = historique(tp, implicite(tp));
    expect(h.map((l) => l.ev.t)).toEqual(['Versement reçu — 300 €', 'Appel (antidaté)', 'Courrier de la caisse']);
    expect(h.map((l) => l.ev.d)).toEqual(['Mars 2025', '15 Juin 2025', '2 Mai 2026']);
    const ligne = h[1];
    const avecPiece = pieceEvenement(tp, ligne.index, 'doc_1', implicite(tp));
    expect(avecPiece.events?.find((e) => e.docId)?.t).toBe('Appel (antidaté)');
    expect(pieceEvenement(avecPiece, ligne.index, null, implicite(tp)).events?.some((e) => 'docId' in e)).toBe(false);
    const sans = retirerEvenement(tp, ligne.index, implicite(tp));
    expect(sans.events?.map((e) => e.t)).toEqual(['Versement reçu — 300 €', 'Courrier de la caisse']);
  });

  it('une date illisible garde son texte avec la clé 0 ; un texte vide n’ajoute rien', () => {
    const tp = ajouterEvenement(base, 'mardi', 'Note', jour('2026-06-10'), noms, implicite(base));
    expect(tp.events?.[1]).toEqual({ d: 'mardi', ts: 0, t: 'Note' });
    expect(historique(tp, implicite(tp))[0].ev.t).toBe('Note');
    expect(ajouterEvenement(base, '', '   ', jour('2026-06-10'), noms, implicite(base))).toBe(base);
  });

  it('retrait proposé sur les lignes non automatiques quand plus d’un événement est enregistré', () => {
    expect(retirable(base, implicite(base))).toBe(false);
    const tp = ajouterEvenement(base, '', 'Note', jour('2026-06-10'), noms, implicite(base));
    const auto = changerStatut(tp, 'a_traiter', jour('2026-06-10'), textes, implicite(tp));
    expect(auto.events?.map((e) => retirable(auto, e))).toEqual([true, true, false]);
  });
});

describe('champs et export', () => {
  it.each([
    ['2025', 2025],
    ['', 2026],
    ['20a2b5', 2025],
    ['abc', 2026],
    ['202555', 2025],
  ])('année saisie %j : %d', (texte, an) => {
    expect(anneeSaisie(texte, 2026)).toBe(an);
    expect(chiffresAnnee(texte)).toMatch(/^\d{0,4}$/);
  });

  it.each([
    ['Trop-perçu — Pension CPAM', 'Trop-perçu — Pension CPAM.pdf'],
    ['Trop-perçu — a/b:c*?"<>|d', 'Trop-perçu — a b c d.pdf'],
    ['  ::  ', 'dossier.pdf'],
    ['x'.repeat(90), 'x'.repeat(80) + '.pdf'],
  ])('nom de fichier de %j', (titre, nom) => {
    expect(nomFichierSuivi(titre)).toBe(nom);
  });

  it('le bloc exporté échappe chaque valeur et nomme la pièce de chaque événement', () => {
    const x: TextesExport = {
      ...textes,
      tr: (cle, v) => cle + (v ? JSON.stringify(v) : ''),
      statutLabel: (s) => 'S:' + s,
      cibleLabel: (c) => 'C:' + c,
      euros: (n) => n + ' €',
      nomPiece: (id) => (id === 'doc_1' ? 'relevé <mai>.pdf' : null),
    };
    const tp: TropPercu = {
      label: '<script>alert(1)</script>',
      an: 2025,
      mo: 3,
      montant: 12,
      statut: 'a_traiter',
      origine: 'a & b',
      events: [
        { d: '1 Mai 2025', ts: cleDate(2025, 4, 1), t: 'Lettre "reçue"', docId: 'doc_1' },
        { d: '2 Mai 2025', ts: cleDate(2025, 4, 2), t: 'Ancienne', piece: 'scan.pdf' },
        { d: '3 Mai 2025', ts: cleDate(2025, 4, 3), t: 'Perdue', docId: 'doc_x' },
      ],
    };
    const html = htmlExport([tp], 'Ana <B>', 2026, jour('2026-06-10'), x);
    expect(html).not.toContain('<script>');
    expect(html).toContain('&lt;script&gt;alert(1)&lt;/script&gt; — 12 €');
    expect(html).toContain('Ana &lt;B&gt;');
    expect(html).toContain('tp.pdfEtabli{&quot;date&quot;:&quot;10 Juin 2026&quot;}');
    expect(html).toContain('Lettre &quot;reçue&quot; — pièce : relevé &lt;mai&gt;.pdf');
    expect(html).toContain('Ancienne — pièce : scan.pdf');
    expect(html).toContain('>Perdue</td>');
    expect(html).toContain('a &amp; b');
    expect(html).toContain('S:a_traiter · tp.remettreA C:as');
    expect(htmlExport([{ montant: 1 }], '', 2026, jour('2026-06-10'), x)).toContain('<div>— · ');
  });
});
