// The language picker: a floating column in the bottom right corner that keeps a
// working language beside French and flips the whole interface between the two,
// a panel of every translated language to choose the working one, and a short
// notice at each switch to a translated language that the translation is only an aid.
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { tableLangues, traduire, useLangue } from '../../i18n';
import { Icone } from '../icones';
import {
  doitParaitre,
  ecrireLangueTravail,
  hauteurPubliee,
  langueTravailInitiale,
  lireLangueTravail,
} from './langueTravail';

// The 4:3 flags of the 20 countries of the language table.
const FICHIERS = import.meta.glob<string>(
  '../../../node_modules/flag-icons/flags/4x3/{fr,gb,es,it,pt,de,nl,ua,ro,tr,pl,gr,ru,cz,hu,hr,bg,al,cn,in}.svg',
  { eager: true, query: '?url', import: 'default' },
);
const DRAPEAUX: Record<string, string> = {};
for (const [chemin, url] of Object.entries(FICHIERS)) DRAPEAUX[chemin.replace(/^.*\/([a-z]{2})\.svg$/, '$1')] = url;

/** Set once the picker has come into view; a picker drawn again later shows at once. */
let dejaVu = false;
/** For tests: a fresh page. */
export function oublierApparition() {
  dejaVu = false;
}

export function DrapeauLangue({ code, taille = 30 }: { code: string; taille?: number }) {
  const pays = tableLangues[code]?.pays ?? (code === 'fr' ? 'fr' : null);
  const url = pays ? DRAPEAUX[pays] : undefined;
  return (
    <span className="bl-drapeau" style={{ width: taille, height: taille }} aria-hidden="true">
      {url ? <img src={url} alt="" /> : <Icone nom="monde" taille={16} couleur="#fff" />}
    </span>
  );
}

function IconeBascule({ taille = 14 }: { taille?: number }) {
  return (
    <svg width={taille} height={taille} viewBox="0 0 24 24" aria-hidden="true" focusable="false">
      <g fill="none" stroke="currentColor" strokeWidth={2.2} strokeLinecap="round" strokeLinejoin="round">
        <path d="M8 20V5M4 9l4-4 4 4" />
        <path d="M16 4v15M12 15l4 4 4-4" />
      </g>
    </svg>
  );
}

const nomFrancais = (code: string) => {
  const e = tableLangues[code] ?? tableLangues.en;
  return e?.nomFr || e?.nom || code;
};

