// The ship that hovers behind the quest screens, and its flight down to the planet when a mission is launched.
import { art, clip, delayed, fx, group, halo, icon, layer, moved, polar, random, sprites, times, track, tween } from '../../kit/index.mjs';

const SHIP = 170;
/** The flight's direction, clockwise from up: towards the planet at the bottom left. */
const HEADING = 235;
/** From the middle of the screen: where the ship hovers, and where it meets the planet. */
const [HOVER, PLANET] = [[42, 28], [-108, 118]];
const [TAKE_OFF, ARRIVAL, END] = [0.55, 1.25, 2];

const exhaust = (x, tone) => group({ x, y: 128, scale: [0.34, 1] }, halo(0, 0, 40, tone), halo(0, -8, 22, 'white'));
const hull = (shape, tone) => [exhaust(74, 'cyan'), exhaust(96, 'cyan'), icon(shape, SHIP / 2, 78, 104, { tone, halo: 0.45 })];

/** A ship that draws back, gathers light and dives, shrinking with the distance. */
function flight({ shape, tone, from, size, lag = 0, fadeIn = false }) {
  const [start, end] = [TAKE_OFF + lag, ARRIVAL + lag];
  const drawnBack = polar(...from, -16, HEADING);
  const [x, y] = [0, 1].map((axis) => track([[0, from[axis]], [start, drawnBack[axis], 'inOut'], [end, PLANET[axis], 'in']]));
  const scale = track([[0, size], [start, size * 1.08, 'inOut'], [end, 0.04, 'in']]);
  const behind = (distance) => ({
    x: (t) => polar(x(t), y(t), -distance * scale(t), HEADING)[0],
    y: (t) => polar(x(t), y(t), -distance * scale(t), HEADING)[1],
  });
  const burn = track([[0, 0], [start, 0.7, 'in'], [start + 0.15, 1.6, 'out']]);
  return [
    layer(sprites.streak('cyan', 160, 56), { ...behind(85), add: true, seconds: end, rotate: HEADING, scale: (t) => scale(t) * burn(t) }),
    layer(sprites.glow('cyan', 96), { ...behind(44), add: true, seconds: end, scale: (t) => scale(t) * burn(t) }),
    layer(art(SHIP, SHIP, hull(shape, tone)), { x, y, scale, seconds: end, rotate: HEADING, opacity: fadeIn ? tween(0, 1, 0.3) : 1 }),
    delayed(start, moved(...polar(...drawnBack, -40 * size, HEADING), fx.ring('cyan', 100 * size), fx.flash('cyan', 80 * size))),
    delayed(end - 0.05, moved(...PLANET, fx.impact(tone, 70))),
  ];
}

/** Stars that rush past against the heading. */
function slipstream() {
  const pick = random('slipstream');
  const streak = sprites.streak('blue', 120, 7);
  return times(36, () => {
    const [from, seconds] = [[pick(-230, 120), pick(-230, 330)], pick(0.25, 0.45)];
    const to = polar(...from, -240, HEADING);
    return delayed(pick(TAKE_OFF - 0.1, ARRIVAL), layer(streak, {
      add: true, seconds, rotate: HEADING, scale: pick(0.5, 1.2), opacity: [[0, 0], [seconds / 2, 0.9], [seconds, 0]],
      x: tween(from[0], to[0], seconds), y: tween(from[1], to[1], seconds),
    }));
  });
}

const LEAD = { shape: 'starfighter', tone: 'water', from: HOVER, size: 0.8 };
const WINGMEN = [
  { tone: 'fire', from: [10, -70], lag: 0.06 },
  { tone: 'earth', from: [112, 92], lag: 0.12 },
  { tone: 'light', from: [112, -40], lag: 0.18 },
].map((wingman) => ({ shape: 'spaceship', size: 0.55, fadeIn: true, ...wingman }));

const launch = (ships) => ({
  main: clip(END, 'main_done', [slipstream(), ships.map(flight)], { start_planet: ARRIVAL + Math.max(...ships.map(({ lag = 0 }) => lag)) }),
});

export default function (root) {
  const movies = root.in('iphonehd/lwf');
  // The game shows this picture mirrored.
  movies.picture('mission_launch_transition_planet_single.png', SHIP, SHIP,
    group({ x: SHIP / 2, y: SHIP / 2, rotate: -HEADING }, group({ x: -SHIP / 2, y: -SHIP / 2 }, hull(LEAD.shape, LEAD.tone))));
  movies.movie('mission_launch_transition_planet.lwf', 320, 568, launch([LEAD]));
  movies.movie('cooperative_mission_launch_transition.lwf', 320, 568, launch([...WINGMEN, LEAD]));
}
