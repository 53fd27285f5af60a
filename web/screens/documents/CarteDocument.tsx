// One document record on the documents screen: issuer, type and period, the
// payments it justifies, the received letter it is filed as, its file, and the
// buttons to correct, view and remove it.
import { forwardRef, memo } from 'react';
import { traduire, useLangue } from '../../i18n';
import { anneeCourante } from '../../model';
import { ecrituresLiees, libelleEmetteur, libelleMois, libelleType, liensEcritures, MOIS_DOCUMENT, nomFichierDe } from '../../documents';
import { Icone } from '../../shell/icones';
import { dateFr } from '../saisie/journal';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export interface ProprietesCarte {
  doc: Objet;
  journal: readonly unknown[];
  courrier: Objet | null;
  manquant: boolean;
  demo: boolean;
  surligne?: boolean;
  /** False on a read-only dossier: only "Consulter" is offered. */
  modifiable: boolean;
  /** The screen's actions, the same object from one drawing to the next. */
  actions: ActionsCarte;
}

export interface ActionsCarte {
  modifier: (doc: Objet) => void;
  consulter: (doc: Objet) => void;
  retirer: (doc: Objet) => void;
}

/** The link chip's text, or null when the record links nothing. */
export function texteRattachement(doc: unknown, journal: readonly unknown[], t: (cle: string, v?: Record<string, string | number>) => string): string | null {
  if (liensEcritures(doc).length === 0) return null;
  const liees = ecrituresLiees(doc, journal, anneeCourante());
  const ecrit = (e: { annee: number; mois: number }) => `${libelleMois(MOIS_DOCUMENT[e.mois] ?? '')} ${e.annee}`;
  if (liees.length === 0) return t('doc.rattacheRevenuSimple');
  if (liees.length <= 2) return t('doc.rattacheRevenu', { mois: liees.map(ecrit).join(t('doc.etMois')) });
  return t('doc.rattacheRevenuN', { n: liees.length, du: ecrit(liees[liees.length - 1]), au: ecrit(liees[0]) });
}

// A long list draws again only the cards whose record or state changed.
const CarteDocument = memo(
  forwardRef<HTMLLIElement, ProprietesCarte>(function CarteDocument(p, ref) {
  const { t } = useLangue();
  const { doc } = p;
  const annee = String(doc.periode?.annee ?? '');
  const mois = String(doc.periode?.mois ?? '');
  const periode = annee ? (mois ? `${libelleMois(mois)} ${annee}` : `${t('doc.anneeMot')} ${annee}`) : '';
  const lien = texteRattachement(doc, p.journal, t);
  const nom = nomFichierDe(doc);
  const dateCourrier = p.courrier ? dateFr(p.courrier.dateReception) : null;
  const classes = ['card', 'doc-carte'];
  if (p.manquant && !p.demo) classes.push('manquant');
  if (p.surligne) classes.push('surligne');
  return (
    <li ref={ref} className={classes.join(' ')}>
      <span className="doc-carte-icone" aria-hidden="true">
        <Icone nom="document" taille={26} />
      </span>
      <div className="doc-carte-corps">
        <div className="doc-puces">
          {doc.source ? <span className="doc-puce bleue">{libelleEmetteur(doc.source)}</span> : null}
          {doc.type ? <span className="doc-puce">{libelleType(doc.type)}</span> : null}
          {periode ? <span className="doc-periode-texte">{' · '}{periode}</span> : null}
          {lien ? (
            <span className="doc-puce verte">
              <Icone nom="trombone" taille={14} /> {lien}
            </span>
          ) : null}
          {p.courrier ? (
            <span className="doc-puce">
              <Icone nom="courriel" taille={14} /> {t('doc.rangeCourrier')} {String(p.courrier.titre ?? '')}
              {dateCourrier ? ` · ${dateCourrier}` : ''}
            </span>
          ) : null}
        </div>
        <div className="doc-carte-ligne2">
          {p.manquant ? (
            <span className={p.demo ? 'doc-demo' : 'doc-introuvable'}>
              {p.demo ? traduire('doc.fichierDemo', 'pièce de démonstration — pas de fichier') : '⚠ ' + t('doc.fichierIntrouvable')}
              {' · '}
            </span>
          ) : null}
          <span className="doc-nom mono">{nom}</span>
          {doc.montant ? <span>{' · '}{String(doc.montant)}</span> : null}
        </div>
      </div>
      <div className="doc-carte-boutons">
        {p.modifiable && (
          <button type="button" className="btn subtle sm" title={t('doc.titleModifier')} onClick={() => p.actions.modifier(doc)}>
            {t('doc.btnModifier')}
          </button>
        )}
        {(p.demo || !p.manquant) && (
          <button type="button" className="btn ghost sm" title={t('doc.titleConsulter')} onClick={() => p.actions.consulter(doc)}>
            {t('doc.btnConsulter')}
          </button>
        )}
        {p.modifiable && (
          <button type="button" className="btn subtle sm doc-retirer" title={t('doc.titleRetirer')} aria-label={`${t('doc.titleRetirer')} : ${nom}`} onClick={() => p.actions.retirer(doc)}>
            ×
          </button>
        )}
      </div>
    </li>
  );
  }),
);

export default CarteDocument;
