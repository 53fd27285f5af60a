// Keyboard shortcuts of the application: Ctrl/Cmd+Z undoes, Ctrl/Cmd+Y or
// Ctrl/Cmd+Shift+Z redoes (as window events, like the native menu); text fields
// keep their own undo. Enter in a field leaves it, so its formatting runs.

export type ActionClavier = 'app:annuler' | 'app:retablir' | null;

interface Touche {
  key: string;
  ctrlKey?: boolean;
  metaKey?: boolean;
  shiftKey?: boolean;
  altKey?: boolean;
}

export function dansChampTexte(cible: EventTarget | null | undefined): boolean {
  const el = cible as HTMLElement | null | undefined;
  if (!el || typeof el !== 'object' || !('tagName' in el)) return false;
  const tag = String(el.tagName).toUpperCase();
  if (tag === 'INPUT' || tag === 'TEXTAREA') return true;
  return !!el.isContentEditable;
}

export function actionClavier(e: Touche, cible: EventTarget | null | undefined): ActionClavier {
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return null;
  if (dansChampTexte(cible)) return null;
  const k = e.key.toLowerCase();
  if (k === 'z') return e.shiftKey ? 'app:retablir' : 'app:annuler';
  if (k === 'y') return 'app:retablir';
  return null;
}

/** Enter in an input other than a checkbox or a radio button: take the focus out. */
export function entreeQuitteChamp(e: Touche, cible: EventTarget | null | undefined): boolean {
  if (e.key !== 'Enter') return false;
  const el = cible as HTMLInputElement | null | undefined;
  if (!el || String(el.tagName).toUpperCase() !== 'INPUT') return false;
  const type = String(el.type || '').toLowerCase();
  return type !== 'checkbox' && type !== 'radio';
}
