// Ready-made particle emitters. Each takes a tone, and fields that replace its own.
import { toneOf } from './colour.mjs';
import { sprites } from './sprites.mjs';

const cooling = (tone) => [toneOf(tone).light, toneOf(tone).main, toneOf(tone).main];

const preset = (fields) => (tone, changes = {}) => ({ art: sprites.glow(), colours: cooling(tone), ...fields, ...changes });

export const emitters = {
  // Endless.
  trail: preset({ free: true, rate: 110, life: [0.3, 0.55], radius: [0, 7], speed: [4, 22], size: [16, 28], grow: [1, 0.15], fade: [0.85, 0] }),
  aura: preset({ rate: 45, life: [0.5, 0.9], radius: [12, 20], radial: true, speed: [12, 28], gravity: [0, -45], size: [12, 22], grow: [1, 0.3] }),
  flame: preset({ rate: 60, life: [0.5, 0.8], box: [18, 4], angle: [-12, 12], speed: [35, 70], size: [18, 28], grow: [0.8, 1, 0.2] }),
  motes: preset({ rate: 18, life: [1.2, 2.2], box: [120, 60], angle: [-15, 15], speed: [12, 34], size: [5, 12] }),
  twinkle: preset({ art: sprites.glint(), rate: 16, life: [0.5, 1], box: [90, 40], speed: [0, 8], size: [9, 19], grow: [0, 1, 0], fade: [1] }),
  radiate: preset({ art: sprites.streak(), align: true, rate: 70, life: [0.5, 0.9], radius: [15, 35], radial: true, speed: [130, 260], size: [6, 13] }),
  gather: preset({ art: sprites.streak(), align: true, rate: 70, life: 0.45, radius: [40, 48], radial: true, speed: [-90, -75], size: [4, 8] }),
  vortex: preset({ rate: 60, life: [0.9, 1.2], radius: [50, 60], radial: true, speed: [-44, -36], swirl: [200, 280], size: [7, 14] }),

  // Once.
  sparks: preset({
    art: sprites.streak(), align: true, duration: 0, burst: 30, life: [0.35, 0.7], speed: [90, 260], drag: 3, size: [4, 8], grow: [1, 0.4], fade: [1, 1, 0],
  }),
  fireworks: preset({
    art: sprites.glint(), duration: 0, burst: 70, life: [0.8, 1.4], speed: [60, 210], drag: 2.4, gravity: [0, 70], size: [10, 20], grow: [1, 0.3], fade: [1, 1, 0],
  }),
  smoke: preset({
    art: sprites.puff(), add: false, duration: 0, burst: 14, life: [0.6, 1], radius: [2, 12], radial: true, speed: [25, 70], drag: 2.5,
    spin: [-70, 70], size: [26, 42], grow: [0.5, 1.1, 1.4], fade: [0.85, 0.55, 0],
  }),
  debris: preset({
    art: sprites.shard(), add: false, duration: 0, burst: 18, life: [0.5, 0.9], speed: [60, 170], gravity: [0, 300], spin: [-500, 500], size: [6, 13], fade: [1, 1, 1, 0],
  }),
};
