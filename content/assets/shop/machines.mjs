// The two summon machines: a gate above, a drum that holds the pods, and a socket at the top of a slide.
// GachaMachine.cpp places the moving parts; the heights here match it.
import {
  INK, arcPath, art, chevron, circle, clip, darken, delayed, emitters, fx, glowRing, group, halo, hexGrid, icon, layer,
  lighten, linear, moved, neon, orb, path, polar, polygon, radial, random, rays, rect, regularPoints, sparkle, sprites, starfield, stroke, times,
  toneOf, tween, vignette,
} from '../../kit/index.mjs';

const [WIDTH, HEIGHT] = [320, 568];
const AXIS = 161.6;
const GATE = { y: 150, radius: 92, lamps: 12 };
const DRUM = { y: 304, width: 132, height: 92 };
const SOCKET = { y: 381, radius: 47 };
const ITEM = { width: 76, height: 124, scale: 0.8 };
const HULL = { light: '#5d6f9e', main: '#27345c', dark: '#0b1129' };

// `charge` is the moment at which the summon's sound peaks.
const LOOKS = {
  premium: { item: 'hard_currency', draw: prism, trim: 'gold', energy: 'purple', accent: 'pink', charge: 1.75, winged: true },
  basic: { item: 'key', draw: key, trim: 'steel', energy: 'cyan', accent: 'blue', charge: 1.45, winged: false },
};

const metal = (tone, angle = 20) => linear([toneOf(tone).light, toneOf(tone).main, toneOf(tone).dark], angle);
const plated = (tone, angle) => ({ ...stroke(INK, 1.5), fill: metal(tone, angle) });
/** Draws to the right of the axis, and mirrors it. */
const bothSides = (x, ...shapes) => [1, -1].map((side) => group({ x, scale: [side, 1] }, shapes));
const lampAngle = (i) => 180 + (i + 0.5) * 360 / GATE.lamps;

// The pipes from the socket to the gate, right of the axis.
const CONDUIT = [[44, SOCKET.y], [96, SOCKET.y], [116, SOCKET.y - 22], [116, 262], [76, GATE.y + 72]];
const conduitPath = `M${CONDUIT.join(' L')}`;

function prism() {
  const { light, main, dark } = toneOf('purple');
  const [top, foot, left, right] = [[38, 6], [38, 118], 12, 64];
  const facets = [
    [[top, [left, 38], [28, 44]], lighten(light, 0.5)], [[top, [28, 44], [48, 44]], light], [[top, [48, 44], [right, 38]], main],
    [[[left, 38], [28, 44], [28, 86], [left, 88]], linear([light, main])], [[[28, 44], [48, 44], [48, 86], [28, 86]], linear(['#fff', '#ff9df0', main], 15)],
    [[[48, 44], [right, 38], [right, 88], [48, 86]], linear([main, dark])],
    [[foot, [left, 88], [28, 86]], main], [[foot, [28, 86], [48, 86]], linear([light, main])], [[foot, [48, 86], [right, 88]], dark],
  ];
  return [
    group({ x: 38, y: 62, scale: [0.61, 1] }, halo(0, 0, 62, 'pink', 1)),
    polygon([top, [right, 38], [right, 88], foot, [left, 88], [left, 38]], stroke(darken(dark, 0.5), 4)),
    facets.map(([points, fill]) => polygon(points, { ...stroke('#fff', 0.6, { strokeOpacity: 0.65 }), fill })),
    sparkle(26, 40, 15, 'pink'),
  ];
}

function key() {
  const blade = 'M38,5 l9,10 v9 h10 v9 h-10 v7 h13 v9 h-13 v24 h-18 v-58 z';
  return [
    group({ x: 38, y: 62, scale: [0.61, 1] }, halo(0, 0, 62, 'cyan', 0.9)),
    path(blade, plated('steel', 80)), neon('M38,17 v52', 'cyan', 1.6),
    polygon(regularPoints(38, 92, 28, 6), plated('steel')), polygon(regularPoints(38, 92, 21, 6), plated(HULL)),
    orb(38, 92, 14, 'cyan'), sparkle(38, 92, 15, 'cyan'),
  ];
}

