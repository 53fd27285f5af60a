// An amount field of the profile: the text is kept as typed, and rewritten the
// French way when the field is left.
import type { ReactNode } from 'react';
import { montantQuitte } from './profil';

export function ChampMontant({
  l,
  valeur,
  saisir,
  quitter,
  ph,
  champ,
  disabled,
}: {
  l: ReactNode;
  valeur: unknown;
  saisir: (texte: string) => void;
  /** When the field is left; by default the normalised text goes to `saisir`. */
  quitter?: (normalise: string) => void;
  ph?: string;
  champ?: string;
  disabled?: boolean;
}) {
  return (
    <label className="fld">
      <span>{l}</span>
      <input
        type="text"
        inputMode="decimal"
        data-champ={champ}
        placeholder={ph}
        disabled={disabled}
        value={String(valeur ?? '')}
        onChange={(e) => saisir(e.target.value)}
        onBlur={(e) => (quitter ?? saisir)(montantQuitte(e.target.value))}
      />
    </label>
  );
}
