// The web build played in headless Chromium, as a person meets it, against the page served on
// loopback: the first start answered by clicks at the rectangles of quilloryUiTree(), the first
// level of the first category solved with mouse drags (the answers read from the level file with
// the content tool) to the reward view, the page reloaded with the coins and the first start kept,
// a word of the next level found with a touch drag; then the page again from a name that the
// browser does not count as secure (quillory.test mapped to loopback), where the game plays all
// the same. A screenshot of each step goes to the shots folder.
//   node browser_test.cjs BUILD_WEB CONTENT_TOOL ASSETS SHOTS
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [buildWeb, contentTool, assets, shots] = process.argv.slice(2);
const rewardVictoryCoins = 30; // GameConfig's default for a first solve
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (fs.existsSync(path.join(folder, name))) return path.join(folder, name);
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

function freePort() {
  return new Promise((done) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

async function launch(extraArgs = []) {
  const args = ['--headless=new', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required', ...extraArgs];
  // Chromium refuses to start as root with its sandbox; the project's users are not root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium(), args, userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'quillory-chromium-')) });
}

class Game {
  constructor(page) { this.page = page; }
  async tree() {
    const text = await this.page.evaluate(() => (window.quilloryUiTree ? window.quilloryUiTree() : null)).catch(() => null);
    return text ? JSON.parse(text) : null;
  }
  async nodes() { const tree = await this.tree(); return tree ? tree.nodes : []; }
  async find(end, touchable) {
    return (await this.nodes()).find((n) => n.path.endsWith(end) && (touchable === undefined || n.touchable === touchable)) || null;
  }
  async waitFor(condition, seconds, what) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      const found = await condition();
      if (found) return found;
      await sleep(50);
    }
    const tree = await this.tree();
    throw new Error(`gave up waiting for ${what} (the tree had ${tree ? tree.nodes.length : 'no'} nodes)`);
  }
  async click(node) {
    const [x, y] = centre(node);
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await sleep(30);
    await this.page.mouse.up();
  }
  async clickWhenTouchable(end, seconds) {
    const node = await this.waitFor(() => this.find(end, true), seconds, `${end} to take a press`);
    await this.click(node);
    return node;
  }
  async atMainMenu() {
    const nodes = await this.nodes();
    return nodes.some((n) => n.path.endsWith('GameCanvas/Views/MainMenuView')) && !nodes.some((n) => n.path.includes('/Popups/'));
  }
  async coins() {
    const node = await this.find('MainMenuView/TopBar/CoinBar/CoinBar/Pill/Amount');
    return node && /^\d+$/.test(node.text || '') ? Number(node.text) : null;
  }
  async shot(name) { await this.page.screenshot({ path: path.join(shots, `${name}.png`) }); }
}

const centre = (node) => [node.rect[0] + node.rect[2] / 2, node.rect[1] + node.rect[3] / 2];

async function cells(game) {
  const board = new Map();
  for (const node of await game.nodes()) if (node.cell) board.set(`${node.cell[0]},${node.cell[1]}`, node);
  return board;
}

async function mouseDrag(page, [x0, y0], [x1, y1], steps = 8) {
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    await sleep(30);
  }
  await page.mouse.up();
}

async function touchDrag(page, [x0, y0], [x1, y1], steps = 8) {
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
}

function levels(category, translation) {
  const out = path.join(os.tmpdir(), `quillory-level-${process.pid}.json`);
  execFileSync(contentTool, ['open', path.join(assets, 'Questions', translation, `${category}_${translation}.bytes`), out]);
  const all = JSON.parse(fs.readFileSync(out, 'utf8'));
  fs.unlinkSync(out);
  return all;
}

async function currentTileCard(game) {
  const nodes = await game.nodes();
  for (let i = 0; i < nodes.length; ++i)
    if (nodes[i].state === 'current' && nodes[i].picture) {
      const card = nodes.slice(i + 1).find((n) => n.path === `${nodes[i].path}/Card`);
      return card && card.touchable ? card : null;
    }
  return null;
}

