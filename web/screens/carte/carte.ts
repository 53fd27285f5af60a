// The contact card's logic: the twenty fields the user chooses from, the
// presets, the display values, the personal contacts and the PDF page (always
// in French). Plain functions, no React.
import { echapperHtml } from '../commun/pdf';
import { tableLangues } from '../../i18n';
import { caisseDuProfil, estIeg, estObjet } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Profil = Record<string, any>;

export type Groupe = 'partager' | 'admin' | 'pro' | 'desc';
export type Genre = 'civilite' | 'texte' | 'date' | 'lecture' | 'liste' | 'libre';

export interface Champ {
  cle: string;
  /** The profile field it reads and writes. */
  stocke: string;
  groupe: Groupe;
  pdf: string;
  genre: Genre;
  sensible: boolean;
}

const c = (cle: string, groupe: Groupe, pdf: string, genre: Genre, sensible = false, stocke = cle): Champ => ({ cle, stocke, groupe, pdf, genre, sensible });

export const CHAMPS: readonly Champ[] = [
  c('civilite', 'partager', 'Civilité', 'civilite'),
  c('nom', 'partager', 'Nom', 'texte'),
  c('prenom', 'partager', 'Prénom', 'texte'),
  c('naissance', 'partager', 'Date de naissance', 'date'),
  c('situationFam', 'partager', 'Situation familiale', 'texte'),
  c('adresse', 'partager', 'Adresse', 'texte'),
  c('tel', 'partager', 'Téléphone', 'texte'),
  c('email', 'partager', 'Email', 'texte'),
  c('nss', 'admin', 'N° Sécurité sociale', 'texte', true),
  c('cat', 'admin', "Catégorie d'invalidité", 'lecture', true),
  c('taux', 'admin', "Taux d'invalidité (MDPH)", 'lecture', true),
  c('rqth', 'admin', 'RQTH (travailleur handicapé)', 'liste', true),
  c('dossierCRAMIF', 'admin', 'N° dossier CPAM', 'texte', true),
  c('dossierMDPH', 'admin', 'N° dossier MDPH', 'texte', true),
  c('protection', 'admin', 'Mesure de protection juridique', 'liste', true),
  c('employeur', 'pro', 'Employeur', 'texte'),
  c('poste', 'pro', 'Poste occupé', 'texte'),
  c('matricule', 'pro', 'Matricule employeur', 'texte'),
  c('situation', 'desc', 'Ma situation (texte libre)', 'libre', true),
  c('objet', 'desc', 'Objet de la visite', 'libre', true, 'objetVisite'),
];

export const GROUPES: readonly Groupe[] = ['partager', 'admin', 'pro', 'desc'];
export const TITRES_GROUPES: Record<Groupe, string> = { partager: 'carte.grp_partager', admin: 'carte.grp_admin', pro: 'carte.grp_pro', desc: 'carte.grp_desc' };
const TITRES_PDF: Record<Exclude<Groupe, 'desc'>, string> = { partager: 'INFORMATIONS À PARTAGER', admin: 'SITUATION ADMINISTRATIVE', pro: 'SITUATION PROFESSIONNELLE' };

/** Options of the two list fields: stored value, lexicon key, French label. */
export const OPTIONS: Record<'rqth' | 'protection', [string, string, string][]> = {
  rqth: [
    ['', 'carte.rqth_nonRenseigne', '—'],
    ['oui', 'carte.rqth_oui', 'Oui'],
    ['non', 'carte.rqth_non', 'Non'],
    ['en_cours', 'carte.rqth_encours', 'En cours de demande'],
    ['refusee', 'carte.rqth_refusee', 'Refusée'],
  ],
  protection: [
    ['', 'carte.protection_nonRenseigne', '—'],
    ['aucune', 'carte.protection_aucune', 'Aucune mesure de protection'],
    ['sauvegarde_justice', 'carte.protection_sauvegarde', 'Sauvegarde de justice'],
    ['curatelle_simple', 'carte.protection_curatelleSimple', 'Curatelle simple'],
    ['curatelle_renforcee', 'carte.protection_curatelleRenforcee', 'Curatelle renforcée'],
    ['tutelle', 'carte.protection_tutelle', 'Tutelle'],
    ['habilitation_familiale', 'carte.protection_habilitation', 'Habilitation familiale'],
    ['mandat_protection_future', 'carte.protection_mandat', 'Mandat de protection future'],
  ],
};

const texte = (v: unknown) => (typeof v === 'string' ? v : v == null ? '' : String(v));

/** Whether the dossier's fund is a CRAMIF (its name says so, in any case). */
function fondsCramif(p: Profil): boolean {
  return /cramif/i.test(texte(p.caisse)) || /cramif/i.test(caisseDuProfil(p));
}

