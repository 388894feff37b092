// Filmstrips of the movies whose path matches a pattern:
// node content/film.mjs REGEX [LABEL] [--frames COUNT] [--size PIXELS] [--out FILE]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { buildDir } from './tool/paths.mjs';
import { loadPicture, prepare, writeSheet } from './tool/preview.mjs';
import { frameSvg } from './tool/render/video/frame.mjs';

const { values, positionals: [wanted = '', wantedLabel] } = parseArgs({
  allowPositionals: true,
  options: {
    out: { type: 'string', default: path.join(buildDir, 'film.png') },
    frames: { type: 'string', default: '8' },
    size: { type: 'string', default: '190' },
  },
});
const isWanted = (asset) => asset.path.endsWith('.lwf') && new RegExp(wanted).test(asset.path);
const texturePaths = (asset) => JSON.parse(asset.data).textures.map((name) => path.posix.join(path.dirname(asset.path), name));

const assets = await prepare((all) => {
  const textures = new Set(all.filter(isWanted).flatMap(texturePaths));
  return all.filter((asset) => isWanted(asset) || textures.has(asset.path));
});
const pictures = new Map(assets.filter((asset) => asset.renderer)
  .map((asset, index) => [asset.path, { id: `t${index}`, ...loadPicture(asset) }]));

function stripsOf(asset) {
  const movie = JSON.parse(asset.data);
  const textures = texturePaths(asset).map((name) => pictures.get(name));
  const count = Number(values.frames);
  return movie.labels.filter((label) => !wantedLabel || label.name === wantedLabel).flatMap((label) => (
    Array.from({ length: count }, (_, index) => {
      const frame = Math.round(label.first + (label.last - label.first) * (index + 0.5) / count);
      const caption = `${index ? '' : `${path.basename(asset.path, '.lwf')} ${label.name} `}${frame}`;
      return { width: movie.width, height: movie.height, caption, svg: frameSvg(movie, textures, frame) };
    })));
}

const images = [...pictures.values()].map(({ id, width, height, href }) => `<image id="${id}" width="${width}" height="${height}" href="${href}"/>`);
writeSheet(values.out, assets.filter(isWanted).flatMap(stripsOf), Number(values.size), images.join(''));
