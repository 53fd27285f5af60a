// Cards that make a dossier's pension regime visible: the gate that asks for a
// regime, the card of a regime missing from the list, and the notices of a
// regime the software does not calculate with its own rules.
import { useState } from 'react';
import { useLangue } from '../../i18n';
import * as m from '../../model';
import { Icone } from '../../shell/icones';
import './regime.css';

type ChoixRegime = (id: string, champs: { caisse: string; entrepriseIEG?: string }) => void;

export function PorteRegime({ onChoix, compact = false, sansEntete = false }: { onChoix?: ChoixRegime; compact?: boolean; sansEntete?: boolean }) {
  const { t } = useLangue();
  const [ouvert, setOuvert] = useState<string | null>(null);
  const [entreprise, setEntreprise] = useState('');
  const autres = m.regimesNonCalcules.map((r) => r.label).join(', ');
  const choix = (
    <div className="regime-choix">
      <p className="regime-choisir">{t('regime.gateChoisir')}</p>
      {m.regimesCalcules.map((r) => {
        const avecEntreprises = r.entreprises.length > 0;
        const sel = ouvert === r.id;
        return (
          <div key={r.id}>
            <button
              type="button"
              className={'regime-carte' + (sel ? ' sel' : '')}
              aria-expanded={avecEntreprises ? sel : undefined}
              onClick={() => {
                if (avecEntreprises) setOuvert(sel ? null : r.id);
                else onChoix?.(r.id, m.champsChoixRegime(r.id));
              }}
            >
              <Icone nom={r.id === m.REGIME_IEG ? 'eclair' : 'institution'} taille={22} />
              <span className="regime-carte-texte">
                <strong>
                  {r.label} · {r.caisse}
                </strong>
                <span>{r.sousTitre}</span>
              </span>
              <span aria-hidden="true">{avecEntreprises ? (sel ? '▾' : '▸') : '›'}</span>
            </button>
            {avecEntreprises && sel && (
              <div className="regime-entreprise">
                <label>
                  <span>{t('regime.gateEntreprise')}</span>
                  <select value={entreprise} onChange={(e) => setEntreprise(e.target.value)}>
                    <option value="">{t('regime.gateEntreprisePlaceholder')}</option>
                    {r.entreprises.map((e) => (
                      <option key={e} value={e}>
                        {e}
                      </option>
                    ))}
                  </select>
                </label>
                <button
                  type="button"
                  className="btn primary"
                  disabled={!entreprise}
                  onClick={() => onChoix?.(r.id, m.champsChoixRegime(r.id, entreprise))}
                >
                  {t('regime.gateValider')}
                </button>
              </div>
            )}
          </div>
        );
      })}
      <p className="regime-autres">{t('regime.gateAutresEnCours', { autres })}</p>
      <p className="regime-ne-devinez-pas">{t('regime.gateNeDevinezPas')}</p>
    </div>
  );
  if (sansEntete) return choix;
  return (
    <section className={'regime-porte' + (compact ? ' compact' : '')} aria-labelledby="regime-porte-titre">
      <div className="regime-porte-tete">
        <span className="regime-attention" aria-hidden="true">
          <Icone nom="attention" taille={20} couleur="#fff" />
        </span>
        <div>
          <h2 id="regime-porte-titre">{t('regime.gateTitre')}</h2>
          <p>{t('regime.gateTexte')}</p>
          <p className="regime-provisoire">{t('regime.gateProvisoire')}</p>
        </div>
      </div>
      {choix}
    </section>
  );
}

export function AvisRegimeHorsListe({ onRouvrir }: { onRouvrir?: () => void }) {
  const { t } = useLangue();
  return (
    <section className="regime-avis gris">
      <Icone nom="institution" taille={22} />
      <div>
        <h2>{t('regime.horsListeTitre')}</h2>
        <p>{t('regime.horsListeTexte')}</p>
        <button type="button" className="btn" onClick={onRouvrir}>
          {t('regime.horsListeRouvrir')}
        </button>
      </div>
    </section>
  );
}

export function AvisRegimeNonCalcule({ regime, onChoix }: { regime: string; onChoix?: ChoixRegime }) {
  const { t } = useLangue();
  return (
    <section className="regime-avis ambre">
      <Icone nom="institution" taille={22} />
      <div>
        <h2>{t('regime.nonCalculeTitre', { regime })}</h2>
        <p>{t('regime.nonCalculeTexte')}</p>
        {onChoix && <PorteRegime onChoix={onChoix} compact sansEntete />}
      </div>
    </section>
  );
}

export function AvisRegimeCalcule({ regime }: { regime: string }) {
  const { t } = useLangue();
  return (
    <section className="regime-avis bleu">
      <Icone nom="institution" taille={22} />
      <div>
        <h2>{t('regime.calculeNonProposeTitre', { regime })}</h2>
        <p>{t('regime.calculeNonProposeTexte')}</p>
      </div>
    </section>
  );
}

/** The notice for a dossier with a regime that is not one of the two fully supported ones. */
export function AvisRegime({ profil, onChoix }: { profil: { regimeSocial?: unknown } | null | undefined; onChoix?: ChoixRegime }) {
  const a = m.avisRegimeApplicable(profil);
  if (a.type === 'nonCalcule') return <AvisRegimeNonCalcule regime={a.libelle} onChoix={onChoix} />;
  if (a.type === 'calcule') return <AvisRegimeCalcule regime={a.libelle} />;
  return null;
}
