// After a won mission: the open crate, the flashes, the first-clear bonus, the loot chance's reels and the level-up meter.
import {
  INK, art, circle, clip, cutPoints, delayed, emitters, faded, fx, group, halo, icon, layer, linear, moved, orb, panel, path, polygon, radial, rays,
  regularPoints, sparkle, sprites, star, stroke, text, times, title, tones, tween, wave,
} from '../../kit/index.mjs';

const BONUS_SECONDS = 1.2;
const CYCLE_SECONDS = 4;
// The reward's icon lands here, a little above the movie's middle.
const MEDAL_Y = -10;
const LANDING = 0.2;

function medal() {
  const { light, main, dark } = tones.gold;
  const wing = times(4, (i) => path(`M-44,${i * 13 - 26} L${i * 13 - 118},${i * 21 - 52} l9,17 L-44,${i * 13 - 13}Z`,
    { ...stroke(dark, 1.2), fill: linear([light, main, dark], 100) }));
  return art(250, 150, group({ x: 125, y: 75 },
    wing, group({ scale: [-1, 1] }, wing),
    polygon(regularPoints(0, 0, 68, 8, 22.5), { ...stroke(INK, 2), fill: linear([light, main, dark], 20) }),
    polygon(regularPoints(0, 0, 60, 8, 22.5), { ...stroke(dark, 2), fill: radial(['#4f7fe0', tones.panel.main, INK]) }),
    rays(0, 0, 56, 'cyan', { opacity: 0.8 }), circle(0, 0, 51, stroke(light, 0.8, { strokeOpacity: 0.5, strokeDasharray: '2 4' }))));
}

/** The bonus as it stays on screen. `arrive` gives the tracks with which the part due at a time comes in. */
function bonusEmblem(seconds, arrive) {
  return [
    moved(0, MEDAL_Y, layer(medal(), arrive(0))),
    layer(art(300, 64, title('FIRST CLEAR', 150, 30, 40)), { y: -116, ...arrive(0.3) }),
    layer(art(200, 56, title('BONUS!', 100, 26, 34, { tone: 'cyan' })), { y: 112, ...arrive(0.45) }),
    [-1, 0, 1].map((side) => layer(art(40, 40, star(20, 20, side ? 13 : 17)), { x: side * 34, y: side ? 60 : 68, ...arrive(0.7 + side * 0.1) })),
    fx.twinkles('gold', 280, 250, { seconds, count: 16 }),
  ];
}

function clearBonus() {
  const light = (seconds) => moved(0, MEDAL_Y, fx.sunburst('gold', 190, { seconds, loop: true }));
  const confetti = (tone, seed) => fx.burst(tone, 190, { art: sprites.shard(tone, 16), add: false, count: 14, fall: 70, seconds: 0.95, seed });
  return {
    main: clip(BONUS_SECONDS, 'main_done', [
      faded(tween(0, 1, 0.3), light(BONUS_SECONDS)),
      bonusEmblem(BONUS_SECONDS, (from) => ({ from, scale: tween(0, 1, 0.3, 'back') })),
      delayed(LANDING, moved(0, MEDAL_Y, fx.impact('gold', 160, { seconds: 0.6 }), ['gold', 'cyan', 'pink'].map(confetti))),
    ], { start_prism: LANDING }),
    start_cycle: { seconds: CYCLE_SECONDS, loop: true, layers: [light(CYCLE_SECONDS), bonusEmblem(CYCLE_SECONDS, () => ({}))] },
  };
}

// The reels are shown at half size, and their pictures lie a little below the movie's middle.
const REEL_Y = 6;
const REELS = [{ x: -60, start: 0.2, stop: 0.9 }, { x: 0, start: 1, stop: 1.7 }, { x: 60, start: 1.8, stop: 2.8 }];
// A losing box holds frame 87, so all that celebrates comes later.
const JACKPOT = 3;
const MERGE = 3.4;
const LOOT_SECONDS = 4.4;

