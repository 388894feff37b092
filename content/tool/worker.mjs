// One process of the render pool: turns recipes into files of the cache.
import { cachePath, writeAtomically } from './cache.mjs';

process.on('message', async ({ renderer, input, hash, afterCrash }) => {
  try {
    const { render } = await import(`./render/${renderer}/index.mjs`);
    writeAtomically(cachePath(hash), await render(input, afterCrash));
    process.send({ fault: null });
  } catch (error) {
    process.send({ fault: error.message });
  }
});
