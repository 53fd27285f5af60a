// Page side of the desktop shell: the IPC property defined by the shell's page
// script, and typed access to the shell services the interface is granted.
// Outside the desktop shell `ipc()` is undefined and callers use their neutral values.

export interface OptionsInvoke {
  headers?: Record<string, string>;
}

export interface IpcOravelis {
  invoke(commande: string, args?: unknown, options?: OptionsInvoke): Promise<unknown>;
  ecouter(evenement: string, rappel: (charge: unknown) => void): Promise<() => void>;
}

export function ipc(): IpcOravelis | undefined {
  return (globalThis as { __ORAVELIS_IPC__?: IpcOravelis }).__ORAVELIS_IPC__;
}

/** Sends a command; rejects with the error text (a string) when the command fails. */
export function invoke<T = unknown>(commande: string, args?: unknown, options?: OptionsInvoke): Promise<T> {
  const canal = ipc();
  if (!canal) return Promise.reject('Hors de l’application de bureau');
  return canal.invoke(commande, args, options) as Promise<T>;
}

export function ecouter<T = unknown>(evenement: string, rappel: (charge: T) => void): Promise<() => void> {
  const canal = ipc();
  if (!canal) return Promise.resolve(() => {});
  return canal.ecouter(evenement, rappel as (charge: unknown) => void);
}
