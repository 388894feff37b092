// The planets of the map carousel.
import { INK, arcPath, circle, glowRing, group, halo, neon, planet, random, times } from '../../kit/index.mjs';
import { picturesOfKind } from './data.mjs';

const SIZE = 360;
const MIDDLE = SIZE / 2;
/** The carousel shows a planet at half size, and the stage lists show it whole as their backdrop. */
const ENLARGED = 1.45;

const WORLDS = {
  fire: { radius: 136, land: '#3a0f12' },
  water: { radius: 130, land: '#0c4fb0', moon: [305, 70, 24] },
  earth: { radius: 130, land: '#0d6a5a', moon: [50, 80, 20] },
  light: { radius: 110, banded: true, ring: true },
  shadow: { radius: 110, land: '#1a0838', ring: true, moon: [80, 62, 18] },
};

function world({ picture, tone }) {
  const { radius, moon, ...look } = WORLDS[tone];
  return [planet(MIDDLE, MIDDLE, radius, { tone, seed: picture, ...look }), moon && planet(...moon, { tone: 'steel', seed: picture })];
}

/** A place of no element is a tear in space: a black heart in a whirl of light. */
function rift() {
  const pick = random('rift');
  const arcs = times(46, (i) => {
    const from = pick(0, 360);
    return group({ opacity: 1 - i / 55 }, neon(arcPath(0, 0, 70 + i * 2.1, from, from + pick(50, 150)), ['pink', 'purple', 'cyan'][i % 3], pick(0.6, 2)));
  });
  return group({ x: MIDDLE, y: MIDDLE },
    halo(0, 0, MIDDLE, 'purple'), group({ rotate: -24, scale: [1, 0.72] }, halo(0, 0, 150, 'pink'), arcs),
    circle(0, 0, 58, INK), glowRing(0, 0, 66, 'pink', 0.3));
}

export default function (root) {
  for (const entry of picturesOfKind('planet')) {
    root.in('iphonehd/quest').picture(entry.picture, SIZE * ENLARGED, SIZE * ENLARGED, group({ scale: ENLARGED }, entry.element ? world(entry) : rift()));
  }
}
