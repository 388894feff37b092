// What the battle announces: turns, victory and defeat, the hit counter's captions and the boss's warning.
import {
  INK, art, clip, delayed, emitters, fadeInOut, faded, fx, group, icon, layer, linear, moved, polygon, radial, rect, sprites, text, times,
  title, tones, tween, wave,
} from '../../kit/index.mjs';

const PLAIN_TEXTS = {
  boss_escaped: ['BOSS ESCAPED', 'purple'], enemy_turn: ['ENEMY TURN', 'red'], hits: ['HITS', 'gold'], mission_failed: ['MISSION FAILED', 'red'],
  mission_start: ['MISSION START', 'cyan'], victory: ['VICTORY', 'gold'], you_lose: ['YOU LOSE', 'red'], your_turn: ['YOUR TURN', 'cyan'],
  perfect: ['PERFECT', 'gold'], superpower: ['SUPER POWER', 'gold'],
};
const ALLY_TURN_NOTES = ['', "YOU'RE UP NEXT", 'YOU PLAY IN 2 TURNS', 'YOU PLAY IN 3 TURNS'];

const headline = (words, size, tone, width = 320) => art(width, size * 1.6, title(words, width / 2, size * 0.8, size, { tone }));

/** A headline that crashes down from in front of the screen. */
function slam(drawing, tone, seconds) {
  const impact = 0.22;
  return [
    delayed(impact, fx.flash(tone, 150, { seconds: 0.5 }), fx.ring(tone, 190, { seconds: 0.6, squash: 0.45 }), fx.burst(tone, 170, { count: 18, seconds: 0.7 })),
    layer(drawing, { scale: [[0, 3], [impact, 0.94, 'in'], [impact + 0.15, 1, 'out'], [seconds, 1.06]], opacity: fadeInOut(seconds, 0.15, 0.25) }),
    layer(drawing, { add: true, from: impact, seconds: 0.45, scale: tween(1, 1.35, 0.45, 'out'), opacity: tween(0.8, 0, 0.45) }),
  ];
}

function triumph(words, size, seconds) {
  return [
    layer(art(160, 160, rect(0, 0, 160, 160, radial([[0, INK, 0.8], [0.6, INK, 0.5], [1, INK, 0]]))), { scaleX: 2.6, scaleY: 1.3, opacity: fadeInOut(seconds) }),
    fx.sunburst('gold', 170, { seconds }),
    slam(headline(words, size, 'gold'), 'gold', seconds),
    faded(fadeInOut(seconds, 0.5, 0.3), fx.twinkles('gold', 260, 70, { seconds, count: 12 })),
  ];
}

function allyTurn(note) {
  const seconds = 1.5;
  return clip(seconds, 'main_done', [
    fx.banner('ALLY TURN', 'green', { seconds, size: 30 }),
    note && layer(art(220, 26, text(note, 110, 13, 15, { italic: true })), { y: 42, opacity: fadeInOut(seconds, 0.3, 0.2) }),
  ]);
}

/** The game shows this movie at 16/27 of its size, centred well below and to the right of the two numbers. */
function hitCaptions() {
  const shown = 16 / 27;
  const caption = (words, size, tone, above, from) => layer(art(150, size * 1.6, title(words, 8, size * 0.8, size, { tone, anchor: 'start' })), {
    anchor: [0, 0.5], y: -above / shown, from, x: tween(40, -55 / shown, 0.1, 'out'), opacity: tween(0, 1, 0.08),
  });
  return {
    // The game rests the movie on frame 45.
    main: { seconds: 1.6, layers: [caption('DAMAGE', 24, 'white', 204, 0), caption('HITS', 34, 'gold', 176, 0.03)], events: { damage_done: 0.1, hits_done: 0.14 } },
    main_done: { seconds: 0.1, layers: [] },
  };
}

function hazardTape(width) {
  return art(width, 16, rect(0, 0, width, 16, tones.red.main),
    times(width / 20 + 1, (i) => group({ x: i * 20 }, polygon([[0, 0], [10, 0], [-2, 16], [-12, 16]], INK))),
    [0, 14.5].map((y) => rect(0, y, width, 1.5, tones.red.light)));
}

