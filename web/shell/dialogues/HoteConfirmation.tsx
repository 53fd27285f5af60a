// In-page confirmation host: a modal card answering the screens' yes/no questions.
import { useEffect, useId, useRef, useState } from 'react';
import { enregistrerHoteConfirmation, type DemandeConfirmation } from './confirmation';
import { pieger } from './focus';
import './dialogues.css';

export function HoteConfirmation() {
  // requests wait in line, so that none is left without an answer
  const [file, setFile] = useState<DemandeConfirmation[]>([]);
  const demande = file[0] ?? null;
  const carte = useRef<HTMLDivElement>(null);
  const annulerRef = useRef<HTMLButtonElement>(null);
  const focusAvant = useRef<Element | null>(null);
  const idTitre = useId();
  const idMessage = useId();

  const enAttente = useRef<DemandeConfirmation[]>([]);
  enAttente.current = file;

  useEffect(() => {
    const retirer = enregistrerHoteConfirmation((d) => setFile((f) => [...f, d]));
    return () => {
      retirer();
      // a host that goes away answers "no" to what it was still showing
      for (const d of enAttente.current) d.resoudre(false);
    };
  }, []);

  const repondre = (r: boolean) => {
    if (!demande) return;
    setFile((f) => f.slice(1));
    demande.resoudre(r);
  };
  const repondreRef = useRef(repondre);
  repondreRef.current = repondre;

  useEffect(() => {
    if (!demande) return;
    if (!focusAvant.current) focusAvant.current = document.activeElement;
    annulerRef.current?.focus();
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopImmediatePropagation();
        repondreRef.current(false);
      } else if (e.key === 'Tab') {
        pieger(e, carte.current);
      }
    };
    document.addEventListener('keydown', touche, true);
    return () => document.removeEventListener('keydown', touche, true);
  }, [demande]);

  useEffect(() => {
    if (demande || !focusAvant.current) return;
    const avant = focusAvant.current as HTMLElement;
    focusAvant.current = null;
    if (typeof avant.focus === 'function' && document.contains(avant)) avant.focus();
  }, [demande]);

  if (!demande) return null;
  const { titre, message, ok, annuler } = demande;
  return (
    <div
      className="confirm-fond"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) repondre(false);
      }}
    >
      <div
        ref={carte}
        className="confirm-carte"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={titre ? idTitre : undefined}
        aria-label={titre ? undefined : 'Confirmation'}
        aria-describedby={idMessage}
        onMouseDown={(e) => e.stopPropagation()}
      >
        {titre ? (
          <h2 id={idTitre} className="confirm-titre">
            {titre}
          </h2>
        ) : null}
        <p id={idMessage} className="confirm-message">
          {message}
        </p>
        <div className="confirm-boutons">
          <button ref={annulerRef} type="button" className="btn ghost" onClick={() => repondre(false)}>
            {annuler || 'Annuler'}
          </button>
          <button type="button" className="btn danger" onClick={() => repondre(true)}>
            {ok || 'Confirmer'}
          </button>
        </div>
      </div>
    </div>
  );
}

export default HoteConfirmation;
