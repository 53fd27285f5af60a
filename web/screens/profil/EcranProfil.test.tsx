// The profile screen drawn in jsdom: what a received share sees of the lower
// half, the single ceiling field when the ceiling follows the periods, the pause
// dialog, the warning before editing the history, every edit through the updater.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { enregistrerHoteConfirmation, type DemandeConfirmation } from '../../shell/dialogues';
import EcranProfil from './EcranProfil';
import type { ContexteOnglet } from '../cadre/contexte';

afterEach(cleanup);

/* eslint-disable @typescript-eslint/no-explicit-any */
function monter(profil: Record<string, any>, extra: Partial<ContexteOnglet> = {}) {
  const etat = { profil: { regimeSocial: 'regime-general', ...profil } as Record<string, any>, reglages: {} as Record<string, any>, majs: 0 };
  const ctx = {
    get profil() {
      return etat.profil;
    },
    dossier: { id: 'd1' },
    setProfil: (f: (p: any) => any) => {
      etat.profil = f(etat.profil);
      etat.majs += 1;
      vue.rerender(<EcranProfil ctx={ctx} />);
    },
    setReglages: (f: (r: any) => any) => {
      etat.reglages = f(etat.reglages);
    },
    partageRecu: false,
    role: '',
    perimetre: null,
    ...extra,
  } as unknown as ContexteOnglet;
  const vue = render(<EcranProfil ctx={ctx} />);
  return etat;
}

const ouvrir = (titre: string | RegExp) => fireEvent.click(screen.getByRole('button', { name: titre }));

