// The pick-ups: a badge for each kind and level, which springs up, hops now and then, and bursts when collected.
import {
  INK, art, circle, clip, darken, emitters, fx, group, icon, layer, linear, path, polygon, radial, regularPoints, sparkle, sprites, stroke,
  toneOf, tween,
} from '../../kit/index.mjs';

/** Bolder than the icon set's cross-hairs, which vanish at this size. */
const sight = (middle) => [[INK, 4.4], ['#fff', 2.6]].map(([colour, width]) => group({ x: middle, y: middle },
  circle(0, 0, 10, stroke(colour, width)), path('M0,-14.5 v8 M0,14.5 v-8 M-14.5,0 h8 M14.5,0 h-8 M0,0 v0.01', stroke(colour, width))));

const KINDS = {
  medpack: { shape: 'health-normal', tone: 'green', levels: 3 },
  speedboost: { shape: 'wingfoot', tone: 'cyan', levels: 1 },
  time: { shape: 'stopwatch', tone: 'purple', levels: 2 },
  aimguide: { draw: sight, tone: 'pink', levels: 2 },
  attackup: { shape: 'broadsword', tone: 'red', levels: 1 },
};
const BADGE_SIZE = 52;
const ARENA_SCALE = 0.68;

/** Six-sided, so that it is never taken for a unit. The best level of a kind that grows is rimmed with gold. */
function badge({ shape, draw, tone, levels }, level) {
  const { main, dark } = toneOf(tone);
  const best = levels > 1 && level === levels;
  const rim = toneOf(best ? 'gold' : level > 1 ? 'steel' : tone);
  const middle = BADGE_SIZE / 2;
  const plate = regularPoints(middle, middle, middle - 3, 6);
  return art(BADGE_SIZE, BADGE_SIZE,
    polygon(plate, { ...stroke(INK, 5.5), fill: INK }),
    polygon(plate, { ...stroke(linear(['#fff', rim.light, rim.main]), 3), fill: radial([main, darken(dark, 0.15)], { cy: 0.35, r: 0.65 }) }),
    draw ? draw(middle) : icon(shape, middle, middle, 29, { tone: { light: '#ffffff', main: toneOf(tone).light, dark } }),
    best && sparkle(middle + 15, middle - 14, 9, 'gold'));
}

/** A kind's first level, for pictures of the arena. */
export const plainBadge = (kind) => badge(KINDS[kind], 1);

function movie(drawing, tone, level) {
  const size = ARENA_SCALE * (1 + 0.05 * (level - 1));
  const glow = (tracks) => layer(sprites.glow(tone, 72), { add: true, opacity: 0.8, ...tracks });
  return {
    start: clip(0.6, 'start_done', [
      glow({ scale: [[0, 0], [0.2, 1.6, 'out'], [0.6, 1]] }), fx.ring(tone, 40), layer(drawing, { scale: tween(0, size, 0.45, 'back') }),
    ]),
    idle: clip(0.9, 'idle_done', [
      glow(), fx.ring(tone, 32, { seconds: 0.7 }),
      layer(drawing, { scale: size, y: [[0, 0], [0.2, -7, 'out'], [0.4, 0, 'in'], [0.52, -2.5, 'out'], [0.64, 0, 'in']] }),
    ]),
    end: clip(0.5, 'end_done', [
      fx.flash(tone, 46), fx.ring(tone, 52),
      layer(drawing, { scale: tween(size, size * 1.9, 0.4, 'out'), y: tween(0, -14, 0.4), opacity: tween(1, 0, 0.45, 'in') }),
    ]),
  };
}

export default function (root) {
  const folder = root.in('iphonehd/quest_battle/powerups');
  for (const [name, kind] of Object.entries(KINDS)) {
    for (let level = 1; level <= kind.levels; level++) {
      const [stem, drawing] = [`${name}0${level}/${name}0${level}`, badge(kind, level)];
      folder.picture(`${stem}_icon.png`, drawing);
      // Taller than the badge, to leave room for a medpack's label.
      folder.movie(`${stem}.lwf`, 48, 66, movie(drawing, kind.tone, level));
    }
    if (kind.levels > 1) folder.particles(`powerup_particles/${name}.plist`, emitters.twinkle(kind.tone, { box: [0, 0], radius: [36, 52], rate: 12, size: [18, 32] }));
    folder.particles(`powerup_particles_collection/${name}.plist`,
      emitters.fireworks(kind.tone, { duration: -1, burst: 12, rate: 90, life: [0.5, 0.9], speed: [70, 190] }));
  }
}
