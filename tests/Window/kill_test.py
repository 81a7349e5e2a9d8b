"""Nothing is lost when the game is killed: the walk's actions (a level played to its reward, a
background bought, the music switched) are played in the window, and the game is killed with
SIGKILL at a random moment, 20 times, and started again each time. After every start the game
must reach the main menu, and what it shows (coins and score on the menu, the first category's
solved levels, the owned backgrounds, the music switch) is never behind what the window showed
before the kill, except for the action in flight, which is either wholly kept or wholly lost:
a level told solved keeps its solve and its reward, a background shown owned stays owned and
paid once, a switch shown flipped stays flipped.

The moments come from a seeded random generator; the seed is printed, and the run replays with
it: kill_test.py GAME CONTENT_TOOL ASSETS SHOTS_FOLDER [SEED]"""
import os
import random
import shutil
import signal
import subprocess
import sys
import threading
import time

from ui_tree_driver import screenshot
from walk_test import POPUPS, VIEWS, Walk, amount

KILLS = 20
SETTINGS = POPUPS + "SettingsPopup/Panel/Card/Body/Content/"
# How long each action takes here, roughly: the kill falls anywhere within it (or just after).
ACTION_SECONDS = {"play": 15, "background": 5, "music": 3, "start": 7}


class KillWalk(Walk):
    def __init__(self, *args):
        super().__init__(*args)
        self.shown = {}

    # -- what the window shows --------------------------------------------------------------

    def watch(self):
        """Notes what the window shows now; the test's waits call it as they poll."""
        for node in self.game.nodes():
            path = node["path"]
            if path.endswith("CoinBar/CoinBar/Pill/Amount") and amount(node) is not None:
                self.shown["coins"] = amount(node)
            elif path.endswith("ScoreBar/Pill/Score") and amount(node) is not None:
                self.shown["score"] = amount(node)
            elif path.endswith("RewardVictoryView/Victory/Banner/Title"):
                self.shown["solved"] = self.before["solved"] + 1
            elif path.endswith(SETTINGS + "Music/Switch") and "on" in node:
                self.shown["music"] = node["on"]
        if self.game.find(VIEWS + "BackgroundView/Panel/Grid/BackgroundSelector"):
            self.shown["owned"] = sum(1 for s in self.selectors() if not s["locked"])

    def wait(self, condition, what, timeout=10):
        def watched():
            self.watch()
            return condition()
        return super().wait(watched, what, timeout)

    # -- the state after a start ------------------------------------------------------------

    def read_state(self, what):
        """The state the game started with: coins and score from the menu, and the part that
        the action may have changed from its own screen."""
        self.at_menu()
        state = dict(self.before) if hasattr(self, "before") else {}
        state["coins"] = self.settled(self.menu_coins, "the menu's coins")
        state["score"] = self.settled(self.menu_score, "the menu's score")
        if what in ("play", "all"):
            self.press(VIEWS + "MainMenuView/PlayButton")
            progress = self.wait(lambda: next((n for n in self.game.nodes()
                                               if n["path"].endswith("Card/Open/Progress")), None),
                                 "the first category's progress")
            state["solved"] = int(progress["text"].split("/")[0])
            self.press(VIEWS + "LevelOptionsView/TopBar/Back")
            self.at_menu()
        if what in ("background", "all"):
            self.press(VIEWS + "MainMenuView/MenuButtons/Backgrounds")
            self.wait(lambda: len(self.selectors()) > 1, "the backgrounds")
            state["owned"] = sum(1 for s in self.selectors() if not s["locked"])
            self.press(VIEWS + "BackgroundView/TopBar/Back")
            self.at_menu()
        if what in ("music", "all"):
            self.press(VIEWS + "MainMenuView/MenuButtons/Settings")
            switch = self.wait(lambda: self.game.find(SETTINGS + "Music/Switch", touchable=True),
                               "the music switch")
            state["music"] = switch["on"]
            self.press(POPUPS + "SettingsPopup/Panel/Close")
            self.at_menu()
        return state

    def settled(self, read, what):
        """A number once it has stopped changing (counters count up to a new amount)."""
        values = []

        def steady():
            values.append(read())
            time.sleep(0.1)
            return values[-1] is not None and values[-6:] == [values[-1]] * 6
        self.wait(steady, what)
        return values[-1]

    # -- the actions ------------------------------------------------------------------------

    def play(self):
        self.open_first_category_level()
        self.drag_answers(self.level())
        self.take_reward(False, "reward")
        self.home_from_victory()

    def buy_background(self):
        self.background()

    def flip_music(self):
        self.press(VIEWS + "MainMenuView/MenuButtons/Settings")
        switch = self.wait(lambda: self.game.find(SETTINGS + "Music/Switch", touchable=True),
                           "the music switch")
        self.game.click(switch)
        self.wait(lambda: self.game.find(SETTINGS + "Music/Switch")["on"] != switch["on"],
                  "the switch flipped")
        self.press(POPUPS + "SettingsPopup/Panel/Close")
        self.at_menu()


