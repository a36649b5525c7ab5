// The browser build in a real browser: Debian's chromium, headless on SwiftShader, as a
// 360x640 phone at pixel ratio 2 with touch. It loads, draws, takes a tap and finger drags,
// and a level played by the bot (?arg=--autoplay) survives a reload in IndexedDB.
//
//   node page-test.mjs SITE_DIR OUT_DIR
//
// SITE_DIR is scripts/build-web's output; OUT_DIR gets the screenshots. Prints what it
// measured (time to the first frame, frames per second) and exits non-zero on a failure.
import { createServer } from 'node:http';
import { readFile, mkdir, writeFile } from 'node:fs/promises';
import { extname, join, resolve } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(resolve(process.env.CANDLES_NODE_MODULES || '.', 'x.js'));
const puppeteer = require('puppeteer-core');

const [siteDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const probe = await page.evaluate(() => window.candlesProbe && window.candlesProbe());
    if (probe && test(probe)) return probe;
    if (Date.now() > end) {
      // What the page showed when it gave up, beside the console of console.txt.
      await page.screenshot({ path: join(outDir, 'web-timeout.png') }).catch(() => {});
      throw new Error(`timed out after ${seconds} s waiting for ${what}: ${JSON.stringify(probe)}`);
    }
    await sleep(50);
  }
}

// A finger on the page through the DevTools protocol, in CSS pixels.
async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type == 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 2, radiusY: 2, force: 1 }],
  });
}

// Drags the finger by `dx` CSS pixels in small steps, then reads the probe within 0.5 s.
async function drag(page, cdp, dx) {
  const x0 = 180, y = 420;
  const before = await page.evaluate(() => window.candlesProbe());
  await touch(cdp, 'touchStart', x0, y);
  const steps = 6;
  for (let i = 1; i <= steps; ++i) {
    await touch(cdp, 'touchMove', x0 + (dx * i) / steps, y);
    await sleep(16);
  }
  const started = Date.now();
  let best = before;
  while (Date.now() - started < 500) {
    await sleep(40);
    const now = await page.evaluate(() => window.candlesProbe());
    if (Math.abs(now.runnerX - before.runnerX) > Math.abs(best.runnerX - before.runnerX)) best = now;
  }
  const after = await page.evaluate(() => window.candlesProbe());
  await touch(cdp, 'touchEnd');
  return { before, after, best };
}

