// Lists the Game Icons shapes whose name holds one of the words: node content/icons.mjs WORD...
import { iconNames } from './kit/icon.mjs';

for (const word of process.argv.slice(2)) {
  console.log(`${word}: ${iconNames().filter((name) => name.includes(word)).join(' ')}`);
}
