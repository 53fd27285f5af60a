import { describe, expect, it } from 'vitest';
import { telephoneValide } from '../../model';
import { copierTexte, texteCourrier } from './courrier';
import {
  adresseSite,
  ajouterDate,
  cadreLogo,
  dateAjoutable,
  datesAffichees,
  filtreDept,
  lienCarte,
  lienTelephone,
  nouvelleActivite,
  partieVersement,
  positionCible,
  retirerDate,
  typesOrganisme,
} from './organismes';

describe('liens des organismes', () => {
  it.each([
    ['www.ameli.fr', 'https://www.ameli.fr'],
    ['  ameli.fr/compte ', 'https://ameli.fr/compte'],
    ['http://exemple.fr', 'http://exemple.fr'],
    ['HTTPS://exemple.fr', 'HTTPS://exemple.fr'],
    ['localhost:8080/x', 'https://localhost:8080/x'],
    ['javascript:alert(1)', null],
    ['file:///etc/passwd', null],
    ['data:text/html,x', null],
    ['', null],
  ])('site « %s » → %s', (site, attendu) => {
    expect(adresseSite(site)).toBe(attendu);
  });

  it('téléphone, carte', () => {
    expect(lienTelephone('+33 1 23 45 67 89')).toBe('tel:+33123456789');
    expect(telephoneValide('364')).toBe(false);
    expect(telephoneValide('36 46')).toBe(true);
    expect(lienCarte('12 rue de la Paix, 75002 Paris')).toBe('https://www.openstreetmap.org/search?api=1&query=12%20rue%20de%20la%20Paix%2C%2075002%20Paris');
  });

  it.each([
    ['2a', '2a'],
    ['2B', '2B'],
    ['75013', '750'],
    ['9-7 4', '974'],
    ['xyz', ''],
  ])('département « %s » → « %s »', (saisie, attendu) => {
    expect(filtreDept(saisie)).toBe(attendu);
  });
});

describe('logo', () => {
  it.each([
    [200, 100, { x: 0, y: 16, l: 64, h: 32 }],
    [100, 200, { x: 16, y: 0, l: 32, h: 64 }],
    [32, 32, { x: 0, y: 0, l: 64, h: 64 }],
    [0, 10, { x: 0, y: 0, l: 0, h: 0 }],
  ])('%s × %s → %o', (l, h, attendu) => {
    expect(cadreLogo(l, h)).toEqual(attendu);
  });
});

describe('types, versements, activités', () => {
  it('types offerts selon le régime et l’activité indépendante', () => {
    expect(typesOrganisme(false, false).map((x) => x.type)).toEqual([
      'CPAM', 'Employeur', 'CSE', 'Impôts', 'Prévoyance', 'Mutuelle', 'MDPH', 'France Travail', 'Assistante sociale', 'Auxiliaire de vie', 'Autre',
    ]);
    const ieg = typesOrganisme(true, true).map((x) => x.type);
    expect(ieg.slice(0, 3)).toEqual(['CNIEG', 'Employeur', 'CMCAS']);
    expect(ieg.slice(-2)).toEqual(['URSSAF', 'Autre']);
  });

  it.each([
    ['CPAM', 'payeur'],
    ['URSSAF', 'urssaf'],
    ['Assistante sociale', 'aucune'],
    ['Auxiliaire de vie', 'aucune'],
    [undefined, 'payeur'],
  ])('%s → %s', (type, attendu) => {
    expect(partieVersement(type)).toBe(attendu);
  });

  it('une nouvelle activité prend la couleur suivante de la palette', () => {
    expect(nouvelleActivite(0)).toEqual({ alias: '', regime: 'Services (BIC)', couleur: '#0071e3' });
    expect(nouvelleActivite(8).couleur).toBe('#34c759');
  });

  it.each([
    ['mdph', 1],
    [' MDPH ', 1],
    ['cpam', 0],
    ['impots', 0],
  ])('cible du calendrier « %s » → fiche %s', (cible, attendu) => {
    expect(positionCible([{ type: 'CPAM' }, { type: 'MDPH' }, { type: 'MDPH' }], cible)).toBe(attendu);
  });
});

