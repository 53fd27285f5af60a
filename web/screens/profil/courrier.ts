// The letter to the fund asking for the figures the application needs, and its
// copy to the clipboard. The letter is French in every language.
import { nomAffiche } from '../../model';

/* eslint-disable @typescript-eslint/no-explicit-any */

export function texteCourrier(profil: Record<string, any>, ieg: boolean): string {
  const n = nomAffiche(profil);
  const nss = String(profil.nss ?? '').trim() || '[votre n° de sécurité sociale]';
  const ref = String(profil.refDossier ?? '').trim() || '[votre référence dossier]';
  const item2 = ieg
    ? 'mon plafond de cumul (100 % de mon dernier salaire) à ne pas dépasser'
    : 'mon plafond de cumul (salaire de comparaison) à ne pas dépasser';
  const item4 = ieg
    ? 'le salaire ayant servi de base au calcul de ma pension (mon dernier salaire)'
    : 'mon salaire annuel moyen (SAM) ayant servi au calcul de ma pension';
  return [
    `Objet : Pension d'invalidité — demande de renseignements — ${n}, n° SS ${nss}`,
    '',
    'Madame, Monsieur,',
    '',
    `Titulaire d'une pension d'invalidité (dossier réf. ${ref}), je souhaite suivre précisément le cumul de ma pension avec mes revenus. Je vous remercie de bien vouloir me communiquer, pour l'année en cours :`,
    '',
    "1. le montant mensuel actuel de ma pension d'invalidité (après revalorisation) ;",
    `2. ${item2} ;`,
    "3. ma catégorie d'invalidité (1, 2 ou 3) ;",
    `4. ${item4}.`,
    '',
    'Je vous remercie par avance de votre retour.',
    '',
    'Cordialement,',
    n,
  ].join('\n');
}

/** Puts a text on the clipboard; true only when the clipboard accepted it. */
export async function copierTexte(texte: string, presse: { writeText?: (t: string) => Promise<void> } | undefined = globalThis.navigator?.clipboard): Promise<boolean> {
  if (!presse || typeof presse.writeText !== 'function') return false;
  try {
    await presse.writeText(texte);
    return true;
  } catch {
    return false;
  }
}
