// The four pictures of the big loading screen. The tip's frame covers 329 to 429 of their height.
import { icon, logo, planet, rays, starfield, vignette } from '../../kit/index.mjs';

const SCENES = [
  { shape: 'hydra', tone: 'fire', sky: ['red', 'purple'] },
  { shape: 'sea-dragon', tone: 'water', sky: ['blue', 'cyan'] },
  { shape: 'rock-golem', tone: 'earth', sky: ['green', 'blue'] },
  { shape: 'spectre', tone: 'shadow', sky: ['purple', 'pink'] },
];

export default function (root) {
  SCENES.forEach(({ shape, tone, sky }, index) => {
    const seed = `loading ${tone}`;
    root.in('iphonehd/loading').picture(`loading_${index + 1}.png`, 320, 568,
      starfield(320, 568, { seed, tones: sky }),
      planet(index % 2 ? 60 : 260, 560, 190, { tone, seed }),
      rays(160, 220, 210, tone, { opacity: 0.3 }),
      icon(shape, 160, 222, 180, { tone, halo: 0.8 }),
      vignette(320, 568, 0.6),
      logo(160, 86, 170));
  });
}
