// Small finished drawings for movie layers and particles. White ones take any colour as particles.
import { lighten, toneOf } from './colour.mjs';
import { random, times } from './geometry.mjs';
import { icon } from './icon.mjs';
import { glowRing, halo, rays, sparkle } from './light.mjs';
import { art, circle, group, linear, polygon, radial, rect } from './svg.mjs';

const WHITE = '#ffffff';

const square = (size, draw) => art(size, size, draw(size / 2));

export const sprites = {
  /** A ball of light with a hot core. */
  glow: (tone = WHITE, size = 48) => square(size, (r) => [halo(r, r, r, tone), halo(r, r, r * 0.5, toneOf(tone).light)]),
  ring: (tone = WHITE, size = 96, thickness = 0.22) => square(size, (r) => glowRing(r, r, r, tone, thickness)),
  glint: (tone = WHITE, size = 32) => square(size, (r) => sparkle(r, r, r, tone)),
  rays: (tone = WHITE, size = 160, count = 14) => square(size, (r) => rays(r, r, r, tone, { count, opacity: 0.95 })),
  bubble: (tone = WHITE, size = 24) => square(size, (r) => [glowRing(r, r, r, tone, 0.3), circle(r * 0.68, r * 0.62, r * 0.16, WHITE)]),
  shape: (name, tone = 'white', size = 32) => square(size, (r) => icon(name, r, r, size * 0.88, { tone })),

  /** An upright needle of light. */
  streak: (tone = WHITE, length = 40, width = length / 4) => art(width, length,
    group({ x: width / 2, y: length / 2, scale: [width / length, 1] }, halo(0, 0, length / 2, tone), halo(0, 0, length / 3, WHITE))),

  /** An upright column of light, even along its length. */
  beam: (tone = WHITE, width = 40, length = 120) => {
    const { light, main } = toneOf(tone);
    return art(width, length, rect(0, 0, width, length,
      linear([[0, main, 0], [0.28, main, 0.6], [0.42, light], [0.5, WHITE], [0.58, light], [0.72, main, 0.6], [1, main, 0]], 90)));
  },

  shard: (tone = WHITE, size = 16) => square(size, (r) => polygon([[r, 0], [r * 1.55, r * 1.1], [r * 0.9, size], [r * 0.5, r * 0.8]],
    linear([lighten(toneOf(tone).light, 0.5), toneOf(tone).main], 60))),

  /** A lump of smoke. */
  puff: (tone = WHITE, size = 48) => square(size, (r) => {
    const [pick, { main }] = [random('puff'), toneOf(tone)];
    const soft = radial([[0, main, 0.6], [0.55, main, 0.35], [1, main, 0]]);
    return times(9, () => circle(r * pick(0.58, 1.42), r * pick(0.58, 1.42), r * pick(0.4, 0.56), soft));
  }),
};
