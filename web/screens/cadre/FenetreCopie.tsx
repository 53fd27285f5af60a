// "Fichier" and "Enregistrer une copie": save a copy of the open dossier, as a
// backup copy for oneself or to pass on, complete (data and documents, .zip) or
// data only (.json), through the save dialog.
import { useEffect, useRef, useState } from 'react';
import { useLangue } from '../../i18n';
import { exporterDossierComplet, exporterDossierJson } from '../../formats';
import { versionApp } from '../../shell/kit';
import { TexteGras } from '../../shell/kit';
import { Icone } from '../../shell/icones';
import { pieger } from '../../shell/dialogues/focus';
import type { ContexteOnglet } from './contexte';
import '../sauvegarde/sauvegarde.css';
import { useRetourFocus } from '../../shell/app/retourFocus';

export function messageCopieComplete(r: { ok?: boolean; annule?: boolean; nbDocuments?: number; manquants?: string[]; tropVolumineux?: boolean }): string | null {
  if (r.annule) return null;
  if (!r.ok) return 'Échec de l\'enregistrement.';
  let m = '✓ Dossier complet enregistré';
  if (r.nbDocuments) m += ` — ${r.nbDocuments} document(s)`;
  if (r.manquants && r.manquants.length) m += ` (${r.manquants.length} introuvable[s])`;
  if (r.tropVolumineux) m += ' ⚠ Plus de 200 Mo : ce fichier ne pourra pas être rechargé tel quel.';
  return m;
}

/** The complete copy through the save dialog, told in the frame's toast. */
export async function copieComplete(ctx: ContexteOnglet): Promise<void> {
  let r;
  try {
    r = await exporterDossierComplet(ctx.dossier as never, versionApp);
  } catch {
    r = { ok: false };
  }
  const m = messageCopieComplete(r as never);
  if ((r as { ok?: boolean }).ok) ctx.operations.onExport();
  if (m) ctx.notifier(m);
}

/** The data-only copy (.json) through the save dialog, told in the frame's toast. */
export async function copieDonnees(ctx: ContexteOnglet): Promise<void> {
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
}

export default function FenetreCopie({ ctx, onClose }: { ctx: ContexteOnglet; argument?: unknown; onClose: () => void }) {
  const { t } = useLangue();
  const [etape, setEtape] = useState<'intention' | 'transmettre'>('intention');
  const carte = useRef<HTMLDivElement>(null);
  const pression = useRef(false);
  useRetourFocus();

  useEffect(() => {
    const surTouche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') {
        // Escape steps back from the second step, and closes from the first.
        if (etape === 'transmettre') setEtape('intention');
        else onClose();
        return;
      }
      pieger(e, carte.current);
    };
    document.addEventListener('keydown', surTouche);
    return () => document.removeEventListener('keydown', surTouche);
  }, [etape, onClose]);
  useEffect(() => {
    carte.current?.querySelector<HTMLElement>('h2')?.focus();
  }, [etape]);

  const complete = () => {
    onClose();
    void copieComplete(ctx);
  };
  const donnees = () => {
    onClose();
    void copieDonnees(ctx);
  };

  return (
    <div
      className="overlay sav-voile"
      onMouseDown={(e) => {
        pression.current = e.target === e.currentTarget;
      }}
      onMouseUp={(e) => {
        // Closes only when both the press and the release happened on the veil.
        if (pression.current && e.target === e.currentTarget) onClose();
        pression.current = false;
      }}
    >
      <div ref={carte} className="cadre-modale copie-carte" role="dialog" aria-modal="true" aria-labelledby="copie-titre">
        {etape === 'intention' ? (
          <>
            <div className="copie-icone" aria-hidden="true">
              <Icone nom="sauvegarde" taille={28} />
            </div>
            <h2 id="copie-titre" tabIndex={-1}>
              {t('sauveModal.titre')}
            </h2>
            <p>{t('sauveModal.sous')}</p>
            <div className="cadre-copie-choix">
              <button type="button" className="btn copie-choix" data-role="copie-garde" onClick={complete}>
                <strong>{t('sauveModal.gardeTitre')}</strong>
                <span>{t('sauveModal.gardeSous')}</span>
              </button>
              <button type="button" className="btn ghost copie-choix" data-role="copie-transmettre" onClick={() => setEtape('transmettre')}>
                <strong>{t('sauveModal.transTitre')}</strong>
                <span>{t('sauveModal.transSous')}</span>
              </button>
            </div>
            <p className="banner info copie-info">
              <span>
                {t('sauveModal.reuse1')}
                <strong>{t('sauveModal.reuseProfil')}</strong> → <strong>{t('sauveModal.reuseCharger')}</strong>
                {t('sauveModal.reuse2')}
                <strong>{t('sauveModal.reuseMesDossiers')}</strong>
                {t('sauveModal.reuse3')}
                <strong>{t('sauveModal.reuseVous')}</strong>.
              </span>
            </p>
          </>
        ) : (
          <>
            <h2 id="copie-titre" tabIndex={-1}>
              {t('sauveModal.transTitre2')}
            </h2>
            <p>
              <TexteGras s={t('sauveModal.transSous2')} />
            </p>
            <div className="cadre-copie-choix">
              <button type="button" className="btn copie-choix" data-role="copie-complete" onClick={complete}>
                <strong>{t('sauveModal.completTitre')}</strong>
                <span>{t('sauveModal.completSous')}</span>
              </button>
              <button type="button" className="btn ghost copie-choix" data-role="copie-donnees" onClick={donnees}>
                <strong>{t('sauveModal.donneesTitre')}</strong>
                <span>{t('sauveModal.donneesSous')}</span>
              </button>
              <button type="button" className="btn subtle" onClick={() => setEtape('intention')}>
                {t('sauveModal.transRetour')}
              </button>
            </div>
          </>
        )}
        <div className="sav-actions">
          <button type="button" className="btn ghost" onClick={onClose}>
            {t('commun.annuler')}
          </button>
        </div>
      </div>
    </div>
  );
}
