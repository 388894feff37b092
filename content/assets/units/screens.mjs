// The backdrop and backlights of a unit's card, and the pictures of the squad screens and their lessons.
import {
  INK, arrow, circle, elements, emitters, group, halo, hexGrid, icon, linear, orb, path, planet, rays, sprites, starfield, tile, vignette,
} from '../../kit/index.mjs';

const SQUAD = [['dragon-head', 'fire'], ['sea-dragon', 'water'], ['rock-golem', 'earth']];

function squadLesson() {
  return [
    halo(90, 40, 40, 'cyan', 0.7),
    SQUAD.map(([shape, tone], i) => tile(50, { x: 8 + i * 57, y: i === 1 ? 6 : 22, tone }, icon(shape, 25, 25, 40, { tone }))),
    arrow(90, 69, 18, 18, { tone: 'gold' }),
  ];
}

function missionLesson() {
  return [
    planet(124, 42, 28, { tone: 'water', land: 'earth', seed: 'lesson' }),
    path('M8,70 L50,40 L56,52 Z', linear([[0, '#2aa8ff', 0], [1, '#b8f4ff', 0.9]], 90)),
    icon('spaceship', 60, 42, 46, { tone: 'cyan', rotate: 65, halo: 0.6 }),
  ];
}

export default function (root) {
  const common = root.in('iphonehd/common');
  common.picture('bg_unit_description.png', 320, 568,
    starfield(320, 568, { seed: 'card', tones: ['purple', 'blue'] }),
    group({ opacity: 0.5 }, rays(160, 230, 260, '#7fd4ff', { count: 18, opacity: 0.5 })),
    hexGrid(320, 568, 18, '#7fd4ff', 0.05), vignette(320, 568, 0.6));
  elements.forEach((element, i) => common.particles(`backlights/backlight_${i + 1}.plist`, emitters.aura(element, {
    art: sprites.glow(), rate: 34, life: [1.2, 2], radius: [25, 75], speed: [14, 36], gravity: [0, -14], size: [40, 86], grow: [0.6, 1, 0.5],
    fade: [0, 0.4, 0],
  })));

  common.picture('icons/icon_swap.png', 34, 34, circle(17, 17, 17, INK), orb(17, 17, 15.5, 'blue'), icon('cycle', 17, 17, 23, { tone: 'white' }));
  common.picture('heading_label_red.png', 92, 20,
    path('M6,1 H91 L86,19 H1 Z', { fill: linear(['#ff6a5e', '#9c1024']), stroke: '#ffd0c8', strokeWidth: 1 }));

  const lessons = root.in('iphonehd/tutorial');
  lessons.picture('tutorial_squad.png', 180, 80, squadLesson());
  lessons.picture('tutorial_missions.png', 180, 80, missionLesson());
}
