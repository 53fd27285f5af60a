// The received-letter editor: creates or edits a letter (date, sender, title, note,
// attached vault document) and deletes one after an inline confirmation.
import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent as CleClavier } from 'react';
import { traduire, useLangue } from '../../i18n';
import { Champ, ChampDate } from '../../shell/kit';
import { pieger } from '../../shell/dialogues/focus';
import { ajouterCategorie, lireCategories } from '../../store/listes';
import {
  aujourdhuiIso,
  descriptionDocument,
  documentsCandidats,
  majusculeInitiale,
  optionsExpediteur,
  preparerCourrier,
  resoudreExpediteur,
} from './courriers';
import './suivi.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

const NOUVEAU = '__nouveau';

const MESSAGES: Record<string, [string, string]> = {
  titre: ['courrierRecu.errTitre', 'Donnez un titre au document.'],
  date: ['courrierRecu.errDate', 'Indiquez la date de réception.'],
  futur: ['courrierRecu.errFutur', "La date de réception ne peut pas être après aujourd'hui."],
};

export interface ProprietesEditeur {
  profil: Objet;
  coffre: readonly unknown[];
  courrier: Objet | null;
  onClose: () => void;
  onSave: (courrier: Objet) => void;
  onDelete: (id: string) => void;
}

export function EditeurCourrier(p: ProprietesEditeur) {
  const { t } = useLangue();
  const id = useId();
  const edite = p.courrier && p.courrier.id != null ? p.courrier : null;
  const aujourdhui = aujourdhuiIso();
  const [date, setDate] = useState<string>(() => (edite && typeof edite.dateReception === 'string' ? edite.dateReception : aujourdhui));
  const [expediteur, setExpediteur] = useState<string>(() => (edite?.expediteur ? String(edite.expediteur) : 'caisse'));
  const [titre, setTitre] = useState<string>(() => String(edite?.titre ?? ''));
  const [note, setNote] = useState<string>(() => String(edite?.note ?? ''));
  const [docId, setDocId] = useState<string>(() => (edite?.docId ? String(edite.docId) : ''));
  const [recents, setRecents] = useState<string[]>(() => lireCategories().expediteurs);
  const [creation, setCreation] = useState<string | null>(null);
  const [confirmer, setConfirmer] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);
  // a date typed in part says so under its field, in place of "no date"
  const [dateIncomplete, setDateIncomplete] = useState(false);
  const boite = useRef<HTMLDivElement>(null);
  const champTitre = useRef<HTMLInputElement>(null);
  const champNouveau = useRef<HTMLInputElement>(null);
  const choixExp = useRef<HTMLSelectElement>(null);

  const courriers = Array.isArray(p.profil?.courriersRecus) ? p.profil.courriersRecus : [];
  const candidats = useMemo(() => documentsCandidats(p.coffre, courriers, edite?.id), [p.coffre, courriers, edite?.id]);
  const actuel = edite?.docId ? String(edite.docId) : '';
  const actuelHorsCandidats = actuel !== '' && !candidats.some((d) => String(d.id) === actuel);
  const options = optionsExpediteur(p.profil, recents, expediteur);

  useEffect(() => {
    const avant = document.activeElement as HTMLElement | null;
    champTitre.current?.focus();
    return () => {
      if (avant && avant !== document.body && avant.isConnected) setTimeout(() => avant.focus(), 0);
    };
  }, []);
  useEffect(() => {
    if (creation !== null) champNouveau.current?.focus();
  }, [creation !== null]); // eslint-disable-line react-hooks/exhaustive-deps

  const validerCreation = () => {
    if (creation === null) return;
    const r = resoudreExpediteur(p.profil, creation);
    setCreation(null);
    if (r) {
      if (r.nouveau) setRecents(ajouterCategorie('expediteurs', r.valeur).expediteurs);
      setExpediteur(r.valeur);
    }
    setTimeout(() => choixExp.current?.focus(), 0);
  };

  const enregistrer = () => {
    const r = preparerCourrier(edite, { dateReception: date, expediteur, titre, note, docId: docId || null });
    if (!r.ok) {
      setErreur(r.erreur);
      if (r.erreur === 'titre') champTitre.current?.focus();
      return;
    }
    p.onSave(r.courrier);
  };

  const clavier = (e: CleClavier<HTMLDivElement>) => {
    const cible = e.target as HTMLElement;
    if (e.key === 'Escape') {
      e.stopPropagation();
      if (creation !== null && cible === champNouveau.current) {
        setCreation(null);
        setTimeout(() => choixExp.current?.focus(), 0);
      } else if (confirmer) setConfirmer(false);
      else p.onClose();
      return;
    }
    if (e.key === 'Tab') {
      pieger(e.nativeEvent, boite.current);
      return;
    }
    if (e.key !== 'Enter' || e.shiftKey) return;
    if (cible === champNouveau.current) {
      e.preventDefault();
      validerCreation();
      return;
    }
    if (cible.tagName === 'TEXTAREA' || cible.tagName === 'BUTTON' || cible.tagName === 'SELECT' || cible.tagName === 'A') return;
    e.preventDefault();
    enregistrer();
  };

  const titreDialogue = edite ? t('courrierRecu.titreModalModif') : t('courrierRecu.titreModal');
  const message = erreur && !(erreur === 'date' && dateIncomplete) ? traduire(...MESSAGES[erreur]) : null;
  return (
    <div className="overlay" onMouseDown={(ev) => ev.target === ev.currentTarget && p.onClose()}>
      <div
        ref={boite}
        className="modal-saisie cr-editeur"
        role="dialog"
        aria-modal="true"
        aria-labelledby={id + 'titre'}
        aria-describedby={id + 'intro'}
        onKeyDown={clavier}
      >
        <h2 id={id + 'titre'} className="titre-section">
          {titreDialogue}
        </h2>
        <p id={id + 'intro'} className="cr-intro">
          {t('courrierRecu.intro')}
        </p>
        <div className="cr-champs">
          <Champ l={t('courrierRecu.fldDate')}>
            <ChampDate
              value={date}
              max={aujourdhui}
              required
              aria-invalid={erreur === 'date' || erreur === 'futur' ? true : undefined}
              onChange={(e) => {
                setDate(e.target.value);
                setErreur(null);
              }}
              onIncomplet={setDateIncomplete}
            />
          </Champ>
          {creation === null ? (
            <Champ l={t('courrierRecu.fldExp')}>
              <select
                ref={choixExp}
                value={expediteur}
                onChange={(e) => {
                  if (e.target.value === NOUVEAU) setCreation('');
                  else setExpediteur(e.target.value);
                }}
              >
                {options.map((o) => (
                  <option key={o.valeur} value={o.valeur}>
                    {o.libelle}
                  </option>
                ))}
                <option value={NOUVEAU}>{t('courrierRecu.nouvelExp')}</option>
              </select>
            </Champ>
          ) : (
            <Champ l={t('courrierRecu.fldNouvelExp')}>
              <input
                ref={champNouveau}
                type="text"
                maxLength={120}
                value={creation}
                placeholder={t('courrierRecu.phNouvelExp')}
                onChange={(e) => setCreation(e.target.value)}
                onBlur={validerCreation}
              />
            </Champ>
          )}
          <Champ l={t('courrierRecu.fldTitre')}>
            <input
              ref={champTitre}
              type="text"
              value={titre}
              required
              aria-invalid={erreur === 'titre' ? true : undefined}
              placeholder={t('courrierRecu.phTitre')}
              onChange={(e) => {
                setTitre(e.target.value);
                setErreur(null);
              }}
              onBlur={() => setTitre((v) => majusculeInitiale(v))}
            />
          </Champ>
          <Champ l={t('courrierRecu.fldNote')}>
            <textarea
              rows={2}
              value={note}
              placeholder={t('courrierRecu.phNote')}
              onChange={(e) => setNote(e.target.value)}
              onBlur={() => setNote((v) => majusculeInitiale(v))}
            />
          </Champ>
          {(candidats.length > 0 || actuel !== '') && (
            <>
              <Champ l={t('courrierRecu.fldPiece')}>
                <select value={docId} onChange={(e) => setDocId(e.target.value)}>
                  <option value="">{t('courrierRecu.aucunePiece')}</option>
                  {actuelHorsCandidats && <option value={actuel}>{t('courrierRecu.pieceActuelle')}</option>}
                  {candidats.map((d) => (
                    <option key={String(d.id)} value={String(d.id)}>
                      {descriptionDocument(d) || String(d.id)}
                    </option>
                  ))}
                </select>
              </Champ>
              <p className="cr-aide">{t('courrierRecu.hintRange')}</p>
            </>
          )}
        </div>
        {message && (
          <p className="cr-erreur" role="alert">
            {message}
          </p>
        )}
        {confirmer && edite ? (
          <div className="cr-confirmation" role="group" aria-label={t('courrierRecu.supprimer')}>
            <p>{t('courrierRecu.confirmSuppr')}</p>
            <div className="cr-actions">
              <button type="button" className="btn danger" onClick={() => p.onDelete(String(edite.id))}>
                {t('courrierRecu.supprimer')}
              </button>
              <button type="button" className="btn ghost" autoFocus onClick={() => setConfirmer(false)}>
                {t('commun.annuler')}
              </button>
            </div>
          </div>
        ) : (
          <div className="cr-actions">
            {edite && (
              <button type="button" className="btn ghost cr-supprimer" onClick={() => setConfirmer(true)}>
                {t('courrierRecu.supprimer')}
              </button>
            )}
            <button type="button" className="btn ghost" onClick={p.onClose}>
              {t('commun.annuler')}
            </button>
            <button type="button" className="btn primary" onClick={enregistrer}>
              {t('commun.enregistrer')}
            </button>
          </div>
        )}
      </div>
    </div>
  );
}

export default EditeurCourrier;
