// Posters for summons, events, invitations and news: a hero on the left, a headline on the right.
import {
  INK, cutPoints, group, halo, icon, linear, polygon, rays, rect, sparkle, starfield, stroke, text, title, toneOf,
} from '../../kit/index.mjs';
import { picturesOfKind } from './data.mjs';

// `hero` is the size of the figure; `middle` is the headline's height, which in news leaves room for a button.
// `margin` is clear room at the left and below, which centres a poster that the game places off its frame's middle.
const LAYOUTS = {
  'event-banner': { folder: 'quest/event', width: 300, height: 70, hero: 58, middle: 27 },
  'invite-banner': { folder: 'invite', width: 300, height: 56, hero: 46, middle: 21 },
  'small-summon-banner': { folder: 'gacha', width: 188, height: 54, hero: 44, middle: 27 },
  'large-summon-banner': { folder: 'gacha', width: 280, height: 146, hero: 122, middle: 61, stacked: true, margin: [9, 7] },
  news: { folder: 'home', width: 240, height: 110, hero: 76, middle: 40, stacked: true },
};
const CAPITAL_WIDTH = 0.62;
const LETTER_WIDTH = 0.47;

function inTwoLines(words) {
  const all = words.split(' ');
  const half = Math.ceil(all.length / 2);
  return [all.slice(0, half).join(' '), all.slice(half).join(' ')].filter(Boolean);
}

function wording(entry, { width, hero, middle, stacked }) {
  const room = width - hero - 24;
  const x = width - 10 - room / 2;
  const [lines, notes] = [entry.title, entry.subtitle ?? ''].map((words) => (stacked ? inTwoLines(words) : [words].filter(Boolean)));
  const fitted = (texts, letterWidth, most) => Math.min(most, ...texts.map((line) => room / (line.length * letterWidth)));
  const [size, noteSize] = [fitted(lines, CAPITAL_WIDTH, stacked ? 34 : 26), fitted(notes, LETTER_WIDTH, 12)];
  const top = middle - (lines.length - 1) * size / 2;
  return [
    lines.map((line, i) => title(line, x, top + i * size, size, { tone: 'gold' })),
    notes.map((line, i) => text(line, x, top + (lines.length - 0.5) * size + 11 + i * noteSize * 1.2, noteSize)),
  ];
}

function poster(entry, layout) {
  const { width, height, hero } = layout;
  const { light, main } = toneOf(entry.tone);
  const [x, y] = [hero / 2 + 9, height / 2];
  const outline = cutPoints(1, 1, width - 2, height - 2, 9);
  return [
    group({ clip: polygon(outline) },
      starfield(width, height, { seed: entry.picture, tones: [main, 'purple'], density: 2 }),
      rays(x, y, width * 0.8, main, { count: 20, opacity: 0.55 }), halo(x, y, hero, main, 0.7),
      rect(0, 0, width, height, linear([[0.55, INK, 0], [1, INK, 0.55]])),
      icon(entry.shape, x, y, hero, { tone: entry.tone }), sparkle(x + hero * 0.42, y - hero * 0.36, hero * 0.13, main)),
    wording(entry, layout),
    polygon(outline, stroke(linear([light, main]), 1.5)),
  ];
}

export default function (root) {
  for (const [kind, layout] of Object.entries(LAYOUTS)) {
    const { folder, width, height, margin: [left, below] = [0, 0] } = layout;
    for (const entry of picturesOfKind(kind)) {
      root.in(`iphonehd/${folder}`).picture(entry.picture, width + left, height + below, group({ x: left }, poster(entry, layout)));
    }
  }
}
