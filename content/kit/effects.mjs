// Ready-made layers for movies. Each is centred on the movie and starts with its label; place it with `moved` and `delayed`.
import { INK, toneOf } from './colour.mjs';
import { polar, random, times } from './geometry.mjs';
import { fadeInOut, layer, track, tween, wave } from './motion.mjs';
import { sprites } from './sprites.mjs';
import { art, linear, rect } from './svg.mjs';
import { title } from './text.mjs';

/** The scale at which a drawing reaches a radius. */
const scaleFor = (drawing, radius) => 2 * radius / drawing.width;

/** A ball of light that flares and dies. */
function flash(tone, radius, { seconds = 0.3 } = {}) {
  const drawing = sprites.glow(tone, 96);
  const full = scaleFor(drawing, radius);
  return layer(drawing, { add: true, seconds, scale: tween(full * 0.5, full, seconds / 2, 'out'), opacity: tween(1, 0, seconds, 'in') });
}

/** A shock wave; `inward` makes it close in, and `squash` lays it on the ground. */
function ring(tone, radius, { seconds = 0.45, inward = false, squash = 1 } = {}) {
  const drawing = sprites.ring(tone, radius > 70 ? 192 : 96);
  const full = scaleFor(drawing, radius);
  return layer(drawing, {
    add: true, seconds, scaleY: squash,
    scale: inward ? tween(full, 0, seconds, 'in') : tween(full * 0.15, full, seconds, 'out'),
    opacity: inward ? tween(0, 1, seconds / 2) : [[seconds * 0.3, 1], [seconds, 0]],
  });
}

/** Sparks, or copies of `art`, flung outwards; `inward` draws them in, and `fall` drops them by that many points. */
function burst(tone, radius, { seconds = 0.5, count = 12, art: drawing, add = true, inward = false, fall = 0, seed = 1 } = {}) {
  const pick = random(seed);
  const spark = drawing ?? sprites.streak(tone, Math.min(48, Math.round(radius * 0.55)));
  return times(count, (i) => {
    const [angle, reach, size] = [(i + pick(-0.4, 0.4)) * 360 / count, radius * pick(0.6, 1), pick(0.7, 1.15)];
    const distance = track(inward ? tween(reach, 0, seconds, 'in') : tween(reach * 0.15, reach, seconds, 'out'));
    return layer(spark, {
      add, seconds, rotate: angle,
      x: (t) => polar(0, 0, distance(t), angle)[0],
      y: (t) => polar(0, 0, distance(t), angle)[1] + fall * (t / seconds) ** 2,
      scale: tween(size, size * 0.35, seconds),
      opacity: inward ? tween(0, 1, seconds / 2) : tween(1, 0, seconds, 'in'),
    });
  });
}

/** A hit: flash, shock wave, sparks and a glint. */
function impact(tone, radius, { seconds = 0.45, seed = 1 } = {}) {
  const glint = sprites.glint(tone, 64);
  return [
    flash(tone, radius, { seconds: seconds * 0.7 }),
    ring(tone, radius * 0.85, { seconds }),
    burst(tone, radius, { seconds, seed }),
    layer(glint, { add: true, seconds, rotate: tween(0, 40, seconds), scale: [[0, 0.3], [seconds * 0.2, scaleFor(glint, radius), 'out'], [seconds * 0.7, 0]] }),
  ];
}

/** Two fans of rays that turn against each other; with `loop` they do not fade, and end as they began. */
function sunburst(tone, radius, { seconds = 2, loop = false } = {}) {
  const [count, size] = [12, 192];
  const drawing = sprites.rays(tone, size, count);
  const period = 2 * 360 / count;
  return [[1, 0.8], [-0.75, 0.5]].map(([way, peak]) => layer(drawing, {
    add: true, seconds, scale: scaleFor(drawing, radius) * Math.abs(way),
    rotate: tween(0, Math.sign(way) * period * Math.max(1, Math.round(seconds / 2)), seconds),
    opacity: loop ? peak : fadeInOut(seconds, seconds * 0.15, seconds * 0.2, peak),
  }));
}

/** Glints that come and go over an area; they loop cleanly. */
function twinkles(tone, width, height, { seconds = 1, count = 8, seed = 1 } = {}) {
  const pick = random(seed);
  const glint = sprites.glint(tone, 20);
  const period = seconds / Math.max(1, Math.round(seconds / 0.8));
  return times(count, (i) => {
    const swell = wave(-0.6, pick(0.6, 1.1), period, i / count);
    return layer(glint, { add: true, seconds, x: pick(-0.5, 0.5) * width, y: pick(-0.5, 0.5) * height, scale: (t) => Math.max(0, swell(t)) });
  });
}

/** A column of light that opens and closes. */
function beam(tone, width, height, { seconds = 0.6 } = {}) {
  const drawing = sprites.streak(tone, 160, 48);
  const full = width / drawing.width;
  return layer(drawing, {
    add: true, seconds, scaleY: height / drawing.height,
    scaleX: [[0, 0], [seconds * 0.25, full, 'out'], [seconds * 0.6, full * 0.8], [seconds, 0, 'in']],
  });
}

/** An announcement: a dark band opens, the words sweep in from the left, linger and leave to the right. */
function banner(words, tone, { seconds = 1.4, width = 320, size = Math.min(38, width * 1.45 / words.length) } = {}) {
  const { light, main } = toneOf(tone);
  const height = Math.round(size * 1.8);
  const across = (colour, peak) => linear([[0, colour, 0], [0.2, colour, peak], [0.8, colour, peak], [1, colour, 0]], 90);
  const band = art(width, height, rect(0, 0, width, height, across(INK, 0.78)), rect(0, 0, width, height, across(main, 0.2)),
    [0, height - 1.5].map((y) => rect(0, y, width, 1.5, across(light, 1))));
  const lettering = art(width, height, title(words, width / 2, height / 2 - 1, size, { tone }));
  const [arrive, leave] = [0.25, seconds - 0.22];
  const sweep = (way) => layer(sprites.streak(tone, 160, 16), {
    add: true, seconds, rotate: 90, y: way * height / 2, x: tween(way * width * 0.4, -way * width * 0.4, seconds), opacity: fadeInOut(seconds, 0.3, 0.35),
  });
  return [
    layer(band, { seconds, scaleY: [[0, 0], [0.18, 1, 'out'], [seconds - 0.15, 1], [seconds, 0, 'in']] }),
    sweep(1), sweep(-1),
    layer(lettering, {
      seconds, opacity: fadeInOut(seconds, 0.12, 0.1),
      x: [[0, -width * 0.7], [arrive, -5, 'out'], [leave, 5], [seconds, width * 0.7, 'in']],
    }),
    layer(lettering, { add: true, from: arrive, seconds: 0.35, x: -4, scale: tween(1, 1.25, 0.35, 'out'), opacity: tween(0.7, 0, 0.35) }),
  ];
}

/** A drawing that springs up, stays and fades. */
function pop(drawing, { seconds = 1, rise = 0 } = {}) {
  return layer(drawing, {
    seconds, scale: tween(0.2, 1, Math.min(0.3, seconds / 2), 'back'), y: tween(0, -rise, seconds), opacity: fadeInOut(seconds, 0.06, seconds * 0.25),
  });
}

export const fx = { flash, ring, burst, impact, sunburst, twinkles, beam, banner, pop };
