// The squad on the arena: backlights, launches, collisions, arrivals and the co-op markers.
import {
  INK, arcPath, art, circle, clip, delayed, elements, emitters, fadeInOut, faded, fx, group, layer, linear, moved, neon, path, polygon,
  random, rect, sprites, stroke, text, times, toneOf, tween, wave,
} from '../../kit/index.mjs';

const LOOP = 0.8;
const TAGS = { p1: '#b19dff', p2: '#6eedff', p3: '#fdf775', p4: '#ff7f7b', host: '#b19dff' };

/** Four arcs with a pointer in each gap; it looks the same after a quarter turn. */
const reticle = (tone) => art(64, 64, group({ x: 32, y: 32 }, times(4, (i) => group({ rotate: i * 90 },
  neon(arcPath(0, 0, 22, 16, 74), tone, 1.3),
  polygon([[0, -20.5], [4, -27.5], [-4, -27.5]], { ...stroke(INK, 0.8), fill: toneOf(tone).light })))));

const spotlight = (tone) => [
  layer(sprites.glow(tone, 96), { add: true, opacity: wave(0.65, 1, LOOP) }),
  layer(sprites.ring(tone, 96, 0.14), { add: true, scale: tween(0.35, 0.85, LOOP, 'out'), opacity: tween(0.9, 0, LOOP) }),
  layer(reticle(tone), { rotate: tween(0, 90, LOOP) }),
];

function backlights(battle) {
  battle.movie('backlight_idle/backlight_idle.lwf', 64, 64, {
    main: clip(LOOP, 'main_done', layer(sprites.glow('#bfe4ff', 64), { add: true, opacity: wave(0.55, 0.75, LOOP) })),
  });
  battle.movie('backlight_selected/backlight_selected.lwf', 64, 64, {
    intro: clip(0.3, 'intro_done', [
      layer(sprites.glow('cyan', 96), { add: true, opacity: [[0, 0.4], [0.2, 1], [0.3, 0.65]] }),
      fx.ring('cyan', 64, { seconds: 0.3, inward: true }),
      layer(reticle('cyan'), { scale: tween(2.6, 1, 0.3, 'out'), rotate: tween(-90, 0, 0.3), opacity: tween(0, 1, 0.15) }),
    ]),
    main: clip(LOOP, 'main_done', spotlight('cyan')),
  });
  battle.movie('backlight_ally/backlight_ally.lwf', 64, 64, { main: clip(LOOP, 'main_done', spotlight('gold')) });
}

/** Speed lines, which stream upwards: the game turns the movie's top away from the flight. */
function speedLines() {
  const pick = random('launch');
  return times(9, (i) => layer(sprites.streak('cyan', 48, 4), {
    add: true, from: pick(0, 0.1), seconds: 0.3, x: (i - 4) * 3.6, y: tween(pick(-4, 6), pick(-44, -28), 0.3, 'out'),
    scaleY: tween(0.4, pick(0.9, 1.3), 0.3), opacity: fadeInOut(0.3, 0.04, 0.18, 0.9),
  }));
}

function collisions(battle) {
  battle.movie('launch/launch.lwf', 40, 40, { main: clip(0.4, 'main_done', speedLines()) });
  battle.movie('bounce/bounce.lwf', 60, 60, {
    main: clip(0.35, 'main_done', [fx.flash('cyan', 24, { seconds: 0.2 }), fx.ring('cyan', 32, { seconds: 0.35 }), fx.burst('cyan', 30, { seconds: 0.3, count: 7 })]),
  });
  battle.movie('bouncer_hit/bouncer_hit.lwf', 90, 90, { main: clip(0.4, 'main_done', fx.impact('gold', 46, { seconds: 0.4 })) });

  // A lancer hits every few frames on its way through, so one hit is a single thin cut: more would add up to a blank.
  const blade = (tone, width) => layer(sprites.streak(tone, 120, width), {
    seconds: 0.25, scaleY: tween(0.3, 1, 0.08, 'out'), scaleX: [[0, 1], [0.1, 1], [0.25, 0]],
  });
  battle.movie('lancer_hit/lancer_hit.lwf', 110, 110, {
    main: clip(0.3, 'main_done', [blade('pink', 14), blade('white', 5), fx.burst('pink', 34, { seconds: 0.25, count: 4 })]),
  });
}