const reelWindow = (...style) => polygon(cutPoints(4, 4, 56, 70, 8), ...style);
const litWindow = (tone) => art(64, 78, reelWindow(stroke(tones[tone].main, 7, { strokeOpacity: 0.45 })), reelWindow(stroke(tones[tone].light, 3)));

function cabinet() {
  const drum = linear([[0, INK], [0.5, '#3a5fa8'], [1, INK]]);
  return art(204, 100, panel(204, 100, { edge: 'gold', cut: 14 }),
    REELS.map(({ x }) => group({ x: x + 70, y: 11 }, reelWindow({ ...stroke(tones.steel.main, 1.5), fill: drum }))));
}

function reel({ x, start, stop }) {
  const shutter = art(64, 78, reelWindow({ ...stroke(tones.cyan.main, 2), fill: linear([tones.blue.main, tones.blue.dark]) }), text('?', 32, 39, 46, { tone: 'gold' }));
  const spin = stop - start;
  return moved(x, 0,
    layer(shutter, { seconds: start, scaleY: [[start - 0.15, 1], [start, 0, 'in']] }),
    delayed(start,
      layer(litWindow('cyan'), { add: true, seconds: spin, opacity: wave(0.5, 1, 0.2) }),
      [-19, 0, 19].map((lane, i) => layer(sprites.streak('cyan', 40, 10), { add: true, seconds: spin, x: lane, y: wave(-16, 16, 0.17, i / 3) }))),
    delayed(stop, layer(litWindow('gold'), { add: true, scale: tween(1.25, 1, 0.06), opacity: 0.8 })));
}

function lootChance() {
  const bulbs = (phase) => layer(art(190, 96, times(5, (i) => [4, 92].map((y) => halo(14 + (2 * i + phase) * 18, y, 5, tones.gold.light)))),
    { add: true, opacity: wave(1, 0.1, 0.4, phase / 2) });
  return clip(LOOT_SECONDS, 'main_done', moved(0, REEL_Y,
    faded([[MERGE, 1], [MERGE + 0.6, 0]], layer(cabinet()), bulbs(0), bulbs(1), REELS.map(reel)),
    delayed(JACKPOT, REELS.map(({ x }) => moved(x, 0, fx.flash('gold', 50), fx.ring('gold', 44, { seconds: 0.35 })))),
    delayed(MERGE + 0.2, fx.sunburst('gold', 90, { seconds: 0.75 }), fx.impact('gold', 100, { seconds: 0.6 }))), {
    ...Object.fromEntries(REELS.flatMap(({ start, stop }, i) => [[`start_icon_0${i + 1}`, start], [`end_icon_0${i + 1}`, stop]])),
    start_combine_icon: MERGE,
  });
}

const flare = (r, tone) => [halo(r, r, r, tone, 0.9), rays(r, r, r, '#ffffff', { opacity: 1 }), halo(r, r, r * 0.7, '#ffffff'), sparkle(r, r, r * 0.94, tone)];

export default function (root) {
  const [common, clear] = [root.in('iphonehd/common'), root.in('iphonehd/quest/clear')];
  common.picture('shine.png', 64, 64, flare(32, 'gold'));

  // The crate shows this picture 5 points to the left and 4 up.
  clear.picture('chest_blue_open.png', 60, 56, halo(35, 30, 25, 'gold', 0.8), icon('open-chest', 35, 30, 44, { tone: 'blue' }), halo(35, 27, 14, 'gold', 0.9));
  clear.picture('xp_meter.png', 206.5, 31.5, panel(192, 28, { y: 0.5, cut: 7, edge: 'gold' }),
    orb(191, 15.75, 15, { ...tones.blue, main: tones.blue.dark }), circle(191, 15.75, 14.6, stroke(tones.gold.main, 1.5)));
  clear.particles('continue.plist', emitters.twinkle('gold', { box: [140, 76], rate: 60, size: [14, 28] }));

  const movies = root.in('iphonehd/lwf');
  movies.movie('clear_bonus.lwf', 320, 320, clearBonus());
  movies.movie('loot_chance.lwf', 200, 90, { main: lootChance() });
}
