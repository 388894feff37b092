// The sounds of a battle.
import {
  bell, blip, boom, brass, clang, click, glitter, later, noise, pad, pluck, riser, run, strewn, thump, tone, whoosh, zap,
} from '../../kit/sound.mjs';

/** What each element sounds like, for some seconds; attacks, hits and super powers are built on it. */
const ELEMENTS = {
  fire: (seconds) => [
    noise(seconds, { low: [900, 3200, 500], drive: 2.5, attack: 0.02, decay: 3, tremolo: [27, 0.4], gain: 0.7 }),
    strewn(Math.round(seconds * 20), seconds * 0.8, (pick) => click(pick(1800, 5000), { gain: 0.7 }))],
  water: (seconds) => [
    noise(seconds, { band: [3200, 900], attack: 0.015, gain: 0.8 }),
    strewn(Math.round(seconds * 22), seconds * 0.8, (pick) => tone('sine', [pick(280, 600), pick(900, 1700)], 0.07, { decay: 2, gain: 0.4 }))],
  earth: (seconds) => [
    noise(seconds, { low: [700, 160], drive: 3, tremolo: [19, 0.6], decay: 3, gain: 1.5 }),
    strewn(Math.round(seconds * 14), seconds * 0.7, (pick) => click(pick(350, 1100), { gain: 3 }))],
  light: (seconds) => [run(bell, 'E6 B6 E7', 0.03, seconds, { gain: 0.3 }), noise(seconds * 0.7, { high: [4000, 9000], gain: 0.2 })],
  shadow: (seconds) => [
    tone('saw', [196, 82], seconds, { detune: 45, low: [2000, 250], resonance: 4, vibrato: [9, 0.8], decay: 2.5, gain: 0.45, wet: 0.6 }),
    whoosh([1500, 250], seconds, { gain: 0.9 })],
};

const laser = (level) => [
  zap([2400, 700 / level, 420 / level], 0.25 + level * 0.18, { detune: level * 10, vibrato: [45, 0.7], decay: 2 }),
  level > 1 && tone('square', [220, 110], 0.2 + level * 0.2, { low: 900, tremolo: [38, 0.6], decay: 2, gain: 0.3 }),
  level > 2 && boom(0.6, 1800)];

