// Lettering inside pictures, in the game's typeface.
import { INK, darken, lighten, toneOf } from './colour.mjs';
import { ellipse, group, linear, stroke, tag } from './svg.mjs';
import { halo, neon, sparkle } from './light.mjs';
import { orb } from './widgets.mjs';

const CAPITAL_HEIGHT = 0.68;

const escape = (words) => String(words).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

/**
 * One line, its capitals centred on y. Options: `anchor` (start, middle, end); `fill`, or `tone` for a gradient;
 * `outline` in points and `outlineColour`; `italic`; `weight` (400, 700, 900); `spacing`; any other SVG attribute.
 */
export function text(words, x, y, size, options = {}) {
  const { anchor = 'middle', tone, fill = '#fff', outline = size * 0.09, outlineColour = INK, italic, weight = 700, spacing, ...rest } = options;
  const paint = tone ? linear([[0.25, '#fff'], [0.48, toneOf(tone).light], [0.72, toneOf(tone).main]]) : fill;
  return tag('text', {
    x, y: y + size * CAPITAL_HEIGHT / 2, fontFamily: 'Titillium Web', fontSize: size, fontWeight: weight,
    fontStyle: italic && 'italic', textAnchor: anchor, letterSpacing: spacing, fill: paint,
    stroke: outline > 0 && outlineColour, strokeWidth: outline * 2, strokeLinejoin: 'round', paintOrder: 'stroke', ...rest,
  }, escape(words));
}

/** A headline: slanted, extruded and rimmed with light. A capital is about 0.58 sizes wide. */
export function title(words, x, y, size, { tone = 'gold', anchor = 'middle', spacing = size * 0.02 } = {}) {
  const { main, dark } = toneOf(tone);
  const layer = (dy, style) => text(words, x, y + dy * size, size, { anchor, spacing, italic: true, ...style });
  return [
    layer(0.03, { outline: size * 0.22, outlineColour: main, opacity: 0.16 }),
    layer(0.03, { outline: size * 0.15, outlineColour: main, opacity: 0.55 }),
    layer(0.06, { outline: size * 0.09, outlineColour: INK }),
    layer(0, { outline: size * 0.09, outlineColour: darken(dark, 0.4) }),
    layer(0.04, { outline: 0, fill: dark }),
    layer(0, { outline: size * 0.008, outlineColour: lighten(main, 0.6), tone }),
  ].join('');
}

/** The Tolvane logo, centred on a point; it is 0.42 times as high as it is wide. */
export function logo(cx, cy, width) {
  const orbit = (d) => group({ rotate: -7 }, neon(d, 'cyan', 1.6));
  return group({ x: cx, y: cy, scale: width / 300 },
    group({ scale: [1, 0.42] }, halo(0, 0, 150, 'blue', 0.75)),
    ellipse(0, 0, 132, 52, stroke('#7fd4ff', 0.6, { strokeOpacity: 0.45, strokeDasharray: '1 4', transform: 'rotate(9)' })),
    orbit('M-140,0 A140,44 0 0 1 140,0'),
    title('TOLVANE', 0, -2, 58, { tone: 'water' }),
    orbit('M140,0 A140,44 0 0 1 -140,0'),
    halo(-44, 47, 20, 'fire'), orb(-44, 47, 8.5, 'fire'),
    sparkle(-104, -23, 13, 'cyan'));
}