const server = createServer(async (request, response) => {
  const path = new URL(request.url, 'http://x').pathname;
  try {
    const body = await readFile(join(siteDir, path == '/' ? 'index.html' : path));
    response.writeHead(200, { 'Content-Type': kinds[extname(path)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const origin = `http://127.0.0.1:${server.address().port}`;
await mkdir(outDir, { recursive: true });

const browser = await puppeteer.launch({
  executablePath: process.env.CANDLES_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
let code = 0;
const log = [];  // the page's console, kept beside the screenshots
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    const text = m.text();
    log.push(text);
    // WebGL reports a call it refuses as a warning (a desktop-only parameter, say).
    if (m.type() == 'error' || /abort|Aborted|RuntimeError|WebGL: |GL_INVALID/.test(text)) errors.push(`console: ${text}`);
  });
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()}`));

  // Loads and draws.
  const loadStart = Date.now();
  await page.goto(`${origin}/index.html`);
  await waitFor(page, 'the first frame', (p) => p.frames > 0, 60);
  const firstFrame = Date.now() - loadStart;
  const webgl2 = await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    return gl instanceof WebGL2RenderingContext;
  });
  check(webgl2, 'the canvas draws through a WebGL2 context');
  const size = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, ratio: devicePixelRatio };
  });
  check(size.w == size.cssW * size.ratio && size.h == size.cssH * size.ratio && size.w == 720,
    `the canvas is its CSS size times the pixel ratio (${size.w}x${size.h} for ${size.cssW}x${size.cssH} at ${size.ratio})`);

  // The phone turned: the canvas follows.
  const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  await page.setViewport({ ...phone, width: 640, height: 360 });
  const frame = (await page.evaluate(() => window.candlesProbe())).frames;
  await waitFor(page, 'frames after the turn', (p) => p.frames > frame + 3, 10);
  const turned = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check(turned[0] == 1280 && turned[1] == 720, `turned to landscape, the canvas is 1280x720 (${turned.join('x')})`);
  await page.setViewport(phone);

  // The pre-level screen, once its start control takes presses.
  await waitFor(page, 'the start control to take presses', (p) => p.startTakesPresses, 60);
  await sleep(300);
  await page.screenshot({ path: join(outDir, 'web-pre-level.png') });
  const colours = await page.evaluate(() => {
    const gl = document.getElementById('canvas');
    const c = document.createElement('canvas');
    c.width = gl.width; c.height = gl.height;
    const ctx = c.getContext('2d');
    ctx.drawImage(gl, 0, 0);
    const data = ctx.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
  check(colours > 16, `the pre-level screen is a picture, not one colour (${colours} colours sampled)`);

  // A tap starts the run.
  const cdp = await page.createCDPSession();
  const waiting = await page.evaluate(() => window.candlesProbe());
  await touch(cdp, 'touchStart', 180, 420);
  await sleep(50);
  await touch(cdp, 'touchEnd');
  let started = null;
  try {
    started = await waitFor(page, 'the run to start', (p) => p.moving && p.runnerZ > waiting.runnerZ + 0.5, 5);
  } catch (e) {
    console.log(String(e.message));
  }
  check(started != null, 'a tap starts the run (moving, the runner goes forward)');

  // Finger drags steer.
  const right = await drag(page, cdp, 60);
  check(right.best.runnerX - right.before.runnerX > 3 && right.after.targetX - right.before.targetX > 3,
    `a drag of +60 px moves the runner and its target right by more than 3 units within 0.5 s ` +
    `(runner ${right.before.runnerX.toFixed(2)} -> ${right.best.runnerX.toFixed(2)}, target ${right.before.targetX.toFixed(2)} -> ${right.after.targetX.toFixed(2)})`);
  const left = await drag(page, cdp, -120);
  check(left.before.runnerX - left.best.runnerX > 3 && left.before.targetX - left.after.targetX > 3,
    `a drag of -120 px moves them left ` +
    `(runner ${left.before.runnerX.toFixed(2)} -> ${left.best.runnerX.toFixed(2)}, target ${left.before.targetX.toFixed(2)} -> ${left.after.targetX.toFixed(2)})`);
  await page.screenshot({ path: join(outDir, 'web-run.png') });

  // Frames per second while the run goes on.
  const f0 = await page.evaluate(() => window.candlesProbe().frames);
  await sleep(2000);
  const fps = ((await page.evaluate(() => window.candlesProbe().frames)) - f0) / 2;

  // The brand's name on a phone: with the brand from level 1 on (a remote value in the save
  // folder) its popup opens before the run; a tap on the field brings up the page's text
  // input, and what is typed there, a deleted character too, reaches the field.
  await page.evaluate(() => {
    Module.FS.writeFile('/saves/remote_config.json', '{"brand_name_level": 1}');
    Module.candlesPersist();
  });
  await page.waitForFunction(() => !window.Module.candlesSaving(), { timeout: 10000 });
  await page.goto(`${origin}/index.html`);
  await waitFor(page, 'the brand popup', (p) => p.textField, 60);
  await sleep(1000);  // the popup grows in
  await touch(cdp, 'touchStart', 180, 235);
  await sleep(50);
  await touch(cdp, 'touchEnd');
  const focused = await waitFor(page, 'the field to be edited', (p) => p.textField && p.textField.focused, 5).catch(() => null);
  const inputFocused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check(focused != null && inputFocused == 'keyboard',
    `a tap on the brand field edits it and focuses the page's text input (${inputFocused})`);
  await page.keyboard.type('Bobs');
  await page.keyboard.press('Backspace');
  const typed = await waitFor(page, 'the typed name', (p) => p.textField && p.textField.text == 'Bob', 5).catch(() => null);
  await page.screenshot({ path: join(outDir, 'web-brand-typed.png') });
  check(typed != null, `typing "Bobs" and a backspace shows "Bob" in the field`);
  await page.evaluate(() => { Module.FS.unlink('/saves/remote_config.json'); Module.candlesPersist(); });
  await page.waitForFunction(() => !window.Module.candlesSaving(), { timeout: 10000 });

  // The bot plays level 1 in the page; the save survives a reload.
  await page.goto(`${origin}/index.html?arg=--autoplay`);
  await waitFor(page, 'the bot to reach level 2', (p) => p.level >= 2, 240);
  await page.waitForFunction(() => !window.Module.candlesSaving(), { timeout: 10000 });
  await page.screenshot({ path: join(outDir, 'web-autoplay-level2.png') });
  await page.goto(`${origin}/index.html`);
  const reloaded = await waitFor(page, 'the reloaded page', (p) => p.frames > 0, 60);
  check(reloaded.level == 2, `after a reload the level is still 2 (IndexedDB kept the save; level ${reloaded.level})`);

  check(errors.length == 0, `no page error, abort, WebGL complaint or console error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  console.log(`measured: first frame ${firstFrame} ms after the page was asked for; ${fps.toFixed(1)} frames per second in the run`);
  console.log(`screenshots: ${['web-pre-level', 'web-run', 'web-brand-typed', 'web-autoplay-level2'].map((n) => join(outDir, n + '.png')).join(' ')}`);

  // A browser without WebGL2 says so instead of showing a black page.
  const plain = await puppeteer.launch({
    executablePath: process.env.CANDLES_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-3d-apis'],
  });
  try {
    const bare = await plain.newPage();
    await bare.goto(`${origin}/index.html`);
    const message = await bare.evaluate(() => document.getElementById('status').textContent);
    check(/WebGL 2/.test(message), `without WebGL2 the page says so ("${message}")`);
  } finally {
    await plain.close();
  }
} catch (e) {
  failures.push(String(e && e.stack || e));
  console.log(`FAIL ${e && e.stack || e}`);
} finally {
  await writeFile(join(outDir, 'console.txt'), log.join('\n') + '\n');
  await browser.close();
  server.close();
}
if (failures.length) {
  console.log(`page test: ${failures.length} failed`);
  code = 1;
}
process.exit(code);
