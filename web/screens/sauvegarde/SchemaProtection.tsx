// Notice of the save screen: how the data is protected, in a small drawing of
// four steps and two folding lists.
import { useId, useState } from 'react';
import { useLangue } from '../../i18n';
import { Icone } from '../../shell/icones';

const ETAPES = [
  { cle: 'saisie', x: 80, icone: 'saisie' },
  { cle: 'appareil', x: 240, icone: 'appareil' },
  { cle: 'coffre', x: 400, icone: 'dossier' },
  { cle: 'echange', x: 560, icone: 'poignee' },
] as const;

const LARGEUR_LIGNE = 96 / 5.9;

/**
 * A label too long for one line under its step, with at least two words, is set
 * on two lines, split at the word boundary that makes the halves' lengths
 * closest (the first such boundary on ties).
 */
export function decouperLibelle(libelle: string): string[] {
  const mots = libelle.split(' ').filter((m) => m !== '');
  if (libelle.length <= LARGEUR_LIGNE || mots.length < 2) return [libelle];
  let meilleure: string[] = [libelle];
  let ecart = Infinity;
  for (let i = 1; i < mots.length; i++) {
    const a = mots.slice(0, i).join(' ');
    const b = mots.slice(i).join(' ');
    const e = Math.abs(a.length - b.length);
    if (e < ecart) {
      ecart = e;
      meilleure = [a, b];
    }
  }
  return meilleure;
}

export function SchemaProtection() {
  const { t } = useLangue();
  const [actif, setActif] = useState<number | null>(null);
  const [liste, setListe] = useState<'auto' | 'resp' | null>(null);
  const idLigne = useId();
  const idAuto = useId();
  const idResp = useId();
  const basculer = (l: 'auto' | 'resp') => setListe((x) => (x === l ? null : l));
  const fleche = (i: number) => actif === i || actif === i + 1;

  return (
    <section className="card sav-notice" aria-labelledby={`${idLigne}-titre`}>
      <h3 id={`${idLigne}-titre`} className="titre-section">
        {t('sav.noticeTitre')}
      </h3>
      <p>{t('sav.noticeIntro')}</p>
      <svg className="sav-schema" viewBox="0 0 640 108" width="640" height="108" role="group" aria-label={t('sav.noticeTitre')}>
        <defs>
          <marker id={`${idLigne}-pointe`} viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto">
            <path d="M0 0L10 5L0 10z" fill="currentColor" />
          </marker>
        </defs>
        {ETAPES.slice(0, -1).map((e, i) => (
          <line
            key={e.cle}
            className={'sav-fleche' + (fleche(i) ? ' on' : '')}
            x1={e.x + 30}
            y1={32}
            x2={ETAPES[i + 1].x - 30}
            y2={32}
            strokeDasharray="5 5"
            markerEnd={`url(#${idLigne}-pointe)`}
          />
        ))}
        {ETAPES.map((e, i) => {
          const libelle = t(`sav.noticeEt_${e.cle}`);
          const lignes = decouperLibelle(libelle);
          return (
            <g
              key={e.cle}
              className={'sav-etape' + (actif === i ? ' on' : '')}
              tabIndex={0}
              role="img"
              aria-label={libelle}
              aria-describedby={idLigne}
              onMouseEnter={() => setActif(i)}
              onMouseLeave={() => setActif(null)}
              onFocus={() => setActif(i)}
              onBlur={() => setActif(null)}
            >
              <circle cx={e.x} cy={32} r={24} />
              <g transform={`translate(${e.x - 12} 20)`}>
                <Icone nom={e.icone} taille={24} />
              </g>
              <text x={e.x} y={lignes.length > 1 ? 76 : 82} textAnchor="middle">
                {lignes.map((l, j) => (
                  <tspan key={j} x={e.x} dy={j === 0 ? 0 : 15}>
                    {l}
                  </tspan>
                ))}
              </text>
            </g>
          );
        })}
      </svg>
      <p id={idLigne} className="sav-schema-ligne" aria-live="polite">
        {actif == null ? t('sav.noticeSurvol') : t(`sav.noticeEtP_${ETAPES[actif].cle}`)}
      </p>
      <div className="sav-plis">
        <button type="button" className="sav-pli" aria-expanded={liste === 'auto'} aria-controls={idAuto} onClick={() => basculer('auto')}>
          {liste === 'auto' ? '▾' : '▸'} {t('sav.noticeAutoT')}
        </button>
        {liste === 'auto' && (
          <ul id={idAuto}>
            {[1, 2, 3, 4, 5].map((n) => (
              <li key={n}>{t(`sav.noticeAuto${n}`)}</li>
            ))}
          </ul>
        )}
        <button type="button" className="sav-pli" aria-expanded={liste === 'resp'} aria-controls={idResp} onClick={() => basculer('resp')}>
          {liste === 'resp' ? '▾' : '▸'} {t('sav.noticeRespT')}
        </button>
        {liste === 'resp' && (
          <ul id={idResp}>
            {[1, 2, 3, 4, 5, 6].map((n) => (
              <li key={n}>{t(`sav.noticeResp${n}`)}</li>
            ))}
          </ul>
        )}
      </div>
      <p className="sav-petit">{t('sav.noticePied')}</p>
    </section>
  );
}

export default SchemaProtection;
