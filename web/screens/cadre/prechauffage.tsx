// The dashboard drawn once, out of sight, while the home waits.
//
// The first dashboard a window draws pays for what it is the first to use: the
// font faces of its sizes and weights (looked up and loaded by the web engine
// the first time each is laid out), its dial's text and shapes. Under software
// rendering that first layout took some 150 ms more than any later one, all of
// it while the user waited for the dossier clicked. Here the real dashboard
// screen is rendered once with a small sample dossier, in a box placed outside
// the window (never painted, hidden from assistive technologies, inert), laid
// out, then removed: the dossier opened next finds those costs paid.
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { statutDossier } from '../../model';
import type { ContexteOnglet, EcranOnglet } from './contexte';
import type { DossierApp } from '../../shell/app/types';

const rien = () => {};

/** A dossier of the current year, entries up to this month, that shows the dashboard's usual cards. */
export function dossierEchantillon(maintenant = new Date()): DossierApp {
  const annee = maintenant.getFullYear();
  const journal = [];
  for (let mois = 0; mois <= maintenant.getMonth(); mois++) {
    journal.push({ id: `e-${mois}-s`, sourceKey: 'salaire', montantBrut: 1450, montantNet: 1130, mois, annee });
    journal.push({ id: `e-${mois}-p`, sourceKey: 'pension', montantBrut: 720, montantNet: 660, mois, annee });
  }
  return {
    id: 'prechauffage',
    libelle: 'Exemple',
    journal,
    coffre: [],
    profil: { prenom: 'Exemple', regimeSocial: 'regime-general', caisse: 'CPAM', cat: 'CAT 1', smc: '26000', annee, pensionMensuelle: '720' },
  };
}

function contexte(dossier: DossierApp): ContexteOnglet {
  const journal = dossier.journal ?? [];
  const profil = dossier.profil ?? {};
  return {
    dossier,
    dossiers: [dossier],
    profil,
    journal,
    coffre: [],
    reglages: {},
    depenses: {},
    setJournal: rien,
    setProfil: rien,
    setReglages: rien,
    setDepenses: rien,
    setCoffre: rien,
    setOnglet: rien,
    ongletsVisibles: ['dashboard'],
    centimes: true,
    setCentimes: rien,
    lectureSeule: true,
    partageRecu: false,
    role: '',
    perimetre: null,
    statut: statutDossier(journal, profil),
    notifier: rien,
    ouvrirModale: rien,
    modaleDisponible: () => false,
    operations: {
      remplacerDossier: rien,
      ajouterDossier: (d) => d as DossierApp,
      restaurerAvant: rien,
      ouvrirMettreAJour: rien,
      accueillirListe: async () => undefined,
      onExport: rien,
    },
  };
}

/**
 * Renders `Ecran` with the sample dossier in a box outside the window, lays it out,
 * and removes it: nothing is left in the page. A failure is only a warm-up missed.
 */
export function prechauffer(Ecran: EcranOnglet, hote: HTMLElement = document.body): void {
  const boite = document.createElement('div');
  boite.setAttribute('aria-hidden', 'true');
  boite.inert = true;
  boite.className = 'cadre-ecran';
  // Outside the window: laid out like the frame's column, never painted, never reached.
  boite.style.cssText = 'position:fixed;top:0;left:-20000px;width:1100px;pointer-events:none;';
  hote.append(boite);
  // Whatever goes wrong here stays here: no error reaches the page's handlers.
  const racine = createRoot(boite, { onUncaughtError: rien, onCaughtError: rien, onRecoverableError: rien });
  try {
    flushSync(() => racine.render(<Ecran ctx={contexte(dossierEchantillon())} />));
    boite.getBoundingClientRect();
  } catch {
    // the dossier opened later draws as it would have
  } finally {
    racine.unmount();
    boite.remove();
  }
}