describe('dates d’un organisme', () => {
  const org = {
    echeances: [
      { id: 'ech1', libelle: ' Contrôle ', date: '2026-09-10', recurrence: 'aucune' },
      { id: 'ech2', libelle: 'Autre année', date: '2025-09-10' },
      { id: 'ech3', libelle: 'Chaque mois', date: '2024-01-05', recurrence: 'mensuelle' },
      { libelle: 'Sans id', date: '2026-03-01' },
      { id: 'ech4', libelle: 'Date affichée', date: '10/09/2026' },
      { id: 'ech5', libelle: 'Pas un jour', date: '2026-02-30' },
    ],
  };

  it('montrées : celles de l’année et les récurrentes, triées, dates réelles seulement (une date gardée telle qu’affichée est relue)', () => {
    expect(datesAffichees(org, 2026).map((d) => [d.libelle, d.date, d.recurrence, d.id])).toEqual([
      ['Chaque mois', '2024-01-05', 'mensuelle', 'ech3'],
      ['Sans id', '2026-03-01', 'aucune', '2026-03-01'],
      ['Contrôle', '2026-09-10', 'aucune', 'ech1'],
      ['Date affichée', '2026-09-10', 'aucune', 'ech4'],
    ]);
  });

  it('une date sans id se retire, et elle seule', () => {
    const sansId = datesAffichees(org, 2026).find((d) => d.libelle === 'Sans id')!;
    const apres = retirerDate(org, sansId.position);
    expect(apres.echeances).toHaveLength(5);
    expect(apres.echeances!.some((e) => e.libelle === 'Sans id')).toBe(false);
  });

  it.each([
    ['2025-06-01', 'aucune', false],
    ['2025-06-01', 'mensuelle', true],
    ['2026-06-01', 'aucune', true],
    ['2026-02-30', 'aucune', false],
    ['', 'annuelle', false],
  ])('ajout de %s (%s) pour 2026 : %s', (date, rec, attendu) => {
    expect(dateAjoutable(date, rec, 2026)).toBe(attendu);
  });

  it('l’ajout garde une date ISO, un libellé nettoyé et un id', () => {
    const t = new Date(2026, 6, 1);
    expect(ajouterDate({}, '  Déclaration ', '2026-10-01', 'annuelle', t).echeances).toEqual([
      { id: 'ech' + t.getTime(), libelle: 'Déclaration', date: '2026-10-01', recurrence: 'annuelle' },
    ]);
  });
});

describe('courrier à la caisse', () => {
  it('sans nom, numéro ni référence : « Sans nom » et les deux rappels entre crochets', () => {
    const l = texteCourrier({}, false).split('\n');
    expect(l[0]).toBe("Objet : Pension d'invalidité — demande de renseignements — Sans nom, n° SS [votre n° de sécurité sociale]");
    expect(l[4]).toContain('(dossier réf. [votre référence dossier])');
    expect(l[l.length - 1]).toBe('Sans nom');
    expect(l).toHaveLength(15);
  });

  it('régime général et IEG : les points 2 et 4', () => {
    const p = { prenom: 'Louise', nom: 'BERNARD', nss: '2 85 07 75 123 456 78', refDossier: 'INV-42' };
    const g = texteCourrier(p, false);
    expect(g).toBe(
      [
        "Objet : Pension d'invalidité — demande de renseignements — Louise BERNARD, n° SS 2 85 07 75 123 456 78",
        '',
        'Madame, Monsieur,',
        '',
        "Titulaire d'une pension d'invalidité (dossier réf. INV-42), je souhaite suivre précisément le cumul de ma pension avec mes revenus. Je vous remercie de bien vouloir me communiquer, pour l'année en cours :",
        '',
        "1. le montant mensuel actuel de ma pension d'invalidité (après revalorisation) ;",
        '2. mon plafond de cumul (salaire de comparaison) à ne pas dépasser ;',
        "3. ma catégorie d'invalidité (1, 2 ou 3) ;",
        '4. mon salaire annuel moyen (SAM) ayant servi au calcul de ma pension.',
        '',
        'Je vous remercie par avance de votre retour.',
        '',
        'Cordialement,',
        'Louise BERNARD',
      ].join('\n'),
    );
    const i = texteCourrier(p, true).split('\n');
    expect(i[7]).toBe('2. mon plafond de cumul (100 % de mon dernier salaire) à ne pas dépasser ;');
    expect(i[9]).toBe('4. le salaire ayant servi de base au calcul de ma pension (mon dernier salaire).');
  });

  it('la copie ne se dit réussie que si le presse-papiers l’a acceptée', async () => {
    const recu: string[] = [];
    expect(await copierTexte('a', { writeText: async (t) => void recu.push(t) })).toBe(true);
    expect(recu).toEqual(['a']);
    expect(await copierTexte('a', { writeText: () => Promise.reject(new Error('refus')) })).toBe(false);
    expect(await copierTexte('a', undefined)).toBe(false);
    expect(await copierTexte('a', {})).toBe(false);
  });
});
