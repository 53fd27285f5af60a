import { Fragment } from 'react';

/** Splits a text at every "**": every second part is bold (an unpaired marker
 * leaves the rest of the text bold). */
export function partiesGras(s: string | null | undefined): { texte: string; gras: boolean }[] {
  const texte = typeof s === 'string' ? s : s == null ? '' : String(s);
  return texte.split('**').map((part, i) => ({ texte: part, gras: i % 2 === 1 }));
}

export function TexteGras({ s }: { s?: string | null }) {
  return (
    <>
      {partiesGras(s).map((p, i) =>
        p.gras ? <strong key={i}>{p.texte}</strong> : <Fragment key={i}>{p.texte}</Fragment>,
      )}
    </>
  );
}
