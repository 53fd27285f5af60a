// In-memory stand-in for the desktop shell, used by the tests: a file system of
// folders and files, and the native commands the archive and backup code sends,
// behaving as the native side does on the points these tests look at.

import { nomFichierPropre } from './archive';

export const RACINE_DEFAUT = '/home/u/Documents/Oravelis/documents';

export class CoquilleFactice {
  fichiers = new Map<string, Uint8Array>();
  dossiers = new Set<string>(['/', '/home', '/home/u']);
  messages: { message: string; title?: string; kind?: string }[] = [];
  appels: { commande: string; args: any }[] = [];
  reponseDossier: (string | null)[] = [];
  reponseEnregistrer: (string | null)[] = [];
  textes = new Map<string, string>();
  echecEcriture = (_chemin: string) => false;
  echecCopie = (_nom: string) => false;
  illisibles = new Set<string>();

  installer(): this {
    (globalThis as any).__ORAVELIS_IPC__ = {
      invoke: (commande: string, args?: any, options?: any) => this.invoke(commande, args, options),
      ecouter: async () => () => {},
    };
    return this;
  }

  static retirer(): void {
    delete (globalThis as any).__ORAVELIS_IPC__;
  }

  creerDossier(chemin: string): void {
    const parties = chemin.split('/').filter(Boolean);
    let p = '';
    for (const x of parties) {
      p += '/' + x;
      this.dossiers.add(p);
    }
  }

  ecrire(chemin: string, octets: Uint8Array): void {
    this.creerDossier(chemin.slice(0, chemin.lastIndexOf('/')));
    this.fichiers.set(chemin, new Uint8Array(octets));
  }

  supprimerDossier(chemin: string): void {
    for (const d of [...this.dossiers]) if (d === chemin || d.startsWith(chemin + '/')) this.dossiers.delete(d);
    for (const f of [...this.fichiers.keys()]) if (f.startsWith(chemin + '/')) this.fichiers.delete(f);
  }

  renommerDossier(ancien: string, nouveau: string): void {
    for (const d of [...this.dossiers]) if (d === ancien || d.startsWith(ancien + '/')) {
      this.dossiers.delete(d);
      this.dossiers.add(nouveau + d.slice(ancien.length));
    }
    for (const [f, o] of [...this.fichiers]) if (f.startsWith(ancien + '/')) {
      this.fichiers.delete(f);
      this.fichiers.set(nouveau + f.slice(ancien.length), o);
    }
  }

  lister(dossier: string): string[] {
    const pre = dossier.replace(/\/+$/, '') + '/';
    return [...this.fichiers.keys()].filter((f) => f.startsWith(pre) && !f.slice(pre.length).includes('/')).map((f) => f.slice(pre.length));
  }

  private coffre(args: any): string {
    const racine = typeof args.racine === 'string' && args.racine.trim() ? args.racine.trim() : RACINE_DEFAUT;
    return `${racine}/${nomFichierPropre(String(args.sousDossier))}`;
  }