/** Lexicon key and French PDF label of a field (the fund's file number depends on the regime and the fund). */
export function libelleChamp(ch: Champ, p: Profil): { cle: string; pdf: string } {
  if (ch.cle === 'dossierCRAMIF') {
    if (estIeg(p)) return { cle: 'carte.lbl_dossierIeg', pdf: 'N° de dossier invalidité' };
    if (fondsCramif(p)) return { cle: 'carte.lbl_dossierCRAMIF', pdf: 'N° Dossier CRAMIF' };
    return { cle: 'carte.lbl_dossierCPAM', pdf: 'N° dossier CPAM' };
  }
  return { cle: 'carte.lbl_' + ch.cle, pdf: ch.pdf };
}

export const PARTAGE_DEFAUT: Record<string, boolean> = { civilite: true, nom: true, prenom: true, tel: true, email: true };

export function partageDe(reglages: Record<string, any> | null | undefined): Record<string, boolean> {
  const p = reglages?.carte?.partage;
  return estObjet(p) ? (p as Record<string, boolean>) : PARTAGE_DEFAUT;
}

export function nombreAffiches(partage: Record<string, boolean>): number {
  return CHAMPS.filter((ch) => partage[ch.cle] === true).length;
}

export function motPartage(n: number): string {
  return n <= 3 ? 'carte.nMotMinimal' : n <= 8 ? 'carte.nMotMesure' : 'carte.nMotComplet';
}

export interface Preset {
  id: 'minimal' | 'rdvCPAM' | 'rdvPrevoyance' | 'complet';
  cle: string;
  champs: string[];
}

export function presets(p: Profil): Preset[] {
  const prev = Array.isArray(p.organismes) && p.organismes.some((o: unknown) => estObjet(o) && /pr[ée]voyance/i.test(texte(o.type)));
  return [
    { id: 'minimal', cle: 'carte.presetMinimal', champs: ['nom', 'prenom', 'cat'] },
    { id: 'rdvCPAM', cle: 'carte.presetRdvCPAM', champs: ['nom', 'prenom', 'naissance', 'nss', 'cat', 'adresse', 'tel', 'email', 'objet'] },
    ...(prev ? [{ id: 'rdvPrevoyance' as const, cle: 'carte.presetRdvPrev', champs: ['nom', 'prenom', 'naissance', 'cat', 'taux', 'adresse', 'tel', 'email', 'objet'] }] : []),
    { id: 'complet', cle: 'carte.presetComplet', champs: CHAMPS.map((ch) => ch.cle) },
  ];
}

/** The preset matching the shown fields, else "custom". */
export function presetCourant(p: Profil, partage: Record<string, boolean>): Preset['id'] | 'custom' {
  const n = nombreAffiches(partage);
  return presets(p).find((pr) => pr.champs.length === n && pr.champs.every((k) => partage[k] === true))?.id ?? 'custom';
}

export function appliquerPreset(pr: Preset): Record<string, boolean> {
  return Object.fromEntries(CHAMPS.map((ch) => [ch.cle, pr.champs.includes(ch.cle)]));
}

/** The user-perceived characters of a text (an emoji, even one made of several code points, is one). */
function graphemes(s: string): string[] {
  const S = (Intl as any).Segmenter;
  if (typeof S === 'function') return Array.from(new S('fr', { granularity: 'grapheme' }).segment(s), (x: any) => x.segment as string);
  return Array.from(s);
}

export const LONGUEUR_MAX = 64;

/** A text longer than 64 characters cut to its first 64 and "…", never inside a character. */
export function couper(s: string, max = LONGUEUR_MAX): string {
  const g = graphemes(s);
  return g.length > max ? g.slice(0, max).join('') + '…' : s;
}

/** The label of a list value (its own text when it is not one of the list's). */
export function libelleOption(champ: 'rqth' | 'protection', v: string, traduire?: (cle: string) => string): string {
  const o = OPTIONS[champ].find(([val]) => val === v);
  if (!o) return v;
  return traduire ? traduire(o[1]) : o[2];
}

/** The value of a field as stored, trimmed (a list value as its label when `traduire` is given). */
export function valeurBrute(ch: Champ, p: Profil, traduire?: (cle: string) => string): string {
  const v = texte(p[ch.stocke]).trim();
  if (ch.genre === 'liste') return v ? libelleOption(ch.cle as 'rqth' | 'protection', v, traduire) : '';
  return v;
}

const CIVILITES_CLES: Record<string, string> = { Monsieur: 'civ.m', Madame: 'civ.mme', Autre: 'civ.autre' };

