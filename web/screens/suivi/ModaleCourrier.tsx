// The received-letter editor as one of the dossier frame's dialogs: a saved letter
// replaces the one of its id (or is appended with a new id) and the toast says
// where to find it again; a deleted one leaves the profile's list, its attached
// document staying in the vault. A read-only dossier changes nothing.
import type { ContexteOnglet } from '../cadre/contexte';
import { traduire } from '../../i18n';
import { EditeurCourrier } from './EditeurCourrier';
import { courriersAvec, courriersSans } from './courriers';

/* eslint-disable @typescript-eslint/no-explicit-any */

export interface ArgumentCourrier {
  courrier?: Record<string, any> | null;
}

export function enregistrerCourrier(ctx: ContexteOnglet, courrier: Record<string, any>, maintenant: number = Date.now()): boolean {
  if (ctx.lectureSeule) return false;
  ctx.setProfil((p) => ({ ...p, courriersRecus: courriersAvec(p?.courriersRecus, courrier, maintenant) }));
  ctx.notifier(
    traduire(
      'courrierRecu.toastEnregistre',
      'Document enregistré — retrouvable par sa date dans la Saisie et via le filtre « Courriers » de vos documents.',
    ),
  );
  return true;
}

export function supprimerCourrier(ctx: ContexteOnglet, id: string): boolean {
  if (ctx.lectureSeule) return false;
  ctx.setProfil((p) => ({ ...p, courriersRecus: courriersSans(p?.courriersRecus, id) }));
  return true;
}

export default function ModaleCourrier({ ctx, argument, onClose }: { ctx: ContexteOnglet; argument?: unknown; onClose: () => void }) {
  const arg = (argument ?? {}) as ArgumentCourrier;
  return (
    <EditeurCourrier
      profil={ctx.profil as Record<string, any>}
      coffre={ctx.coffre}
      courrier={arg.courrier ?? null}
      onClose={onClose}
      onSave={(c) => {
        enregistrerCourrier(ctx, c);
        onClose();
      }}
      onDelete={(id) => {
        supprimerCourrier(ctx, id);
        onClose();
      }}
    />
  );
}
