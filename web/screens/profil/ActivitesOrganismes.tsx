// Lower half of the profile screen: the independent activities and the
// organisations that follow the person, with their links and their dates.
import { useEffect, useRef, useState } from 'react';
import { libelleRegimeActivite, t as tt, tRegime, useLangue } from '../../i18n';
import {
  casseNom,
  couleursActivite,
  emailValide,
  formatTelephone,
  regimesActivite,
  tauxDuRegime,
  telephoneValide,
  type Activite,
  type Organisme,
} from '../../model';
import { CarteRepliable, ChampDate, Interrupteur } from '../../shell/kit';
import {
  RECURRENCES,
  adresseSite,
  ajouterDate,
  dateAjoutable,
  dateCourte,
  datesAffichees,
  filtreDept,
  jourVersement,
  lienCarte,
  lienTelephone,
  lireLogo,
  nouvelOrganisme,
  nouvelleActivite,
  partieVersement,
  positionCible,
  retirerDate,
  typesOrganisme,
} from './organismes';
import type { ProfilEdite } from './profil';
import { CLE_ORG_CIBLE } from '../../store/cles';
import { BoutonRetirer, focaliserApres } from './focus';

/* eslint-disable @typescript-eslint/no-explicit-any */
type MajProfil = (f: (p: ProfilEdite) => ProfilEdite) => void;


/** Reads once, and removes, the organisation type the calendar asked to open. */
export function lireCibleCalendrier(): string | null {
  try {
    const v = sessionStorage.getItem(CLE_ORG_CIBLE);
    if (v !== null) sessionStorage.removeItem(CLE_ORG_CIBLE);
    return v;
  } catch {
    return null;
  }
}

const pct = (regime: string) => Math.round(tauxDuRegime(regime) * 100);

export function Activites({ profil, setProfil }: { profil: ProfilEdite; setProfil: MajProfil }) {
  const { t } = useLangue();
  const activites: Activite[] = Array.isArray(profil.activites) ? profil.activites : [];
  const [palette, setPalette] = useState<number | null>(null);
  const changer = (i: number, champs: Partial<Activite>) =>
    setProfil((p) => ({ ...p, activites: (Array.isArray(p.activites) ? p.activites : []).map((a: Activite, j: number) => (j === i ? { ...a, ...champs } : a)) }));
  const sous = `${activites.length} ${activites.length > 1 ? t('prof2.activitesP') : t('prof2.activiteS')}`;
  return (
    <CarteRepliable titre={t('prof2.scActivites')} sous={sous}>
      {activites.map((a, i) => {
        const couleur = typeof a.couleur === 'string' && a.couleur ? a.couleur : '#0071e3';
        return (
          <div key={i} className="prf-activite" data-activite={i}>
            <label className="fld">
              <span>{t('prof2.fldNomActivite')}</span>
              <input
                type="text"
                placeholder={t('prof2.phActivite')}
                value={String(a.alias ?? '')}
                onChange={(e) => changer(i, { alias: e.target.value })}
                onBlur={(e) => changer(i, { alias: casseNom(e.target.value) })}
              />
            </label>
            <label className="fld">
              <span>{t('prof2.fldRegime')}</span>
              <select value={String(a.regime ?? '')} onChange={(e) => changer(i, { regime: e.target.value })}>
                {!regimesActivite.includes(String(a.regime ?? '')) && <option value={String(a.regime ?? '')}>{String(a.regime ?? '') || '—'}</option>}
                {regimesActivite.map((r) => (
                  <option key={r} value={r}>
                    {libelleRegimeActivite(r)} — abattement {pct(r)} %
                  </option>
                ))}
              </select>
            </label>
            <div className="prf-couleurs">
              <button
                type="button"
                className="prf-pastille"
                style={{ background: `radial-gradient(circle at 35% 30%, #fff9, ${couleur} 55%, #0004)` }}
                title={t('prof2.choisirCouleur')}
                aria-label={t('prof2.choisirCouleur')}
                aria-expanded={palette === i}
                onClick={() => setPalette((o) => (o === i ? null : i))}
              />
              {palette === i && (
                <div className="prf-palette" role="group" aria-label={t('prof2.choisirCouleur')}>
                  {couleursActivite.map((c) => (
                    <button
                      key={c}
                      type="button"
                      className={'prf-palette-c' + (c === couleur ? ' on' : '')}
                      style={{ background: c }}
                      aria-label={c}
                      aria-pressed={c === couleur}
                      onClick={(e) => {
                        focaliserApres(e.currentTarget, '.prf-couleurs', '.prf-pastille');
                        changer(i, { couleur: c });
                        setPalette(null);
                      }}
                    />
                  ))}
                </div>
              )}
              <BoutonRetirer
                libelle={t('prof2.retirer')}
                zone=".carte-repliable-corps"
                cible='[data-ajout="activite"]'
                retirer={() => {
                  setPalette(null);
                  setProfil((p) => ({ ...p, activites: (Array.isArray(p.activites) ? p.activites : []).filter((_a: unknown, j: number) => j !== i) }));
                }}
              />
            </div>
          </div>
        );
      })}
      <button
        type="button"
        className="btn sm ghost"
        data-ajout="activite"
        onClick={() => setProfil((p) => ({ ...p, activites: [...(Array.isArray(p.activites) ? p.activites : []), nouvelleActivite(Array.isArray(p.activites) ? p.activites.length : 0)] }))}
      >
        {t('prof2.ajouterActivite')}
      </button>
    </CarteRepliable>
  );
}