/** The value shown on screen: a date as DD/MM/YYYY, a long text cut; empty stays empty. */
export function valeurAffichee(ch: Champ, p: Profil, traduire?: (cle: string) => string): string {
  const v = valeurBrute(ch, p, traduire);
  if (!v) return '';
  if (ch.genre === 'civilite' && traduire && CIVILITES_CLES[v]) return traduire(CIVILITES_CLES[v]);
  const d = /^(\d{4})-(\d{2})-(\d{2})$/.exec(v);
  if (d) return `${d[3]}/${d[2]}/${d[1]}`;
  return couper(v);
}

// ---------------------------------------------------------------- contacts

export const TYPES_CONTACT: [string, string][] = [
  ['Personne de confiance', 'carte.ctConfiance'],
  ['Conjoint(e)', 'carte.ctConjoint'],
  ['Enfant', 'carte.ctEnfant'],
  ['Parent', 'carte.ctParent'],
  ['Médecin traitant', 'carte.ctMedecin'],
  ['Contact', 'carte.ctContact'],
  ['Autre', 'carte.ctAutre'],
];
export const TYPES_SENSIBLES = ['Médecin traitant', 'Autre'];
export const COULEURS_CONTACT = ['#5856d6', '#0071e3', '#10b981', '#ff9500', '#af52de'];
/** The same colours darkened for text, readable on the light card (contrast of at least 4.5:1). */
export const TEXTES_CONTACT = ['#4a48c0', '#0a63c2', '#047857', '#a14a00', '#8a3cb0'];

export interface Contact {
  id: string;
  type: string;
  prenom: string;
  nom: string;
  tel: string;
  email: string;
  inclure: boolean;
  langs: string[];
}

function contactVide(id: string, type: string): Contact {
  return { id, type, prenom: '', nom: '', tel: '', email: '', inclure: false, langs: [] };
}

export const CONTACTS_DEPART: readonly Contact[] = [
  contactVide('c0', 'Personne de confiance'),
  contactVide('c1', 'Conjoint(e)'),
  contactVide('c2', 'Enfant'),
  contactVide('c3', 'Parent'),
  contactVide('c4', 'Médecin traitant'),
];

/** The profile's contacts, else the five starting ones (written at the first change). */
export function contactsDe(p: Profil): Contact[] {
  const l = Array.isArray(p.contacts) ? p.contacts.filter(estObjet) : [];
  if (!l.length) return CONTACTS_DEPART.map((x) => ({ ...x, langs: [] }));
  return l.map((x: any, i: number) => ({
    id: texte(x.id) || 'c' + i,
    type: texte(x.type),
    prenom: texte(x.prenom),
    nom: texte(x.nom),
    tel: texte(x.tel),
    email: texte(x.email),
    inclure: x.inclure === true,
    langs: Array.isArray(x.langs) ? x.langs.filter((l: unknown) => typeof l === 'string') : [],
  }));
}

export function libelleTypeContact(type: string, traduire: (cle: string) => string): string {
  if (!type.trim()) return traduire('carte.ctContact');
  const t = TYPES_CONTACT.find(([v]) => v === type);
  return t ? traduire(t[1]) : type;
}

export function nouveauContact(maintenant: number): Contact {
  return contactVide('c' + maintenant, 'Contact');
}

/** The contact's name, phone and e-mail, the non-empty ones joined by " · ". */
export function ligneContact(x: Contact): string {
  return [[x.prenom.trim(), x.nom.trim()].filter(Boolean).join(' '), x.tel.trim(), x.email.trim()].filter(Boolean).join(' · ');
}

/** The spoken languages the table knows, in the list's order (French is always spoken and shown first elsewhere). */
export function languesConnues(x: Contact): string[] {
  return x.langs.filter((l, i) => l !== 'fr' && tableLangues[l] && x.langs.indexOf(l) === i);
}

export function basculerLangue(x: Contact, code: string): Contact {
  if (code === 'fr') return x;
  return { ...x, langs: x.langs.includes(code) ? x.langs.filter((l) => l !== code) : [...x.langs, code] };
}

// ---------------------------------------------------------------- links

export function lienTel(tel: string): string | null {
  const chiffres = tel.replace(/\D/g, '');
  return chiffres.length >= 4 && chiffres.length <= 15 ? 'tel:' + tel.replace(/[^\d+]/g, '') : null;
}

export function lienMail(email: string): string | null {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email.trim()) ? 'mailto:' + email.trim() : null;
}

export function lienAdresse(adresse: string): string | null {
  const a = adresse.trim();
  return a ? 'https://www.google.com/maps/search/?api=1&query=' + encodeURIComponent(a) : null;
}

// ---------------------------------------------------------------- PDF

