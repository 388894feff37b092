// The loot mini-game's box, coins and sparkle.
import {
  art, circle, clip, darken, delayed, emitters, fx, halo, icon, layer, linear, sprites, star, stroke, tones, tween, wave,
} from '../../kit/index.mjs';

const BOX_SECONDS = 1;
const BURST_AT = 0.7;

export function coin(cx, cy, radius) {
  const { light, main, dark } = tones.gold;
  return [
    circle(cx, cy, radius, { ...stroke(darken(dark, 0.5), radius * 0.14), fill: linear([light, main, dark], 30) }),
    circle(cx, cy, radius * 0.72, { ...stroke(dark, radius * 0.08), fill: linear([main, light], 30) }),
    star(cx, cy, radius * 0.56),
  ];
}

/** The chest rattles harder and harder, and flies open. */
function lootBox() {
  const chest = (shape) => art(52, 52, icon(shape, 26, 26, 46, { tone: 'gold' }));
  const strain = (t) => t / BURST_AT;
  return [
    layer(art(90, 90, halo(45, 45, 45, 'gold', 0.8)), { add: true, scale: tween(0.7, 1.2, BURST_AT) }),
    delayed(BURST_AT, layer(sprites.rays('gold', 130, 12), { add: true, scale: tween(0.3, 1, 0.2, 'out'), rotate: tween(0, 20, 0.3), opacity: 0.8 })),
    layer(chest('locked-chest'), { seconds: BURST_AT, rotate: (t) => 13 * strain(t) * Math.sin(t * 48), scale: (t) => 1 + 0.25 * strain(t) ** 2 }),
    layer(chest('open-treasure-chest'), { from: BURST_AT, scale: tween(1.4, 1, 0.25, 'back') }),
    delayed(BURST_AT, fx.impact('gold', 85, { seconds: BOX_SECONDS - BURST_AT - 0.02 })),
  ];
}

export default function (root) {
  const battle = root.in('iphonehd/quest_battle');
  battle.movie('coin/coin.lwf', 28, 28, {
    main: clip(0.8, 'main_done', [
      layer(art(36, 36, halo(18, 18, 18, 'gold', 0.6)), { add: true }),
      layer(art(24, 24, coin(12, 12, 10.5)), { scaleX: wave(1, 0.3, 0.8) }),
      layer(sprites.glint('gold', 16), { add: true, x: 5, y: -6, scale: [[0, 1], [0.25, 0], [0.6, 0], [0.8, 1]] }),
    ]),
  });
  // No tap on the box counts, so it claims little more room than the chest fills.
  battle.movie('loot_explosion/loot_explosion.lwf', 36, 36, {
    main: clip(BOX_SECONDS, 'main_done', lootBox(), { start_smoke: BURST_AT - 0.05, end_smoke: BOX_SECONDS - 0.03 }),
  });

  const brief = { life: [0.24, 0.3], colours: [tones.gold.light] };
  battle.particles('loot_explosion/smoke_puff.plist', emitters.smoke('gold', { ...brief, burst: 10, speed: [80, 220], size: [50, 80] }));
  battle.particles('loot_explosion/smoke_ring.plist', emitters.smoke('gold', { ...brief, burst: 22, radius: [30, 34], speed: [380, 420], size: [30, 44] }));
  battle.particles('launch_particles/loot_particles.plist', emitters.aura('gold', { rate: 26, radius: [8, 16], gravity: [0, -20] }));
}
