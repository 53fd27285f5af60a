// Engine tests against a small fixture lexicon (the real one is checked in lexique.test.ts).
import { describe, it, expect, beforeEach, vi } from 'vitest';

vi.mock('./fr', () => {
  const dictionnaireFr = {
    langue: { nom: 'Français', code: 'fr' },
    legal: { av1: 'Bienvenue dans {marque}, voir {domaine}.' },
    sync: { avisPlusieurs: '{n} dossiers plus récents', titre: 'Synchronisation' },
    accueil: { sousMultiUn: '{n} dossier suivi', vide: '' },
    dash: {
      smcTitre: 'Plafond de cumul (SMC)',
      smcTitre_ieg: 'Plafond de cumul — 100 % du dernier salaire',
    },
    bar: { sauvegarde: 'Sauvegardé' },
    mois: ['Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin', 'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre'],
  };
  return { dictionnaireFr, default: dictionnaireFr, doublonsFr: [] };
});

vi.mock('./marque', () => ({ marquePourTextes: () => ({ nomCourt: 'Oravelis', domaine: 'oravelis.fr' }) }));

type Moteur = typeof import('./index');

async function charger(stockee?: string | null): Promise<Moteur> {
  vi.resetModules();
  localStorage.clear();
  document.documentElement.removeAttribute('dir');
  if (stockee != null) localStorage.setItem('ql_langue', stockee);
  return await import('./index');
}

async function enAttente(m: Moteur, code: string) {
  await m.chargerLangue(code);
}

describe('start and language table', () => {
  it('lists the 22 languages in order, French first, Arabic last and right to left', async () => {
    const m = await charger();
    const codes = Object.keys(m.tableLangues);
    expect(codes).toHaveLength(22);
    expect(codes[0]).toBe('fr');
    expect(codes.at(-1)).toBe('ar');
    expect(m.tableLangues.ar).toMatchObject({ nom: 'العربية', nomFr: 'Arabe', pays: null, auto: true, rtl: true });
    expect(m.tableLangues.fr.auto).toBe(false);
    expect(m.tableLangues.hi.pays).toBe(m.tableLangues.ta.pays);
    expect(codes.filter((c) => m.tableLangues[c].rtl)).toEqual(['ar']);
  });

  it.each([
    [null, 'fr', 'ltr'],
    ['xx', 'fr', 'ltr'],
    ['', 'fr', 'ltr'],
    ['en', 'en', 'ltr'],
    ['ar', 'ar', 'rtl'],
  ])('stored %s starts in %s with dir %s', async (stockee, langue, dir) => {
    const m = await charger(stockee);
    expect(m.langueCourante()).toBe(langue);
    expect(document.documentElement.getAttribute('dir')).toBe(dir);
  });

  it('a stored Arabic answers in French until its bundle is in', async () => {
    const m = await charger('ar');
    expect(m.tableLangues.ar.dict).toBeNull();
    expect(m.t('bar.sauvegarde')).toBe('Sauvegardé');
    await enAttente(m, 'ar');
    expect(m.tableLangues.ar.dict).not.toBeNull();
    expect(m.t('bar.sauvegarde')).not.toBe('Sauvegardé');
  });

  it('gives locales by language, fr-FR by default', async () => {
    const m = await charger();
    expect(m.localeCourante()).toBe('fr-FR');
    m.setLangue('ar');
    expect(m.localeCourante()).toBe('ar-MA');
    m.setLangue('en');
    expect(m.localeCourante()).toBe('en-GB');
  });
});