describe('EcranProfil', () => {
  it.each([
    ['medecin_travail', { statut: true }, true],
    ['medecin_travail', { statut: false }, false],
    ['rh_paie', { financier: true }, false],
  ])('partage reçu, rôle %s, périmètre %j : activités et organismes montrés = %s', (role, perimetre, montres) => {
    monter({ activites: [{ alias: 'Bijoux' }], organismes: [{ type: 'CPAM' }] }, { partageRecu: true, role, perimetre } as never);
    expect(screen.queryAllByText('Cette section n’est pas partagée avec votre rôle.')).toHaveLength(montres ? 0 : 2);
    expect(screen.queryByRole('button', { name: /Activités/ }) !== null).toBe(montres);
    expect(screen.queryByRole('button', { name: /Organismes qui me suivent/ }) !== null).toBe(montres);
  });

  it('plafond défini par période : la case unique est désactivée et l’estimateur inerte', () => {
    monter({
      smc: '20000',
      situationPeriodes: [
        { id: 'a', debut: '2020-01', fin: '2023-12', cat: 'CAT 1', smc: '18000' },
        { id: 'b', debut: '2024-01', fin: null, cat: 'CAT 2', smc: '21000' },
      ],
    });
    ouvrir(/Plafond de cumul \(SMC\)/);
    expect((document.querySelector('[data-champ="smc"]') as HTMLInputElement).disabled).toBe(true);
    expect(screen.getByText(/la case unique ci-dessous n’est pas utilisée/)).toBeTruthy();
    const estim = screen.getByRole('button', { name: /Plutôt l’estimer/ }) as HTMLButtonElement;
    expect(estim.disabled).toBe(true);
  });

  it('une fin mise sur la dernière période ouvre le dialogue de pause ; sur une plus ancienne, non', () => {
    const etat = monter({
      situationPeriodes: [
        { id: 'a', debut: '2020-01', fin: null, cat: 'CAT 1' },
        { id: 'b', debut: '2024-01', fin: null, cat: 'CAT 2' },
      ],
    });
    ouvrir(/Catégorie et périodes/);
    const finDe = (i: number) => document.querySelector(`[data-periode="${i}"]`)!.querySelectorAll('select.mois-annee-mois')[1] as HTMLSelectElement;
    fireEvent.change(finDe(0), { target: { value: '12' } });
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.change(finDe(1), { target: { value: '3' } });
    const pause = screen.getByRole('dialog', { name: /Fin de la période d’invalidité/ });
    fireEvent.click(screen.getByRole('button', { name: 'Arrêter les rappels CPAM' }));
    expect(etat.reglages.modeRappelPause).toBe('stop');
    expect(pause.isConnected).toBe(false);
    expect(etat.profil.situationPeriodes.map((p: any) => p.fin?.slice(5))).toEqual(['12', '03']);
  });

  it('modifier l’historique passe par l’avertissement ; « Ajouter une année » prend la plus récente libre', () => {
    const etat = monter({ smc: '22 200', annee: new Date().getFullYear(), plafonds: [{ annee: new Date().getFullYear() - 1, smc: '21 000' }] });
    ouvrir(/Plafond de cumul \(SMC\)/);
    ouvrir('Modifier');
    screen.getByRole('dialog', { name: 'Modifier l’historique des plafonds' });
    ouvrir('Modifier quand même');
    ouvrir('+ Ajouter une année');
    expect(etat.profil.plafonds.map((r: any) => r.annee)).toEqual([new Date().getFullYear() - 1, new Date().getFullYear()]);
    expect(screen.getByRole('button', { name: 'Terminer' })).toBeTruthy();
  });

  it('foyer « 0 » → 1, « 1,25 » → 1,25 ; chaque frappe passe par la mise à jour du dossier', () => {
    const etat = monter({ tailleFoyer: 2 });
    ouvrir(/Foyer/);
    const champ = document.querySelector('[data-champ="tailleFoyer"]') as HTMLInputElement;
    fireEvent.change(champ, { target: { value: '0' } });
    expect(etat.profil.tailleFoyer).toBe(1);
    fireEvent.change(champ, { target: { value: '1,25' } });
    fireEvent.blur(champ);
    expect(etat.profil.tailleFoyer).toBe(1.25);
    expect(champ.value).toBe('1,25');
    fireEvent.change(champ, { target: { value: '' } });
    fireEvent.blur(champ);
    expect([etat.profil.tailleFoyer, champ.value]).toEqual([1, '1']);
    expect(etat.majs).toBeGreaterThanOrEqual(3);
  });

  it('plafond d’une année passée : « Mettre à jour » range l’ancien après confirmation ; il reste marqué estimé jusqu’au nouveau chiffre', async () => {
    const an = new Date().getFullYear();
    const demandes: DemandeConfirmation[] = [];
    const retirer = enregistrerHoteConfirmation((d) => demandes.push(d));
    try {
      const etat = monter({ smc: '22 200', smab: '18 000', annee: an - 1, plafonds: [{ annee: an - 1, smc: '21 000', smab: '' }] });
      ouvrir(/Plafond de cumul \(SMC\)/);
      expect(screen.getByText(`Votre plafond date de ${an - 1}. Avez-vous reçu celui de ${an} ? Mettez-le à jour — l’ancien sera rangé tout seul dans l’historique.`)).toBeTruthy();
      await act(async () => {
        fireEvent.click(screen.getByRole('button', { name: 'Mettre à jour' }));
      });
      expect(demandes[0].message.startsWith(`Passer à l'année ${an} ?`)).toBe(true);
      await act(async () => demandes[0].resoudre(true));
      expect(etat.profil).toMatchObject({ annee: an, smc: '22 200', smcEstime: true, plafonds: [{ annee: an - 1, smc: '22 200', smab: '18 000' }] });
      expect(screen.queryByRole('button', { name: 'Mettre à jour' })).toBeNull();
      expect(screen.getByText('estimé')).toBeTruthy();
      const champ = document.querySelector('[data-champ="smc"]') as HTMLInputElement;
      fireEvent.change(champ, { target: { value: '23000' } });
      expect(etat.profil.smcEstime).toBe(false);
      expect(screen.queryByText('estimé')).toBeNull();
    } finally {
      retirer();
    }
  });

  it('arrivée du calendrier « mdph » : la clé est retirée, la carte des organismes ouverte, la fiche MDPH centrée 180 ms après', () => {
    vi.useFakeTimers();
    const vus: string[] = [];
    const avant = Element.prototype.scrollIntoView;
    Element.prototype.scrollIntoView = function (this: Element) {
      vus.push(this.id);
    };
    try {
      sessionStorage.setItem('ql_org_cible', 'mdph');
      monter({ organismes: [{ type: 'CPAM' }, { type: 'MDPH' }] });
      expect(sessionStorage.getItem('ql_org_cible')).toBeNull();
      expect(screen.getByRole('button', { name: /Organismes qui me suivent/ }).getAttribute('aria-expanded')).toBe('true');
      act(() => vi.advanceTimersByTime(170));
      expect(vus).toEqual([]);
      act(() => vi.advanceTimersByTime(20));
      expect(vus).toEqual(['org-fiche-1']);
    } finally {
      Element.prototype.scrollIntoView = avant;
      vi.useRealTimers();
    }
  });
});
