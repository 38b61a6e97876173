// Serves the built page: node web/serve.mjs SITE_DIR [--host 127.0.0.1] [--port 8080].
// Also imported by the browser checks. Only files inside SITE_DIR are ever read.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.ttf': 'font/ttf', '.ttc': 'font/collection',
};

export function serve(site, host, port) {
  const root = normalize(site) + sep;
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      // The service worker keeps the files; the server only says what they are.
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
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
