// A date field that says so when a date is typed in part. The web engine keeps
// the value empty while one of the day, month or year is missing, fires no change
// for it and shows no reason: the field notices it from `validity.badInput` and
// writes under itself how to type the date.
import { useCallback, useEffect, useId, useLayoutEffect, useRef, useState, type InputHTMLAttributes } from 'react';
import { useLangue } from '../../i18n';
import './kit.css';

/** How long the typing pauses before a date left in part is pointed out. */
export const PAUSE_DATE_INCOMPLETE = 1000;

/** The field holds some but not all of a date's parts: the engine has no value for it. */
export function dateEnPartie(champ: HTMLInputElement): boolean {
  return champ.value === '' && champ.validity.badInput;
}

export type ProprietesChampDate = Omit<InputHTMLAttributes<HTMLInputElement>, 'type'> & {
  /** Told each time the field starts or stops showing that its date is incomplete (and when it goes while showing it). */
  onIncomplet?: (incomplet: boolean) => void;
  /** The message's id, for a control elsewhere that the partial date holds back. */
  idMessage?: string;
};

/**
 * `<input type="date">` with the same value, handlers and attributes, followed by
 * its message. The message shows once the field is left, or once typing pauses,
 * with a date in part; it goes as soon as the date is whole or the field empty.
 */
export function ChampDate({ onIncomplet, idMessage, onKeyUp, onInput, onBlur, ...proprietes }: ProprietesChampDate) {
  const { t } = useLangue();
  const idPropre = useId();
  const id = idMessage ?? idPropre;
  const champ = useRef<HTMLInputElement>(null);
  const minuterie = useRef<ReturnType<typeof setTimeout>>(undefined);
  const [incomplet, setIncomplet] = useState(false);
  const rappel = useRef(onIncomplet);
  rappel.current = onIncomplet;

  const verifier = useCallback((tout: boolean) => {
    clearTimeout(minuterie.current);
    const el = champ.current;
    if (!el || !dateEnPartie(el)) setIncomplet(false);
    else if (tout) setIncomplet(true);
    else minuterie.current = setTimeout(() => verifier(true), PAUSE_DATE_INCOMPLETE);
  }, []);

  // a value given from outside (a reset, another field's choice) may end the partial date
  useEffect(() => {
    if (champ.current && !dateEnPartie(champ.current)) verifier(true);
  }, [proprietes.value, verifier]);
  const montre = useRef(false);
  const message = useRef<HTMLSpanElement>(null);
  // Before the frame is drawn, so that the form's own reason (a greyed button
  // pointing at the message) comes with the message, never a frame later.
  useLayoutEffect(() => {
    montre.current = incomplet;
    rappel.current?.(incomplet);
    // a field at the bottom of the view would show its message below the fold
    if (incomplet) message.current?.scrollIntoView?.({ block: 'nearest' });
  }, [incomplet]);
  useEffect(
    () => () => {
      clearTimeout(minuterie.current);
      if (montre.current) rappel.current?.(false);
    },
    [],
  );

  const decrit = [incomplet ? id : null, proprietes['aria-describedby']].filter(Boolean).join(' ');
  return (
    <>
      <input
        {...proprietes}
        ref={champ}
        type="date"
        aria-describedby={decrit || undefined}
        aria-invalid={incomplet ? true : proprietes['aria-invalid']}
        onKeyUp={(e) => {
          // once shown, the message follows each key; before, it waits for a pause
          verifier(incomplet);
          onKeyUp?.(e);
        }}
        onInput={(e) => {
          verifier(incomplet);
          onInput?.(e);
        }}
        onBlur={(e) => {
          verifier(true);
          onBlur?.(e);
        }}
      />
      <span ref={message} id={id} className="champ-date-incomplet" role="status">
        {incomplet ? t('commun.dateIncomplete') : ''}
      </span>
    </>
  );
}