function hall({ energy, accent }) {
  const floor = 'M0,418 L70,398 H250 L320,418 V568 H0Z';
  return [
    starfield(WIDTH, HEIGHT, { seed: energy, tones: [energy, accent], density: 1.5 }),
    path(floor, linear([HULL.main, HULL.dark, INK])),
    group({ clip: path(floor) }, hexGrid(WIDTH, HEIGHT, 15, toneOf(energy).main, 0.22), halo(AXIS, 420, 170, energy, 0.4)),
    neon('M0,418 L70,398 H250 L320,418', energy, 0.9),
  ];
}

function gate({ trim, energy, accent, winged }) {
  const { y, radius } = GATE;
  const feather = (i) => group({ y, rotate: 38 + i * 21 },
    path(`M-13,${-radius} L-7,${-radius - 36 - i * 5} L8,${-radius - 56 - i * 6} L14,${-radius}Z`, plated(trim, 70)),
    neon(`M1,${-radius - 14} L4,${-radius - 38 - i * 5}`, accent, 1));
  return [
    halo(AXIS, y, radius * 1.75, energy, 0.5),
    winged && bothSides(AXIS, times(4, feather)),
    circle(AXIS, y, radius, radial([[0, INK], [0.6, darken(toneOf(energy).dark, 0.3)], [1, toneOf(energy).main]])),
    group({ x: AXIS, y, opacity: 0.4 }, swirl(radius - 8, energy)),
    circle(AXIS, y, radius, stroke(INK, 29)), circle(AXIS, y, radius, stroke(metal(trim), 26)), circle(AXIS, y, radius, stroke(metal(HULL), 17)),
    times(GATE.lamps, (i) => [
      path(`M${polar(AXIS, y, radius - 13, i * 30)} L${polar(AXIS, y, radius + 13, i * 30)}`, stroke(INK, 1.3)),
      circle(...polar(AXIS, y, radius, lampAngle(i)), 5, { ...stroke(toneOf(trim).main, 1), fill: radial([toneOf(energy).main, toneOf(energy).dark]) })]),
    neon(arcPath(AXIS, y, radius - 15, 0, 360), energy, 1.2),
    polygon([[AXIS - 17, y - radius - 17], [AXIS + 17, y - radius - 17], [AXIS + 9, y - radius + 17], [AXIS - 9, y - radius + 17]], plated(trim)),
    orb(AXIS, y - radius - 3, 7, accent),
  ];
}

/** Arms of light that wind into (0, 0). */
function swirl(radius, tone) {
  const arm = (turn) => `M${times(22, (i) => polar(0, 0, radius * (0.08 + 0.88 * i / 21), turn - i * 9)).join(' L')}`;
  return [halo(0, 0, radius, tone, 0.7), times(6, (i) => neon(arm(i * 60), tone, i % 2 ? 1 : 2.2))];
}

function body({ trim, energy }) {
  const { dark } = toneOf(energy);
  return [
    bothSides(AXIS,
      path('M0,250 H52 L86,286 V352 L132,408 V426 H0Z', plated(HULL, 60)),
      path('M86,352 L132,408 V426 H116 V412 L74,360Z', plated(trim, 60)),
      times(4, (i) => rect(70, 296 + i * 11, 11, 5, { rx: 1.5, fill: INK })),
      path(conduitPath, stroke(INK, 15)), path(conduitPath, stroke(toneOf(trim).main, 12)), path(conduitPath, stroke(darken(dark, 0.3), 8)),
      path(conduitPath, stroke(toneOf(energy).main, 1.5, { strokeOpacity: 0.6 })),
      [280, 335].map((y) => rect(105, y, 22, 9, { rx: 2, ...plated(trim) }))),
  ];
}

function slide({ trim, energy }) {
  return [
    rect(AXIS - 33, SOCKET.y, 66, HEIGHT, linear([INK, darken(toneOf(energy).dark, 0.2), INK], 90)),
    times(5, (i) => group({ opacity: 0.9 - i * 0.13 }, chevron(AXIS, 446 + i * 24, 30, { colour: energy }))),
    bothSides(AXIS, rect(33, SOCKET.y, 10, HEIGHT, plated(trim, 90)), neon(`M31,${SOCKET.y} V${HEIGHT}`, energy, 1)),
    circle(AXIS, SOCKET.y, SOCKET.radius + 6, plated(trim)),
    circle(AXIS, SOCKET.y, SOCKET.radius, { ...stroke(INK, 2), fill: radial([INK, darken(toneOf(energy).dark, 0.2)]) }),
    glowRing(AXIS, SOCKET.y, SOCKET.radius - 2, energy, 0.2),
  ];
}

