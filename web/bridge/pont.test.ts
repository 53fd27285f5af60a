import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as pont from './index';

interface Appel {
  commande: string;
  args: any;
  options?: any;
}

let appels: Appel[];
let reponses: Record<string, (args: any) => unknown>;

function installerCoquille() {
  (window as any).__ORAVELIS_IPC__ = {
    invoke: async (commande: string, args: any, options?: any) => {
      appels.push({ commande, args, options });
      const r = reponses[commande];
      if (!r) return null;
      return r(args);
    },
    ecouter: async () => () => {},
  };
}
const echoue = (texte: unknown) => () => {
  throw texte;
};
const boites = () => appels.filter((a) => a.commande === 'plugin:dialog|message').map((a) => a.args);
const commandes = () => appels.filter((a) => !a.commande.startsWith('plugin:'));

beforeEach(() => {
  appels = [];
  reponses = {};
  localStorage.clear();
});
afterEach(() => {
  delete (window as any).__ORAVELIS_IPC__;
  vi.restoreAllMocks();
});

describe('outside the desktop shell', () => {
  it('every function gives its neutral value at once', async () => {
    expect(pont.estBureau()).toBe(false);
    expect(await pont.importerDocument('/a', 'b', 'c')).toBeNull();
    expect(await pont.ouvrirDocument('a', 'b')).toBeUndefined();
    expect(await pont.listerDocumentsCoffre('a')).toEqual([]);
    expect(await pont.cheminCoffre('a')).toBe('');
    expect(await pont.ouvrirCoffre('a')).toBeUndefined();
    expect(await pont.corbeilleDocument('a', 'b')).toBe(false);
    expect(await pont.lireDocumentCoffre('a', 'b')).toBeNull();
    expect(await pont.ecrireDocumentCoffre('a', 'b', [1])).toBeNull();
    expect(await pont.renommerCoffre('a', 'b')).toBeUndefined();
    expect(await pont.migrerCoffreParId('a', 'b', 'c')).toBeUndefined();
    expect(await pont.retrouverCoffres()).toEqual([]);
    expect(await pont.marquerDossierSauvegarde('/x')).toBe(false);
    expect(await pont.dossierExiste('/x')).toBe(false);
    expect(await pont.elaguerGenerations('/x', 'p', 30, 120)).toBe(0);
    expect(await pont.listerGenerations('/x')).toEqual([]);
    expect(await pont.lireGeneration('/x', 'f.zip')).toBeNull();
    expect(await pont.ecrireFichier('/x', new Uint8Array([1]))).toBe(false);
    expect(await pont.choisirDossierDocuments()).toBeNull();
  });

  it('a link opens in a new tab without opener nor referrer; other schemes do not open', async () => {
    const ouvrir = vi.spyOn(window, 'open').mockImplementation(() => null);
    await pont.ouvrirLien('https://www.service-public.fr/');
    expect(ouvrir).toHaveBeenCalledWith('https://www.service-public.fr/', '_blank', 'noopener,noreferrer');
    await pont.ouvrirLien('javascript:alert(1)');
    await pont.ouvrirLien('');
    expect(ouvrir).toHaveBeenCalledTimes(1);
  });
});

