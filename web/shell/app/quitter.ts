// Quit flow run on the window's close request. With nothing unsaved and every
// store write successful the window closes at once; otherwise every dossier is
// backed up (or the user is offered to choose a backup folder), failures are
// reported, then the window is destroyed.
import { sauvegardeComplete } from './operations';
import type { DossierApp, OptionsQuestion, ResultatSauvegardeTout } from './types';

export interface ServicesQuitter {
  t(cle: string, valeurs?: Record<string, unknown>): string;
  version: string;
  marqueNonSauve(): boolean;
  effacerMarque(): void;
  toutEcrit(): boolean;
  dossiers(): DossierApp[];
  dossierSauvegarde(): string | null;
  choisirDossierSauvegarde(): Promise<string | null>;
  sauvegarderTout(dossiers: DossierApp[], version: string): Promise<ResultatSauvegardeTout>;
  demander(message: string, options: OptionsQuestion): Promise<boolean>;
  avertir(message: string, titre: string): Promise<void>;
  detruire(): Promise<void>;
}

/** The warning boxes that follow a backup at quit, in the order they are shown. */
export function messagesApresSauvegarde(r: ResultatSauvegardeTout, t: ServicesQuitter['t']): string[] {
  const msgs: string[] = [];
  if (!r || !r.ok) return msgs;
  const echecs = r.echecs ?? [];
  const manquants = r.manquants ?? [];
  if (echecs.length > 0) msgs.push(t('app.quitEchecMsg', { n: echecs.length, liste: echecs.join(', ') }));
  else {
    const n = manquants.reduce((s, m) => s + (Array.isArray(m?.docs) ? m.docs.length : 0), 0);
    if (n > 0) msgs.push(t('app.quitManquantsMsg', { n }));
  }
  const volumineux = r.volumineux ?? [];
  if (volumineux.length > 0) msgs.push(t('sav.notifRefuseVolume', { liste: volumineux.join(', ') }));
  return msgs;
}

/**
 * Returns the close-request handler: it answers true when the window may close
 * at once, false when the close is held (a flow runs, or already runs).
 */
export function creerQuitter(s: ServicesQuitter) {
  let enCours = false;

  async function flux() {
    const titre = s.t('app.quitTitre');
    try {
      if (s.dossierSauvegarde()) {
        const r = await s.sauvegarderTout(s.dossiers(), s.version);
        if (sauvegardeComplete(r)) s.effacerMarque();
        for (const m of messagesApresSauvegarde(r, s.t)) {
          try {
            await s.avertir(m, titre);
          } catch {
            /* a box that cannot be shown does not stop the quit */
          }
        }
      } else {
        const oui = await s.demander(s.t('app.quitConfigMsg'), {
          titre,
          ok: s.t('app.quitConfigOk'),
          annuler: s.t('app.quitConfigNon'),
        });
        if (oui) {
          const dossier = await s.choisirDossierSauvegarde();
          if (dossier) {
            const r = await s.sauvegarderTout(s.dossiers(), s.version);
            if (sauvegardeComplete(r)) s.effacerMarque();
          }
        }
      }
    } catch {
      /* the window closes whatever happened */
    }
    try {
      await s.detruire();
    } catch {
      enCours = false;
    }
  }

  return function surDemandeFermeture(): boolean {
    if (enCours) return false;
    let propre = false;
    try {
      propre = !s.marqueNonSauve() && s.toutEcrit();
    } catch {
      propre = false;
    }
    if (propre) return true;
    enCours = true;
    void flux();
    return false;
  };
}
