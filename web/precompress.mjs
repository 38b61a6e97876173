// Writes FILE.br and FILE.gz beside every file of the built site that compresses, so that the
// server sends them as they are: node web/precompress.mjs SITE_DIR. A file whose copies are newer
// than itself is left alone.
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const COMPRESSED = ['.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.svg', '.ttf', '.ttc'];
// Brotli's best takes minutes over the complete CJK faces, fetched only for typed names.
const BEST_UP_TO_BYTES = 8 * 1024 * 1024;

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

function upToDate(copy, source) {
  try {
    return statSync(copy).mtimeMs >= statSync(source).mtimeMs;
  } catch {
    return false;
  }
}

const [site] = process.argv.slice(2);
let written = 0;
for (const file of filesUnder(site).filter((path) => COMPRESSED.includes(extname(path)))) {
  if (upToDate(`${file}.br`, file) && upToDate(`${file}.gz`, file)) continue;
  const body = readFileSync(file);
  const quality = body.length <= BEST_UP_TO_BYTES ? constants.BROTLI_MAX_QUALITY : 5;
  writeFileSync(`${file}.br`, brotliCompressSync(body, {
    params: { [constants.BROTLI_PARAM_QUALITY]: quality, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
  }));
  writeFileSync(`${file}.gz`, gzipSync(body, { level: 9 }));
  written += 1;
}
if (written) console.log(`precompressed ${written} files of ${site}`);
