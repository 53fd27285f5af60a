// Messages of the home screen's loads and exports, composed from their results.

export interface Restauration {
  ok: number;
  echecs: string[];
  renommes: { avant: string; apres: string }[];
}

export function messageDossierComplet(
  r: Restauration,
  listeRenommes: (p: Restauration['renommes']) => string,
  notePieces: string,
): string {
  let m = `Dossier complet chargé — ${r.ok} document(s) restauré(s)`;
  if (r.echecs.length > 0) m += ` (${r.echecs.length} échec[s])`;
  m += '.';
  const n = r.renommes.length;
  if (n === 1) {
    m +=
      "\n\nⓘ Un document portait le même nom qu'un document déjà présent dans votre dossier, mais ce n'était pas le même document." +
      `\n\nLes deux sont conservés : le nouveau a été enregistré sous un autre nom, avec un numéro ajouté (${listeRenommes(r.renommes)}).` +
      "\n\nPour le retrouver : onglet Mes documents, bouton « Ouvrir dans le gestionnaire de fichiers »."
  } else if (n > 1) {
    m +=
      `\n\nⓘ ${n} documents portaient le même nom que des documents déjà présents dans votre dossier, mais ce n'étaient pas les mêmes documents.` +
      `\n\nTous sont conservés : les nouveaux ont été enregistrés sous un autre nom, avec un numéro ajouté (${listeRenommes(r.renommes)}).` +
      "\n\nPour les retrouver : onglet Mes documents, bouton « Ouvrir dans le gestionnaire de fichiers »."
  }
  if (notePieces) m += `\n\n${notePieces}`;
  return m;
}

export interface ResultatExportToutAccueil {
  ok?: boolean;
  annule?: boolean;
  raison?: string;
  ecrits?: number;
  echecs?: string[];
  manquants?: { dossier: string; docs: string[] }[];
  volumineux?: string[];
}

/** The message after "Exporter tout (complets)"; null when nothing is to be said (cancelled). */
type Traduire = (cle: string, texte: string, v?: Record<string, string | number>) => string;

export const FR_NOTIF_MANQUANTS =
  "⚠ {n} document(s) n'ont pas pu être inclus (indisponibles sur cet appareil — cloud « fichiers à la demande » hors connexion). Laissez votre cloud terminer de synchroniser, puis relancez la sauvegarde.";
export const FR_NOTIF_VOLUMINEUX =
  "⚠ La sauvegarde de {liste} dépasse 200 Mo : elle est bien créée, mais ne pourra pas être rechargée dans l'application. Réduisez le volume de documents de cette personne.";

export function messageExportTout(r: ResultatExportToutAccueil, tr: Traduire): string | null {
  if (r.annule) return null;
  if (r.ok !== true) return r.raison === 'vide' ? 'Aucun dossier à exporter.' : 'Export indisponible.';
  let m = `Export terminé — ${r.ecrits ?? 0} dossier(s) complet(s) enregistré(s)`;
  if (r.echecs && r.echecs.length > 0) m += ` (${r.echecs.length} échec[s])`;
  m += '.';
  const manquants = (r.manquants ?? []).reduce((s, x) => s + (Array.isArray(x?.docs) ? x.docs.length : 0), 0);
  if (manquants > 0) m += `\n\n${tr('sav.notifManquants', FR_NOTIF_MANQUANTS, { n: manquants })}`;
  if (r.volumineux && r.volumineux.length > 0) m += `\n\n${tr('sav.notifVolumineux', FR_NOTIF_VOLUMINEUX, { liste: r.volumineux.join(', ') })}`;
  return m;
}

export function messageExportPortefeuille(r: { ok: boolean; nb?: number; annule?: boolean; erreur?: string }): string | null {
  if (r.ok) return `Portefeuille enregistré — ${r.nb ?? 0} dossier(s).`;
  if (r.annule) return null;
  return 'Échec de l\'enregistrement du portefeuille.' + (r.erreur ? `\n\n${r.erreur}` : '');
}
