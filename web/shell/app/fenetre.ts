// The desktop window as the application component uses it: the close request
// (held while the quit flow runs), the window's destruction, the Édition menu
// state and the yes/no question of the dialog service.
import { detruireFenetre as detruire, EVENEMENT_FERMETURE, invoke, ipc, surDemandeFermeture } from '../../bridge/coquille';
import { questionBureau } from '../../shell/dialogues/confirmation';
import type { OptionsQuestion } from './types';

/** Event raised by the shell when the user asks to close the window. */
export const EVT_FERMETURE = EVENEMENT_FERMETURE;
export const CMD_MENU = 'menu_dossier_ouvert';

export const dansCoquille = () => !!ipc();

/**
 * Installs the close-request handler: `surDemande` answers true when the window
 * may close at once (the shell's helper then destroys it), false when it is held.
 */
export function ecouterFermeture(surDemande: () => boolean): () => void {
  if (!ipc()) return () => {};
  let retirer: (() => void) | null = null;
  let fini = false;
  void surDemandeFermeture((demande) => {
    if (!surDemande()) demande.preventDefault();
  }).then((r) => {
    if (fini) r();
    else retirer = r;
  });
  return () => {
    fini = true;
    retirer?.();
  };
}

export function detruireFenetre(): Promise<void> {
  return detruire();
}

export function envoyerMenuDossierOuvert(ouvert: boolean): Promise<void> {
  if (!ipc()) return Promise.resolve();
  return invoke<void>(CMD_MENU, { ouvert }).then(
    () => undefined,
    () => undefined,
  );
}

/**
 * Yes/no question of the dossier operations: the shell's ask inside the desktop
 * shell; if that fails, and always outside it, the page's confirm box (title, a
 * blank line, the message); if that throws too, `defautSiIndispo`.
 */
export async function demanderOuiNon(message: string, o: OptionsQuestion = {}): Promise<boolean> {
  if (ipc()) {
    try {
      return await questionBureau(message, { titre: o.titre, ok: o.ok, annuler: o.annuler });
    } catch {
      /* the page's own box below */
    }
  }
  try {
    const texte = o.titre ? `${o.titre}\n\n${message}` : message;
    return !!window.confirm(texte);
  } catch {
    return !!o.defautSiIndispo;
  }
}