def check(action, before, shown, after, round_number):
    """What a start after a kill during the action must show."""
    def fail(what):
        raise AssertionError("round %d (%s): %s; before %s, shown %s, after %s"
                             % (round_number, action, what, before, shown, after))

    if after["coins"] < shown.get("coins", before["coins"]) and not (
            action == "background" and after.get("owned", 0) > before["owned"]):
        fail("fewer coins than were shown")
    if after["score"] < shown.get("score", before["score"]):
        fail("a lower score than was shown")
    if after["solved"] < shown.get("solved", before["solved"]):
        fail("a level shown solved is not solved")
    if after["owned"] < shown.get("owned", before["owned"]):
        fail("a background shown owned is not owned")
    if "music" in shown and after["music"] != shown["music"]:
        fail("the music switch is not as shown")
    if action == "play":
        solves = after["solved"] - before["solved"]
        if solves not in (0, 1) or after["coins"] != before["coins"] + 30 * solves:
            fail("a solve without its reward, or a reward without its solve")
    elif action == "background":
        bought = after["owned"] - before["owned"]
        if bought not in (0, 1) or after["coins"] != before["coins"] - 300 * bought:
            fail("a background not paid once")
    elif action == "start" and after != before:
        fail("a start that was killed changed the state")
    unchanged = {"play": ("owned", "music"), "background": ("solved", "score", "music"),
                 "music": ("coins", "score", "solved", "owned"),
                 "start": ()}[action]
    for key in unchanged:
        if after[key] != before[key]:
            fail(key + " changed")


def main(program, content_tool, assets, shots, seed=None):
    sys.stdout.reconfigure(line_buffering=True)  # each kill reported as it happens
    seed = int(seed) if seed is not None else random.SystemRandom().randrange(1 << 30)
    print("kill test seed %d (replay: kill_test.py ... %d)" % (seed, seed))
    randomness = random.Random(seed)
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    walk = KillWalk(program, content_tool, assets, None, shots)
    started = time.monotonic()
    try:
        walk.first_start()
        walk.use_tool("coin 900")  # the developer's save tool: enough for backgrounds too
        walk.before = {"solved": 0, "owned": 1, "music": True}
        walk.before = walk.read_state("all")
        kills = 0
        while kills < KILLS:
            coins = walk.before["coins"]
            choices = ["play", "play", "music", "start"] + (["background"] * 2 if coins >= 300
                                                            else [])
            action = randomness.choice(choices)
            moment = randomness.uniform(0, ACTION_SECONDS[action])
            walk.shown = {}
            pid = walk.game.process.pid

            def kill():
                screenshot(os.path.join(shots, "%02d-%s-before-kill.png" % (kills + 1, action)))
                os.kill(pid, signal.SIGKILL)

            if action == "start":
                walk.game.quit()
                walk.start()
                pid = walk.game.process.pid
            killer = threading.Timer(moment, kill)
            killer.start()
            try:
                if action == "start":
                    walk.at_menu()
                else:
                    {"play": walk.play, "background": walk.buy_background,
                     "music": walk.flip_music}[action]()
            except Exception:  # the kill cuts the action off anywhere
                try:
                    walk.game.process.wait(1)
                except subprocess.TimeoutExpired:
                    killer.cancel()
                    raise  # the game still runs: a real failure, not the kill
            killer.join()
            walk.game.process.wait(10)
            kills += 1
            walk.start()
            after = walk.read_state("all" if action == "start" else action)
            check(action, walk.before, walk.shown, after, kills)
            print("kill %2d at %4.1f s into %-10s → coins %d, score %d, solved %d, owned %d, "
                  "music %s" % (kills, moment, action, after["coins"], after["score"],
                                after["solved"], after["owned"], after["music"]))
            walk.before = after
        final = walk.read_state("all")
        check("start", walk.before, {}, final, kills)
        print("kill test: %d kills, the game started each time and lost nothing, in %.0f s"
              % (kills, time.monotonic() - started))
    except BaseException:
        walk.keep_failure()
        raise
    finally:
        walk.game.quit()
        shutil.rmtree(walk.data, ignore_errors=True)


if __name__ == "__main__":
    main(*sys.argv[1:6])
