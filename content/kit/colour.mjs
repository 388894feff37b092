// The palette. A tone is a light, a main and a dark colour that belong together.

export const tones = {
  fire: { light: '#ffd27a', main: '#ff6a2b', dark: '#7a1208' },
  water: { light: '#b8f4ff', main: '#2aa8ff', dark: '#0b2a78' },
  earth: { light: '#e2ffa8', main: '#4fcf4a', dark: '#0d4a22' },
  light: { light: '#fffbe0', main: '#ffd83a', dark: '#8a5a06' },
  shadow: { light: '#f0c8ff', main: '#a24bff', dark: '#2a0b5e' },

  panel: { light: '#3aa9e8', main: '#17305c', dark: '#0a1430' },
  blue: { light: '#8fe6ff', main: '#2a9df4', dark: '#0f3fa8' },
  cyan: { light: '#e0ffff', main: '#1deeff', dark: '#075a78' },
  green: { light: '#b4ffcf', main: '#3cc878', dark: '#0b6234' },
  red: { light: '#ffb8b0', main: '#ee4455', dark: '#7c0f24' },
  orange: { light: '#ffe0a8', main: '#ff9426', dark: '#8a3606' },
  gold: { light: '#fff2b8', main: '#f7b733', dark: '#8a4c08' },
  purple: { light: '#e6c4ff', main: '#9654f0', dark: '#38147e' },
  pink: { light: '#ffd6f2', main: '#ff58c0', dark: '#74104e' },
  bronze: { light: '#ffd9b0', main: '#c67c3e', dark: '#52280e' },
  steel: { light: '#f0f6ff', main: '#93a9cc', dark: '#26334f' },
  grey: { light: '#c4cad6', main: '#6c7488', dark: '#262a36' },
  white: { light: '#ffffff', main: '#e4f1ff', dark: '#1a2747' },
};

/** In the order of the game's element ids, 1 to 5. */
export const elements = ['fire', 'water', 'earth', 'light', 'shadow'];

/** Outlines, and the darkest space. */
export const INK = '#050a1c';

function channels(colour) {
  const digits = colour.length === 4 ? colour.replace(/\w/g, '$&$&') : colour;
  if (!/^#[0-9a-f]{6}$/i.test(digits)) throw new Error(`"${colour}" is not a colour like #3aa9e8`);
  return [1, 3, 5].map((at) => parseInt(digits.slice(at, at + 2), 16));
}

export function mix(from, to, amount = 0.5) {
  const target = channels(to);
  const blended = channels(from).map((value, index) => Math.round(value + (target[index] - value) * amount));
  return `#${blended.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const lighten = (colour, amount) => mix(colour, '#ffffff', amount);
export const darken = (colour, amount) => mix(colour, INK, amount);

/** A tone from its name, from one colour, or from itself. */
export function toneOf(tone) {
  if (typeof tone === 'object') return tone;
  if (tone.startsWith('#')) return { light: lighten(tone, 0.7), main: tone, dark: darken(tone, 0.7) };
  if (!tones[tone]) throw new Error(`no tone "${tone}"; there are ${Object.keys(tones).join(', ')}`);
  return tones[tone];
}

/** A colour from itself or from a tone, whose main colour it takes. */
export const colourOf = (tone) => toneOf(tone).main;

/** Red, green and blue from 0 to 1. */
export const unitRgb = (tone) => channels(colourOf(tone)).map((value) => value / 255);