export interface MarquePdf {
  nomCourt: string;
  domaine: string;
  logo?: string;
}

const MOIS = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'];

export function dateFrancaise(d: Date): string {
  return `${d.getDate() === 1 ? '1er' : d.getDate()} ${MOIS[d.getMonth()]} ${d.getFullYear()}`;
}

export function nomPersonne(p: Profil): string {
  return [texte(p.prenom).trim(), texte(p.nom).trim()].filter(Boolean).join(' ') || 'Sans nom';
}

/** The PDF's file name: "Carte de présentation — " + the person + " — " + the brand's short name + ".pdf". */
export function nomFichierCarte(p: Profil, marque: MarquePdf): string {
  return 'Carte de présentation — ' + nomPersonne(p) + ' — ' + marque.nomCourt + '.pdf';
}

const e = echapperHtml;

/** The card as an HTML page in French, every value written as text. */
export function htmlCarte(p: Profil, reglages: Record<string, any> | null | undefined, marque: MarquePdf, maintenant: Date): string {
  const partage = partageDe(reglages);
  const dest = texte(reglages?.carte?.dest).trim();
  const sections: string[] = [];
  for (const g of GROUPES) {
    const lignes = CHAMPS.filter((ch) => ch.groupe === g && partage[ch.cle] === true)
      .map((ch) => ({ ch, v: valeurBrute(ch, p) }))
      .filter((x) => x.v !== '');
    if (!lignes.length) continue;
    if (g === 'desc') {
      for (const { ch, v } of lignes) {
        sections.push(`<section><h2>${e(libelleChamp(ch, p).pdf.toUpperCase())}</h2><div class="libre">${e(v)}</div></section>`);
      }
    } else {
      const rangs = lignes.map(({ ch, v }) => `<tr><th>${e(libelleChamp(ch, p).pdf)}</th><td>${e(v)}</td></tr>`).join('');
      sections.push(`<section><h2>${e(TITRES_PDF[g])}</h2><table>${rangs}</table></section>`);
    }
  }
  const contacts = contactsDe(p).filter((x) => x.inclure && ligneContact(x) !== '');
  if (contacts.length) {
    const rangs = contacts
      .map((x) => {
        const langs = languesConnues(x);
        const l = langs.length ? `<div class="langues">Langues : ${e(['Français', ...langs.map((c) => tableLangues[c].nomFr)].join(', '))}</div>` : '';
        return `<tr><th>${e(x.type.trim() || 'Contact')}</th><td>${e(ligneContact(x))}${l}</td></tr>`;
      })
      .join('');
    sections.push(`<section><h2>CONTACTS</h2><table>${rangs}</table></section>`);
  }
  const logo = marque.logo ? `<img class="logo" src="${e(marque.logo)}" alt="">` : '';
  return `<!doctype html><html lang="fr"><head><meta charset="utf-8"><title>${e('Carte de présentation — ' + marque.nomCourt)}</title><style>
body{font-family:Helvetica,Arial,sans-serif;color:#1d1d1f;margin:34px 40px;font-size:13px;width:714px}
@media print{body{margin:12mm 14mm;width:auto}}
.bande{display:flex;align-items:center;gap:12px;border-bottom:3px solid #0071e3;padding-bottom:12px;margin-bottom:14px}
.logo{width:40px;height:40px}.marque{font-weight:700;font-size:18px}.sous{color:#555;font-size:12px}.date{margin-left:auto;color:#333}
h2{color:#0071e3;font-size:12px;letter-spacing:.06em;margin:18px 0 6px}
table{border-collapse:collapse;width:100%}th,td{text-align:left;vertical-align:top;padding:5px 8px;border-bottom:1px solid #e5e7eb}th{width:38%;color:#444;font-weight:600}
.libre{white-space:pre-wrap;border:1px solid #d1d5db;border-radius:6px;padding:8px 10px}
.langues{color:#777;font-size:11px;margin-top:2px}.pied{margin-top:24px;color:#666;font-size:11px;border-top:1px solid #e5e7eb;padding-top:8px}
</style></head><body>
<div class="bande">${logo}<div><div class="marque">${e(marque.nomCourt)}</div><div class="sous">Carte de présentation administrative</div></div><div class="date">Le ${e(dateFrancaise(maintenant))}</div></div>
${dest ? `<p><strong>Destinataire / objet :</strong> ${e(dest)}</p>` : ''}
${sections.length ? sections.join('\n') : '<p>Aucune information sélectionnée.</p>'}
<div class="pied">Document généré via ${e(marque.nomCourt)} · informations fournies par la personne · document indicatif, sans valeur officielle. <strong>${e(marque.domaine)}</strong></div>
</body></html>`;
}
