// Creatures and symbols: shapes of the Game Icons set, outlined, shaded and haloed in a tone.
import { createRequire } from 'node:module';
import { darken, lighten, mix, toneOf } from './colour.mjs';
import { halo } from './light.mjs';
import { define, group, linear, path, stroke, tag } from './svg.mjs';

const { icons } = createRequire(import.meta.url)('@iconify-json/game-icons/icons.json');
const GRID = 512;

export const iconNames = () => Object.keys(icons);

function outlineOf(name) {
  if (!icons[name]) {
    const near = iconNames().filter((other) => String(name).split('-').some((word) => other.includes(word)));
    throw new Error(`no Game Icons shape "${name}"; similar: ${near.slice(0, 12).join(', ')}`);
  }
  // Each path of a shape starts from the origin, so a leading relative move must not follow on from the last one.
  return [...icons[name].body.matchAll(/ d="([^"]+)"/g)].map(([, d]) => `M0 0${d}`).join('').replace(/^M0 0/, '');
}

/** Light from the upper left and shade at the lower right, `depth` grid units wide. */
function bevel(shade, depth) {
  const edge = (shift, floodColor, floodOpacity, result) => [
    tag('feOffset', { in: 'soft', dx: shift * 0.6, dy: shift, result: 'shifted' }),
    tag('feFlood', { floodColor, floodOpacity }),
    tag('feComposite', { in2: 'shifted', operator: 'out' }),
    tag('feComposite', { in2: 'SourceAlpha', operator: 'in', result })];
  return define('filter', { x: '-5%', y: '-5%', width: '110%', height: '110%', colorInterpolationFilters: 'sRGB' },
    tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: depth * 0.45, result: 'soft' }),
    edge(-depth, shade, 0.6, 'shade'), edge(depth * 0.6, '#fff', 0.75, 'shine'),
    tag('feMerge', {}, ['SourceGraphic', 'shade', 'shine'].map((layer) => tag('feMergeNode', { in: layer }))));
}

/**
 * A shape centred on a point, `size` points square. Options: `tone`; `halo` (0 to 1, reaching 0.7 sizes from the
 * centre); `outline` in points; `flat` (one colour, no outline or shading); `flip`; `rotate`; `opacity`.
 */
export function icon(name, cx, cy, size, options = {}) {
  const { tone = 'steel', halo: haloStrength = 0, outline = 0.6 + size * 0.014, flat, flip, rotate, opacity } = options;
  const { light, main, dark } = toneOf(tone);
  const d = outlineOf(name);
  const scale = size / GRID;
  const layers = flat ? path(d, flat) : [
    outline > 0 && path(d, { ...stroke(darken(dark, 0.45), 2 * outline / scale), fill: dark }),
    path(d, {
      fill: linear([[0, lighten(light, 0.45)], [0.35, light], [0.8, main], [1, mix(main, dark, 0.15)]], 12),
      filter: size >= 36 && bevel(mix(main, dark, 0.55), 9),
    })];
  return group({ x: cx, y: cy, opacity },
    haloStrength > 0 && halo(0, 0, size * 0.7, main, haloStrength),
    group({ rotate, scale: [flip ? -scale : scale, scale] },
      group({ x: -GRID / 2, y: -GRID / 2 }, layers)));
}
