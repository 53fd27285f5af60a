// Whether the page runs inside the desktop shell: the shell's page script
// defines its IPC property on the window of every page it hosts.
export function estBureau(): boolean {
  if (typeof window === 'undefined' || !window) return false;
  return !!(window as unknown as { __ORAVELIS_IPC__?: unknown }).__ORAVELIS_IPC__;
}
