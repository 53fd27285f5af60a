// JSON files through which dossiers leave and enter the application: the
// portfolio (every dossier, no documents), the single dossier and the shared
// dossier filtered for one recipient's role.

import { enteteFichier, horodatage } from './archive';
import {
  afficherBoite,
  choisirEnregistrement,
  ecrireTexte,
  estBureau,
  lireTexteFichier,
  nomCourt,
  normaliserDossier,
  peutSaisir,
  telecharger,
  texteErreur,
  traduire,
  verifierSchemaDossier,
  type Dossier,
} from './appuis';

const estObjet = (v: unknown): v is Record<string, any> => !!v && typeof v === 'object' && !Array.isArray(v);
const texte = (v: unknown) => (v == null ? '' : String(v));
const json = (v: unknown) => JSON.stringify(v, null, 2);

// --- portfolio --------------------------------------------------------------

export function construirePortefeuille(dossiers: readonly Dossier[], version?: string) {
  const reels = (dossiers ?? []).filter((d) => d && !d.demo);
  return {
    ...enteteFichier('portefeuille', version),
    nbDossiers: reels.length,
    index: reels.map((d) => ({ id: texte(d.id), nom: texte(d.profil?.nom), prenom: texte(d.profil?.prenom) })),
    dossiers: reels,
  };
}

export function nomFichierPortefeuille(nb: number, date: Date = new Date()): string {
  return `mon-portefeuille_${horodatage(date)}_${nb}-dossier${nb > 1 ? 's' : ''}.json`;
}

export type ResultatExport = { ok: true; nb?: number } | { ok: false; annule?: true; erreur?: string };

export async function exporterPortefeuille(dossiers: readonly Dossier[], version?: string): Promise<ResultatExport> {
  try {
    const objet = construirePortefeuille(dossiers, version);
    const contenu = json(objet);
    const nom = nomFichierPortefeuille(objet.nbDossiers);
    if (estBureau()) {
      const chemin = await choisirEnregistrement(nom, {
        name: traduire('station.filtrePortefeuille', `Portefeuille ${nomCourt}`),
        extensions: ['json'],
      });
      if (!chemin) return { ok: false, annule: true };
      await ecrireTexte(chemin, contenu);
      return { ok: true, nb: objet.nbDossiers };
    }
    telecharger(contenu, nom, 'application/json');
    return { ok: true, nb: objet.nbDossiers };
  } catch (e) {
    return { ok: false, erreur: texteErreur(e) };
  }
}

/** The rule for a professional dossier read from a file: it comes in as a new dossier. */
export function regleDossierPro(d: Dossier): Dossier {
  if (!estObjet(d) || d.pro !== true) return d;
  const { pro: _pro, id: _id, ...reste } = d;
  if (reste.libelle === 'Mon dossier pro') delete reste.libelle;
  return reste;
}

export interface LecturePortefeuille {
  dossiers: Dossier[];
  ignores: number;
}

export function lirePortefeuille(valeur: unknown): LecturePortefeuille {
  if (!estObjet(valeur)) throw new Error(traduire('station.errFichierVide', 'Fichier vide ou illisible.'));
  let candidats: unknown[];
  if ((valeur.type === 'portefeuille' || valeur.schema === 'quillane/portefeuille') && Array.isArray(valeur.dossiers)) {
    candidats = valeur.dossiers;
  } else if (valeur.type === 'dossier' && valeur.dossier != null) {
    candidats = [valeur.dossier];
  } else if ('profil' in valeur) {
    candidats = [valeur];
  } else {
    throw new Error(traduire('station.errPasNotreFichier', `Ce fichier n'est pas un fichier ${nomCourt}.`));
  }
  const dossiers: Dossier[] = [];
  let ignores = 0;
  for (const c of candidats) {
    if (c == null) {
      ignores++;
      continue;
    }
    if (estObjet(c) && c.demo === true) continue;
    if (!verifierSchemaDossier(c).ok) {
      ignores++;
      continue;
    }
    dossiers.push(normaliserDossier(regleDossierPro(c as Dossier)));
  }
  return { dossiers, ignores };
}

export async function importerPortefeuille(fichier: Blob): Promise<LecturePortefeuille> {
  let contenu: string;
  try {
    contenu = await lireTexteFichier(fichier);
  } catch {
    throw new Error(traduire('station.errLectureFichier', 'Impossible de lire le fichier.'));
  }
  let valeur: unknown;
  try {
    valeur = JSON.parse(contenu);
  } catch {
    throw new Error(traduire('station.errPasPortefeuille', `Fichier illisible : ce n'est pas un portefeuille ${nomCourt}.`));
  }
  return lirePortefeuille(valeur);
}

