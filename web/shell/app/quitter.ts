// Quit flow run on the window's close request (the close button and the menu's
// "Quitter" alike). With nothing unsaved and every store write successful the
// window closes at once; otherwise every dossier is backed up (or the user is
// offered to choose a backup folder), failures are reported, then the window
// is destroyed. When something could not be written on this computer, the user
// is told so and offered a copy in a file first. The durable copy is flushed
// before the window goes.
import { sauvegardeComplete } from './operations';
import type { DossierApp, OptionsQuestion, ResultatSauvegardeTout } from './types';

/** Outcome of a file export of every dossier. */
export type ResultatCopie = { ok: true } | { ok: false; annule?: boolean; erreur?: string };

/** Longest wait for the last writes before the window goes. */
export const DELAI_VIDAGE_MS = 5000;
/** How many times the copy is offered again after a failed or cancelled one. */
const ESSAIS_COPIE = 5;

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
  /** Saves the store and writes the durable copy at once; resolves when done. */
  vider(): Promise<void>;
  /** Writes every dossier into a file the user chooses. */
  exporterTout(dossiers: DossierApp[]): Promise<ResultatCopie>;
  detruire(): Promise<void>;
}

/** Waits for `p`, at most `ms`; never rejects. */
async function auPlus(p: Promise<unknown>, ms: number): Promise<void> {
  let id: ReturnType<typeof setTimeout> | undefined;
  await Promise.race([p.catch(() => {}), new Promise<void>((ok) => (id = setTimeout(ok, ms)))]);
  if (id !== undefined) clearTimeout(id);
}

/** The warning boxes that follow a backup at quit, in the order they are shown. */
export function messagesApresSauvegarde(r: ResultatSauvegardeTout, t: ServicesQuitter['t'], ecrit = true): string[] {
  const msgs: string[] = [];
  if (!r || !r.ok) return msgs;
  const echecs = r.echecs ?? [];
  const manquants = r.manquants ?? [];
  // "Vos données restent sur cet appareil" only when they do; otherwise the
  // question that offers a copy says what is not written.
  if (echecs.length > 0) {
    if (ecrit) msgs.push(t('app.quitEchecMsg', { n: echecs.length, liste: echecs.join(', ') }));
  } else {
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

  const avertir = async (m: string, titre: string) => {
    try {
      await s.avertir(m, titre);
    } catch {
      /* a box that cannot be shown does not stop the quit */
    }
  };
  const ecritPartout = () => {
    try {
      return s.toutEcrit();
    } catch {
      return false;
    }
  };

  /** Something is not written on this computer: a copy in a file is offered until made or declined. */
  async function proposerCopie(titre: string) {
    for (let i = 0; i < ESSAIS_COPIE; i++) {
      const oui = await s.demander(s.t('app.quitNonEcritMsg'), {
        titre,
        ok: s.t('app.quitNonEcritOk'),
        annuler: s.t('app.quitNonEcritNon'),
      });
      if (!oui) return;
      const r = await s.exporterTout(s.dossiers());
      if (r.ok) {
        s.effacerMarque();
        return;
      }
      if (!r.annule) await avertir(s.t('app.quitNonEcritEchec', { erreur: r.erreur ?? '' }), titre);
    }
  }

  async function flux() {
    const titre = s.t('app.quitTitre');
    try {
      // A failed write is tried once more before anything is said about it.
      await auPlus(s.vider(), DELAI_VIDAGE_MS);
      const ecrit = ecritPartout();
      let complete = false;
      if (s.dossierSauvegarde()) {
        const r = await s.sauvegarderTout(s.dossiers(), s.version);
        complete = sauvegardeComplete(r);
        if (complete) s.effacerMarque();
        for (const m of messagesApresSauvegarde(r, s.t, ecrit)) await avertir(m, titre);
      } else if (ecrit) {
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
      if (!complete && !ecritPartout()) await proposerCopie(titre);
    } catch {
      /* the window closes whatever happened */
    }
    await fermer();
  }

  async function fermer() {
    await auPlus(s.vider(), DELAI_VIDAGE_MS);
    try {
      await s.detruire();
    } catch {
      enCours = false;
    }
  }

  /**
   * Answers false (the close is held) and closes the window itself once the
   * last writes are on disk; a close request during the flow is refused.
   */
  return function surDemandeFermeture(): boolean {
    if (enCours) return false;
    let propre = false;
    try {
      propre = !s.marqueNonSauve() && s.toutEcrit();
    } catch {
      propre = false;
    }
    enCours = true;
    void (propre ? fermer() : flux());
    return false;
  };
}
