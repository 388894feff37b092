// Runs every asset family and lists what they define, each asset with the hash of its ingredients.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { hashOf } from './cache.mjs';
import { Folder } from './folder.mjs';
import { contentDir, sourcesIn } from './paths.mjs';
import { stringTables } from './strings.mjs';

// The code that each renderer runs: folders and files of content/. paths.mjs chooses the fonts that lettering is set in.
const RENDERER_CODE = {
  picture: ['tool/render/picture/', 'tool/paths.mjs'],
  sound: ['tool/render/sound/', 'tool/ffmpeg.mjs'],
  video: ['tool/render/', 'tool/ffmpeg.mjs', 'tool/paths.mjs'],
};
const rendererVersions = new Map();

/** Changes whenever a renderer's code or a library does, so that stale files are never reused. */
function versionOf(renderer) {
  if (!rendererVersions.has(renderer)) {
    const files = ['package-lock.json', ...sourcesIn('tool').filter((file) => RENDERER_CODE[renderer].some((start) => file.startsWith(start)))];
    rendererVersions.set(renderer, hashOf(...files.map((file) => fs.readFileSync(path.join(contentDir, file)))));
  }
  return rendererVersions.get(renderer);
}

function describe(error, source) {
  const line = error.stack?.match(new RegExp(`${source}:(\\d+)`));
  return `content/${source}${line ? `:${line[1]}` : ''}: ${error.message}`;
}

export async function collect() {
  const assets = new Map();
  const faults = [];

  const rootFor = (source) => new Folder('', (asset) => {
    const hash = asset.renderer ? hashOf(versionOf(asset.renderer), asset.input) : hashOf(asset.data);
    const earlier = assets.get(asset.path);
    if (!earlier) assets.set(asset.path, { ...asset, source, hash });
    else if (earlier.hash !== hash) faults.push(`content/${source}: ${asset.path} is also made by content/${earlier.source}`);
  });

  for (const source of sourcesIn('assets', '.mjs')) {
    try {
      const family = await import(pathToFileURL(path.join(contentDir, source)));
      family.default?.(rootFor(source));
    } catch (error) {
      faults.push(describe(error, source));
    }
  }

  const read = (file) => ({ name: `content/${file}`, text: fs.readFileSync(path.join(contentDir, file), 'utf8') });
  const strings = stringTables(sourcesIn('strings', '.txt').map(read));
  faults.push(...strings.faults);
  rootFor('strings').file('en.lproj/Localized.strings', strings.english);
  rootFor('strings').file('ja.lproj/Localized.strings', strings.japanese);

  return { assets: [...assets.values()], faults };
}
