// Message boxes titled with the brand's short name.
import { invoke, ipc } from '../../bridge/coquille';
import { nomCourt } from '../../boot/marque';
import { COMMANDE_DIALOGUE } from './confirmation';

/** Shows a message: the shell's message box titled with the brand's short name;
 * when it cannot be shown, and outside the desktop shell, the page's alert.
 * Resolves once the box is closed; never rejects. */
export async function afficherMessage(texte: string): Promise<void> {
  const message = String(texte ?? '');
  if (ipc()) {
    try {
      await invoke(COMMANDE_DIALOGUE, { message, title: nomCourt, kind: 'info' });
      return;
    } catch {
      // the page's alert below
    }
  }
  try {
    const alerte = (globalThis as { alert?: (t: string) => void }).alert;
    if (typeof alerte === 'function') alerte(message);
  } catch {
    // nothing can be shown
  }
}
