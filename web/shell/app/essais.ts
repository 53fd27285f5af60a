// Test helpers shared by the shell's unit tests: an in-memory application state
// and services recording what they were asked.
import { vi } from 'vitest';
import type { ServicesOperations } from './operations';
import type { AccesEtat, DossierApp, EtatDossiers } from './types';

export function etatEnMemoire(initial: Partial<EtatDossiers> = {}) {
  let etat: EtatDossiers = { dossiers: [], actif: null, screen: 'dossiers', draft: null, demosVisibles: false, ...initial };
  const compteurs = { changements: 0, marque: false };
  const acces: AccesEtat = {
    lire: () => etat,
    ecrire: (p) => {
      etat = { ...etat, ...p };
    },
    changement: () => {
      compteurs.changements += 1;
      compteurs.marque = true;
    },
    effacerMarque: () => {
      compteurs.marque = false;
    },
  };
  return { acces, compteurs, etat: () => etat };
}

let n = 0;
export function servicesEssai(reponses: boolean[] = [], extra: Partial<ServicesOperations> = {}) {
  const questions: { message: string; titre?: string; ok?: string; annuler?: string; defaut?: boolean }[] = [];
  const messages: string[] = [];
  const avant = new Map<string, DossierApp>();
  const ecrits: string[] = [];
  const supprimes: string[] = [];
  const s: ServicesOperations = {
    t: (cle, v) => (v ? `${cle}${JSON.stringify(v)}` : cle),
    version: '0.13.18',
    dansCoquille: () => false,
    demanderOuiNon: vi.fn(async (message, o) => {
      questions.push({ message, titre: o.titre, ok: o.ok, annuler: o.annuler, defaut: o.defautSiIndispo });
      return reponses.length ? reponses.shift()! : !!o.defautSiIndispo;
    }),
    afficherMessage: (m) => {
      messages.push(m);
    },
    dossierReel: (d) => ({ ...(d as DossierApp), demo: false }),
    identifierDossier: (d) => (d.id && d.libelle ? d : { ...d, id: d.id ?? `d_${++n}`, libelle: d.libelle || `${d.profil?.prenom ?? ''} ${d.profil?.nom ?? ''}`.trim() || 'Mon dossier' }),
    nouvelIdDossier: () => `d_nouveau_${++n}`,
    nouveauProfil: (c) => ({ cat: 'CAT 1', organismes: [{ type: 'CPAM', nom: 'CPAM' }], ...c }),
    nouveauDossier: (profil) => ({ id: `d_${++n}`, libelle: `${profil.prenom ?? ''} ${profil.nom ?? ''}`.trim(), profil, journal: [] }),
    dossierExemple: (i) => ({ demo: true, demoIndex: i, profil: { nom: `Démo ${i}` }, journal: [] }),
    nbExemples: () => 3,
    comparerVersions: (f, c) => {
      if (!f.dateModif || !c.dateModif) return 'inconnu';
      return f.dateModif > c.dateModif ? 'fichier-plus-recent' : f.dateModif < c.dateModif ? 'cible-plus-recente' : 'egal';
    },
    appauvrirait: (f, c) => (f.journal?.length ?? 0) < (c.journal?.length ?? 0),
    chercherHomonyme: (d, liste) =>
      liste.find((x) => x && !x.demo && x.id !== d.id && x.profil?.nom === d.profil?.nom && x.profil?.prenom === d.profil?.prenom) ?? null,
    ecrireAvant: (id, d) => {
      avant.set(id, d);
      return true;
    },
    lireAvant: (id) => avant.get(id) ?? null,
    effacerAvant: (id) => {
      avant.delete(id);
    },
    ecrireDossier: (id) => {
      ecrits.push(id);
      return true;
    },
    supprimerDossierStocke: (id) => {
      supprimes.push(id);
      return true;
    },
    effacerInstantanes: () => {},
    miroirDurable: async () => true,
    dossierSauvegarde: () => null,
    choisirDossierSauvegarde: async () => null,
    sauvegarderTout: async () => ({ ok: true, ecrits: 1, echecs: [], manquants: [], volumineux: [] }),
    importerDossierComplet: async () => ({ dossier: null }),
    placerPieces: async () => undefined,
    ...extra,
  };
  return { s, questions, messages, avant, ecrits, supprimes };
}