describe('lookup', () => {
  let m: Moteur;
  beforeEach(async () => {
    m = await charger();
  });

  it('fills marque and domaine, and lets the call values win', () => {
    expect(m.t('legal.av1')).toBe('Bienvenue dans Oravelis, voir oravelis.fr.');
    expect(m.t('legal.av1', { marque: 'Autre', domaine: null })).toBe('Bienvenue dans Autre, voir oravelis.fr.');
  });

  it.each([
    [{ n: 0 }, '0 dossiers plus récents'],
    [{ n: '' }, ' dossiers plus récents'],
    [{ n: null }, '{n} dossiers plus récents'],
    [{}, '{n} dossiers plus récents'],
    [undefined, '{n} dossiers plus récents'],
  ])('placeholder n with %j gives %j', (valeurs, attendu) => {
    expect(m.t('sync.avisPlusieurs', valeurs as never)).toBe(attendu);
  });

  it('inserts values as plain text, not as patterns', () => {
    expect(m.t('sync.avisPlusieurs', { n: '$& {marque}' })).toBe('$& {marque} dossiers plus récents');
  });

  it('missing keys come back as the key; the empty text is a value', () => {
    expect(m.t('nulle.part')).toBe('nulle.part');
    expect(m.t('bar')).toEqual({ sauvegarde: 'Sauvegardé' });
    expect(m.t('bar.sauvegarde.plus')).toBe('bar.sauvegarde.plus');
    expect(m.t('bar.toString')).toBe('bar.toString');
    expect(m.t('accueil.vide')).toBe('');
    expect(m.t('mois')).toHaveLength(12);
  });

  it('traduire gives the call site French text, placeholders untouched, only when the key is missing', () => {
    expect(m.traduire('doc.apdFichierOrigine', "Fichier d'origine annoncé : {nom}.", { nom: 'x' })).toBe(
      "Fichier d'origine annoncé : {nom}.",
    );
    expect(m.traduire('bar.sauvegarde', 'Autre texte')).toBe('Sauvegardé');
  });

  it.each([
    ['ieg', 'Plafond de cumul — 100 % du dernier salaire'],
    ['cnracl', 'Plafond de cumul (SMC)'],
    ['regime-general', 'Plafond de cumul (SMC)'],
    [undefined, 'Plafond de cumul (SMC)'],
    ['', 'Plafond de cumul (SMC)'],
  ])('tRegime %s', (regime, attendu) => {
    expect(m.tRegime(regime, 'dash.smcTitre')).toBe(attendu);
  });

  it('looks up the current language first, then French', async () => {
    m.setLangue('en');
    await enAttente(m, 'en');
    expect(m.t('bar.sauvegarde')).toBe('Saved');
    // a key the English bundle lacks falls back to French
    expect(m.t('sync.titre')).toBe('Synchronisation');
    expect(m.moisNoms()[0]).toBe('January');
  });

  it('a language whose bundle fails to load stays current and answers in French', async () => {
    vi.doMock('./de/index.ts', () => {
      throw new Error('morceau introuvable');
    });
    m = await charger();
    m.setLangue('de');
    await enAttente(m, 'de');
    vi.doUnmock('./de/index.ts');
    expect(m.langueCourante()).toBe('de');
    expect(m.tableLangues.de.dict).toBeNull();
    expect(m.t('bar.sauvegarde')).toBe('Sauvegardé');
    expect(m.localeCourante()).toBe('de-DE');
    expect(m.moisNoms()[0]).toBe('Janvier');
  });

  it('libelleRegimeActivite translates only outside French', async () => {
    expect(m.libelleRegimeActivite('Réel / autre')).toBe('Réel / autre');
    m.setLangue('en');
    await enAttente(m, 'en');
    expect(m.libelleRegimeActivite('Réel / autre')).not.toBe('Réel / autre');
    expect(m.libelleRegimeActivite('Inconnu')).toBe('Inconnu');
  });
});

describe('changing the language', () => {
  it('writes ql_langue, sets dir, calls every listener even when one throws', async () => {
    const m = await charger();
    const appels: string[] = [];
    m.ecouterLangue(() => {
      throw new Error('x');
    });
    m.ecouterLangue(() => appels.push(m.langueCourante()));
    m.setLangue('ar');
    expect(localStorage.getItem('ql_langue')).toBe('ar');
    expect(document.documentElement.getAttribute('dir')).toBe('rtl');
    expect(appels).toEqual(['ar']);
    await m.chargerLangue('ar');
    expect(appels).toEqual(['ar', 'ar']);
    m.setLangue('fr');
    expect(document.documentElement.getAttribute('dir')).toBe('ltr');
  });

  it('setLangue to the current language or to an unknown code does nothing', async () => {
    const m = await charger();
    const f = vi.fn();
    m.ecouterLangue(f);
    m.setLangue('fr');
    m.setLangue('xx');
    expect(f).not.toHaveBeenCalled();
    expect(localStorage.getItem('ql_langue')).toBeNull();
  });

  it('a store that refuses writes keeps the change for the page', async () => {
    const m = await charger();
    const espion = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('plein');
    });
    try {
      m.setLangue('en');
      expect(m.langueCourante()).toBe('en');
    } finally {
      espion.mockRestore();
    }
  });

  it('two requests for the same language share one load', async () => {
    const m = await charger();
    const a = m.chargerLangue('en');
    const b = m.chargerLangue('en');
    expect(a).toBe(b);
    await a;
  });

  it('a load that ends after the user moved on stores the dictionary without a redraw', async () => {
    const m = await charger();
    const f = vi.fn();
    m.ecouterLangue(f);
    m.setLangue('en');
    m.setLangue('fr');
    f.mockClear();
    await m.chargerLangue('en');
    expect(m.tableLangues.en.dict).not.toBeNull();
    expect(f).not.toHaveBeenCalled();
  });
});

