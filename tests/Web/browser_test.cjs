// The web build played in headless Chromium, as a person meets it, against the page served on
// loopback: the first start answered by clicks at the rectangles of quilloryUiTree(), the first
// level of the first category solved with mouse drags (the answers read from the level file with
// the content tool) to the reward view, the page reloaded with the coins and the first start kept,
// a word of the next level found with a touch drag, the page turned to landscape (the canvas
// follows at the device's pixel ratio), the page reloaded once more with its server
// stopped (the service worker's cache serves it); then the page again from a name that the
// browser does not count as secure (quillory.test mapped to loopback), where the game plays all
// the same; a browser without IndexedDB, where the game plays in memory and a reload starts
// afresh; and one without WebAssembly, which gets the page that says so. A screenshot of each step
// goes to the shots folder.
//   node browser_test.cjs BUILD_WEB CONTENT_TOOL ASSETS SHOTS
const fs = require('fs');
const { Game, answerEnds, cells, firstStart, launch, levelOnBoard, mouseDrag, openCurrentLevel, serve, sleep,
  touchDrag } = require('./web_driver.cjs');

const [buildWeb, contentTool, assets, shots] = process.argv.slice(2);
const rewardVictoryCoins = 30; // GameConfig's default for a first solve

async function main() {
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const servers = [];
  try {
    await play(servers);
  } finally {
    for (const server of servers) server.stop();
  }
}

async function play(servers) {
  let server = await serve(buildWeb);
  servers.push(server);
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => console.error(`page: ${message.text()}`));
    page.on('response', (response) => response.status() >= 400 && console.error(`page: ${response.status()} ${response.url()}`));
    const game = new Game(page);
    await page.goto(`http://127.0.0.1:${server.port}/`);
    await firstStart(game);
    await game.shot(shots, '1-main-menu');
    const coinsBefore = await game.coins();

    const category = await openCurrentLevel(game);
    await game.shot(shots, '2-board');
    const level = await levelOnBoard(game, contentTool, assets, category);
    const board = await cells(game);
    for (const answer of level.letter_grid.answers) {
      await mouseDrag(page, ...answerEnds(board, answer));
      await sleep(600);
    }
    await game.clickWhenTouchable('RewardVictoryView/Receive', 20);
    await game.shot(shots, '3-reward');
    await game.waitFor(() => game.find('VictoryView/Next', true), 20, 'the victory view');
    await game.shot(shots, '4-victory');

    // Reloaded: no first start again, the coins of the reward kept.
    await page.reload();
    await game.waitFor(() => game.atMainMenu(), 60, 'the main menu after the reload');
    await game.shot(shots, '5-reloaded');
    if (coinsBefore !== null)
      await game.waitFor(async () => (await game.coins()) === coinsBefore + rewardVictoryCoins, 10, 'the reward kept over the reload');

    // A word of the next level found with a finger.
    await openCurrentLevel(game);
    const next = await levelOnBoard(game, contentTool, assets, category);
    if (next.level_info.author === level.level_info.author) throw new Error('the solved level came again');
    const quotation = async () => (await game.find('Question/Card/Viewport/Quotation')).text;
    const before = await quotation();
    await touchDrag(page, ...answerEnds(await cells(game), next.letter_grid.answers[0]));
    await game.waitFor(async () => (await quotation()) !== before, 10, 'the word found by touch');
    await game.shot(shots, '6-touch-word');

    // The phone turned: the canvas follows the page at the same pixel ratio.
    await page.setViewport({ width: 720, height: 405, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await game.waitFor(async () => {
      const tree = await game.tree();
      const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
      return tree && tree.window && tree.window[0] === 720 && tree.window[1] === 405 && canvas[0] === 1440 && canvas[1] === 810;
    }, 10, 'the canvas to turn with the page');
    await game.shot(shots, '6b-turned');

    // Offline after the first visits: the service worker serves the page and what it fetched.
    server.stop();
    await page.reload();
    await game.waitFor(() => game.atMainMenu(), 60, 'the main menu from the offline cache');
    await game.shot(shots, '7-offline');
    if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
    console.log(`web: ${level.level_info.category_id} level ${level.level_info.level_index} solved with the mouse, kept over a reload, a word found by touch`);
    console.log('web: the canvas turns with the page; the page plays offline after the first visits');
  } finally {
    await browser.close();
  }

  // A plain-HTTP origin that is no secure context: no service worker, the game plays all the same.
  server = await serve(buildWeb);
  servers.push(server);
  const { port } = server;
  const insecure = await launch([`--host-resolver-rules=MAP quillory.test 127.0.0.1`]);
  try {
    const page = await insecure.newPage();
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 1 });
    const game = new Game(page);
    await page.goto(`http://quillory.test:${port}/`);
    if (await page.evaluate(() => window.isSecureContext)) throw new Error('quillory.test counted as secure');
    await firstStart(game);
    await game.shot(shots, '8-insecure-origin');
    console.log('web: the game plays from a plain-HTTP origin that is no secure context');

    const withoutStorage = await insecure.newPage();
    await withoutStorage.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const memoryGame = new Game(withoutStorage);
    await withoutStorage.goto(`http://quillory.test:${port}/`);
    await firstStart(memoryGame);
    await withoutStorage.reload();
    await memoryGame.waitFor(() => memoryGame.find('LanguagePopup/Panel/Card/Body/Content/Select', true), 60,
      'the first start again: nothing was kept');
    await memoryGame.shot(shots, '9-without-indexeddb');
    console.log('web: without IndexedDB the game plays in memory');

    const withoutWasm = await insecure.newPage();
    await withoutWasm.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await withoutWasm.goto(`http://quillory.test:${port}/`);
    const notice = await withoutWasm.$eval('#unsupported', (element) => getComputedStyle(element).display != 'none' && element.textContent);
    if (!notice || !notice.includes('WebAssembly')) throw new Error('no page saying that the browser cannot run the game');
    await withoutWasm.screenshot({ path: `${shots}/10-without-webassembly.png` });
    console.log('web: a browser without WebAssembly gets the page that says so');
  } finally {
    await insecure.close();
  }
}

main().then(() => console.log('5 passed, 0 failed'), (error) => {
  console.error(error);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
