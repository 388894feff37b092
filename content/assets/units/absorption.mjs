// The movies of an enhancement and of a morph. The game shows the unit in the middle and its materials around it; the
// movies give the cues, and the light that carries each material in.
import {
  art, circle, clip, delayed, fadeInOut, fx, glowRing, halo, layer, linear, moved, radial, rect, sparkle, sprites, times, title, tween,
} from '../../kit/index.mjs';

const [WIDTH, HEIGHT] = [320, 568];
const MAX_MATERIALS = 10;
/** Where the game puts the materials, and where the platform's top is. */
const PLACES = [[99, -12], [79, 118], [-78, 118], [-102, -12], [-1, -107]];
const FLOOR = 92;
/** A material is seen for this long before it sets off, and then flies for this long. */
const [REST, FLIGHT] = [0.34, 0.2];

const twoDigits = (number) => String(number).padStart(2, '0');

/** A drawing under the file name by which the game preloads it. */
const named = (name, drawing) => (tracks) => layer(drawing, { name, add: true, ...tracks });

const sheet = (tone) => art(40, 71, rect(0, 0, 40, 71, radial([[0, '#ffffff'], [0.45, '#ffffff'], [1, tone]], { r: 0.8 })));
const FULL_SCREEN = 8.4;

const enhancement = {
  tone: 'cyan',
  glow: named('enhancement_glow.png', sprites.glow('cyan', 96)),
  streak: named('enhancement_streak.png', sprites.streak('cyan', 90, 30)),
};
const morph = {
  tone: 'purple',
  glow: named('morph_glow.png', sprites.glow('purple', 96)),
  streak: named('morph_streak.png', sprites.streak('pink', 90, 30)),
};

/** One material lights up in its place, flies to the middle as a comet and strikes. */
function feed({ tone, glow, streak }, index) {
  const [x, y] = PLACES[index % PLACES.length];
  const flight = { from: REST, seconds: FLIGHT, x: tween(x, 0, FLIGHT, 'in'), y: tween(y, 0, FLIGHT, 'in') };
  return [
    moved(x, y, fx.ring(tone, 52, { seconds: 0.35 }), fx.flash(tone, 46, { seconds: 0.2 })),
    glow({ x, y, from: REST - 0.1, seconds: 0.4, scale: [[0, 0.4], [0.12, 1.1, 'out'], [0.4, 0.2]], opacity: fadeInOut(0.4, 0.1, 0.25) }),
    streak({ ...flight, rotate: Math.atan2(x, -y) * 180 / Math.PI, scaleY: tween(0.6, 1.5, FLIGHT) }),
    glow({ ...flight, scale: 0.6 }),
    delayed(REST + FLIGHT, fx.flash(tone, 85), fx.ring(tone, 100, { seconds: 0.35 }), fx.burst(tone, 110, { seconds: 0.35, count: 7, seed: index }),
      moved(0, FLOOR, fx.ring(tone, 135, { squash: 0.24 }))),
  ];
}

/** The label for a number of materials. They come ever faster, and the finale follows the last strike. */
function show(look, count, endEvent, finale) {
  const starts = times(count, (i) => 0.4 + i * (0.46 - i * 0.018));
  const climax = (starts.at(-1) ?? 0) + REST + FLIGHT;
  const cues = Object.fromEntries(starts.flatMap((start, i) => [
    [`start_unit${twoDigits(i + 1)}`, start],
    [`end_unit${twoDigits(i + 1)}`, start + REST],
    [`start_hit${twoDigits(i + 1)}`, start + REST + FLIGHT],
  ]));
  return clip(climax + finale.seconds, endEvent, [
    look.glow({ y: FLOOR, seconds: climax + 0.5, scaleX: 3, scaleY: 0.75, opacity: [[0, 0], [climax, 0.9], [climax + 0.5, 0]] }),
    starts.map((start, i) => delayed(start, feed(look, i))),
    delayed(climax, finale.layers),
  ], cues);
}

/** Needles of light that climb from the platform. */
function updraught({ streak }, seconds) {
  return times(14, (i) => streak({
    from: (i * 5 % 14) / 14 * (seconds - 0.6), seconds: 0.6, x: (i - 6.5) * 15, y: tween(FLOOR - 20, -220, 0.6, 'in'),
    scaleX: 0.35, scaleY: tween(0.4, 1.3, 0.6), opacity: fadeInOut(0.6, 0.12, 0.2),
  }));
}

function fireworks(tone, seconds) {
  return [
    fx.ring(tone, 210, { seconds: 0.7 }),
    fx.burst(tone, 200, { seconds: 0.8, count: 20 }),
    fx.burst(tone, 190, { seconds, count: 16, art: sprites.shape('round-star', 'gold', 22), add: false, fall: 90, seed: 5 }),
    moved(0, FLOOR, fx.ring(tone, 190, { seconds: 0.8, squash: 0.24 })),
    fx.twinkles(tone, 250, 280, { seconds, count: 14 }),
  ];
}

function powerUp() {
  const seconds = 1.4;
  const flare = named('enhancement_flare.png', sprites.rays('gold', 192, 16));
  const flash = named('morph_flash-1.png', sheet('#5cd8ff'));
  return { seconds, layers: [
    flare({ seconds, scale: tween(0.8, 2.7, 0.5, 'out'), rotate: tween(0, 40, seconds), opacity: [[0, 0.9], [seconds, 0.3]] }),
    updraught(enhancement, seconds),
    fireworks('gold', seconds),
    flash({ seconds: 0.35, scale: FULL_SCREEN, opacity: tween(0.8, 0, 0.35, 'out') }),
  ] };
}

