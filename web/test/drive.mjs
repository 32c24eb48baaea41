// Plays the browser build in the installed chromium, headless, by real mouse events on the
// canvas: a cold start to the home screen, the first level entered and won, a reload that
// must find the win, a spoiled save record that must be kept aside, and a browser store that
// cannot be read, which must not be overwritten. Serves the page itself on 127.0.0.1.
// Usage: node drive.mjs PAGE_DIR SHOTS_DIR (the browser: $PANTROVA_CHROMIUM, else chromium
// on PATH).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) {
  console.error('usage: node drive.mjs PAGE_DIR SHOTS_DIR');
  process.exit(2);
}

function findBrowser() {
  if (process.env.PANTROVA_CHROMIUM) return process.env.PANTROVA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir || '.', 'chromium');
    if (fs.existsSync(file)) return file;
  }
  throw new Failure('no chromium on PATH (set PANTROVA_CHROMIUM to the browser to use)');
}

// Bounded waits, each with what it waited for in its message.
const LOAD_SECONDS = 120;
const STEP_SECONDS = 30;
const LEVEL_SECONDS = 240;
const FIRST_LEVEL = 'Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1';
const SAVE_KEY = 'USER_DATA';
const SPOILED = '{"spoiled": ';

// Lines the game logs at error level on every normal run (the flow's own trace, kept as the
// game words it); anything else at error level fails the run.
const GAME_TRACE = [/^\[error\] (MOVE OUT|FINISH GAME|LOAD LOCAL DATA|CLEAR COMPLETE LEVEL)$/];

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };
function serve(root) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, path.normalize(name === '/' ? '/pantrova.html' : name));
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const log = (text) => console.log(`test-web: ${text}`);

class Failure extends Error {}

// One browser on one profile; closing and opening it again keeps the profile's store.
class Browser {
  constructor(executable, profile) {
    this.executable = executable;
    this.profile = profile;
    this.errors = [];
    this.lines = [];
    this.expectErrors = false;
  }

  async open({ initScript, locale } = {}) {
    // The sandbox cannot start as root; for anyone else it stays on.
    const root = typeof process.getuid === 'function' && process.getuid() === 0;
    this.context = await chromium.launchPersistentContext(this.profile, {
      executablePath: this.executable,
      headless: true,
      chromiumSandbox: !root,
      viewport: { width: 720, height: 1280 },
      locale: locale || 'en-US',
      args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
        '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
    });
    if (initScript) await this.context.addInitScript(initScript);
    this.page = this.context.pages()[0] || (await this.context.newPage());
    const page = this.page;
    page.on('console', (msg) => {
      const text = msg.text();
      this.lines.push(text);
      if (process.env.PANTROVA_WEB_VERBOSE) console.log(`  page: ${text}`);
      const isError = msg.type() === 'error' && !GAME_TRACE.some((re) => re.test(text));
      if (isError && !this.expectErrors) this.errors.push(text);
    });
    page.on('pageerror', (err) => this.errors.push(`page error: ${err.message}`));
    page.on('requestfailed', (req) => this.errors.push(`request failed: ${req.url()}`));
    page.on('response', (res) => {
      if (res.status() >= 400) this.errors.push(`HTTP ${res.status()}: ${res.url()}`);
    });
  }

  async close() {
    if (this.context) await this.context.close().catch(() => {});
    this.context = null;
  }

  check(what) {
    if (this.errors.length) throw new Failure(`${what}: ${this.errors[0]}`);
  }