const EFFECTS = {
  aiming: [tone('triangle', [220, 520], 0.28, { attack: 0.04, decay: 1, release: 0.1, tremolo: [32, 0.5] }), click(1800, { gain: 0.6 })],
  bounce: [tone('sine', [260, 560, 430], 0.12, { decay: 4, wet: 0.1 }), click(1500)],
  boss_appears: [
    boom(1.4, 1200),
    [0.1, 0.85, 1.6].map((at) => later(at, tone('saw', [330, 466, 466, 392], 0.62, { low: 1900, attack: 0.05, decay: 0.4, release: 0.15, gain: 0.3 }), thump(110, 0.4))),
    run(brass, 'D2 A2 Eb3', 0, 2.6, { attack: 0.4 })],
  turn_enemy: [run(brass, 'D3 Ab3', 0, 0.16), later(0.18, run(brass, 'C#3 G3', 0, 0.45), thump(120, 0.3))],

  component_burst: strewn(6, 0.24, (pick) => zap([pick(1400, 2100), 380], 0.1)),
  component_explosion: [boom(0.95, 4500), click(900, { gain: 3 })],
  component_laser_1: laser(1),
  component_laser_2: laser(2),
  component_laser_3: laser(3),
  component_seeker: [0, 0.09, 0.18].map((at) => later(at, whoosh([700, 3400], 0.3), tone('triangle', [500, 1400], 0.25, { gain: 0.25 }))),
  component_seekerlance: [clang(1320, 0.3, { gain: 0.3 }), whoosh([5200, 1300], 0.42), zap([700, 2600], 0.3, { gain: 0.25 })],
  component_shockwave: [thump(170, 0.5), tone('saw', [140, 60], 0.7, { low: [2600, 200], resonance: 5, tremolo: [15, 0.7], decay: 2.5, gain: 0.45 })],

  shield_hit: [clang(540, 0.26), thump(200, 0.1, { gain: 0.6 })],
  shield_broken: [clang(380, 0.4), noise(0.5, { high: 2800, gain: 0.45 }), strewn(12, 0.4, (pick) => clang(pick(1700, 4200), 0.16, { gain: 0.2 }))],
  gyropad_aim: [click(900, { gain: 3 }), tone('saw', [110, 330], 0.42, { low: 1500, tremolo: [24, 0.7], decay: 0.5, release: 0.1, gain: 0.45 })],
  gyropad_fire: [thump(230, 0.16), zap([300, 1900], 0.24), whoosh([1000, 4500], 0.3)],
  teleport_in: [tone('sine', [2100, 330], 0.5, { vibrato: [30, 2], attack: 0.15, decay: 1, release: 0.15, gain: 0.45 }), later(0.4, bell(660, 0.35), thump(160, 0.15, { gain: 0.5 }))],
  teleport_out: [bell(660, 0.25), tone('sine', [330, 2600], 0.55, { vibrato: [30, 2], decay: 2, release: 0.2, gain: 0.5 }), whoosh([900, 6000], 0.5, { gain: 0.6 })],

  powerup_appears: [tone('sine', [400, 1100], 0.12, { gain: 0.5 }), later(0.09, run(bell, 'G5 D6', 0.07, 0.35))],
  powerup_collected: run(blip, 'E5 A5 C#6 E6', 0.045, 0.12),
  powerup_aimguide: [run(blip, 'A5 A5 A5', 0.09, 0.045), later(0.28, tone('sine', 1760, 0.35, { gain: 0.45 }))],
  powerup_attackup: [run(brass, 'A3 E4 A4', 0.07, 0.32), clang(880, 0.3, { gain: 0.25 })],
  powerup_hyperspeed: [zap([260, 700, 3000], 0.45, { decay: 1, release: 0.15, tremolo: [30, 0.5] }), whoosh([600, 6000], 0.5)],
  powerup_medpack: run((pitch, seconds) => tone('triangle', pitch, seconds, { attack: 0.02, wet: 0.6 }), 'F5 A5 C6 F6', 0.08, 0.45),
  powerup_timewarp: [[0, 0.16, 0.28, 0.37, 0.43, 0.47].map((at) => click(2200, { at })), tone('sine', [900, 300, 1400], 0.7, { vibrato: [7, 1], decay: 1.5, release: 0.2, gain: 0.35 })],

  loot_crate: [boom(0.45, 2200), later(0.08, strewn(9, 0.45, (pick) => clang(pick(1900, 3100), 0.14, { gain: 0.25 })))],
  reward_collected: [bell(1319, 0.09), later(0.06, bell(1976, 0.3))],
  perfect_round: [run(pluck, 'G4 B4 D5 G5 B5', 0.06, 0.3), later(0.3, run(bell, 'D6 G6', 0, 0.8), glitter(6, 0.4))],
  mission_transition: [whoosh([200, 2600, 500], 1.3), tone('saw', [65, 196, 98], 1.3, { detune: 20, low: 700, attack: 0.5, decay: 1, release: 0.5, gain: 0.3 })],
  mission_victory: [
    run(brass, 'G4 C5 E5', 0.13, 0.15), later(0.39, run(brass, 'C4 E4 G5', 0, 0.36), thump()),
    later(0.78, run(brass, 'F4 A4 F5', 0, 0.2)), later(1, run(brass, 'G4 B4 G5', 0, 0.2)),
    later(1.24, run(brass, 'C3 G4 E5 C6', 0, 1.3), thump(140, 0.4), noise(1.2, { high: 6000, gain: 0.2 }), glitter(10, 0.9))],
  mission_failed: [run(brass, 'E4 D4 C4', 0.32, 0.36), later(0.96, run(brass, 'A2 E3 A3', 0, 1.4), run(pad, 'C4', 0, 1.4), thump(90, 0.7))],
};

export default function (root) {
  const folder = root.in('sounds/sfx');
  for (const [name, voices] of Object.entries(EFFECTS)) folder.sound(`sfx_${name}.mp3`, voices);
  for (const [element, texture] of Object.entries(ELEMENTS)) {
    folder.sound(`sfx_attack_${element}.mp3`, [whoosh([500, 3000], 0.24), later(0.06, texture(0.45))]);
    folder.sound(`sfx_hit_${element}.mp3`, [thump(210, 0.14), click(2000), texture(0.22)], { room: 0.3 });
    folder.sound(`sfx_superpower_${element}.mp3`, [riser(0.7), later(0.7, boom(1.1), texture(1.4), run(brass, 'D3 A3 D4', 0, 1.2))], { room: 1.1, loudness: 0.21 });
  }
}
