// What the dossier frame does with the journal's and the entry form's requests:
// saving an entry (with its justification documents), deleting one, marking an
// overpayment risk and declaring a claim. Each step is a pure function of one part
// of the dossier, so the frame can hand it to that part's updater.
import { estObjet } from '../../model';
import { compterEcriture, estIeg, formatEuros } from '../../model';
import { delierEcriture, lierDocument, liensEcritures } from './liens';

/* eslint-disable @typescript-eslint/no-explicit-any */
type Objet = Record<string, any>;


/** A new entry id: the time in milliseconds, "-", up to four base-36 characters. */
export function nouvelIdEcriture(maintenant: number = Date.now(), alea: number = Math.random()): string {
  return `${maintenant}-${alea.toString(36).slice(2, 6)}`;
}

export function caisseDe(profil: unknown): string {
  return estIeg(profil as never) ? 'CNIEG' : 'CPAM';
}

export interface PaiementPrepare {
  /** The entry as stored: transient keys removed, id given. */
  ecriture: Objet;
  nouvelle: boolean;
  /** The chosen documents, or null when the record carried no justification key. */
  docIds: string[] | null;
  toast: string;
}

/** Reads the record the form hands over and decides id, documents and toast. */
export function preparerPaiement(
  record: Objet,
  profil: unknown,
  idNouveau: () => string = () => nouvelIdEcriture(),
): PaiementPrepare {
  const e: Objet = { ...record };
  let docIds: string[] | null = null;
  if ('_justifDocIds' in e) {
    docIds = Array.isArray(e._justifDocIds) ? e._justifDocIds.filter((x: unknown) => x != null && x !== '').map(String) : [];
  } else if ('_justifDocId' in e) {
    docIds = e._justifDocId != null && e._justifDocId !== '' ? [String(e._justifDocId)] : [];
  }
  delete e._justifDocIds;
  delete e._justifDocId;
  const r = compterEcriture(e, profil as never);
  const nouvelle = e.id == null || e.id === '';
  if (nouvelle) e.id = idNouveau();
  const caisse = caisseDe(profil);
  const toast = !nouvelle
    ? '✓ Paiement modifié'
    : r.compte
      ? `✓ ${r.label} : ${formatEuros(r.comptePourCPAM)} pris en compte par la ${caisse}`
      : `ℹ ${r.label} : perçu mais NON pris en compte par la ${caisse} (net en poche seulement)`;
  return { ecriture: e, nouvelle, docIds, toast };
}

/**
 * The journal with the entry stored: it replaces the entry of its id, or is
 * appended when no entry has that id (a new entry, or one removed meanwhile: the
 * user's typing is never dropped).
 */
export function journalAvecEcriture(journal: readonly Objet[], e: Objet): Objet[] {
  const id = String(e.id);
  let trouve = false;
  const out = journal.map((x) => {
    if (estObjet(x) && String(x.id) === id) {
      trouve = true;
      return e;
    }
    return x;
  });
  if (!trouve) out.push(e);
  return out;
}

/**
 * The vault with the entry justified by the chosen documents only: its id leaves
 * the others' links and is added to the chosen ones that lack it. A document that
 * already justified the entry keeps its links as they were, in their order (its
 * legacy single link does not move on a mere edit).
 */
export function coffreAvecJustificatifs(coffre: readonly Objet[], id: string, docIds: readonly string[]): Objet[] {
  const choisis = new Set(docIds);
  const garder = (x: Objet) => estObjet(x) && choisis.has(String(x.id)) && liensEcritures(x).includes(id);
  let c = coffre.map((x) => (garder(x) ? x : delierEcriture([x], id)[0]));
  for (const d of choisis) {
    const doc = c.find((x) => estObjet(x) && String(x.id) === d);
    if (doc && !liensEcritures(doc).includes(id)) c = lierDocument(c, d, [...liensEcritures(doc), id]);
  }
  return c;
}

// ---------------------------------------------------------------- deletion

export function journalSansEcriture(journal: readonly Objet[], id: unknown): Objet[] {
  return journal.filter((x) => !(estObjet(x) && String(x.id) === String(id)));
}

function lieA(tp: Objet, id: string): boolean {
  return tp.ref === 'ecr-' + id || (tp.ecritureId != null && String(tp.ecritureId) === id);
}

/**
 * The overpayments once an entry is gone: the "probable" ones it created leave
 * with it; the ones the user has taken further stay, no longer tied to an entry.
 */
export function tropPercusSansEcriture(tropPercus: unknown, id: unknown): unknown {
  if (!Array.isArray(tropPercus)) return tropPercus;
  const t = String(id);
  const out: unknown[] = [];
  for (const tp of tropPercus) {
    if (!estObjet(tp) || !lieA(tp, t)) {
      out.push(tp);
      continue;
    }
    if (tp.statut === 'probable') continue;
    // Kept as a record of its own, like one added by hand: no key left pointing at
    // the entry that is gone.
    const copie: Objet = { ...tp };
    delete copie.ref;
    delete copie.ecritureId;
    out.push(copie);
  }
  return out;
}

// ---------------------------------------------------------------- risk and claim

export function journalAvecRisque(journal: readonly Objet[], id: unknown, on: boolean): Objet[] {
  return journal.map((x) => {
    if (!estObjet(x) || String(x.id) !== String(id)) return x;
    const e: Objet = { ...x };
    if (on) e.risqueReclamation = true;
    else delete e.risqueReclamation;
    return e;
  });
}

export function tropPercusAvecRisque(
  tropPercus: unknown,
  ecriture: Objet,
  on: boolean,
  info: { label?: string; montant?: number } | undefined,
  labelDefaut: string,
  maintenant: Date = new Date(),
): Objet[] {
  const liste: Objet[] = Array.isArray(tropPercus) ? tropPercus : [];
  const ref = 'ecr-' + String(ecriture.id);
  if (!on) return liste.filter((tp) => !(estObjet(tp) && tp.ref === ref && tp.statut === 'probable'));
  // Already tracked (by this flag, or followed from the overpayment tracker's candidates): not twice.
  if (liste.some((tp) => estObjet(tp) && lieA(tp, String(ecriture.id)))) return liste;
  const montant = info?.montant;
  return [
    ...liste,
    {
      id: 'tp' + maintenant.getTime(),
      ref,
      ecritureId: ecriture.id,
      label: info?.label || labelDefaut,
      an: typeof ecriture.annee === 'number' ? ecriture.annee : maintenant.getFullYear(),
      mo: ecriture.mois,
      montant: typeof montant === 'number' && Number.isFinite(montant) ? montant : 0,
      statut: 'probable',
    },
  ];
}

export function journalAvecReclame(journal: readonly Objet[], id: unknown): Objet[] {
  return journal.map((x) => (estObjet(x) && String(x.id) === String(id) ? { ...x, reclame: true } : x));
}

export function tropPercusReclames(tropPercus: unknown, id: unknown): unknown {
  if (!Array.isArray(tropPercus)) return tropPercus;
  const ref = 'ecr-' + String(id);
  return tropPercus.map((tp) => (estObjet(tp) && tp.ref === ref && tp.statut === 'probable' ? { ...tp, statut: 'a_traiter' } : tp));
}
