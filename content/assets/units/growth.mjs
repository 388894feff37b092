// The panels, frames and arrows of the enhancement and morph screens, and the pictures of their lessons.
import {
  INK, arrow, cutPoints, group, halo, icon, linear, neon, panel, path, polygon, radial, rays, sparkle, tile, tileRim, tones,
} from '../../kit/index.mjs';

const MATERIAL_SIZE = 40;
const TIER_TONES = ['bronze', 'steel', 'gold', 'pink'];

/** A bay for the unit's icon, and a line from it down to the middle of the screen. */
function currentUnitBay() {
  return [
    neon('M84,60 H24 L12.5,71 V82', 'cyan', 2),
    arrow(12.5, 86, 18, 16, { tone: 'cyan', rotate: 180 }),
    panel(76, 80, { x: 81.3, y: 0 }),
  ];
}

function morphLesson() {
  return [
    tile(48, { x: 4, y: 16, tone: 'fire' }, icon('salamander', 24, 24, 38, { tone: 'fire' })),
    icon('crystal-growth', 80, 24, 28, { tone: 'purple', halo: 0.7 }),
    arrow(80, 52, 18, 30, { tone: 'gold', rotate: 90 }),
    rays(140, 40, 40, tones.gold.light, { opacity: 0.9 }),
    tile(60, { x: 110, y: 10, tone: 'fire' }, icon('dragon-head', 30, 30, 50, { tone: 'fire' })),
    sparkle(168, 13, 10, 'gold'),
  ];
}

function warpLesson() {
  return [
    halo(90, 40, 40, 'purple', 0.9), rays(90, 40, 40, tones.cyan.light, { opacity: 0.8 }),
    icon('teleport', 90, 40, 66, { tone: 'cyan' }),
    [[28, 'sea-dragon', 'water', -8], [152, 'rock-golem', 'earth', 8]].map(([x, shape, tone, rotate]) => group({ x, y: 42, rotate },
      tile(42, { x: -21, y: -21, tone }, icon(shape, 21, 21, 34, { tone })))),
  ];
}

export default function (root) {
  const common = root.in('iphonehd/common');
  common.picture('heading_label_green.png', 92, 20,
    path('M6,1 H91 L86,19 H1 Z', { fill: linear(['#3ccf7a', '#0d6a3c']), stroke: '#c8ffe0', strokeWidth: 1 }));
  common.picture('xp_meter.png', 206.5, 31.5,
    polygon(cutPoints(0.5, 2.5, 205.5, 22.5, 5), { fill: INK, fillOpacity: 0.8, stroke: tones.panel.light, strokeWidth: 0.8 }));

  const morph = root.in('iphonehd/morph');
  morph.picture('morph_material_backing.png', 24.5, 24.5, panel(24.5, 24.5, { glow: 1, cut: 5 }));
  morph.picture('morph_detail_box_arrow.png', 180, 100, currentUnitBay());
  morph.picture('morph_vertical_down_arrow.png', 26, 26, arrow(13, 13, 22, 22, { tone: 'cyan', rotate: 180 }));
  morph.picture('morph_material_arrow.png', 28, 22, arrow(14, 11, 18, 24, { tone: 'gold', rotate: 90 }));
  morph.picture('morph_material_frame_back.png', MATERIAL_SIZE, MATERIAL_SIZE,
    polygon(cutPoints(1.2, 1.2, MATERIAL_SIZE - 2.4, MATERIAL_SIZE - 2.4, 5.2), radial(['#24407a', INK])));
  TIER_TONES.forEach((tone, i) => morph.picture(`morph_material_frame_${i + 1}.png`, MATERIAL_SIZE, MATERIAL_SIZE, tileRim(MATERIAL_SIZE, { tone })));

  const lessons = root.in('iphonehd/tutorial');
  lessons.picture('tutorial_morph.png', 180, 80, morphLesson());
  lessons.picture('tutorial_podwarp.png', 180, 80, warpLesson());
}
