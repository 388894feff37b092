// What an asset family writes into: one folder of the packaged assets.
import path from 'node:path';
import { art } from '../kit/svg.mjs';
import { compileMovie } from './movie.mjs';
import { compileParticles } from './particles.mjs';

const soundRecipe = (voices, options) => ({ ...options, voices: [voices].flat(Infinity).filter(Boolean) });

export class Folder {
  /** `add` receives each asset: its `path`, and either its `data` or a `renderer` with its `input`. */
  constructor(location, add) {
    this.location = location;
    this.add = add;
  }

  /** A folder below this one. */
  in(subfolder) {
    return new Folder(this.pathOf(subfolder), this.add);
  }

  /** A picture, from a size in points and SVG fragments, or from a finished `art(...)`. */
  picture(name, ...drawing) {
    const { svg } = typeof drawing[0] === 'number' ? art(...drawing) : drawing[0];
    this.add({ path: this.pathOf(name), renderer: 'picture', input: svg });
  }

  /** A movie of a size in points, with its textures beside it. */
  movie(name, width, height, labels) {
    const { data, textures } = compileMovie(path.basename(name, '.lwf'), width, height, labels);
    this.file(name, JSON.stringify(data));
    for (const texture of textures) this.in(path.dirname(name)).picture(texture.name, texture.art);
  }

  /** A particle effect, with its texture beside it. */
  particles(name, emitter) {
    const texture = `${path.basename(name, '.plist')}_particle.png`;
    this.file(name, compileParticles(texture, emitter));
    this.in(path.dirname(name)).picture(texture, emitter.art);
  }

  /** An MP3 of the voices. Options: `room` (seconds of reverberation), `loop` (its length in seconds), `loudness`. */
  sound(name, voices, options = {}) {
    this.add({ path: this.pathOf(name), renderer: 'sound', input: JSON.stringify(soundRecipe(voices, options)) });
  }

  /** An MP4 of one movie label, on black, with the voices as its soundtrack. */
  video(name, width, height, label, voices, options = {}) {
    const { data, textures } = compileMovie(name, width, height, { label });
    const recipe = { movie: data, drawings: textures.map((texture) => texture.art.svg), sound: soundRecipe(voices, options) };
    this.add({ path: this.pathOf(name), renderer: 'video', input: JSON.stringify(recipe) });
  }

  /** A file with exactly these bytes. */
  file(name, data) {
    this.add({ path: this.pathOf(name), data });
  }

  pathOf(name) {
    return path.posix.join(this.location, name);
  }
}
