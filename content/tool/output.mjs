// Brings the output folder in line with the catalogue, touching only what changed.
import fs from 'node:fs';
import path from 'node:path';
import { cachePath, isCached, writeAtomically } from './cache.mjs';

const MANIFEST = '.manifest.json';

/** Returns the number of files written. */
export function publish(assets, outDir) {
  const manifestFile = path.join(outDir, MANIFEST);
  const before = fs.existsSync(manifestFile) ? JSON.parse(fs.readFileSync(manifestFile, 'utf8')) : {};
  const after = {};
  let written = 0;

  for (const asset of assets) {
    const file = path.join(outDir, asset.path);
    if (before[asset.path] !== asset.hash || !fs.existsSync(file)) {
      if (asset.renderer && !isCached(asset.hash)) continue;
      writeAtomically(file, asset.data ?? fs.readFileSync(cachePath(asset.hash)));
      written++;
    }
    after[asset.path] = asset.hash;
  }

  for (const stale of Object.keys(before).filter((name) => !(name in after))) {
    fs.rmSync(path.join(outDir, stale), { force: true });
  }
  writeAtomically(manifestFile, JSON.stringify(after, null, 1));
  return written;
}
