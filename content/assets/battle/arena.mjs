// The arena's fittings and effects: the boss meter, the walls' teleport, projectile bursts and the super-power cut-in.
import {
  INK, art, circle, clip, delayed, elements, emitters, fadeInOut, faded, fx, glowRing, halo, layer, linear, moved, neon, panel, polar, polygon, rect,
  sparkle, sprites, starPoints, stroke, times, toneOf, tones, tween, wave,
} from '../../kit/index.mjs';

const [ARENA_WIDTH, ARENA_HEIGHT] = [320, 360];
const TELEPORT_SECONDS = 0.8;
const SPINNER_FRAMES = 10;

/** The title is purple with a white outline, so the right end is a white plate, long enough for a mini-boss's. */
const bossMeter = () => [
  panel(310, 25, { y: 3.5, edge: 'purple', cut: 3, glow: 1 }),
  rect(246, 8, 63.5, 16, { ...stroke(tones.purple.main, 1), rx: 3, fill: linear(['#ffffff', '#f1e4ff']) }),
];

/** The walls flare up in light while a beam sweeps over the floor: upwards as they leave, downwards as they come. */
function wallTeleport(way) {
  const seconds = TELEPORT_SECONDS;
  const frame = art(ARENA_WIDTH + 20, ARENA_HEIGHT + 20, neon(`M13,13 h${ARENA_WIDTH - 6} v${ARENA_HEIGHT - 2} h${6 - ARENA_WIDTH} z`, 'cyan', 4));
  const sweep = tween(way * ARENA_HEIGHT / 2, -way * ARENA_HEIGHT / 2, seconds, 'inOut');
  const spark = sprites.streak('cyan', 60, 10);
  return faded(fadeInOut(seconds, 0.25, 0.35),
    layer(frame, { add: true, y: -4, scale: way > 0 ? [[0.3, 1], [seconds, 1.08, 'in']] : tween(1.08, 1, 0.4, 'out') }),
    layer(sprites.beam('cyan', 40, 40), { add: true, rotate: 90, scaleY: 9, y: sweep, opacity: 0.6 }),
    [-1, 1].map((side) => times(7, (i) => layer(spark, {
      add: true, x: side * (ARENA_WIDTH / 2 - 4 - (i % 3) * 5), y: tween(i * 50 - 150 + way * 40, i * 50 - 150 - way * 60, seconds),
    }))));
}

function cutIn(seconds) {
  return faded(fadeInOut(seconds, 0.3, 0.1),
    faded(0.55, fx.sunburst('white', 170, { seconds, loop: true })),
    layer(sprites.glow('white', 96), { add: true, scale: wave(2, 2.6, 0.5), opacity: 0.35 }),
    fx.burst('white', 170, { seconds: 0.7, count: 22, inward: true }),
    [0.7, 1.4, 2.1].map((from) => delayed(from, fx.ring('white', 165, { seconds: 0.7 }))),
    delayed(0.7, fx.flash('white', 160, { seconds: 0.45 })),
    [-116, 138].map((y) => moved(0, y, layer(sprites.streak('gold', 160, 10), { add: true, rotate: 90, scaleY: tween(0, 2.2, 0.5, 'out') }))));
}

/** A ring of beads, brightest at the frame's own. */
const spinner = (frame) => times(SPINNER_FRAMES, (behind) => circle(...polar(20.25, 20.25, 13, (frame - behind) * 360 / SPINNER_FRAMES), 3.4 - behind * 0.2,
  { fill: behind ? tones.cyan.main : '#fff', fillOpacity: 1 - behind * 0.085 }));

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  battle.picture('gradient_black.png', 320, 30, rect(0, 0, 320, 30, linear([[0, INK, 0.8], [1, INK, 0]])));
  battle.picture('meter_bosshp_backing.png', 310, 34, bossMeter());

  battle.movie('wall_teleport_out/wall_teleport_out.lwf', ARENA_WIDTH, ARENA_HEIGHT, {
    main: clip(TELEPORT_SECONDS, 'main_done', wallTeleport(1), { fadeout_start: 0.25 }),
  });
  battle.movie('wall_teleport_in/wall_teleport_in.lwf', ARENA_WIDTH, ARENA_HEIGHT, {
    main: clip(TELEPORT_SECONDS, 'main_done', wallTeleport(-1), { fadein_start: 0.35 }),
  });

  battle.movie('superpower/superpower.lwf', ARENA_WIDTH, ARENA_HEIGHT, { main: clip(2.95, 'main_done', cutIn(2.95)) });
  battle.picture('burst-hit-glow.png', 56, 56, halo(28, 28, 28, '#ffffff', 0.7), sparkle(28, 28, 22, 'white'));
  elements.forEach((element, index) => {
    const { light, main } = toneOf(element);
    battle.picture(`burst-hit-${index + 1}.png`, 48, 48,
      glowRing(24, 24, 24, element, 0.25), polygon(starPoints(24, 24, 20, 8, 8), { ...stroke(main, 1.2), fill: light, fillOpacity: 0.55 }));
    battle.particles(`superpower/superpower_burst_${index + 1}.plist`, emitters.radiate(element, {
      art: sprites.streak('#ffffff', 60, 18), rate: 190, life: [0.4, 0.55], radius: [30, 60], speed: [170, 240], size: [12, 30],
    }));
  });
  times(SPINNER_FRAMES, (frame) => root.in('iphonehd/common/animation/rotate_loader').picture(`rotate_loader_${frame + 1}.png`, 40.5, 40.5, spinner(frame)));
}
