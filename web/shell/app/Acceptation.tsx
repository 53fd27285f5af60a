// First-start acceptance of the conditions: a modal over the whole window that
// only its button closes. Texts come from the section `legal`, with their French
// beside the keys.
import { useEffect, useRef } from 'react';
import { useLangue } from '../../i18n';
import { traduireRempli as traduire } from './services';
import { marque, nomComplet } from '../../boot/marque';
import { VERSION_APP } from './services';
import { pieger } from '../dialogues/focus';
import { AvisTraduction, LienConditions } from './Mentions';
import './app.css';

export function Acceptation({ onAccept }: { onAccept: () => void }) {
  const { langue } = useLangue();
  const bouton = useRef<HTMLButtonElement>(null);
  const carte = useRef<HTMLDivElement>(null);
  useEffect(() => {
    bouton.current?.focus();
  }, []);
  return (
    <div className="app-voile-legal" role="presentation">
      <div
        ref={carte}
        className="app-carte-legal"
        role="alertdialog"
        aria-modal="true"
        aria-label={traduire('legal.avAria', 'Avertissement important')}
        aria-describedby="app-legal-texte"
        onKeyDown={(e) => {
          // Only the button closes it (Escape leaves it on screen); Tab cycles inside.
          pieger(e.nativeEvent, carte.current);
        }}
      >
        <h2>{traduire('legal.avantCommencer', 'Avant de commencer')}</h2>
        <AvisTraduction langue={langue} />
        <div id="app-legal-texte">
          <p>
            {traduire(
              'legal.av1',
              '{marque} est un outil pédagogique. Il vous aide à comprendre et à anticiper votre situation. Il n\'a pas de valeur officielle.',
            )}
          </p>
          <p>
            {traduire(
              'legal.av2',
              'Les montants affichés sont des estimations. L\'outil ne remplace pas votre caisse ni aucun organisme, et ne valide aucun droit. Seule la décision de votre caisse fait foi — vérifiez toujours auprès d\'elle.',
            )}
          </p>
          <p>{traduire('legal.av3', 'Vos données de dossier restent sur votre appareil : elles ne sont jamais transmises.')}</p>
          <p>
            {traduire('legal.av4', "Les conditions générales d'utilisation et de vente (CGU/CGV) sont à lire sur")} <LienConditions />.
          </p>
        </div>
        <button ref={bouton} type="button" className="btn primary" onClick={onAccept}>
          {traduire('legal.avAccepter', "J'ai lu et j'accepte les CGU/CGV")}
        </button>
        <p className="app-legal-pied">
          {nomComplet} · {VERSION_APP} · {marque.domaine}
        </p>
      </div>
    </div>
  );
}
