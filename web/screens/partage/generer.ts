// Building and writing the shared file: the dossier filtered for the role under
// the ticked perimeter, handed to the shared-dossier writer. No React.
import { filtrerPourRole, nomAffiche } from '../../model';
import { exporterPartage } from '../../formats';
import { versionApp } from '../../shell/kit';

export type Ecrire = typeof exporterPartage;

export interface Coches {
  statut?: boolean;
  financier?: boolean;
}

/**
 * Builds the filtered copy and has it written. Answers the key of the message to
 * show ("partage.fichierGenere" or "partage.echecEnregistrement"), or null when the
 * user cancelled the save dialog. The declared legal title is kept for a carer only.
 */
export async function genererPartage(
  dossier: unknown,
  role: string,
  coches: Coches,
  titreDeclare: boolean,
  ecrire: Ecrire = exporterPartage,
): Promise<'partage.fichierGenere' | 'partage.echecEnregistrement' | null> {
  const perimetre = { statut: coches.statut === true, financier: coches.financier === true };
  try {
    const d = (dossier ?? {}) as Record<string, unknown>;
    const copie = filtrerPourRole(d, role, perimetre);
    const titulaire = nomAffiche(d.profil as never);
    const r = await ecrire(copie as never, role, titulaire, perimetre, role === 'aidant' && titreDeclare === true, versionApp);
    if (r.ok) return 'partage.fichierGenere';
    if ('annule' in r && r.annule) return null;
    return 'partage.echecEnregistrement';
  } catch {
    return 'partage.echecEnregistrement';
  }
}
