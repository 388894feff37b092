// The intro video: five comets, one of each element, are slung together, and the logo is born from the collision.
import {
  art, delayed, elements, fadeInOut, faded, fx, layer, logo, moved, polar, radial, rect, sprites, starfield, text, track, tween,
} from '../kit/index.mjs';
import { bell, boom, brass, glitter, later, pad, riser, run } from '../kit/sound.mjs';

const SIZE = 320;
const SECONDS = 4;
const IMPACT = 1.4;
const AFTERGLOW = SECONDS - IMPACT;

function comet(tone, index) {
  const distance = track(tween(135, 0, IMPACT, 'in'));
  const angle = (t) => index * 72 + 420 * (t / IMPACT) ** 2;
  const flight = {
    add: true, seconds: IMPACT, opacity: tween(0, 1, 0.4),
    x: (t) => polar(0, 0, distance(t), angle(t))[0], y: (t) => polar(0, 0, distance(t), angle(t))[1],
  };
  return [
    layer(sprites.streak(tone, 90, 24), { ...flight, anchor: [0.5, 0.3], rotate: (t) => angle(t) + 100, scaleY: tween(0.4, 1.3, IMPACT) }),
    layer(sprites.glow(tone, 56), flight),
    layer(sprites.glint(tone, 40), flight),
  ];
}

export default function (root) {
  // The sky ends in black, like the screen around the video.
  const sky = art(SIZE, SIZE, starfield(SIZE, SIZE, { seed: 'intro', density: 2 }), rect(0, 0, SIZE, SIZE, radial([[0.4, '#000', 0], [1, '#000', 1]])));
  const layers = faded(fadeInOut(SECONDS, 0.3, 0.4),
    layer(sky),
    elements.map(comet),
    delayed(IMPACT,
      fx.sunburst('blue', 160, { seconds: AFTERGLOW }),
      fx.ring('cyan', 160, { seconds: 0.8 }),
      elements.map((tone) => fx.burst(tone, 150, { seconds: 0.9, count: 6, seed: tone })),
      layer(art(300, 130, logo(150, 65, 296)), { scale: tween(0.2, 1, 0.45, 'back') }),
      fx.flash('white', 170, { seconds: 0.45 }),
      delayed(0.6, moved(0, 78, layer(art(220, 20, text('PULL BACK. LET FLY.', 110, 10, 12, { fill: '#b8f4ff', spacing: 3 })), { opacity: tween(0, 1, 0.5) })))));

  const soundtrack = [
    riser(IMPACT, 110), run(bell, 'A4 C5 E5 A5 B5', IMPACT / 5, 0.5, { gain: 0.3 }),
    later(IMPACT, boom(1.3), run(brass, 'A2 E4 A4 C#5', 0, 1.4), run(pad, 'A3 E4 B4 E5', 0, AFTERGLOW - 0.3), glitter(10, 1.2))];
  root.in('movies').video('intro_movie.mp4', SIZE, SIZE, { seconds: SECONDS, layers }, soundtrack, { room: 1.2 });
}