/** A ball of power swells around the unit, shudders and bursts. */
function overload() {
  const [burst, seconds] = [1, 2.6];
  const after = seconds - burst;
  const sphere = named('enhancement_overload_sphere.png', art(160, 160,
    circle(80, 80, 74, radial([[0, '#ff7a2a', 0.1], [0.75, '#ff9a2a', 0.45], [1, '#fff0b0', 0.9]])), glowRing(80, 80, 80, 'orange', 0.16)));
  const shine = named('enhancement_overload_shine_1080-1.png', sprites.rays('orange', 256, 20));
  const light = named('enhancement_overload_full_light.png', sheet('#ffb040'));
  return { seconds, layers: [
    sphere({ seconds: burst, x: (t) => 5 * t * Math.sin(t * 70), scale: [[0, 0.3], [0.3, 1.6, 'back'], [0.8, 1.75], [burst, 0.5, 'in']] }),
    [0.1, 0.3, 0.5].map((start) => delayed(start,
      fx.ring('orange', 220, { seconds: 0.5, inward: true }), fx.burst('orange', 230, { inward: true, count: 14, seed: start }))),
    delayed(burst,
      [1, -1].map((way) => shine({ seconds: after, scale: tween(0.6, 2.6, 0.4, 'out'), rotate: tween(0, way * 45, after), opacity: tween(0.8, 0.25, after) })),
      fx.beam('orange', 230, 900, { seconds: 0.8 }),
      updraught(enhancement, after),
      fireworks('orange', after),
      delayed(0.25, fx.ring('pink', 260, { seconds: 0.7 }))),
    light({ from: burst - 0.1, seconds: 0.7, scale: FULL_SCREEN, opacity: [[0, 0], [0.1, 1], [0.7, 0, 'out']] }),
  ] };
}

/** A cocoon of light closes around the old form and grows until it fills the screen, which hides the change. */
function metamorphosis() {
  const seconds = 2.1;
  const flare = named('morph_flare.png', sprites.rays('pink', 192, 16));
  const wave = named('morph_shockwave.png', sprites.ring('pink', 192, 0.14));
  const flash = named('morph_flash.png', sheet('#d9a0ff'));
  const mote = sprites.glint('gold', 28);
  const spiral = (i) => {
    const angle = (t) => i * 0.9 + t * t * 3.2 + t * 2;
    const reach = (t) => 135 * (1 - (t / seconds) ** 2);
    return layer(mote, {
      add: true, seconds, opacity: fadeInOut(seconds, 0.3, 0.3),
      x: (t) => Math.cos(angle(t)) * reach(t), y: (t) => (FLOOR - i * 11) * (1 - (t / seconds) ** 3) + Math.sin(angle(t)) * reach(t) * 0.24,
    });
  };
  return { seconds, layers: [
    [1, -1].map((way) => flare({ seconds, scale: tween(0.8, 3.4, seconds), rotate: tween(0, way * 140, seconds, 'in'), opacity: tween(0.2, 0.9, seconds) })),
    updraught(morph, seconds),
    times(18, spiral),
    [0, 0.55, 0.95, 1.25, 1.45].map((from) => wave({ from, seconds: 0.55, scale: tween(0.3, 2.8, 0.55, 'out'), opacity: tween(1, 0, 0.55) })),
    morph.glow({ seconds, scale: [[0, 1], [1.4, 3.2], [seconds, 9, 'in']], opacity: tween(0.2, 1, 1.4) }),
    flash({ from: seconds - 0.5, scale: FULL_SCREEN, opacity: tween(0, 1, 0.5, 'in') }),
  ] };
}

const enhancementLabels = (finale) => Object.fromEntries(times(MAX_MATERIALS, (i) => i + 1).map((count) => [
  `start_instance${count <= 2 ? '_' : ''}${twoDigits(count)}`, show(enhancement, count, `end_instance${twoDigits(count)}`, finale),
]));

function overloadBanner() {
  const across = linear([[0, '#ff5a1a', 0], [0.3, '#b01818', 0.85], [0.7, '#b01818', 0.85], [1, '#ff5a1a', 0]], 90);
  return [
    rect(0, 32, 380, 56, across), halo(190, 60, 60, 'orange', 0.8),
    title('OVERLOAD!', 190, 58, 54, { tone: 'gold' }),
    [[52, 34, 15], [330, 84, 13], [270, 26, 9]].map(([x, y, size]) => sparkle(x, y, size, 'gold')),
  ];
}

export default function (root) {
  const enhance = root.in('iphonehd/enhancement');
  enhance.movie('animation/enhancement.lwf', WIDTH, HEIGHT, enhancementLabels(powerUp()));
  enhance.movie('animation/enhancement_overload.lwf', WIDTH, HEIGHT, enhancementLabels(overload()));
  enhance.picture('enhancement_overload_text.png', 380, 120, overloadBanner());

  root.in('iphonehd/morph').movie('morph.lwf', WIDTH, HEIGHT, Object.fromEntries(times(MAX_MATERIALS + 1,
    (count) => [`start_instance${twoDigits(count)}`, show(morph, count, 'end_particles', metamorphosis())])));
}
