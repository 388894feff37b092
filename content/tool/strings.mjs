// Merges the rows "KEY | English | Japanese" of all areas into the game's two string tables.

const PLACEHOLDER = /%[A-Za-z_]\w*%|%\d*[dsif]|\{\w+\}|<\/?[bygr]>/g;

const placeholdersOf = (text) => (text.match(PLACEHOLDER) ?? []).sort().join(' ');

/** What would go wrong when the game reads this row, if anything. */
function faultOf(columns) {
  if (columns.length !== 3 || columns.includes('')) return 'expected "KEY | English | Japanese"';
  const [key, english, japanese] = columns;
  if (key.includes('=')) return 'a key cannot hold "="';
  if (columns.some((text) => /^"|[";]$/.test(text))) return 'the game trims quotes and semicolons at the ends: use “ ”';
  if (placeholdersOf(english) !== placeholdersOf(japanese)) return 'the languages differ in placeholders or colour tags';
  return null;
}

/** `files` are `{ name, text }`. Returns both tables as text, and the faults found. */
export function stringTables(files) {
  const rows = new Map();
  const faults = [];
  for (const { name, text } of files) {
    text.split('\n').forEach((line, index) => {
      if (!line.trim() || line.startsWith('#')) return;
      const where = `${name}:${index + 1}`;
      const columns = line.split('|').map((column) => column.trim());
      const [key, english, japanese] = columns;
      const fault = faultOf(columns);
      const earlier = rows.get(key);
      if (fault) faults.push(`${where}: ${fault}`);
      else if (!earlier) rows.set(key, { english, japanese, where });
      else if (earlier.english !== english || earlier.japanese !== japanese) {
        faults.push(`${where}: "${key}" has different texts in ${earlier.where}`);
      }
    });
  }
  const table = (language) => [...rows.keys()].sort().map((key) => `"${key}" = "${rows.get(key)[language]}";\n`).join('');
  return { english: table('english'), japanese: table('japanese'), faults };
}
