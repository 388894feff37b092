// One frame of a compiled movie as SVG, drawn as the engine's player would draw it.

function sample(keys, frame) {
  let at = 0;
  while (at + 2 < keys.length && keys[at + 2] <= frame) at += 2;
  if (at + 2 === keys.length) return keys[at + 1];
  return keys[at + 1] + (keys[at + 3] - keys[at + 1]) * (frame - keys[at]) / (keys[at + 2] - keys[at]);
}

/** `textures` are `{ id, width, height }`, each naming an element that the surrounding document defines. */
export function frameSvg(movie, textures, frame) {
  return movie.layers.filter((layer) => layer.first <= frame && frame <= layer.last).map((layer) => {
    const [x, y, scaleX, scaleY, rotation, opacity] = ['x', 'y', 'scaleX', 'scaleY', 'rotation', 'opacity']
      .map((name) => sample(layer[name], frame));
    if (opacity < 0.01 || Math.abs(scaleX * scaleY) < 1e-4) return '';
    const { id, width, height } = textures[layer.texture];
    // SVG cannot add colours; "screen" comes closest.
    return `<use href="#${id}" opacity="${opacity}" style="mix-blend-mode:${layer.additive ? 'screen' : 'normal'}" transform="translate(${x} ${y})
      rotate(${rotation}) scale(${scaleX} ${scaleY}) translate(${-layer.anchor[0] * width} ${-layer.anchor[1] * height})"/>`;
  }).join('');
}
