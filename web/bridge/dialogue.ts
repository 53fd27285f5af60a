// The shell's dialog service as the bridge uses it: message boxes and the
// folder chooser. Stand-in over the shell's dialog commands until the shell's
// page module offers its own helpers.
import { invoke } from './coquille';

export type GenreBoite = 'info' | 'warning' | 'error';

export async function boiteMessage(texte: string, titre: string, genre: GenreBoite): Promise<void> {
  await invoke('plugin:dialog|message', { message: texte, title: titre, kind: genre });
}

export async function choisirDossier(titre: string): Promise<unknown> {
  return invoke('plugin:dialog|open', { options: { directory: true, multiple: false, title: titre } });
}
