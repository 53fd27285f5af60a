// Rows of the demonstration preview shown for a sample dossier's document, by type.
import { libelleEmetteur } from './libelles';

export const MASQUE = 'XXXXXXXX';

export interface LigneApercu {
  /** Key of the label in the section "doc", or null for a label without key. */
  cle: string | null;
  libelle: string;
  valeur: string;
}

/* eslint-disable @typescript-eslint/no-explicit-any */
export function lignesApercu(doc: Record<string, any> | null | undefined): LigneApercu[] {
  const type = String(doc?.type ?? '').toLowerCase();
  const annee = String(doc?.periode?.annee ?? '');
  const mois = String(doc?.periode?.mois ?? '');
  const periode = mois && annee ? `${mois} ${annee}` : annee || MASQUE;
  const source = doc?.source ? libelleEmetteur(doc.source) : '';
  const emetteur = source || MASQUE;
  const l = (cle: string | null, libelle: string, valeur: string): LigneApercu => ({ cle, libelle, valeur });
  if (type.includes('paye')) {
    return [
      l('apdlEmployeur', 'Employeur', emetteur),
      l('apdlSalarie', 'Salarié', MASQUE),
      l('apdlPeriode', 'Période', periode),
      l('apdlBrut', 'Salaire brut', 'X XXX,XX €'),
      l('apdlNetPayer', 'Net à payer', 'X XXX,XX €'),
      l('apdlNetImposable', 'Net imposable', 'X XXX,XX €'),
    ];
  }
  if (type.includes('imposition')) {
    return [
      l(null, 'Direction générale des finances publiques', MASQUE),
      l('apdlDeclarant', 'Déclarant', MASQUE),
      l('apdlRevenusAnnee', "Revenus de l'année", periode),
      l('apdlRfr', 'Revenu fiscal de référence', 'XX XXX €'),
      l('apdlParts', 'Nombre de parts', 'X'),
      l('apdlImpotNet', 'Impôt sur le revenu net', 'X XXX €'),
    ];
  }
  if (type.includes('attestation') || type.includes('notification') || type.includes('décision')) {
    return [
      l('apdlOrganisme', 'Organisme', emetteur),
      l('apdlBeneficiaire', 'Bénéficiaire', MASQUE),
      l('apdlPeriodeConcernee', 'Période concernée', periode),
      l('apdlMontantMensuel', 'Montant mensuel', 'XXX,XX €'),
      l('apdlRefDossier', 'Référence dossier', MASQUE),
    ];
  }
  return [
    l('apdlEmetteur', 'Émetteur', emetteur),
    l('apdlDestinataire', 'Destinataire', MASQUE),
    l('apdlPeriode', 'Période', periode),
    l('apdlMontant', 'Montant', 'XXX,XX €'),
    l('apdlReference', 'Référence', MASQUE),
  ];
}
