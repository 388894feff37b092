// The ship that hovers behind the quest screens, and its flight down to the planet when a mission is launched.
import { art, clip, delayed, fx, group, halo, layer, moved, polar, random, sprites, times, track, tween } from '../../kit/index.mjs';
import { shipFromBehind } from '../menus/home.mjs';

const SHIP = 150;
/** The flight's direction, clockwise from up: towards the planet at the left. */
const HEADING = 282;
/** From the middle of the screen: where the game puts the still picture's middle, and at what scale. */
const STILL = { place: [42, 27], scale: 0.8, size: [300, 400] };
/** Where the ship hovers, in the corner that the screens' panels leave free, and where it meets the planet. */
const [HOVER, PLANET] = [[112, 144], [-108, 100]];
const [TAKE_OFF, ARRIVAL, END] = [0.55, 1.25, 2];

const exhaust = (x) => group({ x, y: 40, scale: [0.34, 1] }, halo(0, 0, 32, 'cyan'), halo(0, -8, 18, 'white'));
/** Around the origin, heading up. */
const hull = (tone) => [[-21, 0, 21].map(exhaust), shipFromBehind(tone)];

/** A ship that draws back, gathers light and dives, shrinking with the distance. */
function flight({ tone, from, size, lag = 0, fadeIn = false }) {
  const [start, end] = [TAKE_OFF + lag, ARRIVAL + lag];
  const drawnBack = polar(...from, -8, HEADING);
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
    layer(art(SHIP, SHIP, group({ x: SHIP / 2, y: SHIP / 2 }, hull(tone))), { x, y, scale, seconds: end, rotate: HEADING, opacity: fadeIn ? tween(0, 1, 0.3) : 1 }),
    delayed(start, moved(...polar(...drawnBack, -34 * size, HEADING), fx.ring('cyan', 70 * size), fx.flash('cyan', 36 * size))),
    delayed(end - 0.05, moved(...PLANET, fx.impact(tone, 70))),
  ];
}

/** Stars that rush past against the heading. */
function slipstream() {
  const pick = random('slipstream');
  const streak = sprites.streak('blue', 120, 7);
  return times(36, () => {
    const [from, seconds] = [[pick(-260, 100), pick(-330, 260)], pick(0.25, 0.45)];
    const to = polar(...from, -240, HEADING);
    return delayed(pick(TAKE_OFF - 0.1, ARRIVAL), layer(streak, {
      add: true, seconds, rotate: HEADING, scale: pick(0.5, 1.2), opacity: [[0, 0], [seconds / 2, 0.9], [seconds, 0]],
      x: tween(from[0], to[0], seconds), y: tween(from[1], to[1], seconds),
    }));
  });
}

const LEAD = { tone: 'orange', from: HOVER, size: 0.56 };
const WINGMEN = [
  { tone: 'water', from: [92, 72], lag: 0.06 },
  { tone: 'earth', from: [56, 196], lag: 0.12 },
  { tone: 'shadow', from: [110, 4], lag: 0.18 },
].map((wingman) => ({ size: 0.46, fadeIn: true, ...wingman }));

/** The lead ship as the flight's first frame has it. The game shows this picture mirrored. */
function hoveringShip() {
  const [width, height] = STILL.size;
  const [x, y] = [0, 1].map((axis) => (HOVER[axis] - STILL.place[axis]) / STILL.scale);
  return art(width, height, group({ x: width / 2, y: height / 2, scale: [-1, 1] },
    group({ x, y, rotate: HEADING, scale: LEAD.size / STILL.scale }, hull(LEAD.tone))));
}

const launch = (ships) => ({
  main: clip(END, 'main_done', [slipstream(), ships.map(flight)], { start_planet: ARRIVAL + Math.max(...ships.map(({ lag = 0 }) => lag)) }),
});

export default function (root) {
  const movies = root.in('iphonehd/lwf');
  movies.picture('mission_launch_transition_planet_single.png', hoveringShip());
  movies.movie('mission_launch_transition_planet.lwf', 320, 568, launch([LEAD]));
  movies.movie('cooperative_mission_launch_transition.lwf', 320, 568, launch([...WINGMEN, LEAD]));
}
