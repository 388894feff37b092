// The horizon that the title and the home hub share.
import { INK, circle, clouds, ellipse, group, halo, linear, radial, rect, sparkle, tones } from '../../kit/index.mjs';

/** A planet seen from low orbit, across a picture 320 wide. The sun rises at (x, y); night falls `daylight` points below it. */
export function homeworldAtDawn(x, y, radius, daylight) {
  const { light, main, dark } = tones.water;
  const globe = (reach, style) => circle(x, y + radius, reach, style);
  // Wide, flat features read as a surface seen at a slant.
  const surface = (colour, seed, width, options) => clouds(320, 200, colour, { seed, size: [width, width / 4], detail: 5, ...options });
  return [
    globe(radius * 1.14, radial([[0.87, main, 0.8], [0.92, main, 0.25], [1, main, 0]])),
    group({ clip: globe(radius, '#000') },
      globe(radius, '#1668c8'),
      group({ y },
        surface('#2f9e58', 'land', 80, { cover: 0.42, sharpness: 30 }),
        surface('#ffffff', 'air', 44, { cover: 0.22, sharpness: 5, opacity: 0.85 })),
      globe(radius, radial([[0.94, main, 0], [0.985, light, 0.4], [1, '#fff', 0.95]])),
      rect(0, y, 320, 200, linear([[0, dark, 0], [daylight / 500, dark, 0.45], [daylight / 200, INK, 0.92]]))),
    group({ x, y, scale: [1, 0.18] }, halo(0, 0, 160, 'cyan', 0.9)),
    ellipse(x, y, 110, 0.9, linear([[0, '#fff', 0], [0.5, '#fff'], [1, '#fff', 0]], 90)),
    sparkle(x, y, 27, 'cyan'),
  ];
}