function drum({ trim, energy, accent }) {
  const { width } = DRUM;
  const middle = width / 2;
  const shell = `M18,8 H${width - 18} L${width - 3},30 V46 L${width - 26},62 Q${middle},34 26,62 L3,46 V30Z`;
  return [
    path(shell, plated(HULL, 0)),
    group({ clip: path(shell) }, hexGrid(width, DRUM.height, 6, toneOf(energy).light, 0.16)),
    path(shell, stroke(metal(trim), 3)),
    rect(14, 2, width - 28, 9, { rx: 3, ...plated(trim, 0) }), neon(`M24,3 H${width - 24}`, energy, 1.2),
    bothSides(middle, neon('M28,31 H46 L53,38', accent, 1.1)),
    circle(middle, 42, 27, plated(trim)), circle(middle, 42, 22, plated(HULL)),
    halo(middle, 42, 22, energy, 0.9), icon('teleport', middle, 42, 30, { tone: energy }),
  ];
}

/** The right jaw of the clamp, about the socket's centre. */
function jaw({ trim, accent }) {
  return [path('M6,-24 L20,-32 L34,-18 V18 L20,32 L6,24 L14,12 V-12Z', plated(trim, 70)), neon('M24,-14 V14', accent, 1.4)];
}

const JAW = { open: 27, shut: 9 };

function lightning(seed, length, tone) {
  const pick = random(seed);
  const points = times(9, (i) => [20 + (i % 8 ? pick(-13, 13) : 0), 3 + i * (length - 6) / 8]);
  return art(40, length, neon(`M${points.join(' L')}`, tone, 1.3));
}

/** Rays that begin at the gate's rim, and so leave the pods in its opening clear. Shown at twice this size. */
function corona(tone) {
  const [middle, inner] = [170, GATE.radius / 2];
  const rim = path(`${arcPath(middle, middle, middle, 0, 360)}Z ${arcPath(middle, middle, inner, 0, 360)}Z`, { clipRule: 'evenodd' });
  return art(2 * middle, 2 * middle, group({ clip: rim }, rays(middle, middle, middle, tone, { opacity: 1 })));
}

