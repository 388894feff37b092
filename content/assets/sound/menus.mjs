// The sounds of menus, rewards, summoning and growing units.
import { times } from '../../kit/index.mjs';
import {
  bell, blip, boom, brass, clang, click, glitter, later, noise, pad, pluck, riser, run, strewn, thump, tone, whoosh,
} from '../../kit/sound.mjs';

// Heard all the time, so they are softer and drier than the rest.
const TAP = { loudness: 0.09, room: 0.2 };
const RARITIES = ['common', 'uncommon', 'rare', 'high_rare', 'super_rare', 'epic'];

const coins = (count, seconds) => strewn(count, seconds, (pick) => clang(pick(2100, 3300), 0.15, { gain: 0.3 }));

/** Each rarity adds to the fanfare of the one below. */
function obtained(rank) {
  const notes = ['C5', 'G5', 'C6', 'D6', 'E6', 'G6', 'C7'].slice(0, rank + 2);
  const held = 0.5 + rank * 0.22;
  return [
    run(bell, notes.join(' '), 0.075, held),
    later(notes.length * 0.075,
      rank >= 2 && glitter(rank * 3, held * 0.7),
      rank >= 3 && run(brass, ['C4', 'G4', 'E5', 'C3', 'G5'].slice(0, rank).join(' '), 0, held),
      rank >= 4 && thump(140, 0.5),
      rank >= 5 && noise(held, { high: 5500, gain: 0.25 }))];
}

const TAPS = {
  button_positive: run(pluck, 'A5 E6', 0.045, 0.11),
  button_negative: run(pluck, 'E5 A4', 0.055, 0.12),
  button_swipe: whoosh([900, 3600], 0.16),
  button_navigation_1: [tone('sine', [880, 1175], 0.07), click(3200, { gain: 0.6 })],
};

const FOLDERS = {
  '': {
    purchase_confirm: [click(1200, { gain: 2.5 }), later(0.05, run(bell, 'C6 E6 G6', 0.06, 0.55), coins(4, 0.25))],
    sell_confirm: [coins(9, 0.4), later(0.3, bell(1568, 0.4))],
    player_level_up: [run(brass, 'D4 F#4 A4 D5', 0.1, 0.14), later(0.42, run(brass, 'D3 A4 D5 F#5', 0, 1.1), thump(150, 0.35), run(bell, 'A5 D6 F#6 A6 D7', 0.09, 0.6, { gain: 0.25 }))],
    unit_levelup: [run(blip, 'C5 E5 G5 C6 E6', 0.055, 0.1), later(0.28, run(bell, 'G6 C7', 0, 0.6, { gain: 0.3 }))],
    enhancement: [riser(0.6, 165), later(0.6, thump(170, 0.3), run(bell, 'E5 B5 E6', 0.03, 0.8), glitter(6, 0.5))],
    enhancement_absorb: [whoosh([3500, 500], 0.35), tone('sine', [1200, 300, 620], 0.4, { attack: 0.1, decay: 1, release: 0.12, vibrato: [22, 0.8], gain: 0.5 })],
    ehnchament_overload: [boom(1), noise(0.7, { band: 3800, tremolo: [46, 1], gain: 0.8 }), later(0.1, run(brass, 'E3 B3 E4 G#4 B4', 0.04, 1.1), glitter(10, 0.9))],
    morph: [riser(1.4, 82), run(pluck, 'A3 E4 A4 B4 E5 A5 B5 E6', 0.17, 0.3, { gain: 0.3 }), later(1.4, boom(1.1), run(pad, 'A3 E4 A4 C#5 E5', 0, 1.7, { attack: 0.03, low: 3000 }), glitter(12, 1.2))],
  },
  gacha: {
    gacha_normal: [clang(220, 0.3), thump(), later(0.15, riser(1.3, 98)), later(1.45, thump(190, 0.3), whoosh([3000, 600], 0.5), run(bell, 'G5 D6', 0.08, 0.7))],
    gacha_premium: [clang(165, 0.4), thump(), later(0.15, riser(1.6, 131), run(bell, 'C5 E5 G5 B5 C6 E6 G6 B6', 0.2, 0.4, { gain: 0.25 })), later(1.75, boom(0.9), run(brass, 'C4 G4 C5 E5', 0, 1), glitter(12, 0.9))],
  },
  mission_menu: {
    launch_mission: [thump(130, 0.4), riser(1, 65), noise(2.2, { low: [250, 2400, 350], drive: 2, attack: 0.8, decay: 2.5, release: 0.6, tremolo: [23, 0.25] }), later(0.85, whoosh([5000, 500], 0.9))],
  },
  mission_result: {
    crate_appear: [whoosh([2200, 600], 0.14), later(0.11, thump(170, 0.2), click(700, { gain: 3 }))],
    crate_open: [click(1000, { gain: 3 }), tone('saw', [130, 260], 0.16, { band: 900, resonance: 4, decay: 0.5 }), later(0.16, run(bell, 'E5 A5 E6', 0.05, 0.5))],
    pod_open: [clang(330, 0.16), noise(0.5, { high: [5000, 2000], attack: 0.03, gain: 0.5 }), later(0.18, tone('sine', [440, 1320], 0.25, { gain: 0.4 }), glitter(6, 0.4))],
  },
  first_time_acquisition: Object.fromEntries(RARITIES.map((rarity, rank) => [`item_obtain_${rarity}`, obtained(rank)])),
};

export default function (root) {
  const sfx = root.in('sounds/sfx');
  for (const [name, voices] of Object.entries(TAPS)) sfx.sound(`sfx_${name}.mp3`, voices, TAP);
  for (const [folder, effects] of Object.entries(FOLDERS)) {
    for (const [name, voices] of Object.entries(effects)) sfx.in(folder).sound(`sfx_${name}.mp3`, voices, { room: 0.8 });
  }

  const ticks = times(10, (i) => blip(i % 2 ? 1568 : 1319, 0.04, { at: i * 0.06 }));
  sfx.sound('mission_result/sfx_count_up_loop.mp3', ticks, { ...TAP, loop: 0.6 });

  // The hum outlasts the loop by its fade, so that it overlaps itself.
  const hum = tone('saw', 110, 1, { low: 700, resonance: 3, attack: 0.2, release: 0.2, decay: 0, tremolo: [10, 0.4], gain: 0.4 });
  const slide = [hum, times(8, (i) => click(1400, { at: i * 0.1 }))];
  // The summon screen preloads the slide under the shorter name.
  for (const name of ['sfx_gacha_slide_loop.mp3', 'sfx_gacha_slide.mp3']) sfx.sound(`gacha/${name}`, slide, { ...TAP, loop: 0.8 });
}