export function DatesOrganisme({ org, majOrg, annee }: { org: Organisme; majOrg: (f: (o: Organisme) => Organisme) => void; annee: number }) {
  const { t } = useLangue();
  const [libelle, setLibelle] = useState('');
  const [date, setDate] = useState('');
  const [recurrence, setRecurrence] = useState<string>('aucune');
  const dates = datesAffichees(org, annee);
  const possible = dateAjoutable(date, recurrence, annee);
  return (
    <div className="prf-dates">
      <div className="prf-dates-titre">{t('prof2.datesTitre', { annee })}</div>
      <p className="hint">{t('prof2.datesHint')}</p>
      {dates.length === 0 ? (
        <p className="hint">{t('prof2.datesVide', { annee })}</p>
      ) : (
        <ul className="prf-dates-liste">
          {dates.map((d) => (
            <li key={d.position + ':' + d.id}>
              <strong>{dateCourte(d.date)}</strong> <span>{d.libelle}</span>{' '}
              {d.recurrence !== 'aucune' && <span className="puce prf-badge">{t(`cal.rec_${d.recurrence}`)}</span>}{' '}
              <BoutonRetirer libelle={t('prof2.datesRetirer')} zone=".prf-dates" cible="input" retirer={() => majOrg((o) => retirerDate(o, d.position))} />
            </li>
          ))}
        </ul>
      )}
      <div className="prf-dates-form">
        <label className="fld">
          <span>{t('prof2.datesLibelle')}</span>
          <input type="text" placeholder={t('prof2.datesPh')} value={libelle} onChange={(e) => setLibelle(e.target.value)} />
        </label>
        <label className="fld">
          <span>{t('prof2.datesQuand')}</span>
          <ChampDate value={date} onChange={(e) => setDate(e.target.value)} />
        </label>
        <label className="fld">
          <span>{t('cal.repetition')}</span>
          <select value={recurrence} onChange={(e) => setRecurrence(e.target.value)}>
            {RECURRENCES.map((r) => (
              <option key={r} value={r}>
                {t(`cal.rec_${r}`)}
              </option>
            ))}
          </select>
        </label>
        <button
          type="button"
          className="btn sm"
          disabled={!possible}
          onClick={(e) => {
            focaliserApres(e.currentTarget, '.prf-dates', 'input');
            majOrg((o) => ajouterDate(o, libelle, date, recurrence));
            setLibelle('');
            setDate('');
            setRecurrence('aucune');
          }}
        >
          {t('prof2.datesAjouter')}
        </button>
      </div>
    </div>
  );
}

