// The two footers that printed and PDF summaries carry under their content, in
// French whatever the interface language; hidden on screen (class
// "impression-only"), shown by the print stylesheet and by the PDF capture.
import { marque, nomCourt } from '../../boot/marque';
import { anneeCouverte } from '../../model';
import './impression.css';

export function PiedsImpression() {
  return (
    <>
      <div className="impression-only impression-pied">
        Document préparé pour faciliter vos démarches. · {marque.domaine} · Barèmes {anneeCouverte ?? ''}
      </div>
      <div className="impression-only impression-pro">
        À présenter à vos interlocuteurs : santé, social, emploi…
        <br />
        Vous accompagnez des personnes en invalidité, ou votre entreprise en emploie ?
        <br />
        {"Parlez de l'outil " + nomCourt + ' à votre service RH et à votre Mission Handicap — offres sur ' + marque.domaine + '.'}
      </div>
    </>
  );
}

export default PiedsImpression;
