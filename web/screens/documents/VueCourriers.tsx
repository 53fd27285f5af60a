// The received-letters view of the documents screen: the profile's letters, newest
// reception first, each with its sender, title, date, note and the document filed
// with it, which "Consulter" opens.
import { traduire, useLangue } from '../../i18n';
import { nomFichierDe } from '../../documents';
import { Icone } from '../../shell/icones';
import { dateFr } from '../saisie/journal';
import { libelleExpediteur } from '../saisie/EcranSaisie';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

export function courriersTries(courriers: readonly Objet[]): Objet[] {
  const date = (c: Objet) => String(c.dateReception ?? '');
  return [...courriers].sort((a, b) => (date(a) < date(b) ? 1 : date(a) > date(b) ? -1 : 0));
}

export default function VueCourriers({
  courriers,
  coffre,
  manquants,
  regime,
  modifiable,
  onAjouter,
  onConsulter,
}: {
  courriers: readonly Objet[];
  coffre: readonly Objet[];
  manquants: ReadonlySet<string>;
  regime: string;
  modifiable: boolean;
  onAjouter: () => void;
  onConsulter: (doc: Objet) => void;
}) {
  const { t } = useLangue();
  const n = courriers.length;
  return (
    <>
      <div className="doc-compte-ligne">
        <p className="doc-compte">
          {n} {n > 1 ? traduire('courrierRecu.pluriel', 'courriers reçus') : traduire('courrierRecu.singulier', 'courrier reçu')}
          {' · '}
          {traduire('courrierRecu.triDate', 'triés par date de réception')}
        </p>
        {modifiable && (
          <button type="button" className="btn sm" onClick={onAjouter}>
            {t('doc.btnAjouter')}
          </button>
        )}
      </div>
      <ul className="doc-liste">
        {courriersTries(courriers).map((c, i) => {
          const doc = c.docId ? coffre.find((d) => d && d.id !== undefined && String(d.id) === String(c.docId)) : undefined;
          const nom = doc ? nomFichierDe(doc) : '';
          const date = dateFr(c.dateReception);
          const note = String(c.note ?? '').trim();
          return (
            <li key={String(c.id ?? i)} className="card doc-carte doc-courrier">
              <span className="doc-carte-icone" aria-hidden="true">
                <Icone nom="courriel" taille={24} />
              </span>
              <div className="doc-carte-corps">
                <div className="doc-puces">
                  {c.expediteur ? <span className="doc-puce bleue">{libelleExpediteur(regime, c.expediteur)}</span> : null}
                  <strong>{String(c.titre ?? '')}</strong>
                  {date ? (
                    <span className="doc-periode-texte">
                      {'· '}
                      {traduire('courrierRecu.recuLe', 'reçu le')} {date}
                    </span>
                  ) : null}
                </div>
                <div className="doc-carte-ligne2">
                  {!note && !doc ? traduire('courrierRecu.sansPiece', 'sans pièce jointe') : null}
                  {note}
                  {note && doc ? ' · ' : null}
                  {doc ? (
                    <span className="doc-nom mono">
                      <Icone nom="trombone" taille={13} /> {nom}
                    </span>
                  ) : null}
                </div>
              </div>
              {doc && !manquants.has(nom) ? (
                <div className="doc-carte-boutons">
                  <button type="button" className="btn ghost sm" title={t('doc.titleConsulter')} onClick={() => onConsulter(doc)}>
                    {t('doc.btnConsulter')}
                  </button>
                </div>
              ) : null}
            </li>
          );
        })}
      </ul>
      <p className="doc-aide">
        {traduire('courrierRecu.noteModif', 'Pour modifier ou supprimer un courrier : onglet Saisie, crayon ✎ sur sa ligne.')}
      </p>
    </>
  );
}
