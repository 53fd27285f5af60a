// What the desktop benches read of processes and share of the bare window: the
// process tree under a pid, its CPU time and resident memory from /proc, and the
// bare WebKitGTK window of bench/shell/plancher.cpp, built and started.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const TICKS = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).trim()) || 100;
const attendre = (ms) => new Promise((r) => setTimeout(r, ms));

/** `pid` and every process below it. */
export function descendants(pid) {
  const enfants = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!enfants.has(ppid)) enfants.set(ppid, []);
      enfants.get(ppid).push(Number(d));
    } catch {
      /* gone */
    }
  }
  const tous = [pid];
  for (let i = 0; i < tous.length; i++) tous.push(...(enfants.get(tous[i]) ?? []));
  return tous;
}

/** The process's command name ("" when gone). */
export function nomProcessus(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '';
  }
}

/** Resident memory of the processes together, in kB. */
export function rssKo(pids) {
  let total = 0;
  for (const p of pids) {
    try {
      const m = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${p}/status`, 'utf8'));
      if (m) total += Number(m[1]);
    } catch {
      /* gone */
    }
  }
  return total;
}

/** CPU seconds (user + system) of the processes together. */
export function cpuSecondes(pids) {
  let t = 0;
  for (const p of pids) {
    try {
      const champs = fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
      t += (Number(champs[11]) + Number(champs[12])) / TICKS;
    } catch {
      /* gone */
    }
  }
  return t;
}

/** Cores kept busy on average by the processes `pids()` gives, over `ms`. */
export async function coeursOccupes(pids, ms) {
  const l = pids();
  const a = cpuSecondes(l);
  const t0 = process.hrtime.bigint();
  await attendre(ms);
  return (cpuSecondes(l) - a) / (Number(process.hrtime.bigint() - t0) / 1e9);
}

/** Builds the bare window into the temporary folder under `nom`; answers its path. */
export function compilerPlancher(nom) {
  const sortie = path.join(os.tmpdir(), nom);
  const drapeaux = execFileSync('pkg-config', ['--cflags', '--libs', 'gtk+-3.0', 'webkit2gtk-4.1'], { encoding: 'utf8' }).trim().split(/\s+/);
  execFileSync('g++', ['-O2', '-std=c++20', path.join(racine, 'bench/shell/plancher.cpp'), '-o', sortie, ...drapeaux], { stdio: 'inherit' });
  return sortie;
}

/**
 * Starts the bare window in a home folder of its own and answers the milliseconds
 * from the start to the line `marque` it prints ("PREMIER_SCRIPT" or
 * "PREMIERE_IMAGE"), with what `pendant(pid)` answers while it runs; then ends it.
 */
export async function lancerPlancher(programme, marque, pendant = async () => ({})) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vor-banc-sol-'));
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: path.join(home, 'd'), XDG_CACHE_HOME: path.join(home, 'c'), XDG_CONFIG_HOME: path.join(home, 'f') };
  const debut = process.hrtime.bigint();
  const enfant = spawn(programme, [], { env, detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  let tampon = '';
  const ns = await new Promise((ok, ko) => {
    const d = setTimeout(() => ko(new Error(`pas de ${marque}`)), 30_000);
    enfant.stdout.on('data', (x) => {
      tampon += String(x);
      const m = new RegExp(`${marque} (\\d+)`).exec(tampon);
      if (m) {
        clearTimeout(d);
        ok(BigInt(m[1]));
      }
    });
  });
  const plus = await pendant(enfant.pid);
  process.kill(-enfant.pid, 'SIGTERM');
  await attendre(300);
  try {
    process.kill(-enfant.pid, 'SIGKILL');
  } catch {
    /* gone */
  }
  fs.rmSync(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
  return { ms: Number(ns - debut) / 1e6, ...plus };
}
