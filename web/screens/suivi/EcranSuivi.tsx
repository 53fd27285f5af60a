// The "Suivi social" tab: follow-up notes written by the person or a social worker,
// newest first; every change is saved at once; a new note stays pending (dashed)
// until its text or its author holds something.
import { useRef, useState } from 'react';
import type { ContexteOnglet } from '../cadre/contexte';
import { useLangue } from '../../i18n';
import { Champ, ChampDate } from '../../shell/kit';
import { aQuelqueChose, dateLongue, espacesReduits, notesAvec, notesDe, notesSans, notesTriees, nouvelleNote, type Note } from './notes';
import './suivi.css';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;

function CarteNote(p: { note: Objet; enAttente: boolean; lecture: boolean; onChange: (n: Objet) => void; onRemove: () => void; focus?: boolean }) {
  const { t, langue } = useLangue();
  const n = p.note;
  const libelle = dateLongue(n.date, langue);
  const champ = (k: string, v: string) => p.onChange({ ...n, [k]: v });
  return (
    <li className={'suivi-note' + (p.enAttente ? ' en-attente' : '')} data-note={String(n.id)}>
      <div className="suivi-note-tete">
        <Champ l={t('suivi.fldDate')}>
          <ChampDate value={String(n.date ?? '')} readOnly={p.lecture} onChange={(e) => champ('date', e.target.value)} />
        </Champ>
        <Champ l={t('suivi.fldAuteur')}>
          <input
            type="text"
            value={String(n.auteur ?? '')}
            readOnly={p.lecture}
            placeholder={t('suivi.phAuteur')}
            autoFocus={p.focus}
            onChange={(e) => champ('auteur', e.target.value)}
            onBlur={(e) => {
              const v = espacesReduits(e.target.value);
              if (v !== e.target.value) champ('auteur', v);
            }}
          />
        </Champ>
        {!p.lecture && (
          <button type="button" className="btn ghost sm suivi-x" aria-label={t('suivi.supprimerNote')} title={t('suivi.supprimerNote')} onClick={p.onRemove}>
            <span aria-hidden="true">×</span>
          </button>
        )}
      </div>
      <textarea
        rows={4}
        aria-label={t('suivi.fldTexte')}
        value={String(n.texte ?? '')}
        readOnly={p.lecture}
        placeholder={t('suivi.phTexte')}
        onChange={(e) => champ('texte', e.target.value)}
      />
      {libelle && <p className="suivi-date-longue">{libelle}</p>}
    </li>
  );
}

export function NotesSuivi({ profil, setProfil, lecture = false }: { profil: Objet; setProfil: (f: (p: Objet) => Objet) => void; lecture?: boolean }) {
  const { t } = useLangue();
  const [attente, setAttente] = useState<Note | null>(null);
  const ajouter = useRef<HTMLButtonElement>(null);
  const notes = notesTriees(notesDe(profil));
  const vide = notes.length === 0 && !attente;

  const changer = (n: Objet) => {
    if (attente && n.id === attente.id) {
      if (!aQuelqueChose(n)) {
        setAttente(n as Note);
        return;
      }
      setAttente(null);
    }
    setProfil((p) => ({ ...p, suiviSocial: notesAvec(notesDe(p), n) }));
  };
  const retirer = (id: unknown) => {
    if (attente && id === attente.id) setAttente(null);
    else setProfil((p) => ({ ...p, suiviSocial: notesSans(notesDe(p), id) }));
    setTimeout(() => ajouter.current?.focus(), 0);
  };

  return (
    <section className="card suivi" aria-labelledby="suivi-titre">
      <header className="suivi-entete">
        <h2 id="suivi-titre" className="titre-section">
          {t('suivi.titre')}
        </h2>
        <p>{t('suivi.intro')}</p>
      </header>
      {!lecture && (
        <button
          ref={ajouter}
          type="button"
          className="btn primary suivi-ajouter"
          onClick={() => setAttente((a) => a ?? nouvelleNote(notesDe(profil)))}
        >
          {t('suivi.ajouter')}
        </button>
      )}
      {vide ? (
        <div className="suivi-vide">
          <p>
            <strong>{t('suivi.aucun')}</strong>
          </p>
          {!lecture && <p>{t('suivi.aucunSous')}</p>}
        </div>
      ) : (
        <ul className="suivi-liste">
          {/* One list, so that a pending note keeps its field (and the focus) when it is saved. */}
          {[...(attente ? [attente as Objet] : []), ...notes].map((n, i) => {
            const enAttente = !!attente && n === attente;
            return (
              <CarteNote
                key={String(n.id ?? 'i' + i)}
                note={n}
                enAttente={enAttente}
                lecture={lecture}
                focus={enAttente}
                onChange={changer}
                onRemove={() => retirer(n.id)}
              />
            );
          })}
        </ul>
      )}
      <p className="suivi-bas">{t('suivi.noteBas')}</p>
    </section>
  );
}

export default function EcranSuivi({ ctx }: { ctx: ContexteOnglet }) {
  return <NotesSuivi profil={ctx.profil as Objet} setProfil={ctx.setProfil as (f: (p: Objet) => Objet) => void} lecture={ctx.lectureSeule} />;
}
