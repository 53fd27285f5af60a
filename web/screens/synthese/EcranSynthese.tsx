// The synthesis tab: a switch between the annual summary and the twelve-month
// rolling view, under the situation timeline. Its state (mode, chosen year,
// simulated incomes, timeline cursor, chart window) lives as long as the
// dossier frame that shows it: it survives changes of tab and is gone once the
// dossier is closed, and nothing of it is ever written to the dossier.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { useLangue } from '../../i18n';
import { bilanAnnuel, indexCourant } from '../../model';
import { Icone } from '../../shell/icones';
import type { ContexteOnglet } from '../cadre/contexte';
import { BilanImprimable } from './BilanImprimable';
import { FrisePeriodes } from './Frise';
import { SuiviTropPercus } from './SuiviTropPercus';
import { VueGlissante, type RevenuSimule } from './VueGlissante';
import { anneesDuJournal } from './bilan';
import { fenetreDefaut, type Intervalle } from './geometrie';
import './synthese.css';

export type ModeSynthese = 'annuel' | 'glissant';

interface EtatSynthese {
  id: string;
  mode: ModeSynthese;
  annee: number;
  simulations: RevenuSimule[];
  curseur: { d: number; f: number } | null;
  fenetre: Intervalle | null;
}

// One state per frame: the frame's notifier is made once for the frame's whole
// life, so it identifies the frame; a new frame (another dossier, or the same
// one opened again) starts afresh.
const etats = new WeakMap<object, EtatSynthese>();

function etatInitial(id: string): EtatSynthese {
  return { id, mode: 'annuel', annee: new Date().getFullYear(), simulations: [], curseur: null, fenetre: null };
}

function useEtatSynthese(ctx: ContexteOnglet) {
  const cle = ctx.notifier as unknown as object;
  const id = String(ctx.dossier?.id ?? '');
  const [etat, setEtat] = useState<EtatSynthese>(() => {
    const e = etats.get(cle);
    return e && e.id === id ? e : etatInitial(id);
  });
  useEffect(() => {
    etats.set(cle, etat);
  }, [cle, etat]);
  const maj = useCallback(<K extends keyof EtatSynthese>(k: K, v: EtatSynthese[K]) => setEtat((e) => ({ ...e, [k]: v })), []);
  return [etat, maj, setEtat] as const;
}

export function BasculeModeSynthese({ mode, setMode }: { mode: ModeSynthese; setMode: (m: ModeSynthese) => void }) {
  const { t, langue } = useLangue();
  const piste = useRef<HTMLDivElement>(null);
  const [pouce, setPouce] = useState<{ x: number; l: number } | null>(null);
  const mesurer = useCallback(() => {
    const b = piste.current?.querySelector<HTMLButtonElement>(`button[data-mode="${mode}"]`);
    if (b && b.offsetWidth) setPouce({ x: b.offsetLeft, l: b.offsetWidth });
  }, [mode]);
  useLayoutEffect(() => {
    mesurer();
  }, [mesurer, langue]);
  useEffect(() => {
    window.addEventListener('resize', mesurer);
    return () => window.removeEventListener('resize', mesurer);
  }, [mesurer]);
  const style = pouce
    ? { transform: `translateX(${pouce.x}px)`, width: pouce.l }
    : { width: '50%', transform: mode === 'glissant' ? 'translateX(100%)' : undefined, left: 4 };
  return (
    <div className="syn-bascule sans-impression" role="group" aria-label={t('syn2.modeAria')} ref={piste}>
      <span className="syn-pouce" style={style} aria-hidden="true" />
      {(['annuel', 'glissant'] as const).map((m) => (
        <button key={m} type="button" data-mode={m} aria-pressed={mode === m} className={mode === m ? 'on' : ''} onClick={() => setMode(m)}>
          <span className="syn-point-mode" style={{ background: m === 'annuel' ? '#f59e0b' : 'var(--blue)' }} aria-hidden="true" />
          <Icone nom={m === 'annuel' ? 'calendrier' : 'bilan'} taille={16} />
          {m === 'annuel' ? t('syn2.modeAnnuel') : t('syn2.modeGlissant')}
        </button>
      ))}
    </div>
  );
}

export default function EcranSynthese({ ctx }: { ctx: ContexteOnglet }) {
  const [etat, maj, setEtat] = useEtatSynthese(ctx);
  const profil = (ctx.profil ?? {}) as Record<string, unknown>;
  const journal = ctx.journal;
  const courante = new Date().getFullYear();
  const glissant = etat.mode === 'glissant';
  const annees = useMemo(() => anneesDuJournal(journal, courante, etat.annee), [journal, courante, etat.annee]);
  // The yearly result is only needed by the annual face.
  const resultat = useMemo(() => (glissant ? null : bilanAnnuel(journal, profil as never, etat.annee)), [glissant, journal, profil, etat.annee]);
  const setSimulations = useCallback(
    (f: (l: RevenuSimule[]) => RevenuSimule[]) => setEtat((e) => ({ ...e, simulations: f(e.simulations) })),
    [setEtat],
  );
  const setCurseur = useCallback((c: EtatSynthese['curseur']) => maj('curseur', c), [maj]);
  const setFenetre = useCallback((f: Intervalle | null) => maj('fenetre', f), [maj]);

  return (
    <div className="synthese">
      <BasculeModeSynthese mode={etat.mode} setMode={(m) => setEtat((e) => ({ ...e, mode: m, curseur: null }))} />
      <FrisePeriodes
        profil={profil}
        curseur={glissant ? etat.curseur : null}
        vue={glissant ? etat.fenetre ?? fenetreDefaut(indexCourant()) : null}
        setVue={glissant ? setFenetre : undefined}
        anneeFocus={glissant ? null : etat.annee}
      />
      {glissant || !resultat ? (
        <VueGlissante
          journal={journal}
          profil={profil}
          simulations={etat.simulations}
          setSimulations={setSimulations}
          setCurseur={setCurseur}
          fenetre={etat.fenetre}
          setFenetre={setFenetre}
        />
      ) : (
        <>
          <BilanImprimable
            resultat={resultat}
            annee={etat.annee}
            setAnnee={(a) => maj('annee', a)}
            annees={annees}
            profil={profil}
            journal={journal}
            centimes={ctx.centimes}
            setCentimes={ctx.setCentimes}
          />
          <SuiviTropPercus ctx={ctx} annee={etat.annee} />
        </>
      )}
    </div>
  );
}