function arrival(battle) {
  const hoop = (i) => delayed(0.1 + i * 0.13, moved(0, [[0.1 + i * 0.13, -70], [0.5 + i * 0.13, 12, 'in']],
    layer(sprites.ring('cyan', 56), { add: true, seconds: 0.4, scaleY: 0.35, opacity: fadeInOut(0.4, 0.1, 0.05) })));
  battle.movie('mission_launch_teleport/mission_launch_teleport.lwf', 80, 80, {
    // It ends on a ball of light, from which the unit appears.
    main: clip(0.9, 'main_done', [
      moved(0, -45, fx.beam('cyan', 46, 190, { seconds: 0.9 })),
      times(3, hoop),
      faded(0.9, moved(0, 12, fx.ring('cyan', 34, { seconds: 0.9, squash: 0.4 }))),
      times(2, () => layer(sprites.glow('cyan', 96), { add: true, scale: [[0.3, 0], [0.9, 0.85, 'out']] })),
      layer(art(32, 32, circle(16, 16, 15.5, '#f2ffff')), { scale: [[0.55, 0], [0.9, 1, 'out']] }),
    ], { start_particles: 0.05, end_particles: 0.85 }),
  });
  battle.particles('mission_launch_teleport/mission_launch_particles.plist',
    emitters.gather('cyan', { radius: [70, 90], speed: [-200, -170], life: 0.35, size: [7, 13], rate: 60 }));
}

function marker(name, colour) {
  const width = name === 'host' ? 26 : 16;
  return art(width, 12,
    rect(0.6, 0.6, width - 1.2, 10.8, { ...stroke(INK, 1.2), rx: 3, fill: linear(['#fff', colour, colour]) }),
    text(name.toUpperCase(), width / 2, 6, 8.5, { fill: INK, outline: 0 }));
}

function helpBubble() {
  const outline = 'M8,2 h42 q6,0 6,6 v12 q0,6 -6,6 h-15 l-6,8 l-6,-8 h-15 q-6,0 -6,-6 v-12 q0,-6 6,-6z';
  return art(58, 36, path(outline, { ...stroke(INK, 1.8), fill: linear(['#fff', '#cfe9ff']) }), text('HELP!', 29, 14, 16, { fill: '#e0213c', outline: 0 }));
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  backlights(battle);
  collisions(battle);
  arrival(battle);

  elements.forEach((element, index) => {
    battle.particles(`launch_particles/launch_${element}.plist`, emitters.trail(element, { rate: 260, life: [0.25, 0.45], radius: [0, 7], size: [30, 44], fade: [0.5, 0] }));
    battle.particles(`superpower_particles/superpower_${index + 1}.plist`,
      emitters.aura(element, { rate: 90, radius: [13, 19], speed: [20, 42], gravity: [0, -90], size: [18, 30] }));
  });
  battle.particles('flare.plist', emitters.radiate('gold', { duration: 0.45, burst: 14, rate: 70, life: [0.35, 0.5], radius: [18, 28], speed: [70, 130], size: [10, 17] }));
  battle.particles('smoke.plist', emitters.smoke('steel', { burst: 7, life: [0.4, 0.7], size: [18, 28], fade: [0.55, 0.3, 0] }));

  for (const [name, colour] of Object.entries(TAGS)) battle.picture(`tags/tag_${name}.png`, marker(name, colour));
  battle.movie('help/help.lwf', 58, 36, {
    main: clip(2.2, 'main_done', layer(helpBubble(), {
      anchor: [0.5, 1], y: 18, scale: tween(0, 1, 0.3, 'back'), rotate: (t) => 7 * Math.sin(t * 14) * Math.max(0, 1 - t / 1.6), opacity: fadeInOut(2.2, 0.05),
    })),
  });
}