function FicheOrganisme({
  org,
  position,
  profil,
  majOrg,
  retirer,
}: {
  org: Organisme;
  position: number;
  profil: ProfilEdite;
  majOrg: (f: (o: Organisme) => Organisme) => void;
  retirer: () => void;
}) {
  const { t } = useLangue();
  const regime = String(profil.regimeSocial ?? '');
  const tr = (cle: string) => tRegime(regime, cle);
  const fichier = useRef<HTMLInputElement>(null);
  const types = typesOrganisme(regime === 'ieg', profil.srcIndep === true);
  const type = String(org.type ?? '') || 'Autre';
  const champ = (cle: keyof Organisme, v: unknown) => majOrg((o) => ({ ...o, [cle]: v }));
  const tel = String(org.tel ?? '');
  const email = String(org.email ?? '');
  const site = adresseSite(org.site);
  const adresse = String(org.adresse ?? '').trim();
  const versement = partieVersement(type);
  const annee = new Date().getFullYear();
  const idc = `org-${position}`;
  return (
    <div className="prf-org" id={`org-fiche-${position}`}>
      <div className="prf-org-entete">
        <button
          type="button"
          className="prf-logo"
          title={org.logo ? t('prof2.logoChanger') : t('prof2.logoAjouter')}
          aria-label={org.logo ? t('prof2.logoChanger') : t('prof2.logoAjouter')}
          onClick={() => fichier.current?.click()}
        >
          {org.logo ? <img src={String(org.logo)} alt="" width={28} height={28} /> : <span aria-hidden="true">+</span>}
        </button>
        <input
          ref={fichier}
          type="file"
          accept="image/*"
          hidden
          onChange={async (e) => {
            const f = e.target.files?.[0];
            e.target.value = '';
            if (!f) return;
            const logo = await lireLogo(f);
            if (logo) champ('logo', logo);
          }}
        />
        <select aria-label={t('prof2.fldType')} value={type} onChange={(e) => champ('type', e.target.value)}>
          {!types.some((x) => x.type === type) && <option value={type}>{type}</option>}
          {types.map((x) => (
            <option key={x.type} value={x.type}>
              {x.cle ? tt(x.cle) : x.type}
            </option>
          ))}
        </select>
        {org.logo ? (
          <button type="button" className="btn sm subtle" onClick={() => majOrg((o) => { const { logo: _l, ...reste } = o; return reste; })}>
            {t('prof2.logoRetirer')}
          </button>
        ) : null}
        <span className="prf-espace" />
        <BoutonRetirer libelle={t('prof2.retirerOrganisme')} zone=".carte-repliable-corps" cible='[data-ajout="organisme"]' retirer={retirer} />
      </div>
      <div className="prf-grille">
        <label className="fld">
          <span>{t('prof2.fldNomOrg')}</span>
          <input type="text" placeholder={tr('prof2.phNomOrg')} value={String(org.nom ?? '')} onChange={(e) => champ('nom', e.target.value)} onBlur={(e) => champ('nom', casseNom(e.target.value))} />
        </label>
        <label className="fld">
          <span>{t('prof2.fldInterlocuteur')}</span>
          <input
            type="text"
            placeholder={t('prof2.phInterlocuteur')}
            value={String(org.interlocuteur ?? '')}
            onChange={(e) => champ('interlocuteur', e.target.value)}
            onBlur={(e) => champ('interlocuteur', casseNom(e.target.value))}
          />
        </label>
        <div className="fld">
          <label className="fld-l" htmlFor={`${idc}-tel`}>
            {t('prof2.fldTelephone')}
          </label>
          <div className="prf-ligne-lien">
            <input id={`${idc}-tel`} type="tel" placeholder={t('prof2.phTel')} value={tel} onChange={(e) => champ('tel', e.target.value)} onBlur={(e) => champ('tel', formatTelephone(e.target.value))} />
            {telephoneValide(tel) && (
              <>
                <span className="prf-valide" aria-hidden="true">✓</span>
                <a href={lienTelephone(tel)} target="_blank" rel="noreferrer" title={t('prof2.appeler')} aria-label={t('prof2.appeler')}>
                  📞
                </a>
              </>
            )}
          </div>
        </div>
        <div className="fld">
          <label className="fld-l" htmlFor={`${idc}-mail`}>
            {t('prof2.fldEmail')}
          </label>
          <div className="prf-ligne-lien">
            <input id={`${idc}-mail`} type="email" placeholder={tr('prof2.phEmail')} value={email} onChange={(e) => champ('email', e.target.value.trim())} />
            {emailValide(email) && (
              <>
                <span className="prf-valide" aria-hidden="true">✓</span>
                <a href={'mailto:' + email.trim()} target="_blank" rel="noreferrer" title={t('prof2.ecrireEmail')} aria-label={t('prof2.ecrireEmail')}>
                  ✉️
                </a>
              </>
            )}
          </div>
        </div>
        <div className="fld">
          <label className="fld-l" htmlFor={`${idc}-site`}>
            {t('prof2.fldSite')}
          </label>
          <div className="prf-ligne-lien">
            <input id={`${idc}-site`} type="text" inputMode="url" placeholder={tr('prof2.phSite')} value={String(org.site ?? '')} onChange={(e) => champ('site', e.target.value.trim())} />
            {site && (
              <a href={site} target="_blank" rel="noreferrer" title={t('prof2.ouvrirSite')} aria-label={t('prof2.ouvrirSite')}>
                🔗
              </a>
            )}
          </div>
        </div>
        <label className="fld">
          <span>{t('prof2.fldDept')}</span>
          <input type="text" placeholder={t('prof2.phDept')} value={String(org.dept ?? '')} onChange={(e) => champ('dept', filtreDept(e.target.value))} />
        </label>
        <div className="fld prf-large">
          <label className="fld-l" htmlFor={`${idc}-adr`}>
            {t('prof2.fldAdresse')}
          </label>
          <div className="prf-ligne-lien">
            <input id={`${idc}-adr`} type="text" placeholder={t('prof2.phAdresse')} value={String(org.adresse ?? '')} onChange={(e) => champ('adresse', e.target.value)} />
            {adresse && (
              <a href={lienCarte(adresse)} target="_blank" rel="noreferrer" title={t('prof2.voirCarte')} aria-label={t('prof2.voirCarte')}>
                📍
              </a>
            )}
          </div>
        </div>
      </div>
      <hr className="prf-regle" />
      {versement === 'payeur' && (
        <>
          <Interrupteur l={t('prof2.togPayeur')} v={org.payeur === true} on={() => champ('payeur', org.payeur !== true)} />
          {org.payeur === true && (
            <>
              <div className="prf-versement">
                <label className="fld">
                  <span>{t('prof2.fldVersDu')}</span>
                  <input type="number" min={1} max={31} placeholder={t('prof2.phVersDu')} value={org.versDu ?? ''} onChange={(e) => champ('versDu', jourVersement(e.target.value))} />
                </label>
                <label className="fld">
                  <span>{t('prof2.fldVersAu')}</span>
                  <input type="number" min={1} max={31} placeholder={t('prof2.phVersAu')} value={org.versAu ?? ''} onChange={(e) => champ('versAu', jourVersement(e.target.value))} />
                </label>
              </div>
              <p className="hint">{t('prof2.hintVersement')}</p>
            </>
          )}
        </>
      )}
      {versement === 'urssaf' && <p className="hint">{t('prof2.urssafNote')}</p>}
      <DatesOrganisme org={org} majOrg={majOrg} annee={annee} />
    </div>
  );
}