  async waitLine(pattern, seconds, what) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const hit = this.lines.find((l) => pattern.test(l));
      if (hit) return hit;
      this.check(`while waiting for ${what}`);
      if (Date.now() > deadline) throw new Failure(`${what} did not come within ${seconds} s`);
      await sleep(50);
    }
  }

  call(name, type, argTypes, args) {
    return this.page.evaluate(([n, t, a, v]) => Module.ccall(n, t, a, v), [name, type, argTypes, args]);
  }

  async centre(query, seconds) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const at = await this.call('pantrova_centre', 'string', ['string'], [query]);
      if (at) return at.split(',').map(Number);
      this.check(`while waiting for ${query}`);
      if (Date.now() > deadline) throw new Failure(`${query} was not shown within ${seconds} s`);
      await sleep(100);
    }
  }

  // Design pixels (720x1280) to the canvas as the page lays it out, clicked with the mouse.
  async click([x, y]) {
    const box = await this.page.locator('#canvas').boundingBox();
    await this.page.mouse.click(box.x + (x * box.width) / 720, box.y + (y * box.height) / 1280, { delay: 30 });
  }

  async tap(query, seconds = STEP_SECONDS) {
    // A dialog that just opened is still sliding in: its button settles first.
    let at = await this.centre(query, seconds);
    for (let i = 0; i < 20; i++) {
      await sleep(100);
      const again = await this.centre(query, seconds);
      if (again[0] === at[0] && again[1] === at[1]) break;
      at = again;
    }
    await this.click(at);
  }

  // Closes what greets the player at home (the daily reward on a new day) with its close
  // button, as a player who wants to play would; the number closed.
  async dismissGreetings() {
    let closed = 0;
    for (let wait = 3000; closed < 5; wait = 1000) {
      const deadline = Date.now() + wait;
      let shown = false;
      while (!shown && Date.now() < deadline) {
        shown = !!(await this.call('pantrova_centre', 'string', ['string'], ['button:ClickCloseDialog']));
        if (!shown) await sleep(100);
      }
      if (!shown) break;
      await this.tap('button:ClickCloseDialog');
      closed++;
      await sleep(700);
    }
    return closed;
  }

  async shot(name) {
    const file = path.join(shotsDir, name);
    await this.page.screenshot({ path: file });
    log(`screenshot ${file}`);
  }

  // Opens (or reloads) the page and waits for the home screen; the seconds it took.
  async load(url, what) {
    this.lines = [];
    const started = Date.now();
    if (url) await this.page.goto(url, { waitUntil: 'load', timeout: LOAD_SECONDS * 1000 });
    else await this.page.reload({ waitUntil: 'load', timeout: LOAD_SECONDS * 1000 });
    await this.waitLine(sceneLine('HomeScene'), LOAD_SECONDS, `the home screen (${what})`);
    const seconds = (Date.now() - started) / 1000;
    await sleep(500);
    return seconds;
  }

  // Waits until every commit of the save was handed to the browser's store.
  async savesSettled() {
    const deadline = Date.now() + STEP_SECONDS * 1000;
    while (!(await this.page.evaluate(() => Module.pantrovaSaves.done > 0 && !Module.pantrovaSaves.running &&
        !Module.pantrovaSaves.again))) {
      this.check('while the save was written');
      if (Date.now() > deadline) throw new Failure('the save never reached the browser store');
      await sleep(100);
    }
  }

  stars() {
    return this.call('pantrova_level_states', 'number', ['number', 'number'], [5, 1]);
  }
}

const sceneLine = (name) => new RegExp(`^pantrova: scene ${name}$`);

