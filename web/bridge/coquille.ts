// Page side of the desktop shell: the IPC property defined by the shell's page
// script, and typed access to the shell services the interface is granted.
// Outside the desktop shell `ipc()` is undefined and callers use their neutral values.
//
// Wire rules (what the native side does with a call):
// - `invoke(commande, args)` with `args` a JSON value sends it as the JSON body;
//   with `args` a Uint8Array / ArrayBuffer / typed array sends the raw bytes, and
//   `options.headers` travel as request headers ("x-vor-chemin" for ecrire_fichier,
//   "x-vor-arguments" for ecrire_document_coffre: its named values as percent-encoded
//   JSON beside the raw document, "path" for the file service's write_text_file).
// - A success resolves with the command's JSON result (null for commands without
//   one). Byte results ("lire_document_coffre", "lire_generation") travel raw and
//   resolve as a Uint8Array holding the same bytes, in file order, that a JSON list
//   of numbers would have held.
// - A failure rejects with the error text itself (a string, not an Error): a
//   command's French or OS error, a decoding error naming the command and the
//   key, the not-found error for a name outside the table, or the refusal of a
//   shell command that the permission set does not grant to the window "main".

export interface OptionsInvoke {
  headers?: Record<string, string>;
}

export interface IpcOravelis {
  invoke(commande: string, args?: unknown, options?: OptionsInvoke): Promise<unknown>;
  ecouter(evenement: string, rappel: (charge: unknown) => void): Promise<() => void>;
}

export function ipc(): IpcOravelis | undefined {
  if (typeof globalThis === 'undefined') return undefined;
  return (globalThis as { __ORAVELIS_IPC__?: IpcOravelis }).__ORAVELIS_IPC__;
}

/** Sends a command; rejects with the error text (a string) when the command fails. */
export function invoke<T = unknown>(commande: string, args?: unknown, options?: OptionsInvoke): Promise<T> {
  const canal = ipc();
  if (!canal) return Promise.reject('Hors de l’application de bureau');
  return canal.invoke(commande, args, options) as Promise<T>;
}

/** Listens to a shell event; resolves with the function that stops listening. */
export function ecouter<T = unknown>(evenement: string, rappel: (charge: T) => void): Promise<() => void> {
  const canal = ipc();
  if (!canal) return Promise.resolve(() => {});
  return canal.ecouter(evenement, rappel as (charge: unknown) => void);
}

// --- shell events -------------------------------------------------------------

/** Raised when the user asks to close the window, while at least one listener
 * exists: the window then stays open until the page destroys it. */
export const EVENEMENT_FERMETURE = 'fenetre:fermeture-demandee';
/** Files dragged over or dropped on the web view. */
export const EVENEMENT_GLISSER_DEPOSER = 'fenetre:glisser-deposer';

export interface GlisserDeposer {
  /** "survol": files are over the window; "depot": dropped; "annule": left without dropping. */
  type: 'survol' | 'depot' | 'annule';
  /** The dropped files' paths (empty except for "depot"). */
  chemins: string[];
  position?: { x: number; y: number };
}

export interface DemandeFermeture {
  /** Keeps the window open; the page destroys it itself later (`detruireFenetre`). */
  preventDefault(): void;
}

/**
 * Handles the window's close request: `rappel` runs on each request; unless it
 * calls `preventDefault()`, the window is destroyed once it has returned.
 */
export function surDemandeFermeture(
  rappel: (demande: DemandeFermeture) => void | Promise<void>,
): Promise<() => void> {
  return ecouter(EVENEMENT_FERMETURE, async () => {
    let retenue = false;
    try {
      await rappel({ preventDefault: () => (retenue = true) });
    } catch {
      /* a failing handler does not keep the window open */
    }
    if (!retenue) await detruireFenetre().catch(() => {});
  });
}

export function surGlisserDeposer(rappel: (evenement: GlisserDeposer) => void): Promise<() => void> {
  return ecouter<GlisserDeposer>(EVENEMENT_GLISSER_DEPOSER, rappel);
}

// --- window and web view ------------------------------------------------------

export function detruireFenetre(): Promise<void> {
  return invoke<void>('plugin:window|destroy', { label: 'main' });
}

/** Sets the web view's zoom factor (1 is the normal size). */
export function definirZoomVue(facteur: number): Promise<void> {
  return invoke<void>('plugin:webview|set_webview_zoom', { label: 'main', value: facteur });
}

// --- dialogs ----------------------------------------------------------------------

export interface FiltreFichiers {
  name: string;
  extensions: string[];
}

export interface OptionsOuvrir {
  directory?: boolean;
  multiple?: boolean;
  title?: string;
  defaultPath?: string;
  filters?: FiltreFichiers[];
}

export interface OptionsEnregistrer {
  title?: string;
  /** A file name, or a full path whose folder exists. */
  defaultPath?: string;
  filters?: FiltreFichiers[];
}

export type GenreMessage = 'info' | 'warning' | 'error';

/** The chosen path (a list when `multiple`), or null when the user cancelled. */
export function ouvrirDialogue(options: OptionsOuvrir = {}): Promise<string | string[] | null> {
  return invoke<string | string[] | null>('plugin:dialog|open', { options });
}

/** The path to save to, or null when the user cancelled. */
export function enregistrerDialogue(options: OptionsEnregistrer = {}): Promise<string | null> {
  return invoke<string | null>('plugin:dialog|save', { options });
}

/** A message box with one button; resolves when it is closed. */
export async function messageBureau(message: string, titre?: string, genre: GenreMessage = 'info'): Promise<void> {
  await invoke('plugin:dialog|message', { message, title: titre, kind: genre });
}

/**
 * A two-button question; true for the first answer. Without labels the buttons
 * are "OK" / "Annuler" (`ouiNon`: "Oui" / "Non").
 */
export async function questionBureau(
  message: string,
  options: { titre?: string; ok?: string; annuler?: string; genre?: GenreMessage; ouiNon?: boolean } = {},
): Promise<boolean> {
  const { titre, ok, annuler, genre = 'info', ouiNon = false } = options;
  const buttons =
    ok || annuler
      ? { [ouiNon ? 'YesNoCustom' : 'OkCancelCustom']: [ok ?? (ouiNon ? 'Oui' : 'OK'), annuler ?? (ouiNon ? 'Non' : 'Annuler')] }
      : ouiNon
        ? 'YesNo'
        : 'OkCancel';
  const reponse = await invoke<unknown>('plugin:dialog|message', { message, title: titre, kind: genre, buttons });
  return reponse === true;
}

// --- file service -------------------------------------------------------------------

/** Writes a text file; only paths inside the user's home folder are accepted. */
export async function ecrireFichierTexte(chemin: string, texte: string): Promise<void> {
  await invoke('plugin:fs|write_text_file', new TextEncoder().encode(texte), {
    headers: { path: encodeURIComponent(chemin) },
  });
}
