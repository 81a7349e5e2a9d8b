"""Plays the game window as a person would: it reads where things are from the file that
`quillory --ui-tree FILE` keeps current and clicks there with xdotool. Shared by the window test
and the benchmarks; standard library only."""
import json
import os
import struct
import subprocess
import tempfile
import time
import zlib


class Game:
    """The game in a window of the current display, with a fresh data folder of its own. The
    desktop's timer facility is hidden from it, so nothing of the machine's own is touched."""

    def __init__(self, program, data=None, env=None):
        self.data = data or tempfile.mkdtemp(prefix="quillory-window-")
        self.tree_file = os.path.join(self.data, "ui-tree.json")
        bin_folder = os.path.join(self.data, "bin")
        os.makedirs(bin_folder, exist_ok=True)
        stub = os.path.join(bin_folder, "systemctl")
        with open(stub, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(stub, 0o755)
        env_extra = env
        env = dict(os.environ, XDG_DATA_HOME=self.data, XDG_CONFIG_HOME=self.data,
                   SDL_AUDIODRIVER="dummy", PATH=bin_folder + ":" + os.environ["PATH"])
        env.update(env_extra or {})
        self.started = time.monotonic()
        self.process = subprocess.Popen([program, "--ui-tree", self.tree_file], env=env)
        self.window = None

    def tree(self):
        try:
            with open(self.tree_file) as f:
                return json.load(f)
        except (FileNotFoundError, json.JSONDecodeError):
            return None

    def nodes(self):
        tree = self.tree()
        return tree["nodes"] if tree else []

    def find(self, path_end, touchable=None):
        for node in self.nodes():
            if node["path"].endswith(path_end) and (touchable is None or node["touchable"] == touchable):
                return node
        return None

    def wait_for(self, condition, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.process.poll() is not None:
                raise AssertionError("the game ended (%s) while waiting for %s"
                                     % (self.process.returncode, what))
            found = condition()
            if found:
                return found
            time.sleep(0.05)
        raise AssertionError("gave up waiting for " + what)

    def window_id(self):
        if self.window is None:
            self.window = subprocess.check_output(
                ["xdotool", "search", "--sync", "--name", "^Quillory$"]).split()[0].decode()
        return self.window

    def geometry(self):
        """The window's (x, y, width, height) on the desktop, as xdotool reports it."""
        shell = subprocess.check_output(["xdotool", "getwindowgeometry", "--shell",
                                         self.window_id()], text=True)
        values = dict(line.split("=") for line in shell.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def drawn_at(self, size):
        """Whether the last frame was laid out at this window size: the tree's window, and every
        canvas stretched over it."""
        tree = self.tree()
        if not tree or tuple(tree["window"]) != tuple(size):
            return False
        canvases = [n for n in tree["nodes"]
                    if "/" not in n["path"] and "Canvas" in n["components"]]
        return bool(canvases) and all(tuple(n["rect"]) == (0, 0) + tuple(size) for n in canvases)

    def wait_drawn_at(self, size, what):
        self.wait_for(lambda: self.drawn_at(size), 10,
                      "%s: a frame laid out at %dx%d" % (what, *size))

    def place(self, x, y, width, height):
        """Moves and resizes the window as a person would, and waits until it is drawn so."""
        for command in (["windowmove", x, y], ["windowsize", width, height]):
            subprocess.check_call(["xdotool", command[0], self.window_id()]
                                  + [str(n) for n in command[1:]])
        self.wait_drawn_at((width, height), "resized")

    def click(self, node):
        x, y, w, h = node["rect"]
        # Two moves: a pointer already at the place (a new window under it) moves all the same.
        for dx in (1, 0):
            subprocess.check_call(["xdotool", "mousemove", "--window", self.window_id(),
                                   str(x + w // 2 + dx), str(y + h // 2)])
        subprocess.check_call(["xdotool", "click", "1"])

    def click_when_touchable(self, path_end, timeout):
        node = self.wait_for(lambda: self.find(path_end, touchable=True), timeout,
                             path_end + " to take a press")
        self.click(node)
        return node

    def at_main_menu(self):
        """The main menu shows with nothing over it."""
        menu = self.find("GameCanvas/Views/MainMenuView")
        popups = [n for n in self.nodes() if "/Popups/" in n["path"]]
        return menu is not None and not popups

    def play_first_start(self):
        """Answers the first start's questions: the language, then the notifications."""
        self.click_when_touchable("LanguagePopup/Panel/Card/Body/Content/Select", 20)
        self.click_when_touchable("RequestNotificationPopup/Panel/Card/Body/Content/Answer", 10)
        self.wait_for(self.at_main_menu, 10, "the main menu")

    def quit(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)


class VirtualDisplay:
    """A virtual display of its own for part of a test, made by scripts/with-virtual-display
    (--size for each screen, and a window manager if asked): what runs inside the with block
    runs on it.

        with VirtualDisplay(script, ["2560x1440", "1366x768"]):
            game = Game(program)
    """

    def __init__(self, script, sizes, window_manager=False):
        command = [script]
        for size in sizes:
            command += ["--size", size]
        if window_manager:
            command.append("--window-manager")
        # The display lasts as long as the command: one that names it, then waits for its
        # input to end.
        command += ["sh", "-c", 'echo "$DISPLAY"; exec cat']
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        self.display = self.process.stdout.readline().strip()
        if not self.display:
            self.process.wait(10)
            raise AssertionError("the virtual display did not start")

    def __enter__(self):
        self.previous = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.display
        return self

    def __exit__(self, *error):
        self.process.stdin.close()
        self.process.wait(10)
        if self.previous is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.previous


def screenshot(path):
    """The current display as a PNG file: xwd's dump of the root window (24-bit colour) turned
    into PNG rows. Its pixels take four bytes each, or three where windows of other visuals lie
    on the root (a window smaller than the screen, drawn by SDL)."""
    dump = subprocess.check_output(["xwd", "-root", "-silent"])
    fields = struct.unpack(">25I", dump[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel not in (24, 32):
        raise AssertionError("xwd gave %d bits a pixel" % bits_per_pixel)
    step = bits_per_pixel // 8
    # Least significant byte first: blue, green, red (and a pad byte); else the other way round.
    red, green, blue = (2, 1, 0) if byte_order == 0 else (step - 3, step - 2, step - 1)
    pixels = dump[header_size + 12 * colours:]
    rows = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + step * width]
        rows.append(0)
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[red::step], line[green::step], line[blue::step]
        rows += rgb

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))
