// Enemies and obstacles on the arena: arrivals, great hits, a boss's stamp, deaths, and the gyropad.
import {
  INK, arcPath, arrow, art, circle, clip, darken, delayed, emitters, fadeInOut, fx, halo, layer, linear, moved, neon, radial, rect,
  sprites, stroke, times, title, toneOf, tween,
} from '../../kit/index.mjs';

const TELEPORT = 0.9;
// The game shows the pad at 16/27 of this size.
const PAD_SIZE = 66;

/** Hoops that sweep down (way 1) or up (-1) through a column of light. */
function teleportation(way) {
  const hoop = (i) => layer(sprites.ring('pink', 96, 0.16), {
    add: true, from: 0.05 + i * 0.12, seconds: 0.45, scaleY: 0.3, y: tween(-44 * way, 34 * way, 0.45, 'inOut'), opacity: fadeInOut(0.45, 0.1, 0.15),
  });
  return [
    moved(0, -20, fx.beam('purple', 84, 230, { seconds: 0.8 })),
    times(4, hoop),
    delayed(0.35, fx.flash('pink', 62, { seconds: 0.4 }), fx.burst('purple', 60, { seconds: 0.5, inward: way < 0 })),
  ];
}

/** Words that slam in over a great hit. The two kinds stand at different heights, since they can come together. */
function announcement(words, tone, y) {
  const lettering = art(130, 34, title(words, 64, 16, 21, { tone }));
  const seconds = 0.9;
  return clip(seconds, 'main_done', [
    fx.impact(tone, 66, { seconds: 0.45, seed: words }),
    layer(lettering, { y: tween(y, y - 8, seconds), scale: [[0, 1.9], [0.12, 0.94, 'in'], [0.2, 1]], rotate: -5, opacity: fadeInOut(seconds, 0.06, 0.2) }),
  ]);
}

function bossMovies(battle) {
  battle.movie('boss_attack/boss_attack.lwf', 240, 120, {
    main: clip(0.7, 'main_done', moved(0, -14,
      layer(sprites.glow('red', 96), { add: true, seconds: 0.4, scale: 2.2, scaleY: 0.4, opacity: tween(1, 0, 0.4) }),
      fx.ring('orange', 130, { seconds: 0.6, squash: 0.36 }),
      delayed(0.1, fx.ring('red', 95, { seconds: 0.6, squash: 0.36 })),
      fx.burst('bronze', 84, { seconds: 0.65, count: 14, art: sprites.shard('bronze', 12), add: false, fall: 36 }))),
  });

  const blast = ([x, y], i) => delayed(i * 0.11, moved(x, y, fx.impact(i % 2 ? 'gold' : 'fire', 48, { seed: i })));
  battle.movie('boss_death/boss_death.lwf', 260, 260, {
    main: clip(1.6, 'main_done', [
      fx.flash('white', 110, { seconds: 0.4 }),
      fx.sunburst('gold', 150, { seconds: 1.5 }),
      [[-30, -22], [34, 14], [-16, 34], [24, -36], [0, 0]].map(blast),
      delayed(0.55, fx.flash('gold', 150, { seconds: 0.6 }), fx.ring('white', 180, { seconds: 0.8 }), fx.burst('gold', 160, { seconds: 0.9, count: 22 })),
    ]),
  });
}

function gyropad(tone, lit) {
  const middle = PAD_SIZE / 2;
  const { main, dark } = toneOf(tone);
  const arc = (i) => arcPath(middle, middle, 23, i * 90 + 20, i * 90 + 70);
  return [
    lit && halo(middle, middle, middle, tone),
    circle(middle, middle, 29, { ...stroke(INK, 2), fill: linear(['#dbe8ff', '#7f96bd', '#26334f']) }),
    circle(middle, middle, 25.5, { ...stroke(INK, 1.2), fill: radial([darken(main, lit ? 0.3 : 0.6), darken(dark, 0.6)]) }),
    lit && times(4, (i) => neon(arc(i), tone, 1.6)),
    arrow(middle, middle - 3, 28, 42, { tone }),
  ];
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  battle.movie('teleport/teleport.lwf', 100, 100, {
    teleport_in: clip(TELEPORT, 'teleport_in_done', teleportation(1), { fadein_start: 0.35 }),
    teleport_out: clip(TELEPORT, 'teleport_out_done', teleportation(-1), { fadeout_start: 0.35 }),
  });
  battle.movie('critical_hit/critical_hit.lwf', 130, 80, { main: announcement('CRITICAL!', 'red', -10) });
  battle.movie('direct_hit/direct_hit.lwf', 130, 80, { main: announcement('DIRECT HIT!', 'gold', 16) });
  bossMovies(battle);

  battle.particles('enemy-death.plist', emitters.fireworks('fire', {
    art: sprites.glow(), burst: 40, life: [0.45, 0.95], radius: [6, 26], radial: true, speed: [90, 340], drag: 3.6, size: [20, 46], grow: [1, 0.6, 0.1],
  }));

  battle.picture('enemy_attack_backing.png', 16.5, 16.5,
    rect(0.6, 0.6, 15.3, 15.3, { ...stroke('#8fb4e8', 1), rx: 4.5, fill: linear(['#16274d', INK]), fillOpacity: 0.92 }));
  battle.picture('obstacles/gyropad/gyropad_active.png', PAD_SIZE, PAD_SIZE, gyropad('cyan', true));
  battle.picture('obstacles/gyropad/gyropad_inactive.png', PAD_SIZE, PAD_SIZE, gyropad('grey', false));
}