export function BasculeLangue() {
  const { langue, setLangue } = useLangue();
  const [vu, setVu] = useState(dejaVu);
  const [travail, setTravail] = useState(() => langueTravailInitiale(lireLangueTravail(), langue, tableLangues));
  const [deploye, setDeploye] = useState(false);
  const [panneau, setPanneau] = useState(false);
  const [avis, setAvis] = useState<string | null>(null);
  const racine = useRef<HTMLDivElement>(null);
  const colonne = useRef<HTMLDivElement>(null);
  const minuterieOuvrir = useRef<ReturnType<typeof setTimeout>>(undefined);
  const minuterieFermer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const minuterieAvis = useRef<ReturnType<typeof setTimeout>>(undefined);

  // 1. Coming into view: a card on the page and 7 s, or 13 s in any case.
  useEffect(() => {
    if (vu) return;
    const debut = Date.now();
    const id = setInterval(() => {
      if (doitParaitre(!!document.querySelector('.card'), Date.now() - debut)) {
        dejaVu = true;
        setVu(true);
        clearInterval(id);
      }
    }, 200);
    return () => clearInterval(id);
  }, [vu]);

  useEffect(
    () => () => {
      clearTimeout(minuterieOuvrir.current);
      clearTimeout(minuterieFermer.current);
      clearTimeout(minuterieAvis.current);
    },
    [],
  );

  // 8. The notice at each change of language after the first drawing.
  const precedente = useRef(langue);
  useEffect(() => {
    if (precedente.current === langue) return;
    precedente.current = langue;
    clearTimeout(minuterieAvis.current);
    if (langue === 'fr') {
      setAvis(null);
      return;
    }
    setAvis(langue);
    minuterieAvis.current = setTimeout(() => setAvis(null), 5000);
  }, [langue]);

  // 7. The height published to the text-size control and the privacy-screen button.
  useLayoutEffect(() => {
    const doc = document.documentElement;
    doc.style.removeProperty('--cl-bas');
    if (!vu) return;
    const h = colonne.current?.getBoundingClientRect().height;
    doc.style.setProperty('--cl-bas', hauteurPubliee(h ? h : null));
    return () => {
      doc.style.removeProperty('--cl-bas');
    };
  }, [vu, deploye, panneau]);

  // 6. A click outside the picker closes the panel and collapses the column.
  useEffect(() => {
    if (!deploye && !panneau) return;
    const surClic = (e: MouseEvent) => {
      if (racine.current && e.target instanceof Node && racine.current.contains(e.target)) return;
      setPanneau(false);
      setDeploye(false);
    };
    document.addEventListener('mousedown', surClic);
    return () => document.removeEventListener('mousedown', surClic);
  }, [deploye, panneau]);

  // Escape closes the panel first (the focus back on the working-language pin),
  // then collapses the column (the focus on the resting pin).
  const refTravail = useRef<HTMLButtonElement>(null);
  const refRepos = useRef<HTMLButtonElement>(null);
  const echap = (e: React.KeyboardEvent) => {
    if (e.key !== 'Escape' || (!deploye && !panneau)) return;
    e.stopPropagation();
    if (panneau) {
      setPanneau(false);
      refTravail.current?.focus();
    } else {
      setDeploye(false);
      requestAnimationFrame(() => refRepos.current?.focus());
    }
  };

  // 3. Hover: expand after 300 ms, collapse 700 ms after leaving (not while the panel is open).
  const entrer = useCallback(() => {
    clearTimeout(minuterieFermer.current);
    if (!deploye) {
      clearTimeout(minuterieOuvrir.current);
      minuterieOuvrir.current = setTimeout(() => setDeploye(true), 300);
    }
  }, [deploye]);
  const sortir = useCallback(() => {
    clearTimeout(minuterieOuvrir.current);
    if (deploye && !panneau) {
      clearTimeout(minuterieFermer.current);
      minuterieFermer.current = setTimeout(() => setDeploye(false), 700);
    }
  }, [deploye, panneau]);

  const choisirTravail = (code: string) => {
    setTravail(code);
    ecrireLangueTravail(code);
    setPanneau(false);
    setLangue(code);
  };

  if (!vu) return null;
  const enFrancais = langue === 'fr';
  const enTravail = langue === travail;
  const autres = Object.keys(tableLangues).filter((c) => c !== 'fr');
  const nomAvis = avis ? (tableLangues[avis]?.nom ?? avis) : '';

  return (
    <div ref={racine} className="bl-racine" onMouseEnter={entrer} onMouseLeave={sortir} onKeyDown={echap}>
      <style>{CSS_BASCULE}</style>
      <div ref={colonne} className={'bl-colonne' + (deploye ? ' deploye' : '')}>
        {!deploye ? (
          <button
            ref={refRepos}
            type="button"
            className="bl-pin bl-repos"
            title={traduire('bascule.tipLangues', 'Langues')}
            aria-label={traduire('bascule.tipLangues', 'Langues')}
            aria-expanded={false}
            onClick={() => setDeploye(true)}
          >
            <DrapeauLangue code={langue} taille={34} />
            <span className="bl-badge">
              <IconeBascule taille={11} />
            </span>
          </button>
        ) : (
          <>
            <button
              type="button"
              className={'bl-pin' + (enFrancais ? ' allume' : '')}
              title="Français"
              aria-label="Français"
              aria-pressed={enFrancais}
              onClick={() => {
                setPanneau(false);
                setLangue('fr');
              }}
            >
              <DrapeauLangue code="fr" taille={38} />
            </button>
            <button
              type="button"
              className="bl-pin bl-bascule"
              title={traduire('bascule.tipBasculer', 'Basculer la langue')}
              aria-label={traduire('bascule.tipBasculer', 'Basculer la langue')}
              onClick={() => setLangue(enFrancais ? travail : 'fr')}
            >
              <IconeBascule taille={18} />
            </button>
            <button
              ref={refTravail}
              type="button"
              className={'bl-pin' + (enTravail ? ' allume' : '')}
              title={nomFrancais(travail)}
              aria-label={nomFrancais(travail)}
              aria-pressed={enTravail}
              aria-expanded={panneau}
              onClick={() => setPanneau((o) => !o)}
            >
              <DrapeauLangue code={tableLangues[travail] ? travail : 'en'} taille={38} />
            </button>
          </>
        )}
      </div>
      {deploye && (
        <div className={'bl-panneau' + (panneau ? ' ouvert' : '')} aria-hidden={!panneau} inert={!panneau || undefined}>
          <p className="bl-titre">{traduire('bascule.titreChoisir', 'Choisir la langue de travail')}</p>
          <div className="bl-grille">
            {autres.map((c, i) => (
              <button
                key={c}
                type="button"
                className={'bl-item' + (c === travail ? ' allume' : '')}
                title={tableLangues[c].nomFr}
                lang={c}
                style={{ transitionDelay: panneau ? `${Math.min(i, 20) * 12}ms` : undefined }}
                onClick={() => choisirTravail(c)}
              >
                <DrapeauLangue code={c} taille={30} />
                <span>{tableLangues[c].nom}</span>
              </button>
            ))}
          </div>
        </div>
      )}
      {avis && (
        <div className="bl-avis" role="status">
          <strong>
            <Icone nom="monde" taille={14} /> {nomAvis}
          </strong>
          <span>{traduire('avertissement.aide', "Traduction d'entraide, juste pour vous aider à communiquer. Non garantie.")}</span>
        </div>
      )}
    </div>
  );
}

