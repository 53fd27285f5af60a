// One card of the home list: the whole card opens the dossier; its flag button
// and its delete button act without opening it.
import { useState } from 'react';
import { traduire, useLangue } from '../../i18n';
import { BoutonDrapeau, classeMarque, cleMarque, couleurAvatar, couleursStatut, niveauDrapeau, type MotsDrapeau } from '../../shell/kit';
import type { Marques } from '../../store';
import { avecPlafond, type StatutCarte } from './liste';
import type { DossierApp } from '../../shell/app/types';

const COULEUR_JAUGE: Record<string, string> = {
  ok: '#10b981',
  vigilance: '#f59e0b',
  alerte: '#ef4444',
  depassement: '#b91c1c',
};

const LIBELLES_STATUT: Record<string, string> = {
  ok: 'Conforme',
  vigilance: 'Vigilance',
  alerte: 'Alerte',
  depassement: 'Dépassement',
  plafondInconnu: 'Plafond non exploitable',
};

function dateFr(iso: unknown): string {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(iso ?? ''));
  return m ? `${m[3]}/${m[2]}/${m[1]}` : '';
}

export function nomAfficheCarte(d: DossierApp): string {
  const p = d.profil ?? {};
  return [p.prenom, p.nom].filter((x) => typeof x === 'string' && x.trim()).join(' ').trim() || 'Sans nom';
}

export function CarteDossier({
  dossier,
  statut,
  marques,
  mots,
  inerte,
  onOpen,
  onDelete,
  onCycler,
}: {
  dossier: DossierApp;
  statut: StatutCarte;
  marques: Marques;
  mots: MotsDrapeau;
  inerte?: boolean;
  onOpen: () => void;
  onDelete: () => void;
  onCycler: (cle: string) => void;
}) {
  const { t } = useLangue();
  const [confirmer, setConfirmer] = useState(false);
  const p = dossier.profil ?? {};
  const demo = !!dossier.demo;
  const nom = nomAfficheCarte(dossier);
  const initiale = (String(p.prenom ?? '').trim()[0] ?? String(p.nom ?? '').trim()[0] ?? '?').toUpperCase();
  const av = couleurAvatar(String(p.prenom ?? '').trim() || String(p.nom ?? '').trim() || '?');
  const cle = cleMarque(dossier);
  const marque = cle ? marques[cle] : undefined;
  const niveau = niveauDrapeau(marque?.n);
  const naissance = dateFr(p.naissance);
  const ligne2 =
    (naissance ? `${naissance} · ` : '') +
    [p.cat, p.caisse].filter((x) => x != null && String(x) !== '').join(' · ') +
    (p.refDossier ? ` · réf. ${p.refDossier}` : '');
  const nb = Array.isArray(dossier.journal) ? dossier.journal.length : 0;
  const s = statut.statut ?? 'ok';
  const couleur = couleursStatut[s] ?? couleursStatut.ok;
  const pct = Math.max(0, Math.min(100, Number(statut.pct) || 0));

  const supprimer = (e: React.MouseEvent) => {
    e.stopPropagation();
    if (demo) onDelete();
    else setConfirmer(true);
  };

  return (
    <div className={'ql-card carte-dossier' + classeMarque(niveau) + (demo ? ' demo' : '')}>
      <div className="carte-dossier-corps" onClick={onOpen}>
        {demo && <span className="carte-badge-demo" aria-hidden="true">DÉMO</span>}
        <div className="carte-haut">
          <span className="carte-avatar" style={{ background: av.bg, color: av.color, boxShadow: `0 2px 8px ${av.shadow}` }} aria-hidden="true">
            {initiale}
          </span>
          <div className="carte-identite">
            <button
              type="button"
              className="carte-nom carte-ouvrir"
              tabIndex={inerte ? -1 : 0}
              aria-label={t('accueil.ouvrirDossier', { nom })}
              onClick={(e) => {
                e.stopPropagation();
                onOpen();
              }}
            >
              {nom}
            </button>
            <span className="carte-ligne2" aria-hidden="true">{ligne2}</span>
          </div>
        </div>
        <div className="carte-jauge" aria-hidden="true">
          <span style={{ width: `${pct}%`, background: COULEUR_JAUGE[s] ?? COULEUR_JAUGE.ok }} />
        </div>
        <div className="carte-bas" aria-hidden="true">
          <span>
            {nb} {nb > 1 ? t('accueil.entrees') : t('accueil.entree')}
          </span>
          {avecPlafond(statut) ? (
            <span style={{ color: couleur }}>
              {traduire(`lbl.${s}`, LIBELLES_STATUT[s] ?? s)} · {Math.round(Number(statut.pct) || 0)}%
            </span>
          ) : (
            <span className="carte-sans-plafond">{traduire('dash.plafondNonSaisi', 'Plafond non saisi')}</span>
          )}
        </div>
      </div>
      {cle && (
        <div className="carte-drapeau">
          <BoutonDrapeau niveau={niveau} le={marque?.le} mots={mots} onCycler={() => onCycler(cle)} />
        </div>
      )}
      <button type="button" className="ql-del-btn" title="Supprimer" aria-label={`Supprimer — ${nom}`} onClick={supprimer}>
        ✕
      </button>
      {confirmer && (
        <div className="carte-confirmer" role="alertdialog" aria-label={t('accueil.supprimerDe', { nom: String(p.prenom ?? '').trim() || 'cette personne' })}>
          <strong>{t('accueil.supprimerDe', { nom: String(p.prenom ?? '').trim() || 'cette personne' })}</strong>
          <p>{t('accueil.supprimerNote')}</p>
          <div className="carte-confirmer-actions">
            <button type="button" className="btn danger" onClick={() => { setConfirmer(false); onDelete(); }}>
              {t('accueil.supprimer')}
            </button>
            <button type="button" className="btn" autoFocus onClick={() => setConfirmer(false)}>
              {t('commun.annuler')}
            </button>
          </div>
        </div>
      )}
    </div>
  );
}