describe('inside the desktop shell', () => {
  beforeEach(installerCoquille);

  it('adds the stored storage root, leaves it out when empty, and lets a root of the caller win', async () => {
    reponses.chemin_coffre = () => '/home/anne/Documents/Oravelis/documents/A__d1';
    expect(await pont.cheminCoffre('A__d1')).toBe('/home/anne/Documents/Oravelis/documents/A__d1');
    localStorage.setItem('quillane:racine-coffre', '/srv/coffres');
    await pont.ouvrirDocument('A__d1', 'avis.pdf');
    await pont.listerDocumentsCoffre('A__d1', '/media/cle');
    await pont.listerDocumentsCoffre('A__d1', '');
    expect(commandes().map((a) => a.args)).toEqual([
      { sousDossier: 'A__d1' },
      { sousDossier: 'A__d1', nom: 'avis.pdf', racine: '/srv/coffres' },
      { sousDossier: 'A__d1', racine: '/media/cle' },
      { sousDossier: 'A__d1', racine: '/srv/coffres' },
    ]);
  });

  it('sends the keys of the command table', async () => {
    await pont.importerDocument('/tmp/scan.pdf', 'A__d1', 'scan.pdf');
    await pont.migrerCoffreParId('d1', 'A__d1', '');
    await pont.migrerCoffreParId('d1', 'A__d1', 'A');
    await pont.renommerCoffre('A', 'B');
    await pont.elaguerGenerations('/sauv', 'A__d1__', 30, 120);
    await pont.lireGeneration('/sauv', 'g.zip');
    await pont.dossierExiste('/sauv');
    await pont.marquerDossierSauvegarde('/sauv');
    await pont.retrouverCoffres();
    expect(commandes().map((a) => [a.commande, a.args])).toEqual([
      ['importer_document', { source: '/tmp/scan.pdf', sousDossier: 'A__d1', nomCible: 'scan.pdf' }],
      ['migrer_coffre_par_id', { id: 'd1', cleCible: 'A__d1', ancienLibelle: null }],
      ['migrer_coffre_par_id', { id: 'd1', cleCible: 'A__d1', ancienLibelle: 'A' }],
      ['renommer_coffre', { ancien: 'A', nouveau: 'B' }],
      ['elaguer_generations', { dossier: '/sauv', prefixe: 'A__d1__', garderRecentes: 30, garderJours: 120 }],
      ['lire_generation', { dossier: '/sauv', fichier: 'g.zip' }],
      ['dossier_existe', { chemin: '/sauv' }],
      ['marquer_dossier_sauvegarde', { chemin: '/sauv' }],
      ['retrouver_coffres', undefined],
    ]);
  });

  it('an empty path is refused without a call', async () => {
    expect(await pont.dossierExiste('')).toBe(false);
    expect(await pont.marquerDossierSauvegarde('')).toBe(false);
    expect(appels).toEqual([]);
  });

  it('shapes replies of another type into the neutral value', async () => {
    reponses.lister_documents_coffre = () => 'pas une liste';
    reponses.chemin_coffre = () => 42;
    reponses.elaguer_generations = () => '3';
    reponses.lister_generations = () => ({});
    reponses.dossier_existe = () => 'oui';
    reponses.importer_document = () => ({ inattendu: true });
    expect(await pont.listerDocumentsCoffre('a')).toEqual([]);
    expect(await pont.cheminCoffre('a')).toBe('');
    expect(await pont.elaguerGenerations('/x', 'p', 1, 1)).toBe(0);
    expect(await pont.listerGenerations('/x')).toEqual([]);
    expect(await pont.dossierExiste('/x')).toBe(false);
    expect(await pont.importerDocument('s', 'd', 'n')).toEqual({ inattendu: true });
  });

  describe('bytes', () => {
    const attendus = new Uint8Array([0, 1, 127, 128, 255]);
    it.each([
      ['a JSON list of numbers', () => [0, 1, 127, 128, 255]],
      ['an ArrayBuffer', () => attendus.slice().buffer],
      ['a Uint8Array', () => attendus.slice()],
      ['a view on a larger buffer', () => new Uint8Array([9, 0, 1, 127, 128, 255, 9]).subarray(1, 6)],
    ])('reach the caller as the same bytes from %s', async (_nom, reponse) => {
      reponses.lire_document_coffre = reponse;
      reponses.lire_generation = reponse;
      const doc = await pont.lireDocumentCoffre('a', 'b');
      const gen = await pont.lireGeneration('/s', 'g.zip');
      for (const o of [doc, gen]) {
        expect(o).toBeInstanceOf(Uint8Array);
        expect([...o!]).toEqual([...attendus]);
      }
    });

    it('an empty list is an empty byte array, null stays null, junk is null', async () => {
      reponses.lire_generation = () => [];
      expect(await pont.lireGeneration('/s', 'g')).toEqual(new Uint8Array(0));
      reponses.lire_generation = () => null;
      expect(await pont.lireGeneration('/s', 'g')).toBeNull();
      reponses.lire_document_coffre = () => [1, 256];
      expect(await pont.lireDocumentCoffre('a', 'b')).toBeNull();
      reponses.lire_document_coffre = () => 'texte';
      expect(await pont.lireDocumentCoffre('a', 'b')).toBeNull();
    });

    it('a document is sent as raw bytes with its named values in a header; the final name comes back', async () => {
      reponses.ecrire_document_coffre = () => '';
      expect(await pont.ecrireDocumentCoffre('A__d1', 'avis.pdf', new Uint8Array([37, 80]))).toBe('avis.pdf');
      reponses.ecrire_document_coffre = () => 'avis_1.pdf';
      expect(await pont.ecrireDocumentCoffre('A__d1', 'avis.pdf', new Uint8Array([37, 80]).buffer, '/racine')).toBe('avis_1.pdf');
      const [premier, second] = commandes();
      expect(premier.args).toBeInstanceOf(Uint8Array);
      expect(Array.from(premier.args as Uint8Array)).toEqual([37, 80]);
      const valeurs = (a: Appel) => JSON.parse(decodeURIComponent(a.options.headers['x-vor-arguments']));
      expect(valeurs(premier)).toEqual({ sousDossier: 'A__d1', nom: 'avis.pdf' });
      expect(valeurs(second)).toEqual({ sousDossier: 'A__d1', nom: 'avis.pdf', racine: '/racine' });
      expect(Array.from(second.args as Uint8Array)).toEqual([37, 80]);
      reponses.ecrire_document_coffre = echoue('disque plein');
      expect(await pont.ecrireDocumentCoffre('A__d1', 'avis.pdf', [1])).toBeNull();
      expect(boites()).toEqual([]);
    });

    it('a whole file travels raw with its path URL-encoded in the header', async () => {
      const octets = new Uint8Array([80, 75, 3, 4]);
      expect(await pont.ecrireFichier("/home/anne/Sauvegardes/Léa d'Arc #1.zip", octets)).toBe(true);
      const [a] = commandes();
      expect(a.commande).toBe('ecrire_fichier');
      expect(a.args).toBe(octets);
      expect(a.options).toEqual({ headers: { 'x-vor-chemin': '%2Fhome%2Fanne%2FSauvegardes%2FL%C3%A9a%20d\'Arc%20%231.zip' } });
      await pont.ecrireFichier('/x', [1, 2]);
      expect(commandes()[1].args).toEqual(new Uint8Array([1, 2]));
    });
  });

  describe('failures', () => {
    it('the silent functions give their neutral value without a box', async () => {
      for (const c of [
        'lister_documents_coffre', 'chemin_coffre', 'lire_document_coffre', 'ecrire_document_coffre', 'renommer_coffre',
        'migrer_coffre_par_id', 'retrouver_coffres', 'marquer_dossier_sauvegarde', 'dossier_existe',
        'elaguer_generations', 'lister_generations', 'lire_generation',
      ]) reponses[c] = echoue('Permission denied (os error 13)');
      expect(await pont.listerDocumentsCoffre('a')).toEqual([]);
      expect(await pont.cheminCoffre('a')).toBe('');
      expect(await pont.lireDocumentCoffre('a', 'b')).toBeNull();
      expect(await pont.renommerCoffre('a', 'b')).toBeUndefined();
      expect(await pont.migrerCoffreParId('a', 'b')).toBeUndefined();
      expect(await pont.retrouverCoffres()).toEqual([]);
      expect(await pont.marquerDossierSauvegarde('/x')).toBe(false);
      expect(await pont.dossierExiste('/x')).toBe(false);
      expect(await pont.elaguerGenerations('/x', 'p', 1, 1)).toBe(0);
      expect(await pont.listerGenerations('/x')).toEqual([]);
      expect(await pont.lireGeneration('/x', 'g')).toBeNull();
      expect(boites()).toEqual([]);
    });

    it.each([
      ['importerDocument', () => pont.importerDocument('s', 'd', 'n'), 'importer_document', null, "Impossible d'enregistrer le document :\n\nFichier introuvable"],
      ['ouvrirDocument', () => pont.ouvrirDocument('d', 'n'), 'ouvrir_document', undefined, "Impossible d'ouvrir le document.\n\nFichier introuvable"],
      ['ouvrirCoffre', () => pont.ouvrirCoffre('d'), 'ouvrir_coffre', undefined, "Impossible d'ouvrir le dossier des documents.\n\nFichier introuvable"],
      ['corbeilleDocument', () => pont.corbeilleDocument('d', 'n'), 'corbeille_document', false, "Impossible d'envoyer le fichier à la corbeille.\n\nFichier introuvable"],
      ['ecrireFichier', () => pont.ecrireFichier('/x', [1]), 'ecrire_fichier', false, "Échec de l'enregistrement du fichier complet.\n\nFichier introuvable"],
      ['ouvrirLien', () => pont.ouvrirLien('https://a.fr'), 'ouvrir_lien', undefined, "Impossible d'ouvrir le lien :\nhttps://a.fr\n\nFichier introuvable"],
    ])('%s shows the error in a box titled with the brand, then gives its neutral value', async (_n, appel, commande, neutre, texte) => {
      reponses[commande] = echoue('Fichier introuvable');
      expect(await appel()).toBe(neutre);
      expect(boites()).toEqual([{ message: texte, title: 'Oravelis', kind: 'error' }]);
    });

    it('takes the message of an error object, and the box failing changes nothing', async () => {
      reponses.ouvrir_coffre = echoue(new Error('Aucun dossier'));
      reponses['plugin:dialog|message'] = echoue('pas de boîte');
      expect(await pont.ouvrirCoffre('d')).toBeUndefined();
      expect(boites()[0].message).toBe("Impossible d'ouvrir le dossier des documents.\n\nAucun dossier");
    });

    it('a whole file is never written from something that is not bytes', async () => {
      expect(await pont.ecrireFichier('/x', [1, 300] as any)).toBe(false);
      expect(await pont.ecrireFichier('/x', { taille: 3 } as any, true)).toBe(false);
      expect(commandes()).toEqual([]);
      expect(boites().length).toBe(1);
    });

    it('a silent whole-file write shows nothing', async () => {
      reponses.ecrire_fichier = echoue('refus');
      expect(await pont.ecrireFichier('/x', [1], true)).toBe(false);
      expect(boites()).toEqual([]);
    });
  });

  describe('folder chooser', () => {
    it('returns the chosen folder, null when cancelled', async () => {
      reponses['plugin:dialog|open'] = () => '/home/anne/Coffres';
      expect(await pont.choisirDossierDocuments('Où ranger ?')).toBe('/home/anne/Coffres');
      expect(appels[0].args.options).toEqual({ directory: true, multiple: false, title: 'Où ranger ?' });
      reponses['plugin:dialog|open'] = () => null;
      expect(await pont.choisirDossierDocuments()).toBeNull();
      expect(appels[1].args.options.title).toBe("Choisir l'emplacement des documents");
      reponses['plugin:dialog|open'] = () => '   ';
      expect(await pont.choisirDossierDocuments()).toBeNull();
    });

    it('a failing chooser shows the box and returns null', async () => {
      reponses['plugin:dialog|open'] = echoue('portail indisponible');
      expect(await pont.choisirDossierDocuments()).toBeNull();
      expect(boites()[0].message).toBe("Impossible d'ouvrir le sélecteur de dossier.\n\nportail indisponible");
    });
  });

  it('ouvrirLien refuses an address that is not a web, mail or phone link', async () => {
    await pont.ouvrirLien('file:///etc/passwd');
    await pont.ouvrirLien('C:\\Windows\\system32\\calc.exe');
    expect(commandes()).toEqual([]);
    expect(boites().length).toBe(2);
    expect(boites()[0].message).toMatch(/^Impossible d'ouvrir le lien :\nfile:\/\/\/etc\/passwd\n\nadresse refusée/);
  });
});

describe('link interception', () => {
  beforeEach(() => {
    pont.intercepterLiens();
    document.body.innerHTML = '';
  });

  function cliquer(html: string, selecteur = 'a'): MouseEvent {
    document.body.innerHTML = html;
    const ev = new MouseEvent('click', { bubbles: true, cancelable: true });
    document.querySelector(selecteur)!.dispatchEvent(ev);
    return ev;
  }

  it.each([
    ['<a href="https://www.caf.fr/">CAF</a>', 'https://www.caf.fr/'],
    ['<a href="HTTPS://WWW.CAF.FR/">CAF</a>', 'HTTPS://WWW.CAF.FR/'],
    ['<a href="http://a.fr">a</a>', 'http://a.fr'],
    ['<a href="mailto:anne@exemple.fr">m</a>', 'mailto:anne@exemple.fr'],
    ['<a href="tel:3646">t</a>', 'tel:3646'],
    ['<a href="  https://a.fr  ">espaces</a>', 'https://a.fr'],
  ])('in the shell, %s goes to "ouvrir_lien"', async (html, url) => {
    installerCoquille();
    const ev = cliquer(html);
    expect(ev.defaultPrevented).toBe(true);
    await Promise.resolve();
    expect(commandes()).toEqual([{ commande: 'ouvrir_lien', args: { url }, options: undefined }]);
  });

  it('a click on an image inside a link counts as a click on the link', async () => {
    installerCoquille();
    const ev = cliquer('<a href="https://a.fr"><img alt="logo" src="data:,"></a>', 'img');
    expect(ev.defaultPrevented).toBe(true);
    await Promise.resolve();
    expect(commandes()[0].args).toEqual({ url: 'https://a.fr' });
  });

  it.each([['<a href="#haut">h</a>'], ['<a href="autre.html">r</a>'], ['<a name="x">sans adresse</a>']])(
    'leaves %s to the web view',
    (html) => {
      installerCoquille();
      expect(cliquer(html).defaultPrevented).toBe(false);
      expect(appels).toEqual([]);
    },
  );

  it.each([
    ['<a href="javascript:alert(1)">j</a>'],
    ['<a href="JavaScript:alert(1)">j</a>'],
    ['<a href=" java&#9;script:alert(1)">j</a>'],
    ['<a href="file:///etc/passwd">f</a>'],
    ['<a href="data:text/html,<h1>x</h1>">d</a>'],
  ])('never follows %s, in the shell or not', (html) => {
    expect(cliquer(html).defaultPrevented).toBe(true);
    installerCoquille();
    expect(cliquer(html).defaultPrevented).toBe(true);
    expect(appels).toEqual([]);
  });

  it('outside the shell, an external link is left to the browser', () => {
    expect(cliquer('<a href="https://a.fr">a</a>').defaultPrevented).toBe(false);
  });
});
