// Filing a file into a dossier's vault folder and opening a vault file: the steps
// the documents screen runs, kept apart from it so that other screens (received
// letters) file their copies the same way.
import { boiteErreur, importerDocument, ouvrirDocument } from '../bridge';
import { traduire } from '../i18n';
import { nouvelleFiche, type ChampsClassement, type EnAttente, type FicheDocument } from './fiche';
import { ouvrableSansRisque } from './vocabulaire';

/**
 * Files one waiting file: a file not yet in the folder is imported first (a failed
 * import has shown its error: the answer is null); then its record is built.
 */
export async function classerFichier(
  attente: EnAttente,
  champs: ChampsClassement,
  sousDossier: string,
  maintenant: () => Date = () => new Date(),
): Promise<FicheDocument | null> {
  let nom = attente.nomFichier;
  if (!attente.dejaPresent) {
    if (!attente.chemin) return null;
    const r = await importerDocument(attente.chemin, sousDossier, attente.nomFichier);
    if (typeof r !== 'string' || r === '') return null;
    nom = r;
  }
  return nouvelleFiche(nom, sousDossier, champs, maintenant());
}

/** Opens a vault file with its default application; a program or launcher is refused. */
export async function consulterFichier(sousDossier: string, nom: string): Promise<boolean> {
  if (!ouvrableSansRisque(nom)) {
    await boiteErreur(
      traduire(
        'doc.errLanceur',
        "Ce fichier n'est pas ouvert : c'est un programme ou un lanceur, pas un document. Ouvrez le dossier des documents pour le regarder.",
      ),
    );
    return false;
  }
  await ouvrirDocument(sousDossier, nom);
  return true;
}
