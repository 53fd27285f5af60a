// The application's services wired to the model, the store, the formats, the
// backups and the shell: what the dossier operations and the quit flow call.
import * as modele from '../../model';
import * as stock from '../../store';
import * as sauvegarde from '../../backup';
import * as formats from '../../formats';
import { migrerCoffreParId } from '../../bridge';
import { boiteMessage } from '../../bridge/dialogue';
import { afficherMessage } from '../dialogues';
import { remplir, traduire } from '../../i18n';
import { nomCourt } from '../../boot/marque';
import { messageRefus } from '../../screens/accueil/chargement';
import { dansCoquille, demanderOuiNon } from './fenetre';
import { attendreCalme } from './calme';
import * as exemples from '../../model/echantillons';
import type { ServicesOperations } from './operations';
import type { DossierApp } from './types';

/** The interface's version, written into exports and backups. */
export const VERSION_APP = '0.13.18';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Echantillons = { dossierExemple?: (i: number) => DossierApp | null; echantillons?: readonly unknown[] };
let echantillons: Echantillons = exemples as Echantillons;
/** The sample dossiers offered (the model's fifteen; tests put others in). */
export function definirEchantillons(e: Echantillons) {
  echantillons = e;
}
export const nbEchantillons = () => (Array.isArray(echantillons.echantillons) ? echantillons.echantillons.length : 0);
/** The regime of sample i ("ieg" for the IEG samples), for its badge. */
export function regimeEchantillon(i: number): string {
  const e = Array.isArray(echantillons.echantillons) ? (echantillons.echantillons[i] as any) : null;
  return String(e?.profil?.regimeSocial ?? e?.regimeSocial ?? '');
}

export function nouveauDossier(profil: Record<string, unknown>): DossierApp {
  return modele.identifierDossier(modele.normaliserDossier({ profil, journal: [] })) as DossierApp;
}

/** Texts of other screens' sections used here, with their French beside the key. */
const FRANCAIS_AILLEURS: Record<string, string> = {
  'sav.notifRefuseVolume':
    "⚠ La sauvegarde de {liste} n'a PAS été enregistrée : elle dépasse 200 Mo, et un fichier de cette taille ne pourrait pas être rechargé dans l'application. Retirez ou allégez des documents de cette personne, puis relancez une sauvegarde.",
  'commun.annuler': 'Annuler',
};

/** Lookup with the French text beside the key; placeholders are filled in both cases. */
export function traduireRempli(cle: string, texte: string, valeurs?: Record<string, unknown>): string {
  return remplir(traduire(cle, texte, valeurs as any), valeurs as any);
}

/** Lookup of the application's texts (section `app` and the few keys of other sections it shows). */
export function tApp(cle: string, valeurs?: Record<string, unknown>): string {
  return traduireRempli(cle, FRANCAIS_AILLEURS[cle] ?? cle, valeurs);
}

export const servicesOperations: ServicesOperations = {
  t: tApp,
  version: VERSION_APP,
  dansCoquille,
  demanderOuiNon,
  attendreCalme: () => attendreCalme(),
  afficherMessage,
  dossierReel: (d) => modele.dossierReel(d) as DossierApp,
  identifierDossier: (d) => modele.identifierDossier(d as any) as DossierApp,
  nouvelIdDossier: modele.nouvelIdDossier,
  nouveauProfil: (c) => modele.nouveauProfil(c as any) as any,
  nouveauDossier,
  dossierExemple: (i) => {
    try {
      return echantillons.dossierExemple ? echantillons.dossierExemple(i) : null;
    } catch {
      return null;
    }
  },
  nbExemples: nbEchantillons,
  verifierFormatDossier: (v) => formats.verifierFormatDossier(v) as any,
  messageRefus: (r) => messageRefus(r, nomCourt),
  comparerVersions: (a, b) => stock.comparerVersions(a as any, b as any),
  appauvrirait: (a, b) => stock.appauvrirait(a as any, b as any),
  chercherHomonyme: (d, l) => stock.chercherHomonyme(d as any, l) as DossierApp | null,
  ecrireAvant: (id, d) => stock.ecrireAvant(id, d as any),
  lireAvant: (id) => stock.lireAvant(id) as DossierApp | null,
  effacerAvant: stock.effacerAvant,
  ecrireDossier: (id, d) => stock.ecrireDossier(id, d as any),
  supprimerDossierStocke: stock.supprimerDossierStocke,
  effacerInstantanes: stock.effacerInstantanes,
  miroirDurable: stock.miroirDurable,
  dossierSauvegarde: sauvegarde.dossierSauvegarde,
  choisirDossierSauvegarde: sauvegarde.choisirDossierSauvegarde,
  sauvegarderTout: (l, v) => sauvegarde.sauvegarderTout(l as any, v) as any,
  importerDossierComplet: (f) => formats.importerDossierComplet(f) as any,
  placerPieces: async (d, lecture) => {
    await migrerCoffreParId(String(d.id ?? ''), stock.nomDossierCoffre(d), stock.libelleCoffre(d));
    return formats.restaurerPiecesCoffre(stock.nomDossierCoffre(d), (lecture.documents ?? []) as any);
  },
};

/** A warning box titled as given; outside the desktop shell, the page's alert. */
export async function avertir(message: string, titre: string): Promise<void> {
  if (dansCoquille()) {
    try {
      await boiteMessage(message, titre, 'warning');
      return;
    } catch {
      /* the page's alert below */
    }
  }
  try {
    window.alert(message);
  } catch {
    /* nothing can be shown */
  }
}
