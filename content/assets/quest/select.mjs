// Pictures of the screens on the way into a mission.
import { arrow, emitters, halo, icon, linear, polygon, rays, sparkle, stroke, tile, tones } from '../../kit/index.mjs';

/** The green field that joins the ally's icon, at the right, to the strip with the ally's name along the bottom. */
function allyFrame() {
  const outline = [[190, 13], [242, 13], [242, 100], [236, 106], [6, 106], [6, 94], [12, 88], [178, 88], [183, 83], [183, 20]];
  return [
    polygon(outline, linear([[0, tones.green.main, 0.45], [1, tones.green.dark, 0.85]])),
    polygon(outline, stroke(tones.green.main, 1.2)),
  ];
}

/** Two small units going into a large one. */
function enhancement() {
  const portrait = (x, y, size, shape, tone) => tile(size, { x, y, tone }, icon(shape, size / 2, size / 2, size * 0.78, { tone }));
  return [
    rays(150, 55, 55, 'gold', { opacity: 0.7 }), halo(150, 55, 54, 'gold', 0.6),
    portrait(14, 12, 40, 'battery-pack', 'light'), portrait(14, 58, 40, 'battery-pack', 'water'),
    arrow(84, 55, 30, 44, { tone: 'cyan', rotate: 90 }),
    portrait(117, 22, 66, 'dragon-head', 'fire'),
    sparkle(182, 24, 14, 'gold'), sparkle(118, 86, 9, 'gold'),
  ];
}

export default function (root) {
  const quest = root.in('iphonehd/quest');
  quest.picture('friend_name_frame.png', 248, 108, allyFrame());
  quest.particles('squad_confirm.plist', emitters.twinkle('cyan', { box: [240, 80], rate: 36, size: [14, 28] }));
  root.in('iphonehd/tutorial').picture('tutorial_enhancement.png', 206, 110, enhancement());
}