  async invoke(commande: string, args: any = {}, options: any = {}): Promise<unknown> {
    this.appels.push({ commande, args });
    switch (commande) {
      case 'lister_documents_coffre':
        return this.lister(this.coffre(args)).filter((n) => !n.startsWith('.'));
      case 'lire_document_coffre': {
        const chemin = `${this.coffre(args)}/${nomFichierPropre(args.nom)}`;
        const o = this.fichiers.get(chemin);
        if (!o || this.illisibles.has(args.nom)) throw 'No such file or directory (os error 2)';
        return Array.from(o);
      }
      case 'ecrire_document_coffre': {
        // The raw document with its named values in a header, as the bridge sends it.
        if (args instanceof Uint8Array) args = { ...JSON.parse(decodeURIComponent(options.headers['x-vor-arguments'])), octets: args };
        const dossier = this.coffre(args);
        if (this.echecCopie(args.nom) && args.racine) throw 'Permission denied (os error 13)';
        this.creerDossier(dossier);
        const octets = Uint8Array.from(args.octets as number[]);
        const nom = nomFichierPropre(args.nom);
        const point = nom.lastIndexOf('.');
        const tige = point > 0 ? nom.slice(0, point) : nom;
        const ext = point > 0 ? nom.slice(point) : '';
        for (let i = 0; ; i++) {
          const candidat = i === 0 ? nom : `${tige}_${i}${ext}`;
          const existant = this.fichiers.get(`${dossier}/${candidat}`);
          if (!existant) {
            this.fichiers.set(`${dossier}/${candidat}`, octets);
            return candidat;
          }
          if (existant.length === octets.length && existant.every((b, j) => b === octets[j])) return candidat;
        }
      }
      case 'migrer_coffre_par_id':
        return null;
      case 'marquer_dossier_sauvegarde':
        if (!this.dossiers.has(args.chemin)) throw 'dossier introuvable';
        this.fichiers.set(`${args.chemin}/.sauvegarde-vor.json`, new TextEncoder().encode('{"type":"sauvegarde-suite-vor/1"}'));
        return null;
      case 'dossier_existe':
        return this.dossiers.has(args.chemin);
      case 'ecrire_fichier': {
        const chemin = decodeURIComponent(options.headers['x-vor-chemin']);
        const parent = chemin.slice(0, chemin.lastIndexOf('/'));
        if (!this.dossiers.has(parent) || this.echecEcriture(chemin)) throw 'No such file or directory (os error 2)';
        this.fichiers.set(chemin, new Uint8Array(args as Uint8Array));
        return null;
      }
      case 'lister_generations': {
        if (!this.dossiers.has(args.dossier)) return [];
        const liste = [];
        for (const n of this.lister(args.dossier)) {
          const m = /^(.*)__(\d{4}-\d\d-\d\d_\d\dh\d\dm\d\d)\.(zip|ZIP)$/.exec(n);
          if (!m) continue;
          const base = m[1];
          const k = base.lastIndexOf('__');
          if (k < 0 || k + 2 >= base.length) continue;
          liste.push({ fichier: n, id: base.slice(k + 2), nom: base.slice(0, k), stamp: m[2], octets: this.fichiers.get(`${args.dossier}/${n}`)!.length });
        }
        return liste.sort((a, b) => (a.stamp < b.stamp ? 1 : a.stamp > b.stamp ? -1 : 0));
      }
      case 'lire_generation': {
        const o = this.fichiers.get(`${args.dossier}/${nomFichierPropre(args.fichier)}`);
        if (!o) throw 'génération introuvable';
        return Array.from(o);
      }
      case 'elaguer_generations': {
        if (!this.dossiers.has(args.dossier)) return 0;
        const { prefixe, garderRecentes, garderJours } = args;
        const cands = this.lister(args.dossier)
          .filter((n) => n.toLowerCase().endsWith('.zip') && n.includes(prefixe))
          .map((n) => {
            const reste = n.slice(n.lastIndexOf(prefixe) + prefixe.length);
            return { n, reste, jour: reste.length >= 10 ? reste.slice(0, 10) : '' };
          });
        if (cands.length <= garderRecentes) return 0;
        cands.sort((a, b) => (a.reste < b.reste ? 1 : a.reste > b.reste ? -1 : 0));
        const gardes = new Set(cands.slice(0, garderRecentes).map((c) => c.n));
        const jours = new Set<string>();
        for (const c of cands) {
          if (!c.jour || jours.has(c.jour)) continue;
          if (jours.size >= garderJours) break;
          jours.add(c.jour);
          gardes.add(c.n);
        }
        let n = 0;
        for (const c of cands) if (!gardes.has(c.n)) {
          this.fichiers.delete(`${args.dossier}/${c.n}`);
          n++;
        }
        return n;
      }
      case 'plugin:dialog|open':
        return this.reponseDossier.shift() ?? null;
      case 'plugin:dialog|save':
        return this.reponseEnregistrer.shift() ?? null;
      case 'plugin:fs|write_text_file': {
        const chemin = decodeURIComponent(options.headers.path);
        if (!chemin.startsWith('/home/u/')) throw 'forbidden path';
        this.textes.set(chemin, new TextDecoder().decode(args as Uint8Array));
        return null;
      }
      case 'plugin:dialog|message':
        this.messages.push(args);
        return null;
      default:
        throw `commande inconnue : ${commande}`;
    }
  }
}
