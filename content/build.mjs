// Builds every packaged asset: node content/build.mjs [--out DIR]
import path from 'node:path';
import { parseArgs } from 'node:util';
import { collect } from './tool/catalogue.mjs';
import { publish } from './tool/output.mjs';
import { buildDir } from './tool/paths.mjs';
import { renderMissing } from './tool/pool.mjs';

const { values } = parseArgs({ options: { out: { type: 'string', default: path.join(buildDir, 'assets') } } });

// One faulty source does not hold back the rest: everything else is built, and the faults are listed last.
const { assets, faults } = await collect();
faults.push(...await renderMissing(assets));
const written = publish(assets, path.resolve(values.out));

console.log(`content: ${assets.length} assets, ${written} updated`);
for (const fault of faults) console.error(`error: ${fault}`);
process.exitCode = faults.length ? 1 : 0;
