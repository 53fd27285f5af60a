// "Fichier": save a copy of the open dossier, complete (data and documents, .zip)
// or data only (.json), through the save dialog.
import { useEffect } from 'react';
import { traduire } from '../../i18n';
import { exporterDossierComplet, exporterDossierJson } from '../../formats';
import { versionApp } from '../../shell/kit';
import type { ContexteOnglet } from './contexte';

export function messageCopieComplete(r: { ok?: boolean; annule?: boolean; nbDocuments?: number; manquants?: string[]; tropVolumineux?: boolean }): string | null {
  if (r.annule) return null;
  if (!r.ok) return 'Échec de l\'enregistrement.';
  let m = '✓ Dossier complet enregistré';
  if (r.nbDocuments) m += ` — ${r.nbDocuments} document(s)`;
  if (r.manquants && r.manquants.length) m += ` (${r.manquants.length} introuvable[s])`;
  if (r.tropVolumineux) m += ' ⚠ Plus de 200 Mo : ce fichier ne pourra pas être rechargé tel quel.';
  return m;
}

export default function FenetreCopie({ ctx, onClose }: { ctx: ContexteOnglet; onClose: () => void }) {
  useEffect(() => {
    const surTouche = (e: KeyboardEvent) => e.key === 'Escape' && onClose();
    window.addEventListener('keydown', surTouche);
    return () => window.removeEventListener('keydown', surTouche);
  }, [onClose]);

  const complete = async () => {
    onClose();
    let r;
    try {
      r = await exporterDossierComplet(ctx.dossier as never, versionApp);
    } catch {
      r = { ok: false };
    }
    const m = messageCopieComplete(r as never);
    if ((r as { ok?: boolean }).ok) ctx.operations.onExport();
    if (m) ctx.notifier(m);
  };
  const donnees = async () => {
    onClose();
    let r;
    try {
      r = await exporterDossierJson(ctx.dossier as never, versionApp);
    } catch {
      r = { ok: false };
    }
    if ((r as { annule?: boolean }).annule) return;
    if ((r as { ok?: boolean }).ok) {
      ctx.operations.onExport();
      ctx.notifier('✓ Données enregistrées (.json)');
    } else ctx.notifier('Échec de l\'enregistrement.');
  };

  return (
    <div className="overlay" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div className="cadre-modale" role="dialog" aria-modal="true" aria-labelledby="copie-titre">
        <h2 id="copie-titre">{traduire('bar.fichier', 'Fichier')}</h2>
        <p>{traduire('bar.fichierTip', "Enregistrer une copie de ce dossier : copie de secours pour vous, ou transmission à quelqu'un")}</p>
        <div className="cadre-copie-choix">
          <button type="button" className="btn primary" onClick={() => void complete()}>
            Dossier complet (.zip) — données et documents
          </button>
          <button type="button" className="btn" onClick={() => void donnees()}>
            Données seules (.json)
          </button>
          <button type="button" className="btn" onClick={onClose}>
            {traduire('commun.annuler', 'Annuler')}
          </button>
        </div>
      </div>
    </div>
  );
}