const CSS_BASCULE = `
.bl-racine{animation:bl-entree 1s ease both}
@keyframes bl-entree{from{opacity:0}to{opacity:1}}
.bl-colonne{position:fixed;right:22px;bottom:22px;z-index:99000;display:flex;flex-direction:column;align-items:center;gap:8px}
.bl-colonne.deploye{padding:9px;border-radius:40px;background:rgba(255,255,255,.72);backdrop-filter:blur(10px);border:1px solid rgba(255,255,255,.9);box-shadow:0 10px 28px rgba(16,27,45,.2)}
.bl-pin{position:relative;width:52px;height:52px;border-radius:50%;padding:0;display:flex;align-items:center;justify-content:center;cursor:pointer;color:#1c2b42;border:1px solid rgba(255,255,255,.95);background:linear-gradient(160deg,#FBFDFF 0%,#c9cfda 55%,#474E61 100%);box-shadow:0 0 0 2px rgba(255,255,255,.7),0 6px 16px rgba(16,27,45,.22)}
.bl-repos{width:46px;height:46px}
.bl-bascule{width:40px;height:40px}
.bl-pin.allume,.bl-item.allume .bl-drapeau{box-shadow:0 0 0 3px #2E5FC4,0 6px 16px rgba(16,27,45,.22)}
.bl-pin:focus-visible,.bl-item:focus-visible{outline:2px solid #2E5FC4;outline-offset:3px}
.bl-badge{position:absolute;right:-3px;bottom:-3px;width:19px;height:19px;border-radius:50%;background:#fff;color:#1c2b42;display:flex;align-items:center;justify-content:center;box-shadow:0 1px 4px rgba(16,27,45,.3)}
.bl-drapeau{display:inline-flex;align-items:center;justify-content:center;border-radius:50%;overflow:hidden;background:#2a3550;flex-shrink:0}
.bl-drapeau img{width:100%;height:100%;object-fit:cover}
.bl-panneau{position:fixed;right:90px;bottom:22px;z-index:98999;width:620px;max-width:86vw;padding:14px 16px;border-radius:18px;background:rgba(255,255,255,.86);backdrop-filter:blur(12px);border:1px solid rgba(255,255,255,.95);box-shadow:0 16px 40px rgba(16,27,45,.22);opacity:0;visibility:hidden;pointer-events:none;transform:translateX(12px) scale(.98);transition:opacity .18s,transform .18s,visibility .18s}
.bl-panneau.ouvert{opacity:1;visibility:visible;pointer-events:auto;transform:none}
.bl-titre{margin:0 0 10px;font-weight:700;color:#1c2b42}
.bl-grille{display:flex;flex-wrap:wrap;gap:10px}
.bl-item{display:flex;flex-direction:column;align-items:center;gap:4px;width:78px;padding:6px 2px;border:0;border-radius:12px;background:transparent;cursor:pointer;font:inherit;font-size:12px;color:#1c2b42;transform:translateX(18px);opacity:0;transition:transform .25s,opacity .25s}
.bl-panneau.ouvert .bl-item{transform:none;opacity:1}
.bl-item.allume span{color:#2E5FC4;font-weight:700}
.bl-item .bl-drapeau{width:38px!important;height:38px!important}
.bl-avis{position:fixed;right:104px;bottom:22px;z-index:99001;max-width:min(266px,calc(100vw - 124px));padding:10px 13px;border-radius:14px;background:rgba(18,26,44,.94);color:#fff;font-size:12.5px;line-height:1.4;display:flex;flex-direction:column;gap:3px}
[dir="rtl"] .bl-colonne,[dir="rtl"] .bl-panneau,[dir="rtl"] .bl-avis{direction:ltr}
@media (prefers-reduced-motion: reduce){.bl-racine{animation:none}.bl-panneau,.bl-item{transition:none}}
.noanim .bl-racine{animation:none}.noanim .bl-panneau,.noanim .bl-item{transition:none}
`;

export default BasculeLangue;
