// What an asset family writes into: one folder of the packaged assets.
import path from 'node:path';
import { art } from '../kit/svg.mjs';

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

  /** A file with exactly these bytes. */
  file(name, data) {
    this.add({ path: this.pathOf(name), data });
  }

  pathOf(name) {
    return path.posix.join(this.location, name);
  }
}
