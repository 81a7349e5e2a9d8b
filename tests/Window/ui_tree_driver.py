"""Plays the game window as a person would: it reads where things are from the file that
`quillory --ui-tree FILE` keeps current and clicks there with xdotool. Shared by the window test
and the benchmarks; standard library only."""
import json
import os
import subprocess
import tempfile
import time


class Game:
    """The game in a window of the current display, with a fresh data folder of its own. The
    desktop's timer facility is hidden from it, so nothing of the machine's own is touched."""

    def __init__(self, program, data=None):
        self.data = data or tempfile.mkdtemp(prefix="quillory-window-")
        self.tree_file = os.path.join(self.data, "ui-tree.json")
        bin_folder = os.path.join(self.data, "bin")
        os.makedirs(bin_folder, exist_ok=True)
        stub = os.path.join(bin_folder, "systemctl")
        with open(stub, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(stub, 0o755)
        env = dict(os.environ, XDG_DATA_HOME=self.data, XDG_CONFIG_HOME=self.data,
                   SDL_AUDIODRIVER="dummy", PATH=bin_folder + ":" + os.environ["PATH"])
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

    def click(self, node):
        if self.window is None:
            self.window = subprocess.check_output(
                ["xdotool", "search", "--sync", "--name", "^Quillory$"]).split()[0].decode()
        x, y, w, h = node["rect"]
        subprocess.check_call(["xdotool", "mousemove", "--window", self.window,
                               str(x + w // 2), str(y + h // 2)])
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
