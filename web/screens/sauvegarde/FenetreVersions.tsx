// Earlier versions of the open dossier: the snapshots kept on this computer,
// newest first; one is put back in place of the present content, which stays
// as the before-image so that the restore can be undone. A read-only received
// share lists its versions but offers no restore.
import { useRef, useState } from 'react';
import { localeCourante, useLangue } from '../../i18n';
import { instantanesPourEcran, lireInstantane } from '../../store';
import { useEchap } from '../../shell/kit';
import { usePiegeCarte } from '../../shell/dialogues/focus';
import { dateVersion } from './dates';
import { useRetourFocus } from '../../shell/app/retourFocus';
import type { ContexteOnglet } from '../cadre/contexte';
import './sauvegarde.css';

export default function FenetreVersions({ ctx, onClose }: { ctx: ContexteOnglet; argument?: unknown; onClose: () => void }) {
  const { t } = useLangue();
  const d = ctx.dossier;
  const possible = !!d && !d.demo && typeof d.id === 'string' && d.id !== '';
  const [confirme, setConfirme] = useState<string | null>(null);
  const [restauree, setRestauree] = useState<number | null>(null);
  const carte = useRef<HTMLDivElement>(null);
  useEchap(onClose);
  useRetourFocus();
  usePiegeCarte(carte);

  // Read again at every drawing: a restore is a change, which may add a snapshot.
  const versions = possible ? instantanesPourEcran(String(d.id)) : [];
  const locale = localeCourante();

  const confirmer = (cle: string, ts: number) => {
    const lu = lireInstantane(cle);
    setConfirme(null);
    if (!lu) return;
    ctx.operations.remplacerDossier(lu);
    setRestauree(ts);
  };
  const annulerRestauration = () => {
    ctx.operations.restaurerAvant();
    setRestauree(null);
  };

  return (
    <div className="overlay sav-voile vers-voile" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div ref={carte} className="vers-carte" role="dialog" aria-modal="true" aria-labelledby="vers-titre">
        <div className="vers-tete">
          <h2 id="vers-titre" tabIndex={-1}>
            🕘 {t('vers.titre')}
          </h2>
          <button type="button" className="btn ghost sm" onClick={onClose}>
            {t('commun.fermer')}
          </button>
        </div>
        {!possible ? (
          <p>{t('vers.ouvrirDabord')}</p>
        ) : (
          <>
            {restauree != null && (
              <div className="vers-bandeau" role="status">
                <span>
                  ✓ {t('vers.restauPrefix')} <strong>{dateVersion(restauree, locale)}</strong> {t('vers.restauSuffix')}
                </span>
                <button type="button" className="btn ghost sm" data-role="annuler-restauration" onClick={annulerRestauration}>
                  {t('vers.annulerRestau')}
                </button>
              </div>
            )}
            <p className="sav-petit">{t('vers.intro')}</p>
            {versions.length === 0 ? (
              <p>{t('vers.aucune')}</p>
            ) : (
              <ul className="vers-liste">
                {versions.map((v) => {
                  const date = dateVersion(v.ts, locale);
                  return (
                    <li key={v.key} className="vers-ligne" data-ts={v.ts}>
                      {confirme === v.key ? (
                        <div className="vers-confirmation">
                          <p>
                            <strong>{t('vers.restaurerQ', { date })}</strong>
                          </p>
                          <p>{t('vers.remplaceAvert')}</p>
                          <div className="sav-actions">
                            <button type="button" className="btn" data-role="confirmer-restauration" onClick={() => confirmer(v.key, v.ts)}>
                              {t('vers.confirmer')}
                            </button>
                            <button type="button" className="btn ghost" onClick={() => setConfirme(null)}>
                              {t('commun.annuler')}
                            </button>
                          </div>
                        </div>
                      ) : (
                        <>
                          <span>{date}</span>
                          {!ctx.lectureSeule && (
                          <button
                            type="button"
                            className="btn ghost sm"
                            aria-label={`${t('vers.restaurer')} — ${date}`}
                            onClick={() => setConfirme(v.key)}
                          >
                            {t('vers.restaurer')}
                          </button>
                          )}
                        </>
                      )}
                    </li>
                  );
                })}
              </ul>
            )}
          </>
        )}
      </div>
    </div>
  );
}
