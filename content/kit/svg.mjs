// SVG as small functions. Every function returns a fragment of text; lengths are points, y down.
// Gradients, filters and clips return a "url(#...)" whose definition `art` adds to the picture by itself.
import { createHash } from 'node:crypto';

export const PIXELS_PER_POINT = 2;

const CASED_ATTRIBUTES = new Set(['baseFrequency', 'gradientTransform', 'gradientUnits', 'numOctaves', 'patternTransform',
  'patternUnits', 'stdDeviation', 'surfaceScale', 'specularConstant', 'specularExponent', 'textLength', 'lengthAdjust']);
const definitions = new Map();

export const round = (value) => Math.round(value * 1000) / 1000;

const join = (children) => children.flat(Infinity).filter(Boolean).join('');

/** Any element. Attribute names are camel case (strokeWidth); children may be nested lists, and falsy ones are skipped. */
export function tag(name, attributes = {}, ...children) {
  let text = `<${name}`;
  for (const [key, value] of Object.entries(attributes)) {
    if (value === undefined || value === null || value === false) continue;
    const attribute = CASED_ATTRIBUTES.has(key) ? key : key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
    text += ` ${attribute}="${typeof value === 'number' ? round(value) : value}"`;
  }
  return `${text}>${join(children)}</${name}>`;
}

/** Registers a gradient, filter, clip, mask or pattern and returns its reference. */
export function define(name, attributes, ...children) {
  const element = tag(name, attributes, children);
  const id = `d${createHash('sha1').update(element).digest('hex').slice(0, 10)}`;
  definitions.set(id, element.replace(`<${name}`, `<${name} id="${id}"`));
  return `url(#${id})`;
}

function definitionsUsedBy(text, used = new Map()) {
  for (const [, id] of text.matchAll(/url\(#(d[0-9a-f]{10})\)/g)) {
    if (used.has(id)) continue;
    used.set(id, definitions.get(id));
    definitionsUsedBy(definitions.get(id), used);
  }
  return used;
}

/** A finished drawing of a size in points. */
export function art(width, height, ...children) {
  const body = join(children);
  const slip = /NaN|undefined|\[object Object\]|=>/.exec(body);
  if (slip) throw new Error(`a drawing holds a bad value: ${body.slice(0, slip.index).slice(-60)}${slip[0]}`);
  const [columns, rows] = [width, height].map((length) => Math.round(length * PIXELS_PER_POINT));
  if (!(columns > 0 && rows > 0)) throw new Error(`a drawing cannot be ${width} x ${height}`);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${columns}" height="${rows}" viewBox="0 0 ${width} ${height}">`
    + `<defs>${[...definitionsUsedBy(body).values()].join('')}</defs>${body}</svg>`;
  return { width, height, body, svg };
}

// Shapes. `style` is a fill, or an object of attributes.

const styled = (style) => (typeof style === 'string' ? { fill: style } : style);
const pointList = (points) => points.map(([x, y]) => `${round(x)},${round(y)}`).join(' ');

export const rect = (x, y, width, height, style) => tag('rect', { x, y, width, height, ...styled(style) });
export const circle = (cx, cy, r, style) => tag('circle', { cx, cy, r, ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) => tag('ellipse', { cx, cy, rx, ry, ...styled(style) });
export const path = (d, style) => tag('path', { d, ...styled(style) });
export const polygon = (points, style) => tag('polygon', { points: pointList(points), ...styled(style) });
export const line = (x1, y1, x2, y2, style) => tag('line', { x1, y1, x2, y2, ...style });

/** The style of an unfilled outline. */
export const stroke = (colour, width = 1, more = {}) => (
  { fill: 'none', stroke: colour, strokeWidth: width, strokeLinejoin: 'round', strokeLinecap: 'round', ...more });

/** Moves, turns (degrees, clockwise), scales (a number or [x, y]), fades, clips or filters its children. */
export function group({ x = 0, y = 0, rotate = 0, scale = 1, clip, blend, ...attributes }, ...children) {
  return tag('g', {
    transform: `translate(${round(x)} ${round(y)}) rotate(${round(rotate)}) scale(${[scale].flat().join(' ')})`,
    clipPath: clip && define('clipPath', {}, clip),
    style: blend && `mix-blend-mode:${blend}`,
    ...attributes,
  }, children);
}

// Paints. A stop is a colour, or [offset, colour, opacity].

function gradientStops(stops) {
  return stops.map((stop, index) => {
    const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
    return tag('stop', { offset, stopColor, stopOpacity });
  });
}

/** Top to bottom; an angle of 90 runs left to right. */
export function linear(stops, angle = 0) {
  const [dx, dy] = [Math.sin(angle * Math.PI / 180) / 2, Math.cos(angle * Math.PI / 180) / 2];
  return define('linearGradient', { x1: 0.5 - dx, y1: 0.5 - dy, x2: 0.5 + dx, y2: 0.5 + dy }, gradientStops(stops));
}

/** Centre outwards; the centre and radius are fractions of the shape. */
export const radial = (stops, { cx = 0.5, cy = 0.5, r = 0.5 } = {}) => define('radialGradient', { cx, cy, r }, gradientStops(stops));

// Filters. They reach half the shape's size beyond each side, so use `neon` for thin lines.

export const filter = (...steps) => define('filter',
  { x: '-50%', y: '-50%', width: '200%', height: '200%', colorInterpolationFilters: 'sRGB' }, steps);

export const blur = (radius) => filter(tag('feGaussianBlur', { stdDeviation: radius }));

export const dropShadow = (radius = 1.5, dy = 1, colour = '#000', opacity = 0.7) => filter(
  tag('feDropShadow', { dx: 0, dy, stdDeviation: radius, floodColor: colour, floodOpacity: opacity }));

export const glow = (colour, radius = 3, opacity = 1) => dropShadow(radius, 0, colour, opacity);
