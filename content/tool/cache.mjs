// Rendered files, stored under the hash of what they were made from. Several checkouts may share one cache.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { cacheDir } from './paths.mjs';

export function hashOf(...parts) {
  const hash = createHash('sha1');
  for (const part of parts) hash.update(part).update('\0');
  return hash.digest('hex');
}

export const cachePath = (hash) => path.join(cacheDir, hash.slice(0, 2), hash);

export const isCached = (hash) => fs.existsSync(cachePath(hash));

/** Readers see the old file or the whole new one, never a part. */
export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}
