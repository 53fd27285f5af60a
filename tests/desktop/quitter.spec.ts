// "Quitter" of the native menu takes the same road as the window's close
// button: with a backup folder set and a change made, it writes a generation
// of the dossier before the application ends; with nothing unsaved it ends at
// once, without a box.
import fs from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { Banc, jusqua, type Isolement, type SessionBureau } from './webdriver';
import { aidesDossier, dossierFaure } from './semis';

const DOSSIER = dossierFaure('d_q', { coffre: [] });

const AIDES = aidesDossier('d_q');

describe('« Quitter » du menu', () => {
  const banc = new Banc();
  afterEach(() => banc.nettoyer());

  async function semer(iso: Isolement, sauvegarde: string | null): Promise<SessionBureau> {
    const s = await banc.ouvrirAvecAides(iso, AIDES);
    await s.rechargerApres(
      `const [d, F] = arguments;
       localStorage.setItem('ql_avertissement_v1', '1');
       if (F) localStorage.setItem('quillane:dossier-sauvegarde', F);
       localStorage.setItem('quillane:dossier:d_q', d);
       localStorage.setItem('quillane:bac', JSON.stringify({ schemaBac: 1, ids: ['d_q'], actifId: null }));`,
      [JSON.stringify(DOSSIER), sauvegarde],
    );
    await s.attendreElement('[aria-label="Ouvrir le dossier de Nora FAURE"]');
    await s.executer(AIDES);
    return s;
  }

  it('après un changement, avec un dossier de sauvegarde : une génération est écrite, puis l’application se termine', async () => {
    const iso = banc.isoler();
    const F = path.join(iso.racine, 'Cloud', 'Sauvegardes');
    fs.mkdirSync(F, { recursive: true });
    const s = await semer(iso, F);
    await s.executer(`__cliquer('Ouvrir le dossier de Nora FAURE')`);
    await s.attendreElement('.regime-porte');
    await s.executer(`__cliquer('Régime général · CPAM')`);
    await jusqua(() => s.executer<boolean>(`return __stocke().profil.regimeSocial === 'regime-general'`));

    await s.invoke('__automatisation:choisir', { libelle: 'Quitter' }).catch(() => {});
    await s.attendreFin(60_000);

    const zips = fs.readdirSync(F).filter((n) => n.endsWith('.zip'));
    expect(zips).toEqual([expect.stringMatching(/^FAURE Nora__d_q__\d{4}-\d\d-\d\d_\d\dh\d\dm\d\d\.zip$/)]);
    expect(fs.statSync(path.join(F, zips[0])).size).toBeGreaterThan(100);

    // the change is there after a restart
    const s2 = await banc.ouvrirAvecAides(iso, AIDES);
    await s2.attendreElement('[aria-label="Ouvrir le dossier de Nora FAURE"]');
    expect(await s2.executer(`return __stocke().profil.regimeSocial`)).toBe('regime-general');
  });

  it('rien de changé : l’application se termine tout de suite, sans boîte ni sauvegarde', async () => {
    const iso = banc.isoler();
    const F = path.join(iso.racine, 'Sauvegardes');
    fs.mkdirSync(F, { recursive: true });
    const s = await semer(iso, F);
    const t0 = Date.now();
    await s.invoke('__automatisation:choisir', { libelle: 'Quitter' }).catch(() => {});
    await s.attendreFin(20_000);
    expect(Date.now() - t0).toBeLessThan(10_000);
    expect(fs.readdirSync(F).filter((n) => n.endsWith('.zip'))).toEqual([]);
  });
});
