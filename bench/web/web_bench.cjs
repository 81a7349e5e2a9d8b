// Figures of the web build in headless Chromium on this machine (WebGL through SwiftShader): the
// sizes of quillory.wasm, .js and .data, raw and compressed; the time from navigation to the
// first drawn frame of the loading screen and to the main menu (median of a few fresh loads);
// the frame time while the pointer drags across the board, at a phone's pixel ratio and at the
// desktop window's size (bench/window compares); the page's memory after five levels.
//   bench/web/run BUILD_WEB CONTENT_TOOL ASSETS   (make web-bench runs it)
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { Game, answerEnds, cells, centre, firstStart, launch, levelOnBoard, mouseDrag, openCurrentLevel, serve, sleep } =
  require('../../tests/Web/web_driver.cjs');

const [buildWeb, contentTool, assets] = process.argv.slice(2);
const loads = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const mb = (bytes) => (bytes / 1e6).toFixed(2);

function sizes() {
  for (const name of ['quillory.wasm', 'quillory.js', 'quillory.data']) {
    const bytes = fs.readFileSync(path.join(buildWeb, name));
    const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
    const brotli = zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    console.log(`${name}: ${mb(bytes.length)} MB raw, ${mb(gzip)} MB gzip -9, ${mb(brotli)} MB brotli 11`);
  }
}

// Watches, from the page's first script on, for the first frame with the loading screen's
// objects and for the main menu; both in milliseconds from the navigation's start.
const watchStart = () => {
  window.quilloryTimes = {};
  const look = () => {
    const text = window.quilloryUiTree && window.quilloryUiTree();
    if (text) {
      const nodes = JSON.parse(text).nodes || [];
      if (nodes.length && window.quilloryTimes.firstFrame === undefined) window.quilloryTimes.firstFrame = performance.now();
      if (nodes.some((n) => n.path.endsWith('GameCanvas/Views/MainMenuView'))) {
        window.quilloryTimes.mainMenu = performance.now();
        return;
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

async function startTimes(port) {
  const first = [], menu = [];
  for (let i = 0; i < loads; ++i) {
    const browser = await launch();
    try {
      const page = await browser.newPage();
      await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2 });
      await page.evaluateOnNewDocument(watchStart);
      await page.goto(`http://127.0.0.1:${port}/`);
      const times = await new Game(page).waitFor(() => page.evaluate(() => window.quilloryTimes.mainMenu && window.quilloryTimes), 60, 'the main menu');
      first.push(times.firstFrame);
      menu.push(times.mainMenu);
    } finally {
      await browser.close();
    }
  }
  console.log(`navigation to the first drawn frame of the loading screen: median ${median(first).toFixed(0)} ms ` +
    `(min ${Math.min(...first).toFixed(0)}, max ${Math.max(...first).toFixed(0)}, ${loads} fresh loads)`);
  console.log(`navigation to the main menu: median ${median(menu).toFixed(0)} ms ` +
    `(min ${Math.min(...menu).toFixed(0)}, max ${Math.max(...menu).toFixed(0)})`);
}

// Frame intervals while the pointer goes back and forth along the board's top row for a few
// seconds, released outside the board so that nothing is found.
async function dragFrames(page, game, what) {
  const board = await cells(game);
  const columns = [...board.keys()].filter((key) => key.endsWith(',0')).length;
  const [x0, y] = centre(board.get('0,0'));
  const [x1] = centre(board.get(`${columns - 1},0`));
  await page.evaluate(() => {
    window.quilloryFrames = [];
    let last = performance.now();
    const tick = (now) => {
      window.quilloryFrames.push(now - last);
      last = now;
      if (window.quilloryFrames.length < 100000) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  await page.mouse.move(x0, y);
  await page.mouse.down();
  const end = Date.now() + 4000;
  for (let i = 0; Date.now() < end; ++i) {
    const t = (i % 40) / 40;
    await page.mouse.move(x0 + (x1 - x0) * (t < 0.5 ? 2 * t : 2 - 2 * t), y);
    await sleep(8);
  }
  const frames = (await page.evaluate(() => window.quilloryFrames)).slice(5);
  await page.mouse.move(x0, y + 2000);
  await page.mouse.up();
  console.log(`frame time while dragging on the board, ${what}: median ${median(frames).toFixed(1)} ms, ` +
    `95th percentile ${percentile(frames, 0.95).toFixed(1)} ms (${frames.length} frames)`);
}

async function fiveLevels(page, game, browser) {
  for (let level = 0; level < 5; ++level) {
    const category = await openCurrentLevel(game);
    if (level === 0) await dragFrames(page, game, '405 x 720 CSS pixels at pixel ratio 2');
    const board = await cells(game);
    for (const answer of (await levelOnBoard(game, contentTool, assets, category)).letter_grid.answers) {
      await mouseDrag(page, ...answerEnds(board, answer));
      await sleep(600);
    }
    await game.clickWhenTouchable('RewardVictoryView/Receive', 20);
    await game.waitFor(() => game.find('VictoryView/Next', true), 20, 'the victory view');
    await game.clickWhenTouchable('VictoryView/Next', 5);
    await game.waitFor(() => game.find('GameplaceView/Board/Card', true), 20, 'the next level');
    await game.clickWhenTouchable('GameplaceView/Controls/TopBar/Home', 10);
    await game.waitFor(() => game.atMainMenu(), 20, 'the main menu');
  }
  const heap = await page.evaluate(() => ({ js: performance.memory ? performance.memory.usedJSHeapSize : 0, wasm: Module.HEAPU8.length }));
  // The renderer processes of this browser: their resident memory, the page's share of the machine.
  const renderers = fs.readdirSync('/proc').filter((pid) => /^\d+$/.test(pid)).filter((pid) => {
    try {
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      const args = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      return args.includes('--type=renderer') && Number(/PPid:\s+(\d+)/.exec(status)[1]) > 0 &&
        isDescendant(Number(pid), browser.process().pid);
    } catch { return false; }
  });
  const resident = renderers.reduce((sum, pid) => sum + Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) * 1024, 0);
  console.log(`page memory after five levels: WebAssembly memory ${mb(heap.wasm)} MB, JavaScript heap ${mb(heap.js)} MB, ` +
    `renderer resident ${mb(resident)} MB`);
}

function isDescendant(pid, ancestor) {
  for (let at = pid; at > 1;) {
    if (at === ancestor) return true;
    at = Number(/PPid:\s+(\d+)/.exec(fs.readFileSync(`/proc/${at}/status`, 'utf8'))[1]);
  }
  return false;
}

// The desktop window's 540 x 960 pixels, for the comparison with bench/window.
async function desktopSizedDrag(port) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    const game = new Game(page);
    await page.goto(`http://127.0.0.1:${port}/`);
    await firstStart(game);
    await openCurrentLevel(game);
    await dragFrames(page, game, '540 x 960 at pixel ratio 1');
  } finally {
    await browser.close();
  }
}

async function main() {
  sizes();
  const server = await serve(buildWeb);
  try {
    await startTimes(server.port);
    await desktopSizedDrag(server.port);
    const browser = await launch();
    try {
      const page = await browser.newPage();
      await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2 });
      const game = new Game(page);
      await page.goto(`http://127.0.0.1:${server.port}/`);
      await firstStart(game);
      await fiveLevels(page, game, browser);
    } finally {
      await browser.close();
    }
  } finally {
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