async function openCurrentLevel(game) {
  await game.clickWhenTouchable('MainMenuView/PlayButton', 20);
  const category = await game.waitFor(async () => (await game.nodes()).find((n) => 'category' in n), 20, 'the categories');
  await game.clickWhenTouchable(`${category.path}/Card`, 10);
  await game.click(await game.waitFor(() => currentTileCard(game), 30, "the current level's picture"));
  await game.clickWhenTouchable('PreviewImagePopup/Panel/Card/Body/Content/Play', 10);
  await game.waitFor(() => game.find('GameplaceView/Board/Card', true), 20, 'the board to take a drag');
  return category.category;
}

async function levelOnBoard(game, category) {
  const author = (await game.find('Question/Card/Author')).text;
  return levels(category, 'en-kjv').find((level) => level.level_info.author === author);
}

function answerEnds(board, answer) {
  const [x, y] = answer.start_position;
  const [dx, dy] = answer.normalized_delta;
  const n = answer.length;
  return [centre(board.get(`${x},${y}`)), centre(board.get(`${x + dx * (n - 1)},${y + dy * (n - 1)}`))];
}

async function firstStart(game) {
  await game.clickWhenTouchable('LanguagePopup/Panel/Card/Body/Content/Select', 60);
  await game.clickWhenTouchable('RequestNotificationPopup/Panel/Card/Body/Content/Answer', 20);
  await game.waitFor(() => game.atMainMenu(), 20, 'the main menu');
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', buildWeb, String(port)], { stdio: 'ignore' });
  const browser = await launch();
  try {
    await sleep(300);
    const page = await browser.newPage();
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => console.error(`page: ${message.text()}`));
    page.on('response', (response) => response.status() >= 400 && console.error(`page: ${response.status()} ${response.url()}`));
    const game = new Game(page);
    await page.goto(`http://127.0.0.1:${port}/`);
    await firstStart(game);
    await game.shot('1-main-menu');
    const coinsBefore = await game.coins();

    const category = await openCurrentLevel(game);
    await game.shot('2-board');
    const level = await levelOnBoard(game, category);
    const board = await cells(game);
    for (const answer of level.letter_grid.answers) {
      await mouseDrag(page, ...answerEnds(board, answer));
      await sleep(600);
    }
    await game.clickWhenTouchable('RewardVictoryView/Receive', 20);
    await game.shot('3-reward');
    await game.waitFor(() => game.find('VictoryView/Next', true), 20, 'the victory view');
    await game.shot('4-victory');

    // Reloaded: no first start again, the coins of the reward kept.
    await page.reload();
    await game.waitFor(() => game.atMainMenu(), 60, 'the main menu after the reload');
    await game.shot('5-reloaded');
    if (coinsBefore !== null)
      await game.waitFor(async () => (await game.coins()) === coinsBefore + rewardVictoryCoins, 10, 'the reward kept over the reload');

    // A word of the next level found with a finger.
    await openCurrentLevel(game);
    const next = await levelOnBoard(game, category);
    if (next.level_info.author === level.level_info.author) throw new Error('the solved level came again');
    const quotation = async () => (await game.find('Question/Card/Viewport/Quotation')).text;
    const before = await quotation();
    await touchDrag(page, ...answerEnds(await cells(game), next.letter_grid.answers[0]));
    await game.waitFor(async () => (await quotation()) !== before, 10, 'the word found by touch');
    await game.shot('6-touch-word');
    if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
    console.log(`web: ${level.level_info.category_id} level ${level.level_info.level_index} solved with the mouse, kept over a reload, a word found by touch`);
  } finally {
    await browser.close();
  }

  // A plain-HTTP origin that is no secure context: no service worker, the game plays all the same.
  const insecure = await launch([`--host-resolver-rules=MAP quillory.test 127.0.0.1`]);
  try {
    const page = await insecure.newPage();
    await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 1 });
    const game = new Game(page);
    await page.goto(`http://quillory.test:${port}/`);
    if (await page.evaluate(() => window.isSecureContext)) throw new Error('quillory.test counted as secure');
    await firstStart(game);
    await game.shot('7-insecure-origin');
    console.log('web: the game plays from a plain-HTTP origin that is no secure context');
  } finally {
    await insecure.close();
    server.kill();
  }
}

main().then(() => console.log('2 passed, 0 failed'), (error) => {
  console.error(error);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
