// Renders whatever the cache lacks, on all cores. The workers are processes, so a crash in a native library
// costs one asset and is reported under that asset's name.
import { fork } from 'node:child_process';
import os from 'node:os';
import { isCached } from './cache.mjs';

const PROGRESS_INTERVAL_MS = 2000;
const CRASH = 'the renderer crashed (is a filtered, clipped or faded shape far outside the picture?)';

const effortOf = ({ renderer, input }) => (renderer === 'video' ? Number.MAX_SAFE_INTEGER : input.length);

class Worker {
  /** Resolves to null, or to what went wrong. */
  async render(asset) {
    const fault = await this.attempt(asset, false);
    return fault === CRASH ? this.attempt(asset, true) : fault;
  }

  attempt({ renderer, input, hash }, afterCrash) {
    this.process ??= this.start();
    return new Promise((resolve) => {
      this.finish = resolve;
      this.process.send({ renderer, input, hash, afterCrash });
    });
  }

  start() {
    return fork(new URL('./worker.mjs', import.meta.url), { stdio: ['ignore', 'ignore', 'ignore', 'ipc'] })
      .on('message', ({ fault }) => this.finish(fault))
      .on('exit', () => {
        this.process = null;
        this.finish(CRASH);
      });
  }

  stop() {
    this.process?.disconnect();
  }
}

/** Returns the faults met. */
export async function renderMissing(assets) {
  const missing = assets.filter((asset) => asset.renderer && !isCached(asset.hash));
  // The slowest go first, so that no core is left with one of them at the end.
  const queue = [...new Map(missing.map((asset) => [asset.hash, asset])).values()]
    .sort((a, b) => effortOf(a) - effortOf(b));
  const total = queue.length;
  const faults = [];
  // Counted when finished, so that the slow ones still under way at the end do not read as done.
  let finished = 0;
  const progress = setInterval(() => console.log(`content: rendered ${finished}/${total}`), PROGRESS_INTERVAL_MS);

  async function drain() {
    const worker = new Worker();
    for (let asset = queue.pop(); asset; asset = queue.pop()) {
      const fault = isCached(asset.hash) ? null : await worker.render(asset);
      if (fault) faults.push(`content/${asset.source}: ${asset.path}: ${fault}`);
      finished++;
    }
    worker.stop();
  }

  await Promise.all(Array.from({ length: Math.min(total, os.availableParallelism()) }, drain));
  clearInterval(progress);
  return faults;
}
