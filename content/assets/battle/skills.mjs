// What skills fire: lasers, shock waves, bullets, seekers, lances and explosions. Whatever flies points up.
import {
  INK, circle, clip, darken, define, delayed, elements, ellipse, emitters, faded, fx, group, halo, layer, linear, neon, path, polar, polygon,
  radial, random, rect, sprites, stroke, tag, times, toneOf, tween,
} from '../../kit/index.mjs';

const LASER = { width: 44, length: 480 };
const BLAST_RADIUS = 100;

/** The muzzle is near the top, and the beam runs down from it. */
function laser(tone) {
  const { light, main } = toneOf(tone);
  const { width, length } = LASER;
  const [middle, muzzle] = [width / 2, length * 0.05];
  const across = linear([[0, main, 0], [0.24, main, 0.6], [0.38, light, 0.95], [0.45, '#fff'], [0.55, '#fff'], [0.62, light, 0.95], [0.76, main, 0.6], [1, main, 0]], 90);
  const along = linear([[0.045, '#fff', 0], [0.085, '#fff'], [0.92, '#fff'], [1, '#fff', 0]]);
  const coil = (way) => `M${middle},${muzzle + 20} q${way * 24},20 0,40 ${times(10, () => 't0,40').join(' ')}`;
  return [
    group({ mask: define('mask', {}, tag('rect', { width, height: length, fill: along })) },
      rect(0, 0, width, length, across), [1, -1].map((way) => path(coil(way), stroke(light, 0.9, { strokeOpacity: 0.75 })))),
    halo(middle, muzzle + 8, middle, main), halo(middle, muzzle + 12, middle * 0.7, '#fff'),
  ];
}

const shockwave = () => [
  group({ x: 30, y: 26, scale: [1, 0.75] }, halo(0, 0, 30, 'cyan', 0.7)),
  path('M4,32 Q30,-12 56,32 Q30,10 4,32z', linear([[0, '#fff'], [0.5, '#9ff6ff'], [1, '#1deeff', 0.6]])),
  neon('M12,36 Q30,18 48,36', 'cyan', 1.4), group({ opacity: 0.65 }, neon('M19,42 Q30,31 41,42', 'cyan', 1.1)),
];

function bullet(tone) {
  const { light, main, dark } = toneOf(tone);
  return [
    halo(14, 20, 14, main), path('M8,20 L14,40 L20,20z', linear([[0, light, 1], [1, main, 0]])),
    circle(14, 20, 6, { ...stroke(darken(dark, 0.5), 1.2), fill: radial([[0.35, '#fff'], [0.65, light], [1, main]]) }),
  ];
}

/** A spiked orb: it keeps its first heading while it swerves, so it must look right from any side. */
function seeker(tone) {
  const { light, main, dark } = toneOf(tone);
  return [
    halo(13, 13, 13, main),
    polygon(times(8, (i) => polar(13, 13, i % 2 ? 4.4 : 10, i * 45)), { ...stroke(darken(dark, 0.4), 0.9), fill: linear([light, main]) }),
    circle(13, 13, 3, '#fff'),
  ];
}

function lance(tone) {
  const { light, main } = toneOf(tone);
  return [
    group({ x: 10, y: 20, scale: [0.5, 1] }, halo(0, 0, 20, main)),
    polygon([[10, 1], [15, 15], [11.5, 13.5], [11.5, 31], [14, 38], [10, 35], [6, 38], [8.5, 31], [8.5, 13.5], [5, 15]],
      { ...stroke(INK, 0.8), fill: linear(['#fff', light, main]) }),
    ellipse(10, 10, 1.1, 6, '#fff'),
  ];
}

function explosion() {
  const pick = random('explosion');
  const billow = (i) => {
    const [x, y] = polar(0, 0, BLAST_RADIUS * pick(0.35, 0.6), i * 40 + pick(-12, 12));
    return layer(sprites.glow('fire', 96), {
      add: true, seconds: 0.7, x: tween(0, x, 0.45, 'out'), y: tween(0, y, 0.45, 'out'), scale: tween(0.3, pick(0.8, 1.1), 0.4, 'out'), opacity: tween(0.5, 0, 0.7),
    });
  };
  return clip(1.2, 'main_done', [
    times(9, billow),
    faded(0.6, fx.flash('orange', BLAST_RADIUS * 0.8, { seconds: 0.3 })),
    faded(0.8, fx.ring('gold', BLAST_RADIUS, { seconds: 0.4 })),
    delayed(0.1, fx.ring('fire', BLAST_RADIUS, { seconds: 0.65 })),
    fx.burst('gold', BLAST_RADIUS * 1.05, { seconds: 0.6, count: 18 }),
  ], { start_particles: 0.1 });
}

export default function (root) {
  const attacks = root.in('iphonehd/quest_battle/attacks');
  elements.forEach((element, index) => {
    const id = index + 1;
    attacks.picture(`laser-${id}.png`, LASER.width, LASER.length, laser(element));
    attacks.picture(`burst-${id}.png`, 28, 40, bullet(element));
    attacks.picture(`seeker-${id}.png`, 26, 26, seeker(element));
    attacks.picture(`seeker-lance-${id}.png`, 20, 40, lance(element));
    attacks.particles(`seeker-${id}.plist`, emitters.trail(element, { rate: 70, life: [0.2, 0.35], radius: [0, 2], speed: [2, 10], size: [11, 16] }));
    attacks.particles(`seeker-lance-${id}.plist`,
      emitters.trail(element, { art: sprites.glint(), rate: 80, life: [0.25, 0.45], radius: [0, 3], size: [9, 16] }));
  });
  attacks.particles('laser_charge.plist', emitters.gather('white', { rate: 60, life: 0.3, radius: [32, 40], speed: [-110, -95] }));
  attacks.particles('laser_emitter.plist', emitters.radiate('white', { radial: false, radius: [0, 9], angle: [-16, 16], rate: 45, life: [0.25, 0.45], speed: [220, 380], size: [4, 8] }));

  attacks.picture('shockwave.png', 60, 50, shockwave());
  attacks.particles('shockwave-circles.plist',
    emitters.trail('cyan', { art: sprites.ring(), rate: 9, life: 0.55, radius: 0, speed: 0, size: 30, grow: [0.7, 1.6], fade: [0.55, 0] }));
  attacks.particles('shockwave-globs.plist', emitters.trail('cyan', { rate: 34, radius: [4, 17], size: [6, 12] }));

  attacks.movie('explosion/explosion.lwf', 2 * BLAST_RADIUS, 2 * BLAST_RADIUS, { main: explosion() });
  attacks.particles('explosion/smoke_puffs.plist', emitters.smoke('grey', { burst: 10, size: [36, 54], fade: [0.5, 0.35, 0] }));
  attacks.particles('explosion/smoke_ring_01.plist',
    emitters.smoke('bronze', { burst: 26, radius: [34, 38], speed: [130, 150], size: [24, 32], fade: [0.5, 0.3, 0] }));
  attacks.particles('explosion/smoke_ring_02.plist', emitters.fireworks('fire', { burst: 34, life: [0.6, 1], radius: [15, 30], radial: true, speed: [70, 190], size: [6, 12] }));
}