/** Fills the screen; the words are level with the middle of the arena. */
function bossWarning(seconds) {
  const alarm = art(80, 142, rect(0, 0, 80, 142, radial([[0.3, tones.red.dark, 0.15], [1, tones.red.main, 0.8]], { r: 0.72 })));
  const tape = (way) => layer(hazardTape(440), { y: way * 74, x: tween(way * 55, -way * 55, seconds), scaleY: tween(0, 1, 0.2) });
  return faded(fadeInOut(seconds, 0.2, 0.3),
    layer(art(8, 8, rect(0, 0, 8, 8, INK)), { scaleX: 50, scaleY: 84, opacity: 0.55 }),
    layer(alarm, { scale: 4.1, opacity: wave(0.15, 1, seconds / 3) }),
    moved(0, -76,
      layer(art(40, 140, rect(0, 0, 40, 140, linear([INK, tones.red.dark, INK]))), { scaleX: 10, scaleY: tween(0, 1, 0.25, 'out'), opacity: 0.9 }),
      tape(1), tape(-1),
      layer(art(130, 130, icon('daemon-skull', 65, 65, 120, { flat: tones.red.main })), { opacity: wave(0.2, 0.5, seconds / 3), scale: tween(0.85, 1.05, seconds) }),
      moved(0, -8, slam(headline('WARNING', 50, 'red'), 'red', seconds)),
      layer(art(260, 26, text('BOSS APPROACHING', 130, 13, 17, { spacing: 3, italic: true })), { y: 38, opacity: [[0.5, 0], [0.8, 1]] })));
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  const announce = (name, labels) => battle.movie(`text/text_${name}/text_${name}.lwf`, 240, 120, labels);
  const banner = (words, tone, seconds, size) => ({ main: clip(seconds, 'main_done', fx.banner(words, tone, { seconds, size })) });

  // The turn banners are brief: the player may aim, and the enemies do shoot, while they show.
  announce('your_turn', banner('YOUR TURN', 'cyan', 1.1, 30));
  announce('enemy_turn', banner('ENEMY TURN', 'red', 0.95, 28));
  announce('ally_turn', Object.fromEntries(ALLY_TURN_NOTES.map((note, turns) => [`main_${turns}`, allyTurn(note)])));
  announce('mission_start', banner('MISSION START', 'gold', 1.4, 35));
  announce('boss_is_fleeing', banner('BOSS IS FLEEING!', 'purple', 1.8, 30));
  announce('squad_down', banner('SQUAD DOWN', 'red', 1.6, 38));
  announce('superpower', { main: clip(2.9, 'main_done', slam(headline('SUPER POWER', 32, 'gold'), 'gold', 2.9).slice(1)) });
  announce('perfect', { main: clip(2.4, 'main_done', triumph('PERFECT!', 52, 2.4)) });
  announce('victory', { main: clip(3, 'main_done', triumph('VICTORY', 58, 3), { start_particles: 0.25, end_particles: 2.8 }) });
  announce('hits', hitCaptions());

  battle.particles('text/text_victory/first_particles.plist', emitters.radiate('gold', { rate: 40, radius: [120, 180], speed: [220, 420], size: [10, 20] }));
  battle.particles('text/text_victory/fireworks.plist', emitters.fireworks('gold', {
    art: sprites.glint(), colours: ['#ffffff', tones.gold.main, tones.pink.main], speed: [160, 560], gravity: [0, 160], size: [22, 44], life: [1.2, 2],
  }));
  for (const [name, [words, tone]] of Object.entries(PLAIN_TEXTS)) {
    battle.picture(`text/text_${name}.png`, headline(words, 34, tone, words.length * 20 + 28));
  }

  battle.movie('boss_intro/boss_intro.lwf', 320, 568, { main: clip(2.7, 'main_done', bossWarning(2.7)) });
}
