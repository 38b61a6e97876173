// Serves the built page: node web/serve.mjs SITE_DIR [--host 127.0.0.1] [--port 8080].
// Also imported by the browser checks. Only files inside SITE_DIR are ever read. A file goes out
// as its brotli or gzip copy made at build time (web/precompress.mjs) when the request takes that
// encoding, with an ETag, so that a browser's second load gets "304 Not Modified" for each file.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.ttf': 'font/ttf', '.ttc': 'font/collection', '.svg': 'image/svg+xml', '.json': 'application/json',
};
// Best first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// Which encodings the request takes: "gzip, deflate, br", with q=0 refusing one.
function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const refused = params.some((param) => /^\s*q\s*=\s*0(\.0*)?\s*$/.test(param));
    if (name && !refused) accepted.add(name);
  }
  return accepted;
}

// The variant's bytes and tag, read again only when the file changes.
const variants = new Map();
async function loadVariant(file) {
  const { mtimeMs, size } = await stat(file);
  const known = variants.get(file);
  if (known && known.mtimeMs === mtimeMs && known.size === size) return known;
  const body = await readFile(file);
  const tag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 27)}"`;
  const variant = { mtimeMs, size, body, tag };
  variants.set(file, variant);
  return variant;
}

async function chooseVariant(file, acceptEncoding) {
  const accepted = acceptedEncodings(acceptEncoding);
  for (const [encoding, suffix] of ENCODINGS) {
    if (!accepted.has(encoding)) continue;
    try {
      return { encoding, ...(await loadVariant(file + suffix)) };
    } catch {
      // No copy of this file in that encoding.
    }
  }
  return { encoding: null, ...(await loadVariant(file)) };
}

function matches(ifNoneMatch, tag) {
  return !!ifNoneMatch && ifNoneMatch.split(',').some((each) => each.trim().replace(/^W\//, '') === tag);
}

async function answer(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  if (!file.startsWith(root) || path.includes('\0')) {
    response.writeHead(403).end();
    return;
  }
  let variant;
  try {
    variant = await chooseVariant(file, request.headers['accept-encoding']);
  } catch {
    response.writeHead(404).end();
    return;
  }
  // Every load asks again, and an unchanged file costs only this answer's headers.
  const headers = { 'Cache-Control': 'no-cache', ETag: variant.tag, Vary: 'Accept-Encoding' };
  if (matches(request.headers['if-none-match'], variant.tag)) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Type'] = TYPES[extname(file)] || 'application/octet-stream';
  headers['Content-Length'] = variant.body.length;
  if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : variant.body);
}

export function serve(site, host, port) {
  const root = normalize(site) + sep;
  const server = createServer((request, response) => {
    answer(root, request, response).catch((error) => {
      console.error(`serve: ${request.url}: ${error.message}`);
      if (!response.headersSent) response.writeHead(500);
      response.end();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  await serve(args[0], host, port);
  console.log(`Drop Race is served on http://${host}:${port}/ (Ctrl+C stops it)`);
}
