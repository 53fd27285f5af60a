// Display pieces: figure card, bar gauge, collapsible card.
import { useState, type ReactNode } from 'react';
import './kit.css';

export function CarteChiffre({ l, s, v, c }: { l?: ReactNode; s?: ReactNode; v?: ReactNode; c?: string }) {
  return (
    <div className="card carte-chiffre">
      <div className="carte-chiffre-titre">{l}</div>
      {s ? <div className="carte-chiffre-sous">{s}</div> : null}
      <div className="carte-chiffre-valeur mono" style={c ? { color: c } : undefined}>
        {v}
      </div>
    </div>
  );
}

/** Width of the fill, in percent of the track: 0 to 100. */
export function largeurJauge(pct: unknown): number {
  const n = Number(pct);
  if (!Number.isFinite(n)) return 0;
  return Math.max(0, Math.min(100, n));
}

export function JaugeBarre({ pct, color = 'var(--blue)' }: { pct?: number; color?: string }) {
  const l = largeurJauge(pct);
  const haut = `color-mix(in srgb, ${color} 55%, white)`;
  const bas = `color-mix(in srgb, ${color} 82%, #1e293b)`;
  return (
    <div className="jauge-rav" aria-hidden="true">
      <div
        className="jauge-rav-halo"
        style={{ width: `${l}%`, boxShadow: `0 0 12px 1px color-mix(in srgb, ${color} 40%, transparent)` }}
      />
      <div
        className="jauge-rav-plein"
        style={{ width: `${l}%`, background: `linear-gradient(180deg, ${haut} 0%, ${color} 60%, ${bas} 100%)` }}
      >
        <span className="jauge-rav-reflet" />
      </div>
      <span className="jauge-rav-bille" style={{ left: `${l}%`, borderColor: color }} />
    </div>
  );
}

export function CarteRepliable({
  titre,
  sous,
  defaultOpen,
  children,
}: {
  titre?: ReactNode;
  sous?: ReactNode;
  defaultOpen?: boolean;
  children?: ReactNode;
}) {
  const [ouvert, setOuvert] = useState(defaultOpen === true);
  return (
    <div className={'card carte-repliable' + (ouvert ? ' ouverte' : '')}>
      <button type="button" className="carte-repliable-entete" aria-expanded={ouvert} onClick={() => setOuvert((o) => !o)}>
        <span className="carte-repliable-fleche" aria-hidden="true">
          {ouvert ? '▾' : '▸'}
        </span>
        <span className="carte-repliable-titre">{titre}</span>
        {sous ? <span className="carte-repliable-sous">{sous}</span> : null}
      </button>
      {ouvert ? <div className="carte-repliable-corps">{children}</div> : null}
    </div>
  );
}
