// The contact card tab: the user chooses field by field what the card shows,
// edits those profile fields and the personal contacts, and saves the card as a
// PDF page (always French). The rules live in carte.ts.
import { Fragment, useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { garderFocus } from '../commun/focusReste';
import { tableLangues, tRegime, useLangue } from '../../i18n';
import { casseNom, formatNss, formatTelephone, majuscules } from '../../model';
import { marque as marqueRecord, nomCourt } from '../../boot/marque';
import { Icone } from '../../shell/icones';
import { ChoixCivilite, logoMarque } from '../../shell/kit';
import { DrapeauLangue } from '../../shell/app/BasculeLangue';
import { exporterHtmlPdf } from '../commun/pdf';
import type { ContexteOnglet } from '../cadre/contexte';
import {
  CHAMPS,
  COULEURS_CONTACT,
  TEXTES_CONTACT,
  GROUPES,
  OPTIONS,
  TITRES_GROUPES,
  TYPES_CONTACT,
  TYPES_SENSIBLES,
  appliquerPreset,
  basculerLangue,
  contactsDe,
  htmlCarte,
  languesConnues,
  libelleChamp,
  libelleTypeContact,
  ligneContact,
  lienAdresse,
  lienMail,
  lienTel,
  motPartage,
  nombreAffiches,
  nomFichierCarte,
  nouveauContact,
  partageDe,
  presetCourant,
  presets,
  valeurAffichee,
  type Champ,
  type Contact,
} from './carte';
import './carte.css';

/* eslint-disable @typescript-eslint/no-explicit-any */

const MARQUE_PDF = { nomCourt, domaine: marqueRecord.domaine, logo: logoMarque };

function activerAuClavier(e: KeyboardEvent, f: () => void) {
  if (e.key === ' ' || e.key === 'Enter') {
    e.preventDefault();
    f();
  }
}

export default function CartePresentation({ ctx }: { ctx: ContexteOnglet }) {
  const { t } = useLangue();
  const { profil, setProfil, reglages, setReglages } = ctx;
  const reg = typeof profil.regimeSocial === 'string' ? profil.regimeSocial : null;
  const partage = partageDe(reglages);
  const n = nombreAffiches(partage);
  const courant = presetCourant(profil, partage);
  const contacts = contactsDe(profil);
  const [verso, setVerso] = useState(false);
  const [legende, setLegende] = useState(false);
  const [ouvert, setOuvert] = useState<string | null>(null);
  const [langues, setLangues] = useState<string | null>(null);
  const [pulse, setPulse] = useState<string | null>(null);
  const zone = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!pulse) return;
    const m = window.setTimeout(() => setPulse(null), 2000);
    return () => window.clearTimeout(m);
  }, [pulse]);

  // A press outside a language picker or a pin cluster closes the picker.
  useEffect(() => {
    if (!langues) return;
    const f = (e: PointerEvent) => {
      if (!(e.target instanceof Element) || !e.target.closest('.clp-picker, .clp-pins')) setLangues(null);
    };
    document.addEventListener('pointerdown', f);
    return () => document.removeEventListener('pointerdown', f);
  }, [langues]);

  const majCarte = (cle: string, v: unknown) => setReglages((r) => ({ ...r, carte: { ...(r?.carte ?? {}), partage: partageDe(r), [cle]: v } }));
  const basculer = (cle: string) => majCarte('partage', { ...partage, [cle]: !(partage[cle] === true) });
  const champ = (stocke: string, v: unknown) => setProfil((p) => ({ ...p, [stocke]: v }));
  const majContacts = (f: (l: Contact[]) => Contact[]) => setProfil((p) => ({ ...p, contacts: f(contactsDe(p)) }));
  const majContact = (id: string, modif: Partial<Contact> | ((c: Contact) => Contact)) =>
    majContacts((l) => l.map((c) => (c.id === id ? (typeof modif === 'function' ? modif(c) : { ...c, ...modif }) : c)));
  const lbl = (ch: Champ) => t(libelleChamp(ch, profil).cle);

  const exporter = () => void exporterHtmlPdf(htmlCarte(profil, reglages, MARQUE_PDF, new Date()), nomFichierCarte(profil, MARQUE_PDF));

  const nomAffiche = [partage.prenom ? String(profil.prenom ?? '').trim() : '', partage.nom ? String(profil.nom ?? '').trim() : ''].filter(Boolean).join(' ');
  const cat = String(profil.cat ?? '').trim();
  const rangs = CHAMPS.filter((ch) => partage[ch.cle] === true && !['nom', 'prenom', 'cat'].includes(ch.cle));
  const surCarte = contacts.filter((c) => c.inclure);
  const angle = Math.max((n / 20) * 180, 6);
  const rad = (Math.PI * (180 - angle)) / 180;
  const bout = { x: 32 + 26 * Math.cos(rad), y: 36 - 26 * Math.sin(rad) };

  const entete = (sous: string) => (
    <div className="cp-entete">
      <img src={logoMarque} alt="" width={28} height={28} />
      <span className="cp-marque">
        {marqueRecord.motAvant}
        <span className="cp-accent">{marqueRecord.motAccent}</span>
        {marqueRecord.motApres}
      </span>
      <span className="cp-sous">{sous}</span>
    </div>
  );

  const pins = (c: Contact) => (
    <span className="clp-pins">
      {['fr', ...languesConnues(c)].map((code) => (
        <span key={code} className="clp-pin" title={tableLangues[code]?.nomFr ?? code}>
          <DrapeauLangue code={code} taille={20} />
        </span>
      ))}
    </span>
  );

  return (
    <div className="cp-ecran" ref={zone} onClickCapture={(e) => garderFocus(zone.current, e.target, 'li, .cp-contact')}>
      <h2 className="titre-section">{t('carte.titre')}</h2>
      <p className="sous-titre">{tRegime(reg, 'carte.intro')}</p>

      <div className="card cp-presets">
        <div className="cp-presets-ligne">
          <span>{t('carte.prereglages')}</span>
          {presets(profil).map((pr) => (
            <button key={pr.id} type="button" className={'btn subtle cp-preset' + (courant === pr.id ? ' on' : '')} aria-pressed={courant === pr.id} onClick={() => majCarte('partage', appliquerPreset(pr))}>
              {pr.id === 'rdvCPAM' ? tRegime(reg, pr.cle) : t(pr.cle)}
            </button>
          ))}
          {courant === 'custom' && <span className="cp-perso">{t('carte.presetPerso')}</span>}
        </div>
        <div className="cp-jauge">
          <svg width="64" height="40" viewBox="0 0 64 40" aria-hidden="true">
            <path d="M6 36 A26 26 0 0 1 58 36" fill="none" stroke="#e5e7eb" strokeWidth="6" strokeLinecap="round" />
            {n > 0 && <path d={`M6 36 A26 26 0 0 1 ${bout.x.toFixed(2)} ${bout.y.toFixed(2)}`} fill="none" stroke="#0071e3" strokeWidth="6" strokeLinecap="round" />}
            {n > 0 && <circle cx={bout.x} cy={bout.y} r="4" fill="#0a63c2" />}
          </svg>
          <p>
            <strong>
              {n} {n > 1 ? t('carte.champs') : t('carte.champ')} {t('carte.surMot')} 20 · {t(motPartage(n))}
            </strong>
            <br />
            {t('carte.jaugeMesure')}
          </p>
        </div>
      </div>

      <div className="cp-colonnes">
        <div className="card cp-choix">
          <h3>
            <Icone nom="carte" /> {t('carte.ceQueVousPartagez')}
          </h3>
          <button type="button" className="cp-sensible-bouton" aria-expanded={legende} onClick={() => setLegende(!legende)}>
            <span className="cp-point" aria-hidden="true" /> {t('carte.sensible')}
          </button>
          {legende && <p className="hint">{t('carte.legendeOrange')}</p>}
          <p className="hint">{t('carte.touchezRangee')}</p>
          <p className="hint">{t('carte.avertPartage')}</p>
          {GROUPES.map((g) => (
            <div key={g} className="cp-groupe">
              <h4>{t(TITRES_GROUPES[g])}</h4>
              {CHAMPS.filter((ch) => ch.groupe === g).map((ch) => {
                const on = partage[ch.cle] === true;
                return (
                  <div
                    key={ch.cle}
                    role="switch"
                    tabIndex={0}
                    aria-checked={on}
                    className={'cp-rang' + (on ? ' on' : '') + (on && ch.sensible ? ' sensible' : '')}
                    onClick={() => basculer(ch.cle)}
                    onKeyDown={(e) => activerAuClavier(e, () => basculer(ch.cle))}
                  >
                    <span className="cp-rang-l">{lbl(ch)}</span>
                    <span className="cp-rang-v">{valeurAffichee(ch, profil, t) || '—'}</span>
                    <span className={'sw' + (on ? ' on' : '')} aria-hidden="true" />
                  </div>
                );
              })}
            </div>
          ))}
        </div>

        <div className="cp-droite">
          <div className={'cp-carte' + (verso ? ' verso' : '')}>
            <div className="cp-face cp-recto" aria-hidden={verso}>
              {entete(t('carte.carteSousRecto'))}
              {nomAffiche && <p className="cp-nom">{nomAffiche}</p>}
              {partage.cat && cat && <span className="cp-chip">{(t('carte.invaliditeMot') + ' ' + cat).toUpperCase()}</span>}
              {n === 0 ? (
                <p className="hint">{t('carte.aucunChamp')}</p>
              ) : (
                <ul className="cp-lignes">
                  {rangs.map((ch) => {
                    const v = valeurAffichee(ch, profil, t);
                    return (
                      <li key={ch.cle}>
                        <button type="button" tabIndex={verso ? -1 : 0} className="cp-ligne" title={t('carte.toucherMasquer')} onClick={() => basculer(ch.cle)}>
                          <span className="cp-ligne-l">{lbl(ch)}</span>
                          <span className={'cp-ligne-v' + (v ? '' : ' vide')}>{v || t('carte.aCompleter')}</span>
                        </button>
                      </li>
                    );
                  })}
                </ul>
              )}
              <p className="cp-pied">
                {t('carte.footRecto')} · <strong>{marqueRecord.domaine}</strong>
              </p>
            </div>
            <div className="cp-face cp-verso" aria-hidden={!verso}>
              {entete(t('carte.carteSousVerso'))}
              {surCarte.length === 0 ? (
                <p className="hint">{t('carte.aucunContact')}</p>
              ) : (
                <ul className="cp-lignes">
                  {surCarte.map((c) => (
                    <li key={c.id} className="cp-ligne-contact">
                      <button type="button" tabIndex={verso ? 0 : -1} className="cp-ligne" title={t('carte.toucherRetirer')} onClick={() => majContact(c.id, { inclure: false })}>
                        <span className="cp-ligne-l">{libelleTypeContact(c.type, t)}</span>
                        <span className={'cp-ligne-v' + (ligneContact(c) ? '' : ' vide')}>{ligneContact(c) || t('carte.aCompleter')}</span>
                      </button>
                      {pins(c)}
                    </li>
                  ))}
                </ul>
              )}
              <p className="cp-pied">
                {t('carte.versoMot')} · <strong>{marqueRecord.domaine}</strong>
              </p>
            </div>
          </div>
          <button type="button" className="btn subtle" onClick={() => setVerso(!verso)}>
            <Icone nom="cycle" /> {verso ? t('carte.flipVoirRecto') : t('carte.flipVoirVerso')}
          </button>
          <label className="fld cp-dest">
            <span className="fld-texte">{t('carte.destLabel')}</span>
            <input list="cp-dest-liste" placeholder={t('carte.destPh')} value={String(reglages?.carte?.dest ?? '')} onChange={(e) => majCarte('dest', e.target.value)} />
            <datalist id="cp-dest-liste">
              {(Array.isArray(profil.organismes) ? profil.organismes : []).map((o: any, i: number) => {
                const v = String(o?.nom ?? '').trim() || String(o?.type ?? '').trim();
                return v ? <option key={i} value={v} /> : null;
              })}
            </datalist>
          </label>
          <button type="button" className="btn" onClick={exporter}>
            <Icone nom="document" /> {t('carte.btnPDF')}
          </button>
          <p className="hint">
            {n} {n > 1 ? t('carte.champs') : t('carte.champ')} {n > 1 ? t('carte.selectionnes') : t('carte.selectionne')} · {t('carte.pdfPret')}
          </p>
        </div>
      </div>

      <div className="card cp-infos">
        <h3>
          <Icone nom="profil" /> {t('carte.vosInfos')}
        </h3>
        {GROUPES.map((g) => (
          <div key={g} className="cp-groupe">
            <h4>{t(TITRES_GROUPES[g])}</h4>
            <div className="cp-grille">
              {CHAMPS.filter((ch) => ch.groupe === g).map((ch) => (
                <Fragment key={ch.cle}>{champInfo(ch)}</Fragment>
              ))}
            </div>
          </div>
        ))}
      </div>

      <div className="card cp-contacts">
        <h3>
          <Icone nom="famille" /> {t('carte.contactsTitre')}
        </h3>
        <p className="hint">{t('carte.contactsIntro')}</p>
        {contacts.map((c, i) => {
          const couleur = COULEURS_CONTACT[i % COULEURS_CONTACT.length];
          const det = ouvert === c.id;
          const sensible = TYPES_SENSIBLES.includes(c.type);
          const nomC = [c.prenom, c.nom].map((x) => x.trim()).filter(Boolean).join(' ');
          return (
            <div key={c.id} className="cp-contact" style={{ borderLeftColor: couleur }}>
              <div className="cp-contact-tete">
                <button type="button" className="cp-contact-ouvrir" aria-expanded={det} onClick={() => setOuvert(det ? null : c.id)}>
                  {det ? '▾' : '▸'} <strong style={{ color: TEXTES_CONTACT[i % TEXTES_CONTACT.length] }}>{libelleTypeContact(c.type, t)}</strong> {nomC || t('carte.aCompleterPlain')}
                </button>
                <button type="button" className="clp-pins clp-pins-bouton" title={t('carte.langTitre')} aria-expanded={langues === c.id} onClick={() => setLangues(langues === c.id ? null : c.id)}>
                  {['fr', ...languesConnues(c)].map((code) => (
                    <span key={code} className="clp-pin">
                      <DrapeauLangue code={code} taille={20} />
                    </span>
                  ))}
                  <span className="clp-pin clp-ajout" title={t('carte.langAjouter')}>+</span>
                  <span className="sr-only">{t('carte.langTitre')}</span>
                </button>
                <div
                  role="switch"
                  tabIndex={0}
                  aria-checked={c.inclure}
                  className={'cp-sur' + (c.inclure ? ' on' : '') + (c.inclure && sensible ? ' sensible' : '')}
                  onClick={() => majContact(c.id, { inclure: !c.inclure })}
                  onKeyDown={(e) => activerAuClavier(e, () => majContact(c.id, { inclure: !c.inclure }))}
                >
                  <span className={'sw' + (c.inclure ? ' on' : '')} aria-hidden="true" /> {t('carte.surLaCarte')}
                </div>
                <button type="button" className="cp-x" title={t('carte.retirer')} aria-label={t('carte.retirer')} onClick={() => majContacts((l) => l.filter((x) => x.id !== c.id))}>
                  ×
                </button>
              </div>
              {langues === c.id && (
                <div className="clp-picker">
                  <p>{t('carte.langTitre')}</p>
                  <div className="clp-grille">
                    {Object.entries(tableLangues).map(([code, l]) => {
                      const choisie = code === 'fr' || c.langs.includes(code);
                      return (
                        <button
                          key={code}
                          type="button"
                          className={'clp-pin-choix' + (choisie ? ' on' : '')}
                          disabled={code === 'fr'}
                          aria-pressed={choisie}
                          title={l.nomFr}
                          onClick={() => majContact(c.id, (x) => basculerLangue(x, code))}
                        >
                          <span className={'clp-pin' + (choisie ? ' on' : '')}>
                            <DrapeauLangue code={code} taille={22} />
                          </span>
                          <span className="clp-nom">{l.nom + (code === 'fr' ? ' ·' : '')}</span>
                        </button>
                      );
                    })}
                  </div>
                  <p className="hint">{t('carte.langNote')}</p>
                </div>
              )}
              {det && (
                <div className="cp-grille">
                  <label className="fld">
                    <span className="fld-texte">{t('carte.fldTypeContact')}</span>
                    <select value={c.type} onChange={(e) => majContact(c.id, { type: e.target.value })}>
                      {!TYPES_CONTACT.some(([v]) => v === c.type) && <option value={c.type}>{c.type || t('carte.ctContact')}</option>}
                      {TYPES_CONTACT.map(([v, k]) => (
                        <option key={v} value={v}>{t(k)}</option>
                      ))}
                    </select>
                  </label>
                  {champContact({ c, cle: 'prenom', l: t('carte.lbl_prenom'), auDepart: casseNom })}
                  {champContact({ c, cle: 'nom', l: t('carte.lbl_nom'), auDepart: majuscules })}
                  {champContact({ c, cle: 'tel', l: t('carte.lbl_tel'), auDepart: formatTelephone, ph: '06 XX XX XX XX', lien: lienTel(c.tel), titreLien: t('carte.appeler') })}
                  {champContact({ c, cle: 'email', l: t('carte.lbl_email'), lien: lienMail(c.email), titreLien: t('carte.ecrire') })}
                </div>
              )}
            </div>
          );
        })}
        <button
          type="button"
          className="btn subtle"
          onClick={() => {
            const x = nouveauContact(Date.now());
            majContacts((l) => [...l, x]);
            setOuvert(x.id);
          }}
        >
          {t('carte.btnAjouterContact')}
        </button>
      </div>
    </div>
  );

  function champContact({ c, cle, l, auDepart, ph, lien, titreLien }: { c: Contact; cle: 'prenom' | 'nom' | 'tel' | 'email'; l: string; auDepart?: (v: unknown) => string; ph?: string; lien?: string | null; titreLien?: string }) {
    return (
      <label className="fld">
        <span className="fld-texte">{l}</span>
        <span className="cp-avec-lien">
          <input
            value={c[cle]}
            placeholder={ph}
            onChange={(e) => majContact(c.id, { [cle]: e.target.value })}
            onBlur={auDepart ? (e) => majContact(c.id, { [cle]: auDepart(e.target.value) }) : undefined}
          />
          {lien && (
            <a href={lien} title={titreLien} aria-label={titreLien}>
              <span className="cp-ok" aria-hidden="true">✓</span>
            </a>
          )}
        </span>
      </label>
    );
  }

  function champInfo(ch: Champ) {
    const v = String(profil[ch.stocke] ?? '');
    const l = lbl(ch);
    const ieg = reg === 'ieg';
    if (ch.genre === 'civilite')
      return (
        <div className="fld">
          <span className="fld-texte">{l}</span>
          <ChoixCivilite v={v} on={(x) => champ('civilite', x)} />
        </div>
      );
    if (ch.genre === 'lecture')
      return (
        <label className="fld">
          <span className="fld-texte">{l}</span>
          <span className="cp-lecture" title={t('carte.pourquoiGrise')} onClick={() => setPulse(ch.cle)}>
            <input value={v} disabled readOnly />
          </span>
          <span className={'hint' + (pulse === ch.cle ? ' cp-pulse' : '')}>{t('carte.modifieProfil')}</span>
        </label>
      );
    if (ch.genre === 'liste') {
      const opts = OPTIONS[ch.cle as 'rqth' | 'protection'];
      return (
        <label className="fld">
          <span className="fld-texte">{l}</span>
          <select value={v} onChange={(e) => champ(ch.stocke, e.target.value)}>
            {v && !opts.some(([o]) => o === v) && <option value={v}>{v}</option>}
            {opts.map(([o, k]) => (
              <option key={o} value={o}>{t(k)}</option>
            ))}
          </select>
        </label>
      );
    }
    if (ch.genre === 'libre')
      return (
        <label className="fld cp-libre">
          <span className="fld-texte">{l}</span>
          <textarea rows={3} value={v} placeholder={ch.cle === 'objet' ? tRegime(reg, 'carte.ph_objet') : t('carte.ph_situation')} onChange={(e) => champ(ch.stocke, e.target.value)} />
        </label>
      );
    const ph: Record<string, string> = {
      situationFam: t('carte.ph_situationFam'),
      employeur: t('carte.ph_employeur'),
      poste: t('carte.ph_poste'),
      nom: 'DUPONT',
      prenom: 'Marie',
      adresse: '12 rue des Lilas, 75011 Paris',
      tel: '06 12 34 56 78',
      email: 'marie.dupont@exemple.fr',
      nss: '2 68 02 75 123 456 78',
      dossierCRAMIF: ieg ? 'ex. 771234567' : libelleChamp(ch, profil).cle === 'carte.lbl_dossierCRAMIF' ? 'CR-2020-01187' : 'ex. 771234567',
      dossierMDPH: 'ex. 2019-075-0042',
      matricule: 'ex. 04587',
    };
    const fin: Record<string, (x: unknown) => string> = { tel: formatTelephone, nom: majuscules, prenom: casseNom };
    const lien = ch.cle === 'tel' ? lienTel(v) : ch.cle === 'email' ? lienMail(v) : ch.cle === 'adresse' ? lienAdresse(v) : null;
    const titreLien = ch.cle === 'tel' ? t('carte.appeler') : ch.cle === 'email' ? t('carte.ecrire') : t('carte.voirCarte');
    return (
      <label className="fld">
        <span className="fld-texte">{l}</span>
        <span className="cp-avec-lien">
          <input
            type={ch.genre === 'date' ? 'date' : 'text'}
            value={v}
            placeholder={ph[ch.cle]}
            onChange={(e) => champ(ch.stocke, ch.cle === 'nss' ? formatNss(e.target.value) : e.target.value)}
            onBlur={fin[ch.cle] ? (e) => champ(ch.stocke, fin[ch.cle](e.target.value)) : undefined}
          />
          {lien && (
            <a href={lien} target={ch.cle === 'adresse' ? '_blank' : undefined} rel="noopener noreferrer" title={titreLien} aria-label={titreLien}>
              <span className="cp-ok" aria-hidden="true">{ch.cle === 'adresse' ? '📍' : '✓'}</span>
            </a>
          )}
        </span>
      </label>
    );
  }
}
