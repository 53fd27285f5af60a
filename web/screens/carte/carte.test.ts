import { describe, expect, it } from 'vitest';
import {
  CHAMPS,
  appliquerPreset,
  basculerLangue,
  contactsDe,
  couper,
  htmlCarte,
  libelleChamp,
  lienMail,
  lienTel,
  motPartage,
  nombreAffiches,
  nomFichierCarte,
  PARTAGE_DEFAUT,
  presetCourant,
  presets,
  valeurAffichee,
} from './carte';

const champ = (cle: string) => CHAMPS.find((c) => c.cle === cle)!;
const MARQUE = { nomCourt: 'Oravelis', domaine: 'oravelis.example' };
const JOUR = new Date(2026, 5, 15, 12);

describe('card fields and presets', () => {
  it('a new dossier shows five fields, no preset, a measured share', () => {
    expect(CHAMPS).toHaveLength(20);
    expect(nombreAffiches(PARTAGE_DEFAUT)).toBe(5);
    expect(presetCourant({}, PARTAGE_DEFAUT)).toBe('custom');
    expect(motPartage(5)).toBe('carte.nMotMesure');
  });

  it.each([
    [3, 'carte.nMotMinimal'],
    [4, 'carte.nMotMesure'],
    [8, 'carte.nMotMesure'],
    [9, 'carte.nMotComplet'],
  ])('%i fields shown: %s', (n, mot) => expect(motPartage(n)).toBe(mot));

  it('presets: minimal exactly, the provident preset only with such an organisation, complete', () => {
    const p = {};
    const minimal = presets(p).find((x) => x.id === 'minimal')!;
    const partage = appliquerPreset(minimal);
    expect(Object.keys(partage).filter((k) => partage[k])).toEqual(['nom', 'prenom', 'cat']);
    expect(presetCourant(p, partage)).toBe('minimal');
    expect(presets(p).map((x) => x.id)).toEqual(['minimal', 'rdvCPAM', 'complet']);
    const avec = { organismes: [{ type: 'PREVOYANCE' }] };
    expect(presets(avec).map((x) => x.id)).toEqual(['minimal', 'rdvCPAM', 'rdvPrevoyance', 'complet']);
    expect(presetCourant(avec, appliquerPreset(presets(avec)[2]))).toBe('rdvPrevoyance');
    expect(presetCourant(p, appliquerPreset(presets(p)[2]))).toBe('complet');
    // one more field than a preset is no longer that preset
    expect(presetCourant(p, { ...partage, tel: true })).toBe('custom');
  });

  it.each([
    [{ regimeSocial: 'ieg' }, 'carte.lbl_dossierIeg', 'N° de dossier invalidité'],
    [{ caisse: 'Cramif Paris' }, 'carte.lbl_dossierCRAMIF', 'N° Dossier CRAMIF'],
    [{ caisse: 'CPAM' }, 'carte.lbl_dossierCPAM', 'N° dossier CPAM'],
  ])('fund file number label for %j', (p, cle, pdf) => {
    expect(libelleChamp(champ('dossierCRAMIF'), p)).toEqual({ cle, pdf });
  });
});

describe('display values', () => {
  it('a date is reversed, lists show their label, an unknown list value its own text', () => {
    expect(valeurAffichee(champ('naissance'), { naissance: '1968-02-03' })).toBe('03/02/1968');
    expect(valeurAffichee(champ('rqth'), { rqth: 'en_cours' })).toBe('En cours de demande');
    expect(valeurAffichee(champ('protection'), { protection: 'autre chose' })).toBe('autre chose');
    expect(valeurAffichee(champ('nom'), { nom: '   ' })).toBe('');
    expect(valeurAffichee(champ('objet'), { objetVisite: ' Bilan ' })).toBe('Bilan');
  });

  it.each([
    ['a'.repeat(64), 'a'.repeat(64)],
    ['a'.repeat(100), 'a'.repeat(64) + '…'],
    ['a'.repeat(63) + '😀😀', 'a'.repeat(63) + '😀…'],
    ['😀'.repeat(64), '😀'.repeat(64)],
    ['😀'.repeat(65), '😀'.repeat(64) + '…'],
    ['👩‍👩‍👧'.repeat(70), '👩‍👩‍👧'.repeat(64) + '…'],
  ])('cuts %s', (entree, sortie) => {
    const r = couper(entree);
    expect(r).toBe(sortie);
    // never a lone surrogate
    expect(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/.test(r)).toBe(false);
  });
});