async function main() {
  fs.mkdirSync(shotsDir, { recursive: true });
  const executable = findBrowser();
  const root = path.resolve(pageDir);
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/pantrova.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pantrova-web-'));
  let version = '';
  try {
    version = execFileSync(executable, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  } catch {}
  log(`${version || executable}, page ${url}`);
  const b = new Browser(executable, profile);
  try {
    // 1. A cold start on a fresh profile, then the first level entered by clicks.
    await b.open();
    const cold = await b.load(url, 'cold start');
    log(`home screen ${cold.toFixed(1)} s after opening the page`);
    await b.shot('home.png');
    if ((await b.stars()) !== 0) throw new Failure('a fresh browser profile already has the first level won');
    log(`closed ${await b.dismissGreetings()} greeting dialog(s)`);
    await b.tap(FIRST_LEVEL);
    await b.tap('button:OnClickPlay');
    await b.waitLine(sceneLine('GameScene'), LOAD_SECONDS, 'the kitchen');
    log('in the kitchen');

    // 2. The level played by clicks where the autoplay bot would tap.
    await b.call('pantrova_bot_start', null, ['number'], [11]);
    const deadline = Date.now() + LEVEL_SECONDS * 1000;
    let clicks = 0;
    let shotTaken = false;
    for (;;) {
      if (await b.call('pantrova_centre', 'string', ['string'], ['button:OnClickNext'])) break;
      b.check('during the level');
      if (Date.now() > deadline) throw new Failure(`the level was not won within ${LEVEL_SECONDS} s (${clicks} clicks)`);
      const taps = await b.call('pantrova_bot_taps', 'string', [], []);
      for (const at of taps ? taps.split(';') : []) {
        await b.click(at.split(',').map(Number));
        clicks++;
      }
      if (clicks >= 6 && !shotTaken) {
        await b.shot('kitchen.png');
        shotTaken = true;
      }
      await sleep(30);
    }
    log(`level won with ${clicks} clicks at stations`);
    await sleep(1000);
    await b.shot('won.png');
    b.lines = [];  // the home screen to wait for is the one after the kitchen
    await b.tap('button:OnClickNext');
    await b.waitLine(sceneLine('HomeScene'), LOAD_SECONDS, 'the home screen after the win');
    if ((await b.stars()) < 1) throw new Failure('the save does not record the win');
    // The session's mark, kept once a second, has the player home by now.
    await sleep(2500);
    await b.savesSettled();

    // 3. A reload finds the win.
    const warm = await b.load(null, 'reload');
    const stars = await b.stars();
    if (stars < 1) throw new Failure('after the reload the first level is not won');
    await b.dismissGreetings();
    await b.shot('home-after-reload.png');
    log(`after the reload the first level shows ${stars} star(s) (home screen in ${warm.toFixed(1)} s)`);

    // 4. A spoiled save record is kept aside after a browser restart, and the game goes on
    // from its backup.
    if (!(await b.call('pantrova_store_get', 'string', ['string'], [SAVE_KEY])))
      throw new Failure(`the store has no ${SAVE_KEY}`);
    // A start that rebuilds the session's last level plays on a store of its own, and does not
    // refresh the backup; the win then has no backup to come back from.
    const hasBackup = !!(await b.call('pantrova_store_get', 'string', ['string'], [`${SAVE_KEY}_BACKUP`]));
    if (!hasBackup) log(`no ${SAVE_KEY}_BACKUP after the reload (the start rebuilt the last level)`);
    if ((await b.call('pantrova_store_put', 'number', ['string', 'string'], [SAVE_KEY, SPOILED])) !== 1)
      throw new Failure('the spoiled record could not be written');
    await b.page.evaluate(() => { Module.pantrovaSaves.done = 0; });
    await b.savesSettled();
    await b.close();
    b.expectErrors = true;
    await b.open();
    await b.load(url, 'a restarted browser over a spoiled save');
    const kept = b.lines.find((l) => /is kept under USER_DATA_CORRUPT_/.test(l));
    if (!kept) throw new Failure('the spoiled save record was not reported as kept aside');
    const key = kept.match(/(USER_DATA_CORRUPT_\S+)/)[1];
    if ((await b.call('pantrova_store_get', 'string', ['string'], [key])) !== SPOILED)
      throw new Failure(`${key} does not hold the spoiled text byte for byte`);
    if (hasBackup && (await b.stars()) < 1) throw new Failure('the backup did not bring the won level back');
    log(`the spoiled record is kept under ${key}` + (hasBackup ? '; the first level still shows as won' : ''));
    await b.savesSettled();
    await b.close();

    // 5. A browser store that cannot be read: the game says so in the browser's language and
    // plays a session that writes nothing, so what the store holds is left as it was.
    b.expectErrors = true;
    await b.open({
      locale: 'de-DE',
      initScript: () => {
        indexedDB.open = () => { throw new DOMException('refused by the test', 'UnknownError'); };
      },
    });
    await b.load(url, 'a browser store that cannot be read');
    if (!b.lines.some((l) => /browser store could not be read/.test(l)))
      throw new Failure('an unreadable browser store was not reported');
    await b.centre('button:OnClickOk', STEP_SECONDS);
    await sleep(1000);
    await b.shot('save-unreadable-de.png');
    await b.tap('button:OnClickOk');
    await b.close();
    b.expectErrors = false;
    await b.open();
    await b.load(url, 'the store readable again');
    if (hasBackup && (await b.stars()) < 1) throw new Failure('a visit with an unreadable store overwrote the save');
    if ((await b.call('pantrova_store_get', 'string', ['string'], [key])) !== SPOILED)
      throw new Failure('a visit with an unreadable store changed what the store holds');
    log('a visit that could not read the store left the save as it was');

    b.check('at the end');
    log(`start: cold ${cold.toFixed(1)} s to the home screen, reload ${warm.toFixed(1)} s`);
    console.log('test-web: 1 passed, 0 failed');
  } finally {
    await b.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((err) => {
  console.error(`test-web: FAILED: ${err instanceof Failure ? err.message : err.stack || err}`);
  console.log('test-web: 0 passed, 1 failed');
  process.exit(1);
});
