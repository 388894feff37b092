// A contact sheet of the pictures whose path or source file matches a pattern:
// node content/sheet.mjs REGEX [--out FILE] [--size PIXELS]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { buildDir } from './tool/paths.mjs';
import { loadPicture, prepare, writeSheet } from './tool/preview.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { out: { type: 'string', default: path.join(buildDir, 'sheet.png') }, size: { type: 'string', default: '380' } },
});
const pattern = new RegExp(positionals[0] ?? '');

const pictures = await prepare((assets) => assets.filter(
  (asset) => asset.renderer === 'picture' && (pattern.test(asset.path) || pattern.test(asset.source))));

writeSheet(values.out, pictures.map((asset) => {
  const { width, height, href } = loadPicture(asset);
  const svg = `<image width="${width}" height="${height}" href="${href}"/>`;
  return { width, height, svg, caption: path.basename(asset.path, '.png') };
}), Number(values.size));
