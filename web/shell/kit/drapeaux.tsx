// Follow-flag widgets of the home screen: the flag glyph, the flag button of a
// dossier card and the flag filter. Their texts come from the caller in `mots`
// (keys of the section drapeau); missing ones fall back to French.
import { useInsertionEffect } from 'react';
import { couleursDrapeau, motDrapeau, niveauDrapeau, texteDepuis, type MotsDrapeau } from './constantes';

export function GlypheDrapeau({ couleur = 'currentColor', plein = false, taille = 13 }: { couleur?: string; plein?: boolean; taille?: number }) {
  return (
    <svg width={taille} height={taille} viewBox="0 0 24 24" aria-hidden="true" focusable="false" className="glyphe-drapeau">
      <g stroke={couleur} strokeWidth={1.9} strokeLinecap="round" strokeLinejoin="round">
        <path d="M7 3.6V20.4" fill="none" />
        <path d="M7 4.9h9.6l-2.5 3.3 2.5 3.3H7z" fill={plein ? couleur : 'none'} />
      </g>
    </svg>
  );
}

const ID_STYLE = 'drapeau-suivi-css';

// The glass recipe of the glass badges, the level's colour laid over it.
const CSS_DRAPEAUX = `
.drapeau-btn{position:absolute;top:8px;right:8px;width:30px;height:30px;display:flex;align-items:center;justify-content:center;border:0;border-radius:9px;background:transparent;cursor:pointer;opacity:.72;transition:opacity .15s,background .15s;z-index:2}
.drapeau-btn:hover,.drapeau-btn:focus-visible,.mqs .drapeau-btn{opacity:1}
.drapeau-btn:hover{background:rgba(46,95,196,.08)}
.drapeau-btn:focus-visible,.drapeau-filtre:focus-visible{outline:2px solid var(--blue,#2E5FC4);outline-offset:2px}
.mqs{position:relative}
.mqs::before{content:"";position:absolute;left:0;bottom:0;width:5px;height:44%;border-radius:3px 3px 0 0;pointer-events:none}
.mqs-2::before{top:0;height:auto;border-radius:0}
.mqs-1::before{background:#E8890C}.mqs-2::before{background:#C9342E}.mqs-3::before{background:#5B9BD5}
.drapeau-filtre{position:relative;display:inline-flex;align-items:center;gap:6px;padding:6px 13px;border-radius:999px;border:1px solid #fff;font:inherit;font-size:13px;font-weight:600;color:var(--slate,#1C2B42);cursor:pointer;overflow:hidden;isolation:isolate;
background:linear-gradient(150deg,#fbfcfe 0%,#eef1f6 45%,#dfe4ec 100%);
box-shadow:0 4px 12px rgba(38,52,84,.14),inset 0 1px 0 rgba(255,255,255,.95),inset 0 -1px 2px rgba(38,52,84,.12)}
.drapeau-filtre::before{content:"";position:absolute;inset:0;background:var(--teinte,transparent);mix-blend-mode:overlay;z-index:-1}
.drapeau-filtre::after{content:"";position:absolute;left:-20%;top:-60%;width:60%;height:120%;background:linear-gradient(135deg,rgba(255,255,255,.75),rgba(255,255,255,0));transform:rotate(-20deg);pointer-events:none}
.drapeau-filtre.niv-1{--teinte:#E8890C;border-color:#E8890C;color:#6B3F04}
.drapeau-filtre.niv-2{--teinte:#C9342E;border-color:#C9342E;color:#7A211D}
.drapeau-filtre.niv-3{--teinte:#5B9BD5;border-color:#5B9BD5;color:#245079}
.drapeau-filtre:disabled{opacity:.45;cursor:default}
@media (prefers-reduced-motion: reduce){.drapeau-btn{transition:none}}
.noanim .drapeau-btn{transition:none}
`;

/** Writes the flag widgets' styles into the page once. */
export function installerStylesDrapeau(): void {
  if (typeof document === 'undefined' || document.getElementById(ID_STYLE)) return;
  const style = document.createElement('style');
  style.id = ID_STYLE;
  style.textContent = CSS_DRAPEAUX;
  document.head.appendChild(style);
}

function useStylesDrapeau() {
  useInsertionEffect(() => installerStylesDrapeau(), []);
}

const INFOBULLE = ['poser', 'versUrgent', 'versInactif', 'versRien'];
const MOT_NIVEAU = ['', 'suivre', 'urgent', 'inactif'];
const MOT_FILTRE = ['filtreTous', 'filtreSuivre', 'filtreUrgent', 'filtreInactif'];

export interface ProprietesBoutonDrapeau {
  niveau?: number | null;
  le?: string | number | null;
  onCycler?: () => void;
  mots?: MotsDrapeau | null;
}

/** Tooltip and accessible label of the flag button. */
export function textesBoutonDrapeau(niveau: unknown, le: string | number | null | undefined, mots?: MotsDrapeau | null, maintenant?: number) {
  const n = niveauDrapeau(niveau);
  const depuis = texteDepuis(le, mots, maintenant);
  const infobulle = motDrapeau(mots, INFOBULLE[n]) + (depuis ? ` · ${depuis}` : '');
  const label = n === 0 ? motDrapeau(mots, 'poser') : motDrapeau(mots, MOT_NIVEAU[n]) + (depuis ? ` — ${depuis}` : '');
  return { infobulle, label };
}

export function BoutonDrapeau({ niveau, le, onCycler, mots }: ProprietesBoutonDrapeau) {
  useStylesDrapeau();
  const n = niveauDrapeau(niveau);
  const { infobulle, label } = textesBoutonDrapeau(n, le, mots);
  return (
    <button
      type="button"
      className="drapeau-btn"
      title={infobulle}
      aria-label={label}
      aria-pressed={n > 0}
      onClick={(e) => {
        e.stopPropagation();
        e.preventDefault();
        onCycler?.();
      }}
      onKeyDown={(e) => {
        if (e.key === 'Enter' || e.key === ' ') e.stopPropagation();
      }}
      onKeyUp={(e) => {
        if (e.key === 'Enter' || e.key === ' ') e.stopPropagation();
      }}
    >
      <GlypheDrapeau couleur={couleursDrapeau[n]} plein={n > 0} />
    </button>
  );
}

export interface ProprietesFiltreDrapeau {
  nb?: number;
  niveau?: number | null;
  onCycler?: () => void;
  mots?: MotsDrapeau | null;
  disabled?: boolean;
}

export function FiltreDrapeau({ nb, niveau, onCycler, mots, disabled }: ProprietesFiltreDrapeau) {
  useStylesDrapeau();
  const n = niveauDrapeau(niveau);
  return (
    <button
      type="button"
      className={'drapeau-filtre' + (n ? ` niv-${n}` : '')}
      title={motDrapeau(mots, 'filtreTitre')}
      aria-pressed={n > 0}
      disabled={disabled}
      onClick={() => onCycler?.()}
    >
      <GlypheDrapeau taille={12} couleur={couleursDrapeau[n]} plein={n > 0} />
      <span>
        {motDrapeau(mots, MOT_FILTRE[n])}
        {nb ? (
          <>
            {' '}
            <b>{nb}</b>
          </>
        ) : null}
      </span>
    </button>
  );
}
