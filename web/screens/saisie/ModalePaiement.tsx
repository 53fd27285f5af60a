// The entry form as one of the dossier frame's dialogs, with the frame's payment
// save: the record is counted, stored (replacing the entry of its id or appended
// with a new id), its justification documents linked, and a toast tells the user
// what the fund will count.
import { useState } from 'react';
import type { ContexteOnglet } from '../cadre/contexte';
import FormulairePaiement from './FormulairePaiement';
import { coffreAvecJustificatifs, journalAvecEcriture, preparerPaiement } from './enregistrement';

/* eslint-disable @typescript-eslint/no-explicit-any */

export interface ArgumentPaiement {
  ecriture?: Record<string, any> | null;
}

/** Whether a new entry opens in guided mode. */
export function ouvreGuidee(reglages: Record<string, any> | null | undefined, journal: readonly unknown[]): boolean {
  const mode = reglages?.modeSaisie;
  return mode === 'guidee' || (mode == null && journal.length === 0);
}

export function enregistrerPaiement(ctx: ContexteOnglet, record: Record<string, any>): boolean {
  if (ctx.lectureSeule) return false;
  const p = preparerPaiement(record, ctx.profil);
  ctx.setJournal((j) => journalAvecEcriture(Array.isArray(j) ? j : [], p.ecriture));
  if (p.docIds) {
    const ids = p.docIds;
    ctx.setCoffre((c) => coffreAvecJustificatifs(Array.isArray(c) ? c : [], String(p.ecriture.id), ids));
  }
  ctx.notifier(p.toast);
  return true;
}

export default function ModalePaiement({
  ctx,
  argument,
  onClose,
}: {
  ctx: ContexteOnglet;
  argument?: unknown;
  onClose: () => void;
}) {
  const arg = (argument ?? {}) as ArgumentPaiement;
  const ecriture = arg.ecriture ?? null;
  // Decided once at opening: saving with "Enregistrer et ajouter" fills the journal.
  const [guidee, setGuidee] = useState(() => !ecriture && ouvreGuidee(ctx.reglages, ctx.journal));
  return (
    <FormulairePaiement
      profil={ctx.profil}
      coffre={ctx.coffre}
      ecriture={ecriture}
      guidee={guidee}
      onPasserRapide={() => {
        setGuidee(false);
        ctx.setReglages((r) => ({ ...(r ?? {}), modeSaisie: 'rapide' }));
      }}
      onClose={onClose}
      onSave={(record, garder) => {
        if (ctx.lectureSeule) return;
        enregistrerPaiement(ctx, record);
        if (!garder) onClose();
      }}
    />
  );
}
