// Page script of the desktop shell, injected at the start of every page it hosts.
// It defines window.__ORAVELIS_IPC__: invoke() sends a command as a POST to the
// IPC scheme and resolves with its JSON result (a Uint8Array for byte results),
// or rejects with the error text; ecouter() subscribes to the shell's events.
(() => {
  'use strict';
  if (Object.prototype.hasOwnProperty.call(window, '__ORAVELIS_IPC__')) return;
  const ADRESSE = 'ipc://localhost/';
  // Raw bodies above this size cross in pieces of this size.
  const MORCEAU = 8 * 1024 * 1024;
  const ecouteurs = new Map();

  async function lireReponse(reponse) {
    const type = reponse.headers.get('Content-Type') || '';
    if (type.startsWith('application/octet-stream')) {
      const octets = new Uint8Array(await reponse.arrayBuffer());
      if (reponse.ok) return octets;
      throw new TextDecoder().decode(octets);
    }
    const texte = await reponse.text();
    let valeur;
    try {
      valeur = texte === '' ? null : JSON.parse(texte);
    } catch (_) {
      valeur = texte;
    }
    if (reponse.ok) return valeur;
    throw typeof valeur === 'string' ? valeur : String(texte);
  }

  async function invoke(commande, args, options) {
    const entetes = {};
    let corps;
    if (args instanceof ArrayBuffer || ArrayBuffer.isView(args)) {
      corps = args;
      entetes['Content-Type'] = 'application/octet-stream';
      // The native side reserves the body's place from it and reads it in once.
      entetes['x-vor-taille'] = String(args.byteLength);
    } else {
      corps = JSON.stringify(args === undefined ? {} : args);
      entetes['Content-Type'] = 'application/json';
    }
    if (options && options.headers) {
      for (const [cle, valeur] of Object.entries(options.headers)) entetes[cle] = String(valeur);
    }
    if (typeof corps !== 'string' && corps.byteLength > MORCEAU) {
      // A large body goes in pieces, gathered by the shell, then the command itself
      // names the sending: the web engine holds each request's body twice on its way.
      const octets = corps instanceof ArrayBuffer ? new Uint8Array(corps) : new Uint8Array(corps.buffer, corps.byteOffset, corps.byteLength);
      const envoi = crypto.randomUUID();
      const total = String(octets.byteLength);
      for (let debut = 0; debut < octets.byteLength; debut += MORCEAU) {
        const morceau = octets.subarray(debut, Math.min(debut + MORCEAU, octets.byteLength));
        let r;
        try {
          r = await fetch(ADRESSE + encodeURIComponent('__coquille:morceau'), {
            method: 'POST',
            body: morceau,
            headers: { 'Content-Type': 'application/octet-stream', 'x-vor-envoi': envoi, 'x-vor-total': total, 'x-vor-taille': String(morceau.byteLength) },
            cache: 'no-store',
          });
        } catch (e) {
          throw 'Canal de commandes indisponible : ' + String(e && e.message ? e.message : e);
        }
        if (!r.ok) return lireReponse(r);
      }
      corps = new Uint8Array(0);
      Object.assign(entetes, { 'x-vor-envoi': envoi, 'x-vor-total': total, 'x-vor-taille': '0' });
    }
    let reponse;
    try {
      reponse = await fetch(ADRESSE + encodeURIComponent(String(commande)), {
        method: 'POST',
        body: corps,
        headers: entetes,
        cache: 'no-store',
      });
    } catch (e) {
      throw 'Canal de commandes indisponible : ' + String(e && e.message ? e.message : e);
    }
    return lireReponse(reponse);
  }

  // The interface's language, for the web view's preferred languages (date fields,
  // navigator.language) and the native dialogs: read from the page's store at each
  // load, and again whenever the page redraws its direction (a change of language).
  function signalerLangue() {
    let langue = 'fr';
    try {
      langue = localStorage.getItem('ql_langue') || 'fr';
    } catch (_) {
      return; // a page without the application's store
    }
    if (langue === signalerLangue.derniere) return;
    signalerLangue.derniere = langue;
    fetch(ADRESSE + encodeURIComponent('__coquille:langue'), {
      method: 'POST',
      body: JSON.stringify({ langue }),
      headers: { 'Content-Type': 'application/json' },
      cache: 'no-store',
    }).catch(() => {});
  }
  signalerLangue();
  document.addEventListener('DOMContentLoaded', () => {
    new MutationObserver(signalerLangue).observe(document.documentElement, { attributes: true, attributeFilter: ['dir', 'lang'] });
  });

  async function ecouter(evenement, rappel) {
    const nom = String(evenement);
    let liste = ecouteurs.get(nom);
    const premier = !liste;
    if (!liste) {
      liste = new Set();
      ecouteurs.set(nom, liste);
    }
    const entree = { rappel };
    liste.add(entree);
    if (premier) await invoke('plugin:event|listen', { event: nom });
    return () => {
      const l = ecouteurs.get(nom);
      if (!l || !l.delete(entree)) return;
      if (l.size === 0) {
        ecouteurs.delete(nom);
        invoke('plugin:event|unlisten', { event: nom }).catch(() => {});
      }
    };
  }

  // Called by the shell to deliver one of its events.
  function recevoir(evenement, charge) {
    const liste = ecouteurs.get(evenement);
    if (!liste) return;
    for (const { rappel } of Array.from(liste)) {
      try {
        const r = rappel(charge);
        if (r && typeof r.catch === 'function') r.catch((e) => console.error(e));
      } catch (e) {
        console.error(e);
      }
    }
  }

  const canal = { invoke, ecouter };
  Object.defineProperty(canal, '__recevoir', { value: recevoir });
  Object.freeze(canal);
  Object.defineProperty(window, '__ORAVELIS_IPC__', { value: canal, writable: false, configurable: false });
})();
