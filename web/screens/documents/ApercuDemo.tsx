// The demonstration preview shown instead of a file for a sample dossier's
// document: one generic sheet, stamped, with its figures crossed out; it can be
// printed or saved as PDF on its own.
import { useEffect, useRef } from 'react';
import { createPortal } from 'react-dom';
import { traduire, useLangue } from '../../i18n';
import { libelleEmetteur, libelleType, lignesApercu } from '../../documents';
import { useEchap } from '../../shell/kit';
import { useFenetre } from './modale';

/* eslint-disable @typescript-eslint/no-explicit-any */
export default function ApercuDemo({ doc, onClose }: { doc: Record<string, any>; onClose: () => void }) {
  useLangue();
  const ref = useRef<HTMLDivElement>(null);
  useFenetre(ref, 'button');
  useEchap(onClose);
  // While shown, printing prints the sheet alone.
  useEffect(() => {
    document.documentElement.classList.add('apercu-demo-ouvert');
    return () => document.documentElement.classList.remove('apercu-demo-ouvert');
  }, []);

  const titre = doc.type ? libelleType(doc.type) : traduire('doc.apdTitreDefaut', 'Document');
  const sous = doc.source ? libelleEmetteur(doc.source) : traduire('doc.apdSourceDefaut', 'Organisme');
  const nom = doc.nomFichier ?? doc.nom;
  // Drawn straight under the body, so that printing can keep the sheet alone at the page's top left.
  return createPortal(
    <div className="overlay doc-apercu-fond" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div ref={ref} className="doc-apercu" role="dialog" aria-modal="true" aria-labelledby="apercu-demo-titre">
        <div className="doc-apercu-boutons">
          <button type="button" className="btn ghost sm" onClick={() => window.print()}>
            {traduire('doc.apdImprimer', 'Imprimer / enregistrer en PDF')}
          </button>
          <button type="button" className="btn sm" onClick={onClose}>
            {traduire('doc.apdFermer', 'Fermer')}
          </button>
        </div>
        <div id="apercu-demo-feuille" className="doc-feuille">
          <div className="doc-tampon">{traduire('doc.apdTampon', 'DOCUMENT GÉNÉRIQUE DE DÉMONSTRATION')}</div>
          <h2 id="apercu-demo-titre">{titre}</h2>
          <p className="doc-feuille-sous">{sous}</p>
          <table className="doc-feuille-table">
            <tbody>
              {lignesApercu(doc).map((l, i) => (
                <tr key={i}>
                  <th scope="row">{l.cle ? traduire('doc.' + l.cle, l.libelle) : l.libelle}</th>
                  <td className="mono">{l.valeur}</td>
                </tr>
              ))}
            </tbody>
          </table>
          <p className="doc-feuille-pied">
            {traduire(
              'doc.apdPied',
              "Ce document est fabriqué par l'outil pour la démonstration. Il ne provient d'aucun organisme, ne prouve rien et n'a aucune valeur. Les noms et les montants sont remplacés par des croix.",
            )}
            {nom ? (
              <>
                <br />
                {traduire('doc.apdFichierOrigine', `Fichier d'origine annoncé : ${String(nom)}.`, { nom: String(nom) })}
              </>
            ) : null}
          </p>
        </div>
      </div>
    </div>,
    document.body,
  );
}
