// Drives the web build in headless Chromium through quilloryUiTree() (docs/UI-TREE.md), for the
// browser test and the web benchmark: the browser, a static server of the page on loopback, the
// game's nodes, clicks and drags at their rectangles, and the levels' answers read with the
// content tool.
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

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
  async nodes() { const tree = await this.tree(); return (tree && tree.nodes) || []; }
  async find(end, touchable) {
    return (await this.nodes()).find((n) => n.path.endsWith(end) && (touchable === undefined || n.touchable === touchable)) || null;
  }
  // Waits as a player does: an interstitial test ad that comes meanwhile is closed once it lets
  // itself be closed, and a request for a review is closed unanswered.
  async waitFor(condition, seconds, what) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      const close = (await this.find('TestAdNetwork/FullScreenAd/Corner/Close', true)) ||
        (await this.find('Popups/RequestReviewPopup/Panel/Close', true));
      if (close) {
        await this.click(close);
        await sleep(500);
        continue;
      }
      const found = await condition();
      if (found) return found;
      await sleep(50);
    }
    const tree = await this.tree();
    throw new Error(`gave up waiting for ${what} (the tree had ${tree && tree.nodes ? tree.nodes.length : 'no'} nodes)`);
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
  async shot(folder, name) { await this.page.screenshot({ path: path.join(folder, `${name}.png`) }); }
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

function levels(contentTool, assets, category, translation) {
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

// The level on the board, read from its level file by its reference.
async function levelOnBoard(game, contentTool, assets, category) {
  const author = (await game.find('Question/Card/Author')).text;
  return levels(contentTool, assets, category, 'en-kjv').find((level) => level.level_info.author === author);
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

// Serves the build folder on loopback until stopped; answers { port, stop }.
async function serve(folder) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, String(port)], { stdio: 'ignore' });
  for (let tries = 0; tries < 100; ++tries) {
    const up = await new Promise((done) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); done(true); });
      socket.on('error', () => done(false));
    });
    if (up) break;
    await sleep(50);
  }
  return { port, stop: () => server.kill() };
}

module.exports = { Game, answerEnds, cells, centre, currentTileCard, firstStart, launch, levelOnBoard, levels,
  mouseDrag, openCurrentLevel, serve, sleep, touchDrag };