describe('contacts', () => {
  it('five starting contacts without a stored list; languages toggled, French kept', () => {
    expect(contactsDe({}).map((c) => [c.id, c.type])).toEqual([
      ['c0', 'Personne de confiance'],
      ['c1', 'Conjoint(e)'],
      ['c2', 'Enfant'],
      ['c3', 'Parent'],
      ['c4', 'Médecin traitant'],
    ]);
    const c = contactsDe({})[0];
    expect(basculerLangue(basculerLangue(c, 'es'), 'fr').langs).toEqual(['es']);
    expect(basculerLangue(basculerLangue(c, 'es'), 'es').langs).toEqual([]);
  });

  it('call and mail links', () => {
    expect(lienTel('06 12 34 56 78')).toBe('tel:0612345678');
    expect(lienTel('+33 6 12')).toBe('tel:+33612');
    expect(lienTel('123')).toBeNull();
    expect(lienMail('a@b.fr')).toBe('mailto:a@b.fr');
    expect(lienMail('a b@c.fr')).toBeNull();
    expect(lienMail('a@b')).toBeNull();
  });
});

describe('card PDF page', () => {
  const hostile = `<b>&"'x`;
  const profil = {
    prenom: hostile,
    nom: 'DURAND',
    naissance: '1968-02-03',
    situation: 'x'.repeat(100),
    contacts: [
      { id: 'a', type: 'Personne de confiance', prenom: 'Léa', nom: '<i>', tel: '06 00 00 00 00', email: '', inclure: true, langs: ['es', 'zz', 'de'] },
      { id: 'b', type: 'Enfant', prenom: '', nom: '', tel: '', email: '', inclure: true, langs: [] },
    ],
  };
  const reglages = { carte: { partage: { prenom: true, nom: true, naissance: true, situation: true, nss: true }, dest: 'CPAM <script>' } };
  const html = htmlCarte(profil, reglages, MARQUE, JOUR);
  const doc = new DOMParser().parseFromString(html, 'text/html');

  it('writes every value as text', () => {
    expect(doc.querySelector('b, i, script')).toBeNull();
    expect(html).not.toContain('<b>');
    expect(html).toContain('&lt;b&gt;&amp;&quot;&#39;x');
    expect(doc.body.textContent).toContain(hostile);
    expect(doc.body.textContent).toContain('Destinataire / objet : CPAM <script>');
  });

  it('keeps dates as stored and free texts whole; leaves out empty fields and nameless contacts', () => {
    const t = doc.body.textContent!.replace(/\s+/g, ' ');
    expect(t).toContain('Date de naissance1968-02-03');
    expect(doc.querySelector('.libre')!.textContent).toBe('x'.repeat(100));
    expect(t).not.toContain('N° Sécurité sociale');
    expect([...doc.querySelectorAll('h2')].map((h) => h.textContent)).toEqual(['INFORMATIONS À PARTAGER', 'MA SITUATION (TEXTE LIBRE)', 'CONTACTS']);
    expect(doc.querySelectorAll('section:last-of-type tr')).toHaveLength(1);
    expect(t).toContain('Léa <i> · 06 00 00 00 00Langues : Français, Espagnol, Allemand');
    expect(t).toContain('Le 15 juin 2026');
    expect(doc.title).toBe('Carte de présentation — Oravelis');
  });

  it('with nothing shown says so; the file name names the person and the brand', () => {
    const vide = new DOMParser().parseFromString(htmlCarte({}, { carte: { partage: {} } }, MARQUE, JOUR), 'text/html');
    expect(vide.body.textContent).toContain('Aucune information sélectionnée.');
    expect(nomFichierCarte({ prenom: 'Ana', nom: 'LIMA' }, MARQUE)).toBe('Carte de présentation — Ana LIMA — Oravelis.pdf');
    expect(nomFichierCarte({}, MARQUE)).toBe('Carte de présentation — Sans nom — Oravelis.pdf');
  });
});

describe('civility on the card', () => {
  it('shows the civility in the interface language, and the PDF as stored', () => {
    const traduire = (cle: string) => ({ 'civ.mme': 'Mrs' })[cle] ?? cle;
    expect(valeurAffichee(CHAMPS[0], { civilite: 'Madame' }, traduire)).toBe('Mrs');
    expect(valeurAffichee(CHAMPS[0], { civilite: 'Madame' })).toBe('Madame');
    const html = htmlCarte({ civilite: 'Madame' }, { carte: { partage: { civilite: true } } }, MARQUE, JOUR);
    expect(new DOMParser().parseFromString(html, 'text/html').querySelector('td')!.textContent).toBe('Madame');
  });
});
