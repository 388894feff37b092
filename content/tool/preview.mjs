// What the contact sheet and the filmstrip share: finding assets, and laying captioned cells out in a grid.
import fs from 'node:fs';
import path from 'node:path';
import { cachePath, writeAtomically } from './cache.mjs';
import { collect } from './catalogue.mjs';
import { renderMissing } from './pool.mjs';
import { render } from './render/picture/index.mjs';

const SHEET_WIDTH = 1600;
const GAP = 8;
const CAPTION_HEIGHT = 16;

/** The assets that `choose` picks from the whole catalogue, rendered. */
export async function prepare(choose) {
  const { assets, faults } = await collect();
  const chosen = choose(assets);
  faults.push(...await renderMissing(chosen));
  for (const fault of faults) console.error(`error: ${fault}`);
  return chosen.filter((asset) => !asset.renderer || fs.existsSync(cachePath(asset.hash)));
}

export function loadPicture(asset) {
  const png = fs.readFileSync(cachePath(asset.hash));
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20), href: `data:image/png;base64,${png.toString('base64')}` };
}

/** Cells are `{ width, height, caption, svg }`, each shrunk to at most `limit` pixels a side. */
export function writeSheet(file, cells, limit, definitions = '') {
  let [x, y, rowHeight] = [GAP, GAP, 0];
  const placed = cells.map(({ width, height, caption, svg }) => {
    const scale = Math.min(1, limit / Math.max(width, height));
    const room = Math.max(width * scale, caption.length * 5.6);
    if (x + room > SHEET_WIDTH) [x, y, rowHeight] = [GAP, y + rowHeight + GAP, 0];
    const cell = `<g transform="translate(${x} ${y})"><text y="11" font-size="12" fill="#fff">${caption}</text>
      <g transform="translate(0 ${CAPTION_HEIGHT}) scale(${scale})">
      <rect width="${width}" height="${height}" fill="#1b2440"/>${svg}</g></g>`;
    x += Math.ceil(room) + GAP;
    rowHeight = Math.max(rowHeight, Math.ceil(height * scale) + CAPTION_HEIGHT);
    return cell;
  });
  writeAtomically(path.resolve(file), render(
    `<svg xmlns="http://www.w3.org/2000/svg" width="${SHEET_WIDTH}" height="${y + rowHeight + GAP}">
     <defs>${definitions}</defs><rect width="100%" height="100%" fill="#080b16"/>${placed.join('')}</svg>`));
  console.log(`${path.resolve(file)}: ${cells.length} cells`);
}
