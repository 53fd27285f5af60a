// Form controls: labelled field, toggle, civility picker.
import type { ReactNode } from 'react';
import { useLangue } from '../../i18n';
import './kit.css';

export function Champ({ l, children }: { l?: ReactNode; children?: ReactNode }) {
  return (
    <label className="fld">
      <span className="fld-texte">{l}</span>
      {children}
    </label>
  );
}

export function Interrupteur({ l, v, on }: { l?: ReactNode; v?: boolean; on?: () => void }) {
  return (
    <button type="button" className={'toggle' + (v ? ' on' : '')} role="switch" aria-checked={!!v} onClick={() => on?.()}>
      <span className="toggle-texte">{l}</span>
      <span className={'sw' + (v ? ' on' : '')} aria-hidden="true" />
    </button>
  );
}

export const CIVILITES = ['Monsieur', 'Madame', 'Autre'] as const;
const CLES_CIVILITE = ['civ.m', 'civ.mme', 'civ.autre'];

export function ChoixCivilite({ v, on }: { v?: string | null; on?: (valeur: string) => void }) {
  const { t } = useLangue();
  const i = CIVILITES.indexOf((v ?? '') as (typeof CIVILITES)[number]);
  const gauche = ['3px', 'calc(100% / 3 + 1px)', 'calc(200% / 3 - 1px)'];
  return (
    <div className="civ-choix" role="group">
      {i >= 0 ? <span className="civ-surligne" aria-hidden="true" style={{ left: gauche[i] }} /> : null}
      {CIVILITES.map((valeur, j) => (
        <button
          key={valeur}
          type="button"
          className={'civ-option' + (j === i ? ' on' : '')}
          aria-pressed={j === i}
          onClick={() => on?.(j === i ? '' : valeur)}
        >
          {t(CLES_CIVILITE[j])}
        </button>
      ))}
    </div>
  );
}
