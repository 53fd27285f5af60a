// Yes/no questions for the screens: the in-page confirmation host when one is
// drawn, else the shell's dialog service, else the page's own confirm box.
import { invoke, ipc } from '../../bridge/coquille';

export interface DemandeConfirmation {
  message: string;
  titre?: string;
  ok?: string;
  annuler?: string;
  resoudre: (reponse: boolean) => void;
}

export interface OptionsConfirmation {
  titre?: string;
  ok?: string;
  annuler?: string;
  /** The answer when no dialog at all can be shown (default false). */
  defautSiIndispo?: boolean;
}

export type HoteConfirmationFn = (demande: DemandeConfirmation) => void;

let hote: HoteConfirmationFn | null = null;

/** Makes `h` the function that receives requests; returns its removal, which does
 * nothing when another host has been registered since. */
export function enregistrerHoteConfirmation(h: HoteConfirmationFn): () => void {
  hote = h;
  return () => {
    if (hote === h) hote = null;
  };
}

/** Command of the shell's dialog service that shows message boxes and questions. */
export const COMMANDE_DIALOGUE = 'plugin:dialog|message';

/** Reads the dialog service's answer to a two-button question. */
export function reponseOuiNon(reponse: unknown, ok: string | undefined): boolean {
  if (typeof reponse === 'boolean') return reponse;
  if (typeof reponse === 'string') return reponse === 'Ok' || reponse === 'Yes' || (!!ok && reponse === ok);
  return false;
}

/** Asks the shell's dialog service a yes/no question; rejects when it cannot. */
export async function questionBureau(
  message: string,
  { titre, ok, annuler, genre = 'info' }: { titre?: string; ok?: string; annuler?: string; genre?: string },
): Promise<boolean> {
  const args: Record<string, unknown> = { message, kind: genre };
  if (titre) args.title = titre;
  args.buttons = ok || annuler ? { OkCancelCustom: [ok ?? 'OK', annuler ?? 'Annuler'] } : 'OkCancel';
  const reponse = await invoke<unknown>(COMMANDE_DIALOGUE, args);
  return reponseOuiNon(reponse, ok);
}

/** Asks a yes/no question; resolves to the answer. */
export async function demanderConfirmation(message: string, options: OptionsConfirmation = {}): Promise<boolean> {
  const { titre, ok, annuler, defautSiIndispo = false } = options;
  const h = hote;
  if (h) {
    return new Promise<boolean>((resoudre) => {
      let fait = false;
      const une = (r: boolean) => {
        if (fait) return;
        fait = true;
        resoudre(!!r);
      };
      try {
        h({ message, titre, ok, annuler, resoudre: une });
      } catch {
        une(defautSiIndispo);
      }
    });
  }
  if (ipc()) {
    try {
      return await questionBureau(message, { titre, ok, annuler });
    } catch {
      // the page's confirm box below
    }
  }
  try {
    const boite = (globalThis as { confirm?: (texte: string) => boolean }).confirm;
    if (typeof boite !== 'function') return defautSiIndispo;
    return !!boite(titre ? `${titre}\n\n${message}` : message);
  } catch {
    return defautSiIndispo;
  }
}
