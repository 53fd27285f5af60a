// A Storage that refuses writes past a quota the way WebKitGTK does (about
// 5.2 million UTF-16 code units per origin, keys and values counted), with a
// QuotaExceededError. Used by the tests and the benchmarks of the store.
import { LIMITE_STOCKAGE } from './stockage';

export class StockageQuota implements Storage {
  private readonly donnees = new Map<string, string>();
  private unites = 0;
  /** Number of writes refused so far. */
  refus = 0;

  constructor(readonly limite: number = LIMITE_STOCKAGE) {}

  get length(): number {
    return this.donnees.size;
  }

  /** Code units in use. */
  get occupation(): number {
    return this.unites;
  }

  clear(): void {
    this.donnees.clear();
    this.ordre = null;
    this.unites = 0;
  }

  getItem(cle: string): string | null {
    const v = this.donnees.get(String(cle));
    return v === undefined ? null : v;
  }

  private ordre: string[] | null = null;

  key(index: number): string | null {
    if (!this.ordre) this.ordre = [...this.donnees.keys()];
    return this.ordre[index] ?? null;
  }

  removeItem(cle: string): void {
    const c = String(cle);
    const v = this.donnees.get(c);
    if (v === undefined) return;
    this.donnees.delete(c);
    this.ordre = null;
    this.unites -= c.length + v.length;
  }

  setItem(cle: string, valeur: string): void {
    const c = String(cle);
    const v = String(valeur);
    const ancienne = this.donnees.get(c);
    const apres = this.unites - (ancienne === undefined ? 0 : c.length + ancienne.length) + c.length + v.length;
    if (apres > this.limite) {
      this.refus++;
      throw new DOMException(
        "The quota has been exceeded.",
        'QuotaExceededError',
      );
    }
    if (ancienne === undefined) this.ordre = null;
    this.donnees.set(c, v);
    this.unites = apres;
  }

  [nom: string]: unknown;
}
