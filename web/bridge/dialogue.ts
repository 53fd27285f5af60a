// The shell's dialog service as the bridge uses it: message boxes and the
// folder chooser, through the shell's page module.
import { messageBureau, ouvrirDialogue, type GenreMessage } from './coquille';

export type GenreBoite = GenreMessage;

export function boiteMessage(texte: string, titre: string, genre: GenreBoite): Promise<void> {
  return messageBureau(texte, titre, genre);
}

export function choisirDossier(titre: string): Promise<unknown> {
  return ouvrirDialogue({ directory: true, multiple: false, title: titre });
}
