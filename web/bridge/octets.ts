// Byte results of the native side, whatever the transport carried: a JSON list
// of numbers 0 to 255, an ArrayBuffer or a typed array all come out as a Uint8Array.

export function versOctets(v: unknown): Uint8Array | null {
  if (v instanceof Uint8Array) return v;
  if (v instanceof ArrayBuffer) return new Uint8Array(v);
  if (ArrayBuffer.isView(v)) return new Uint8Array(v.buffer, v.byteOffset, v.byteLength);
  if (Array.isArray(v)) {
    const o = new Uint8Array(v.length);
    for (let i = 0; i < v.length; i++) {
      const x = v[i];
      if (typeof x !== 'number' || !Number.isInteger(x) || x < 0 || x > 255) return null;
      o[i] = x;
    }
    return o;
  }
  return null;
}

/** Bytes to send: a byte array as it is, anything else made into one (null when it cannot be). */
export function enOctets(v: unknown): Uint8Array | null {
  if (typeof v === 'string') return new TextEncoder().encode(v);
  return versOctets(v);
}