describe('French mode', () => {
  it('printing while Arabic is current prints French, left to right, then comes back on afterprint', async () => {
    const m = await charger();
    m.setLangue('ar');
    await m.chargerLangue('ar');
    const vus: { texte: string; dir: string | null; titre: string }[] = [];
    const print = vi.fn(() => {
      vus.push({ texte: m.t('bar.sauvegarde'), dir: document.documentElement.getAttribute('dir'), titre: document.title });
    });
    window.print = print;
    document.title = 'Avant';
    m.imprimerEnFrancais('Bilan 2026');
    expect(m.t('bar.sauvegarde')).toBe('Sauvegardé');
    expect(m.moisNoms()[0]).toBe('Janvier');
    expect(m.localeCourante()).toBe('fr-FR');
    // the hook's language is unchanged
    expect(m.langueCourante()).toBe('ar');
    await vi.waitFor(() => expect(print).toHaveBeenCalled());
    expect(vus[0]).toEqual({ texte: 'Sauvegardé', dir: 'ltr', titre: 'Bilan 2026' });
    window.dispatchEvent(new Event('afterprint'));
    expect(document.documentElement.getAttribute('dir')).toBe('rtl');
    expect(document.title).toBe('Avant');
    expect(m.t('bar.sauvegarde')).not.toBe('Sauvegardé');
  });

  it('printing ends 3 s after the print call when no afterprint comes, once only', async () => {
    const m = await charger();
    m.setLangue('ar');
    await m.chargerLangue('ar');
    window.print = vi.fn();
    vi.useFakeTimers();
    try {
      m.imprimerEnFrancais();
      await vi.advanceTimersByTimeAsync(100);
      expect(window.print).toHaveBeenCalled();
      expect(document.documentElement.getAttribute('dir')).toBe('ltr');
      await vi.advanceTimersByTimeAsync(2800);
      expect(document.documentElement.getAttribute('dir')).toBe('ltr');
      await vi.advanceTimersByTimeAsync(300);
      expect(document.documentElement.getAttribute('dir')).toBe('rtl');
      const f = vi.fn();
      m.ecouterLangue(f);
      window.dispatchEvent(new Event('afterprint'));
      expect(f).not.toHaveBeenCalled();
    } finally {
      vi.useRealTimers();
    }
  });

  it('a PDF task that throws passes its error on and the interface comes back', async () => {
    const m = await charger();
    m.setLangue('en');
    await m.chargerLangue('en');
    const vu: string[] = [];
    await expect(
      m.executerEnFrancais(async () => {
        vu.push(m.t('bar.sauvegarde'));
        throw new Error('pdf');
      }),
    ).rejects.toThrow('pdf');
    expect(vu).toEqual(['Sauvegardé']);
    expect(m.t('bar.sauvegarde')).toBe('Saved');
  });

  it('a print started inside a PDF task keeps French until both end; dir comes back to the language', async () => {
    const m = await charger();
    m.setLangue('ar');
    await m.chargerLangue('ar');
    window.print = vi.fn();
    const resultat = await m.executerEnFrancais(async () => {
      m.imprimerEnFrancais();
      return 42;
    });
    expect(resultat).toBe(42);
    // the print still holds the French mode
    expect(m.t('bar.sauvegarde')).toBe('Sauvegardé');
    await vi.waitFor(() => expect(window.print).toHaveBeenCalled());
    window.dispatchEvent(new Event('afterprint'));
    expect(document.documentElement.getAttribute('dir')).toBe('rtl');
    expect(m.t('bar.sauvegarde')).not.toBe('Sauvegardé');
  });

  it('a change of language during the French mode keeps ltr, then takes the new direction', async () => {
    const m = await charger();
    let relacher!: () => void;
    const tache = m.executerEnFrancais(() => new Promise<void>((ok) => (relacher = ok)));
    m.setLangue('ar');
    expect(document.documentElement.getAttribute('dir')).toBe('ltr');
    await vi.waitFor(() => expect(relacher).toBeTypeOf('function'));
    relacher();
    await tache;
    expect(document.documentElement.getAttribute('dir')).toBe('rtl');
  });
});