/** The item is clamped, its power climbs to the gate, the gate winds up, and at `charge` it bursts open. */
function opening(look) {
  const { trim, energy, accent, charge, winged } = look;
  const seconds = charge + 1.6;
  const [socketY, gateY, drumY] = [SOCKET.y, GATE.y, DRUM.y].map((y) => y - HEIGHT / 2);
  const shake = (t) => (t < charge ? Math.sin(t * 70) * 2.2 * t / charge : 0);
  const item = art(ITEM.width, ITEM.height, look.draw());
  const pipes = art(WIDTH, 200, group({ y: -200 }, bothSides(WIDTH / 2, neon(conduitPath, energy, 3.4))));
  const vortex = art(160, 160, group({ x: 80, y: 80 }, swirl(78, energy)));
  const lamp = sprites.glow(accent, 40);
  const along = (side, axis) => CONDUIT.map((point, i) => [i * 0.11, axis ? point[1] - HEIGHT / 2 : side * point[0]]);

  const socket = moved(0, socketY,
    layer(sprites.glow(energy, 96), { add: true, scale: [[0, 0.8], [charge, 1.9, 'in'], [seconds, 1]] }),
    layer(item, { x: shake, scale: [[0, ITEM.scale], [0.12, 0.66, 'out'], [charge, 0.7], [charge + 0.15, 0, 'in']] }),
    layer(item, { add: true, x: shake, seconds: charge, scale: 0.69, opacity: tween(0, 1, charge, 'in') }),
    [1, -1].map((side) => layer(art(40, 70, group({ y: 35 }, jaw(look))), { anchor: [0, 0.5], scaleX: side, x: tween(side * JAW.open, side * JAW.shut, 0.1, 'in') })),
    delayed(0.1, fx.impact(trim, 80)));
  const climb = [
    layer(pipes, { add: true, y: 300 - HEIGHT / 2, opacity: [[0.1, 0], [0.6, 0.7], [charge, 1], [seconds, 0.5]] }),
    times(Math.floor((charge - 0.4) / 0.2), (i) => [1, -1].map((side) => layer(sprites.glow(accent, 48), {
      add: true, from: 0.12 + i * 0.2, seconds: 0.44, x: along(side, 0), y: along(side, 1) }))),
  ];
  // The movie lies over the pods, so the gate's light gives way once they fly.
  const windUp = moved(0, gateY,
    layer(vortex, { add: true, rotate: (t) => 130 * t ** 2.2, opacity: [[0, 0], [charge * 0.7, 1], [charge, 1], [charge + 0.3, 0.2]] }),
    layer(vortex, { add: true, seconds: charge, scale: 0.6, rotate: (t) => 30 + 220 * t ** 2, opacity: tween(0, 1, charge) }),
    times(GATE.lamps, (i) => {
      const [x, y] = polar(0, 0, GATE.radius, lampAngle(i));
      const order = Math.min(i, GATE.lamps - 1 - i);
      return layer(lamp, { add: true, x, y, from: 0.5 + order * (charge - 0.7) / 6, scale: tween(2, 0.95, 0.25, 'out') });
    }),
    times(4, (i) => delayed(charge - 1.05 + i * 0.2, fx.ring(accent, 150, { inward: true, seconds: 0.45 }), fx.burst(energy, 170, { inward: true, seconds: 0.45, seed: i }))),
    times(winged ? 14 : 7, (i) => layer(lightning(i % 3, 84, accent), {
      add: true, anchor: [0.5, 1], rotate: i * 137, from: charge - 0.1 - i * 0.055, seconds: 0.12 })),
    layer(sprites.glow('white', 96), { add: true, seconds: charge, scale: [[0.5, 0], [charge - 0.15, 1.2, 'in'], [charge, 0.3]] }));
  const burst = delayed(charge,
    moved(0, gateY,
      [1, -1].map((way) => layer(corona(winged ? 'gold' : energy), { add: true, scale: 2, rotate: tween(0, way * 45, 1.6), opacity: tween(0.75, 0.4, 1.6) })),
      fx.flash('white', 620, { seconds: 0.35 }), fx.ring(energy, 330, { seconds: 0.7 }), delayed(0.12, fx.ring(winged ? 'gold' : accent, 280, { seconds: 0.7 })),
      fx.burst(winged ? 'gold' : energy, 300, { count: 26, seconds: 0.8 }),
      winged && ['fire', 'water', 'earth', 'light', 'shadow'].map((tone, i) => fx.burst(tone, 240, { art: sprites.glint(tone, 30), count: 7, seconds: 1.3, fall: 90, seed: tone + i })),
      fx.twinkles(accent, 300, 260, { seconds: 1.6, count: 14 })),
    moved(0, drumY - 42, fx.ring(accent, 90, { squash: 0.25 })));
  return clip(seconds, 'main_done', [climb, socket, windUp, burst], { start_particles: charge, start_pod: charge + 0.05 });
}

export default function (root) {
  const [pictures, movies] = [root.in('iphonehd/gacha'), root.in('iphonehd/lwf')];
  for (const [name, look] of Object.entries(LOOKS)) {
    pictures.picture(`${name}_bg.png`, WIDTH, HEIGHT, hall(look), body(look), gate(look), slide(look), vignette(WIDTH, HEIGHT, 0.35));
    pictures.picture(`${name}_front.png`, DRUM.width, DRUM.height, drum(look));
    pictures.particles(`${name}_gacha.plist`, emitters.motes(look.winged ? 'gold' : look.energy, {
      art: sprites.glint(), rate: 36, box: [90, 8], speed: [120, 280], life: [0.8, 1.4], size: [8, 18] }));
    movies.picture(`${name}_gacha_${look.item}.png`, ITEM.width, ITEM.height, look.draw());
    movies.picture(`${name}_gacha_out.png`, 128, 70, group({ y: 35 }, bothSides(64, group({ x: JAW.open }, jaw(look)))));
    movies.movie(`${name}_gacha.lwf`, WIDTH, HEIGHT, { main: opening(look) });
  }
}
