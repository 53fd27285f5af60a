// The native menu acting on the interface in the real window: "Annuler" and
// "Rétablir" of the Édition menu step the open dossier's history (and do nothing
// on the home screen, where they are disabled), "Quitter" right after a change to
// a dossier already stored runs the quit flow and keeps the change, and the quit flow's "Configurer
// maintenant" with the folder picker closed backs nothing up and closes.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { attendre, Banc, jusqua, repondreBoite, type Isolement, type SessionBureau } from './webdriver';
import { aidesDossier, dossierFaure } from './semis';

const DOSSIER = dossierFaure('d_m', { coffre: [] });

const AIDES = aidesDossier('d_m');

describe('menu natif et interface', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  const session = (iso: Isolement) => banc.ouvrirAvecAides(iso, AIDES);
  const choisir = (s: SessionBureau, libelle: string) => s.invoke('__automatisation:choisir', { libelle });

  /** A fresh home with one stored dossier that has no regime yet, opened in the frame. */
  async function ouvrirDossierSeme(iso: Isolement): Promise<SessionBureau> {
    const s = await session(iso);
    await s.rechargerApres(
      `localStorage.setItem('ql_avertissement_v1', '1');
       localStorage.setItem('quillane:dossier:d_m', arguments[0]);
       localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_m'], actifId: 'd_m' }));`,
      [JSON.stringify(DOSSIER)],
    );
    await s.attendreElement('[aria-label="Ouvrir le dossier de Nora FAURE"]');
    await s.executer(AIDES);
    await jusqua(async () => (await s.etatsEdition()).every((x) => !x));
    await s.executer(`__cliquer('Ouvrir le dossier de Nora FAURE')`);
    await s.attendreElement('.regime-porte');
    await jusqua(async () => (await s.etatsEdition()).every((x) => x));
    return s;
  }

  it('« Annuler » et « Rétablir » du menu parcourent l’historique du dossier ouvert ; à l’accueil ils ne font rien', async () => {
    const iso = banc.isoler();
    const s = await ouvrirDossierSeme(iso);
    await s.executer(`__cliquer('Régime général · CPAM')`);
    await jusqua(() => s.executer<boolean>(`return __stocke().profil.regimeSocial === 'regime-general'`));
    // the step is recorded after 600 ms of quiet: the top bar's undo button says so
    await jusqua(() => s.executer<boolean>(`return ![...document.querySelectorAll('button')].find((b) => b.textContent.trim() === '↶ Annuler').disabled`));

    await choisir(s, 'Annuler');
    await jusqua(() => s.executer<boolean>(`return __stocke().profil.regimeSocial === '' && !!document.querySelector('.regime-porte')`));
    await choisir(s, 'Rétablir');
    await jusqua(() => s.executer<boolean>(`return __stocke().profil.regimeSocial === 'regime-general' && !document.querySelector('.regime-porte')`));

    await s.executer(`__cliquer('← Mes dossiers')`);
    await jusqua(async () => (await s.etatsEdition()).every((x) => !x));
    await choisir(s, 'Annuler');
    await attendre(500);
    expect(await s.executer<string>(`return __stocke().profil.regimeSocial`)).toBe('regime-general');
  });

  it('« Quitter » juste après un changement d’un dossier déjà stocké : la question de la fermeture, puis le changement est là au redémarrage', async () => {
    const iso = banc.isoler();
    const s1 = await ouvrirDossierSeme(iso);
    // the change and the menu's quit in the same page turn
    await s1
      .executer(`__cliquer('Régime général · CPAM');
        window.__ORAVELIS_IPC__.invoke('__automatisation:choisir', { libelle: 'Quitter' });
        return null;`)
      .catch(() => {});
    // the same quit flow as the close button: no backup folder, "Plus tard"
    await repondreBoite('Quitter Oravelis', 'Escape');
    await s1.attendreFin();
    await s1.fermer();
    await attendre(200);

    const s2 = await session(iso);
    await s2.attendreElement('[aria-label="Ouvrir le dossier de Nora FAURE"]');
    expect(await s2.executer(`return __stocke().profil.regimeSocial`)).toBe('regime-general');
    expect(await s2.executer(`return __stocke().revision`)).toBe(2);
  });

  it('fermeture sans dossier de sauvegarde, « Configurer maintenant » puis le choix du dossier fermé : rien n’est sauvegardé, la fenêtre se ferme', async () => {
    const iso = banc.isoler();
    const s1 = await ouvrirDossierSeme(iso);
    await s1.executer(`__cliquer('Régime général · CPAM')`);
    await jusqua(() => s1.executer<boolean>(`return __stocke().profil.regimeSocial === 'regime-general'`));
    await s1.invoke('__automatisation:fermer');
    await repondreBoite('Quitter Oravelis', 'Return');
    await repondreBoite('Choisir mon dossier de sauvegarde', 'Escape');
    await s1.attendreFin();
    await s1.fermer();

    // nothing was written anywhere under the isolated home but the application's own data
    const zips: string[] = [];
    const parcourir = (d: string) => {
      for (const e of fs.readdirSync(d, { withFileTypes: true })) {
        const p = path.join(d, e.name);
        if (e.isDirectory()) parcourir(p);
        else if (e.name.endsWith('.zip')) zips.push(p);
      }
    };
    parcourir(iso.racine);
    expect(zips).toEqual([]);

    const s2 = await session(iso);
    await s2.attendreElement('[aria-label="Ouvrir le dossier de Nora FAURE"]');
    expect(await s2.executer(`return __stocke().profil.regimeSocial`)).toBe('regime-general');
    expect(await s2.executer(`return localStorage.getItem('quillane:dossier-sauvegarde')`)).toBeNull();
  });
});
