// The "Partage & droits" tab: the recipient's role, the natures of data it may
// receive, and the shared file built from the filtered copy of the dossier.
import { useState } from 'react';
import { useLangue } from '../../i18n';
import { contenuDuPartage, naturesDuRole, type Nature } from '../../model';
import { demanderConfirmation } from '../../shell/dialogues';
import { exporterPartage } from '../../formats';
import type { ContexteOnglet } from '../cadre/contexte';
import { ROLES, droitsDuRole, estRole } from './droits';
import { genererPartage, type Coches, type Ecrire } from './generer';
import './partage.css';

/* eslint-disable @typescript-eslint/no-explicit-any */

/** A role's name inside a sentence: its first letter in lower case, unless it opens with an acronym ("RH / gestionnaire paie"). */
function dansLaPhrase(nom: string): string {
  if (/^\p{Lu}{2}/u.test(nom)) return nom;
  return nom.charAt(0).toLocaleLowerCase() + nom.slice(1);
}

/** "a, b et c" in the interface's language. */
function enListe(mots: string[], langue: string): string {
  try {
    return new Intl.ListFormat(langue, { type: 'conjunction' }).format(mots);
  } catch {
    return mots.join(', ');
  }
}

export default function EcranPartage({ ctx, ecrire = exporterPartage }: { ctx: ContexteOnglet; ecrire?: Ecrire }) {
  const { t, langue } = useLangue();
  const roles = ROLES.filter((r) => r.cle !== 'personne');
  const [role, setRole] = useState<string>('aidant');
  const [coches, setCoches] = useState<Coches>({});
  const [titre, setTitre] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const [travail, setTravail] = useState(false);
  const natures = naturesDuRole(role);
  const droits = droitsDuRole(role);
  const nomRole = estRole(role) ? dansLaPhrase(t(`roles.${role}`)) : t('partage.ceRole');

  // What a nature's file carries, named from the filter itself, with the other boxes as they are ticked.
  const detail = (n: Nature) =>
    enListe(
      contenuDuPartage(role, { ...coches, [n]: true })
        .filter((x) => x.nature === n)
        .map((x) => t(`partage.groupe_${x.groupe}`)),
      langue,
    );

  const generer = async () => {
    // A role that may receive something, with nothing ticked: the file would hold the identity alone.
    if (natures.length > 0 && !natures.some((n) => coches[n] === true)) {
      const oui = await demanderConfirmation(t('partage.rienCocheMsg'), {
        titre: t('partage.rienCocheTitre'),
        ok: t('partage.rienCocheOk'),
        annuler: t('commun.annuler'),
      });
      if (!oui) return;
    }
    setTravail(true);
    setMessage(null);
    const cle = await genererPartage(ctx.dossier, role, coches, titre, ecrire);
    setTravail(false);
    if (cle) setMessage(t(cle));
  };

  return (
    <div className="ptg">
      <h2 className="titre-section">{t('partage.titre')}</h2>
      <p className="sous-titre">{t('partage.intro1')}</p>
      <p className="sous-titre">{t('partage.intro2')}</p>

      <section className="card">
        <label className="fld-l" htmlFor="ptg-role">
          {t('partage.destinataire')}
        </label>
        <select
          id="ptg-role"
          value={role}
          onChange={(e) => {
            setRole(e.target.value);
            setCoches({});
            setTitre(false);
            setMessage(null);
          }}
        >
          {roles.map((r) => (
            <option key={r.cle} value={r.cle}>
              {t(`roles.${r.cle}`)}
            </option>
          ))}
        </select>
      </section>

      <section className="card" aria-labelledby="ptg-quevoit">
        <h3 id="ptg-quevoit" className="ptg-titre">
          {t('partage.queVoit')}
        </h3>
        {natures.length === 0 ? (
          <p>{t('partage.aucuneNatureProposee')}</p>
        ) : (
          <>
            <p className="hint">{t('partage.rienParDefaut')}</p>
            {natures.map((n: Nature) => (
              <label key={n} className="ptg-nature">
                <input
                  type="checkbox"
                  checked={coches[n] === true}
                  onChange={(e) => setCoches((c) => ({ ...c, [n]: e.target.checked }))}
                />
                <span>
                  <strong>{t(`partage.natClair_${n}`)}</strong>
                  <span className="hint">{detail(n)}</span>
                </span>
              </label>
            ))}
            <p className="hint">{t('partage.medicalNonApplicable', { nat: t('partage.natMedical') })}</p>
          </>
        )}
        {role === 'aidant' && (
          <>
            <label className="ptg-nature">
              <input type="checkbox" checked={titre} onChange={(e) => setTitre(e.target.checked)} />
              <span>{t('partage.titreLegal')}</span>
            </label>
            <p className="hint">{t('partage.titreLegalNote')}</p>
          </>
        )}
      </section>

      <section className="card">
        <p>
          <strong>{t('partage.saisiePossible')}</strong> : {droits.saisie ? t('partage.oui') : t('partage.nonLectureSeule')}
        </p>
        <p>
          <strong>{t('partage.demandeDestinataire')}</strong> : {t(`partage.demande_${droits.exporte}`)}
        </p>
        <p className="hint">{t('partage.demandeNote')}</p>
      </section>

      <div className="ptg-actions">
        <button type="button" className="btn" disabled={travail} onClick={generer}>
          {travail ? t('partage.generation') : t('partage.genererPour', { role: nomRole })}
        </button>
        {/* Kept in the page, so that assistive technology announces the message when it comes. */}
        <p role="status" className="ptg-message">
          {message ?? ''}
        </p>
      </div>
    </div>
  );
}