// --- single and shared dossier -------------------------------------------------

export type ResultatEnregistrement = { ok: true } | { ok: false; annule?: true };

export async function enregistrerJson(contenu: string, nom: string): Promise<ResultatEnregistrement> {
  try {
    if (estBureau()) {
      const chemin = await choisirEnregistrement(nom, { name: `Dossier ${nomCourt}`, extensions: ['json'] });
      if (!chemin) return { ok: false, annule: true };
      await ecrireTexte(chemin, contenu);
      return { ok: true };
    }
    telecharger(contenu, nom, 'application/json');
    return { ok: true };
  } catch {
    await afficherBoite(traduire('sav.alertEchecEnreg', "Échec de l'enregistrement du fichier."), 'error');
    return { ok: false };
  }
}

export function construireDossierJson(dossier: Dossier, version?: string) {
  return { app: nomCourt, type: 'dossier', version: version ?? '', date: new Date().toISOString(), dossier };
}

export function nomFichierDossier(date: Date = new Date()): string {
  return `mon-dossier-precieux_${horodatage(date)}.json`;
}

export function exporterDossierJson(dossier: Dossier, version?: string): Promise<ResultatEnregistrement> {
  return enregistrerJson(json(construireDossierJson(dossier, version)), nomFichierDossier());
}

/** Holder's name as a file-name piece: no accents, hyphens for everything else, lower case. */
export function slugTitulaire(nom: unknown): string {
  return texte(nom)
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[^A-Za-z0-9_-]+/g, '-')
    .toLowerCase();
}

/** What the sharing screen passes: the filtered dossier, the role, the holder's name, the perimeter, the declared-title flag, the version. */
type ArgumentsPartage = [dossier: Dossier, role: string, titulaire: string, perimetre: unknown, titreDeclare: boolean, version?: string];

export function construirePartage(...[dossier, role, titulaire, perimetre, titreDeclare, version]: ArgumentsPartage) {
  return {
    app: nomCourt,
    type: 'dossier-partage',
    version: version ?? '',
    date: new Date().toISOString(),
    role,
    titulaireLibelle: titulaire,
    perimetre: perimetre ?? null,
    titreDeclare: titreDeclare === true,
    dossier,
  };
}

export function nomFichierPartage(role: string, titulaire: string, date: Date = new Date()): string {
  return `partage-${role}-${slugTitulaire(titulaire)}_${horodatage(date)}.json`;
}

export function exporterPartage(...[dossier, role, titulaire, perimetre, titreDeclare, version]: ArgumentsPartage): Promise<ResultatEnregistrement> {
  // A sample dossier is never shared: its recipient's store would never keep it.
  if (estObjet(dossier) && dossier.demo === true) return Promise.resolve({ ok: false });
  const objet = construirePartage(dossier, role, titulaire, perimetre, role === 'aidant' && titreDeclare === true, version);
  return enregistrerJson(json(objet), nomFichierPartage(role, titulaire));
}

/** The dossier stored when a recipient accepts a shared file. */
export function dossierPartageRecu(fichier: Record<string, any>, recuLe: Date = new Date()): Dossier {
  const role = texte(fichier.role);
  return {
    ...(fichier.dossier as Dossier),
    role,
    lectureSeule: !peutSaisir(role),
    partageDe: {
      titulaireLibelle: texte(fichier.titulaireLibelle),
      role,
      perimetre: fichier.perimetre ?? null,
      titreDeclare: fichier.titreDeclare === true,
      recuLe: recuLe.toISOString(),
    },
  };
}

export type VerificationFormat =
  | { ok: true; dossier: Dossier }
  | { ok: false; raison: 'format' | 'partage' | 'portefeuille' | 'futur' };

export function verifierFormatDossier(valeur: unknown): VerificationFormat {
  if (!estObjet(valeur)) return { ok: false, raison: 'format' };
  if (valeur.type === 'dossier-partage' || 'partageVue' in valeur) return { ok: false, raison: 'partage' };
  if ((valeur.type === 'portefeuille' || valeur.schema === 'quillane/portefeuille') && Array.isArray(valeur.dossiers)) {
    return { ok: false, raison: 'portefeuille' };
  }
  const dossier = 'dossier' in valeur && valeur.dossier != null ? valeur.dossier : valeur;
  if (estObjet(dossier) && 'partageVue' in dossier) return { ok: false, raison: 'partage' };
  const schema = verifierSchemaDossier(dossier);
  if (!schema.ok) return { ok: false, raison: schema.raison };
  return { ok: true, dossier: regleDossierPro(dossier as Dossier) };
}
