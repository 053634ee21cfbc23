// The web page in a real browser: Debian's Chromium, headless, against the built page folder served
// on this machine. Run by scripts/test-web, which builds the page and says where it is:
//   OSTREVAN_WEB_PAGE   the page folder        OSTREVAN_WEB_SHOTS  where screenshots go
//   OSTREVAN_CHROMIUM   the browser program
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

import { serveFolder } from './StaticServer.mjs';

const pageFolder = process.env.OSTREVAN_WEB_PAGE;
const shots = process.env.OSTREVAN_WEB_SHOTS;
const BATTLE_SECONDS = 120; // level 1 lasts about 15 s of play; swiftshader may draw slowly
const VIEWPORT = { width: 1280, height: 720 }; // 16:9, so the whole 1920 x 1080 design area shows

function browserArguments() {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
                '--disable-component-update', '--disable-default-apps', '--disable-sync', '--no-first-run',
                '--mute-audio'];
  // Chromium's own sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  return args;
}

// Every error the page shows in its console, or throws.
function watchErrors(page, errors) {
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(String(error)));
}

// Resolves with the first console line that matches.
function consoleLine(page, pattern, timeoutMs) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no console line like ${pattern} in ${timeoutMs} ms`)),
                             timeoutMs);
    page.on('console', (message) => {
      if (pattern.test(message.text())) {
        clearTimeout(timer);
        resolve(message.text());
      }
    });
  });
}

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

function downloadSizes() {
  const sizes = {};
  for (const name of readdirSync(pageFolder)) {
    const bytes = readFileSync(join(pageFolder, name));
    sizes[name] = { bytes: statSync(join(pageFolder, name)).size, gzip: gzipSync(bytes, { level: 9 }).length };
  }
  return sizes;
}

async function screenshot(page, name) {
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, `${name}.png`) });
}

// A touch at a point of the 1920 x 1080 design area (where the layouts place their controls).
async function tapDesign(page, x, y) {
  await page.mouse.click((x * VIEWPORT.width) / 1920, (y * VIEWPORT.height) / 1080);
}

async function waitForScene(page, name, timeout = 15_000) {
  await page.waitForFunction((scene) => window.ostrevanStats.scene === scene, name, { timeout });
  await page.waitForTimeout(800); // the 0.5 s fade into it
}

async function storeText(page) {
  return page.evaluate(() => {
    const file = '/data/ostrevan/settings.sqlite3';
    return new TextDecoder('latin1').decode(Module.FS.readFile(file));
  });
}

test('the game in the browser', { timeout: 600_000 }, async (t) => {
  assert.ok(pageFolder && shots && process.env.OSTREVAN_CHROMIUM, 'run through scripts/test-web');
  const server = await serveFolder(pageFolder);
  const browser = await chromium.launch({ executablePath: process.env.OSTREVAN_CHROMIUM, headless: true,
                                          args: browserArguments() });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const figures = { download: downloadSizes() };

  const context = await browser.newContext({ viewport: VIEWPORT, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  watchErrors(page, errors);

  await t.test('splash, menu, Play reaching the map with its opening video, a level from the map', async () => {
    await page.goto(server.url);
    await waitForScene(page, 'SplashScene', 60_000);
    figures.firstSplashFrameMs = await page.evaluate(
      () => window.ostrevanStats.scenes.find((scene) => scene.name === 'SplashScene').atMs);
    await screenshot(page, 'splash');
    await waitForScene(page, 'MainMenuScene');
    await page.waitForTimeout(1000);
    await tapDesign(page, 1160, 720); // "No" to the reminder question of the first menu
    await page.waitForTimeout(1000);
    await page.keyboard.press('Escape'); // the back key closes the gift of the day
    await page.waitForTimeout(1000);
    await screenshot(page, 'menu');
    // Play, touched with a finger.
    await page.touchscreen.tap((960 * VIEWPORT.width) / 1920, (750 * VIEWPORT.height) / 1080);
    await waitForScene(page, 'MapScene');
    // The first visit plays the opening video through the browser's video element: it moves.
    await page.waitForTimeout(2500);
    const first = await page.screenshot();
    await page.waitForTimeout(1500);
    const later = await page.screenshot();
    assert.ok(!first.equals(later), 'the opening video shows moving pictures');
    await screenshot(page, 'map-video');
    await tapDesign(page, 960, 540); // a touch ends the video
    await page.waitForTimeout(1500);
    await screenshot(page, 'map');
    await tapDesign(page, 105, 690); // level 1: the loader, then its battle
    await waitForScene(page, 'LoaderScene');
    await waitForScene(page, 'GameScene', 15_000);
    await page.waitForTimeout(2000);
    await screenshot(page, 'battle-from-map');
  });

  await t.test('a level started from the address plays to its end and is saved', async () => {
    const outcome = consoleLine(page, /^level_1: (won|lost)/, BATTLE_SECONDS * 1000);
    // With a frame count the development entry keeps running after the level, for the way to the map.
    await page.goto(`${server.url}?level=level_1&autoplay&frames=1000000`);
    await page.waitForFunction(() => window.ostrevanStats.firstFrameMs !== null, null, { timeout: 60_000 });
    await page.waitForTimeout(4000);
    await screenshot(page, 'battle');
    const savesBefore = await page.evaluate(() => window.ostrevanStats.saves);
    const line = await outcome;
    assert.match(line, /^level_1: won/);
    const { frameWorkMs, frameIntervalMs } = await page.evaluate(() => window.ostrevanStats);
    figures.battleFrameWorkMs = { median: percentile(frameWorkMs, 0.5), p99: percentile(frameWorkMs, 0.99) };
    figures.battleFrameIntervalMs = { median: percentile(frameIntervalMs, 0.5),
                                      p99: percentile(frameIntervalMs, 0.99), frames: frameIntervalMs.length };
    await screenshot(page, 'battle-won');
    // The win is written through to the browser's storage.
    await page.waitForFunction((before) => window.ostrevanStats.saves > before, savesBefore, { timeout: 10_000 });
  });

  await t.test('from the victory through the shop to the map', async () => {
    await page.waitForTimeout(1500); // the victory popup's entrance
    await tapDesign(page, 740, 840); // Map: after the first level the shop's lesson comes first
    await waitForScene(page, 'ShopScene');
    await screenshot(page, 'shop');
    await tapDesign(page, 95, 70); // the shop's back button
    await waitForScene(page, 'MapScene');
  });

  await t.test('sound starts with the first touch', async () => {
    const audioState = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');
    // Headless Chromium lets sound start without a touch (whatever its autoplay switch says), so
    // this shows the sound running after one, not the resuming itself.
    figures.audioBeforeTouch = await audioState();
    await page.mouse.click(640, 360);
    await page.waitForFunction(() => window.Module.SDL2?.audioContext?.state === 'running', null,
                               { timeout: 5000 });
  });

  await t.test('progress is still there after a reload', async () => {
    await page.goto(`${server.url}?start=map`);
    await waitForScene(page, 'MapScene', 60_000);
    assert.match(await storeText(page), /level_progresslevel_1/);
    await screenshot(page, 'map-after-reload'); // level 1 with its stars, level 2 open
  });

  await t.test('a window without storage says so once and still plays', async () => {
    const bare = await browser.newContext({ viewport: { width: 800, height: 600 } });
    await bare.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    });
    const page = await bare.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.ostrevanStats.firstFrameMs !== null, null, { timeout: 60_000 });
    await page.waitForSelector('#notice', { state: 'visible', timeout: 5000 });
    assert.match(await page.textContent('#notice'), /cannot keep your progress/);
    await bare.close();
  });

  await t.test('no errors in the browser console', () => {
    assert.deepEqual(errors, []);
  });

  console.log(`web page figures: ${JSON.stringify(figures)}`);
});
