// What the store takes from the dossier model. The store handles records as
// plain JSON objects: it keeps what it reads and never reshapes a field itself.
/* eslint-disable @typescript-eslint/no-explicit-any */
import * as modele from '../model';

export type Dossier = Record<string, any>;

export const normaliserDossier = (d: unknown): Dossier => modele.normaliserDossier(d) as unknown as Dossier;
export const identifierDossier = (d: Dossier): Dossier => modele.identifierDossier(d as any) as unknown as Dossier;
export const parseMontant = (v: unknown): number => modele.parseMontant(v);