export function Organismes({ profil, setProfil, cible }: { profil: ProfilEdite; setProfil: MajProfil; cible: string | null }) {
  const { t } = useLangue();
  const organismes: Organisme[] = Array.isArray(profil.organismes) ? profil.organismes : [];
  const liste = (p: ProfilEdite): Organisme[] => (Array.isArray(p.organismes) ? p.organismes : []);
  const sous = `${organismes.length} ${organismes.length > 1 ? t('prof2.organismesP') : t('prof2.organismeS')}`;

  // Arriving from the calendar: centre the card asked for, unless the screen is left first.
  useEffect(() => {
    if (cible === null) return;
    const minuterie = setTimeout(() => {
      const i = positionCible(organismes, cible);
      document.getElementById(`org-fiche-${i}`)?.scrollIntoView({ behavior: 'smooth', block: 'center' });
    }, 180);
    return () => clearTimeout(minuterie);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [cible]);

  return (
    <CarteRepliable titre={t('prof2.scOrganismes')} sous={sous} defaultOpen={cible !== null}>
      {organismes.map((o, i) => (
        <FicheOrganisme
          key={i}
          org={o}
          position={i}
          profil={profil}
          majOrg={(f) => setProfil((p) => ({ ...p, organismes: liste(p).map((x, j) => (j === i ? f(x) : x)) }))}
          retirer={() => setProfil((p) => ({ ...p, organismes: liste(p).filter((_x, j) => j !== i) }))}
        />
      ))}
      <button type="button" className="btn sm ghost prf-ajout-org" data-ajout="organisme" onClick={() => setProfil((p) => ({ ...p, organismes: [...liste(p), nouvelOrganisme()] }))}>
        {t('prof2.ajouterOrganisme')}
      </button>
    </CarteRepliable>
  );
}
