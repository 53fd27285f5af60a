// A part of a screen that could not be drawn does not take the page with it:
// `LimiteErreur` draws its fallback in its place, and `DossierIllisible` says
// which dossier could not be shown, with a way to export it and to remove it.
import { Component, useState, type ReactNode } from 'react';
import { useLangue } from '../../i18n';
import { exporterDossierJson } from '../../formats';
import { afficherMessage } from '../dialogues';
import { versionApp } from './constantes';
import './kit.css';

interface ProprietesLimite {
  /** What is drawn instead of the children once they failed. */
  repli: (erreur: unknown) => ReactNode;
  /** A new value gives the children a new try (another dossier, another tab). */
  cle?: unknown;
  children?: ReactNode;
}

export class LimiteErreur extends Component<ProprietesLimite, { echec: boolean; erreur: unknown }> {
  state = { echec: false, erreur: null as unknown };

  static getDerivedStateFromError(erreur: unknown) {
    return { echec: true, erreur };
  }

  componentDidCatch(erreur: unknown) {
    try {
      console.error('[affichage] une partie de l’écran n’a pas pu être dessinée :', erreur);
    } catch {
      /* nothing more to say */
    }
  }

  componentDidUpdate(avant: ProprietesLimite) {
    if (this.state.echec && avant.cle !== this.props.cle) this.setState({ echec: false, erreur: null });
  }

  render() {
    if (!this.state.echec) return this.props.children ?? null;
    try {
      return this.props.repli(this.state.erreur);
    } catch {
      return null;
    }
  }
}

const texteSur = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');

/** A name for a dossier read with care: only text is used, whatever the record holds. */
export function nomSur(d: unknown): string {
  let p: Record<string, unknown> = {};
  let o: Record<string, unknown> = {};
  try {
    o = d && typeof d === 'object' ? (d as Record<string, unknown>) : {};
    p = o.profil && typeof o.profil === 'object' ? (o.profil as Record<string, unknown>) : {};
    const nom = [texteSur(p.prenom), texteSur(p.nom)].filter(Boolean).join(' ');
    return nom || texteSur(o.libelle) || texteSur(o.id);
  } catch {
    return '';
  }
}

/** Writes the dossier as it is held into a single-dossier file the user chooses, and says how it went. */
export async function exporterDossierIllisible(d: unknown, t: ReturnType<typeof useLangue>['t']) {
  try {
    const r = await exporterDossierJson(d as never, versionApp);
    if (r.ok) await afficherMessage(t('limite.exporte'));
  } catch (e) {
    const erreur = typeof e === 'string' ? e : e instanceof Error ? e.message : '';
    await afficherMessage(t('limite.echecExport', { erreur }));
  }
}

export function DossierIllisible({
  dossier,
  variante,
  onSupprimer,
  onRetour,
}: {
  dossier: unknown;
  /** "carte": one card of a list; "ecran": a part of the dossier's own screen. */
  variante: 'carte' | 'ecran';
  onSupprimer?: () => void;
  onRetour?: () => void;
}) {
  const { t } = useLangue();
  const [confirmer, setConfirmer] = useState(false);
  const nom = nomSur(dossier) || t('limite.sansNom');
  if (!dossier) {
    // A whole screen, not one dossier: the page is drawn again from the store.
    return (
      <div className="dossier-illisible page" role="alert">
        <strong>{t('limite.pageTitre')}</strong>
        <p>{t('limite.pageNote')}</p>
        <div className="dossier-illisible-actions">
          <button type="button" className="btn primary" onClick={() => window.location.reload()}>
            {t('limite.recharger')}
          </button>
        </div>
      </div>
    );
  }
  return (
    <div className={'dossier-illisible ' + variante} role="alert">
      <strong>{t(variante === 'carte' ? 'limite.carteTitre' : 'limite.ecranTitre', { nom })}</strong>
      <p>{t(variante === 'carte' ? 'limite.note' : 'limite.noteEcran')}</p>
      {confirmer ? (
        <div className="dossier-illisible-actions">
          <span>{t('limite.confirmer')}</span>
          <button type="button" className="btn danger" onClick={() => { setConfirmer(false); onSupprimer?.(); }}>
            {t('limite.supprimer')}
          </button>
          <button type="button" className="btn" autoFocus onClick={() => setConfirmer(false)}>
            {t('commun.annuler')}
          </button>
        </div>
      ) : (
        <div className="dossier-illisible-actions">
          <button type="button" className="btn" onClick={() => void exporterDossierIllisible(dossier, t)}>
            {t('limite.exporter')}
          </button>
          {onSupprimer && (
            <button type="button" className="btn ghost" onClick={() => setConfirmer(true)}>
              {t('limite.supprimer')}
            </button>
          )}
          {onRetour && (
            <button type="button" className="btn primary" onClick={onRetour}>
              {t('limite.retour')}
            </button>
          )}
        </div>
      )}
    </div>
  );
}
