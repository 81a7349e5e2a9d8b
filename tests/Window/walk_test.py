"""The whole game played as a person meets it, in the real window with the pointer at the places
the UI tree reports, from a fresh data folder, against a leaderboard server of its own on
loopback and a pictures folder of its own:

the first start's questions; Play, the first category, its first level through its preview;
the first level solved along the tutorial's free lines, its reward taken plain; the second
solved by dragging its answers, its reward tripled after a rewarded test ad; the third, home;
the coin store's rewarded test ad; a level with a hint of each kind bought with coins (the save
tool makes the player one who has come to all four) and solved on the turned board; the
leaderboard, the player ranked among two rivals with the score the menu shows; the language
switched to Spanish and a Spanish level played, its picture saved to the gallery after a video;
a background bought with the coins earned and chosen.

Each step leaves a screenshot in the shots folder; a failure leaves the last UI tree there too.
Run: walk_test.py GAME CONTENT_TOOL ASSETS SERVER CLOUD_STORAGE SHOTS_FOLDER"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

from play_level_test import cells, centre, drag, level_file, open_current_level
from ui_tree_driver import Game, screenshot

VIEWS = "GameCanvas/Views/"
POPUPS = "GameCanvas/Popups/"
PLAY = VIEWS + "GameplaceView/"
HINTS = PLAY + "Controls/Hints/HintButtons/Row/"
TOOL = "GameCanvas/Tools_ModifySave/Panel/"
STORE = VIEWS + "StoreView/Content/"
AD = "TestAdNetwork/FullScreenAd"
REVIEW = POPUPS + "RequestReviewPopup/"
SPANISH = "Reina-Valera 1909"
RIVALS = {"walk-rival-high": 1000, "walk-rival-low": 1}


def amount(node):
    text = (node or {}).get("text", "").replace(",", "").replace(".", "").strip()
    return int(text) if text.lstrip("-").isdigit() else None


class Walk:
    def __init__(self, program, content_tool, assets, server_url, shots):
        self.content_tool, self.assets, self.shots = content_tool, assets, shots
        self.data = tempfile.mkdtemp(prefix="quillory-walk-")
        self.pictures = os.path.join(self.data, "pictures")
        os.makedirs(self.pictures)
        # xdg-user-dir reads the pictures folder from the configuration folder the game is given.
        with open(os.path.join(self.data, "user-dirs.dirs"), "w") as f:
            f.write('XDG_PICTURES_DIR="%s"\n' % self.pictures)
        self.program, self.server_url = program, server_url
        self.game = None
        self.start()
        self.step_number = 0
        self.watching_ad = False
        self.translation = "en-kjv"

    def start(self):
        """The game started (again) on the walk's data folder."""
        env = {"QUILLORY_SERVER": self.server_url} if self.server_url else {}
        tree = os.path.join(self.data, "ui-tree.json")
        if os.path.exists(tree):  # the last run's, killed: not what this one shows
            os.remove(tree)
        self.game = Game(self.program, self.data, env=env)

    def keep_failure(self):
        """The last UI tree and a screenshot beside the step screenshots."""
        with open(os.path.join(self.shots, "last-ui-tree.json"), "w") as f:
            json.dump(self.game.tree(), f, indent=1)
        try:
            screenshot(os.path.join(self.shots, "failed.png"))
        except (subprocess.CalledProcessError, AssertionError):
            pass

    # -- looking and pressing ---------------------------------------------------------------

    def shot(self, name):
        self.step_number += 1
        if os.environ.get("WALK_TIMES"):
            print("  %6.1f s %s" % (time.monotonic() - self.game.started, name))
        screenshot(os.path.join(self.shots, "%02d-%s.png" % (self.step_number, name)))

    def press(self, path_end, timeout=10):
        node = self.wait(lambda: self.game.find(path_end, touchable=True),
                         path_end + " to take a press", timeout)
        self.game.click(node)
        return node

    def wait(self, condition, what, timeout=10):
        """Waits as a player does: an interstitial test ad that comes meanwhile is closed once
        it lets itself be closed (the walk's own rewarded ads are watched by watch_test_ad), and
        the request for a review is closed unanswered."""
        def met():
            close = not self.watching_ad and self.game.find(AD + "/Corner/Close", touchable=True)
            if close:
                self.shot("interstitial-ad")
                self.game.click(close)
                self.game.wait_for(lambda: self.game.find(AD) is None, 5, "the ad to close")
                return None
            close = self.game.find(REVIEW + "Panel/Close", touchable=True)
            if close:
                self.shot("review-request")
                self.game.click(close)
                self.game.wait_for(lambda: self.game.find(REVIEW) is None, 5,
                                   "the review request to close")
                return None
            return condition()
        return self.game.wait_for(met, timeout, what)

    def coins(self, where):
        return amount(self.game.find(where + "CoinBar/CoinBar/Pill/Amount"))

    def menu_coins(self):
        return self.coins(VIEWS + "MainMenuView/TopBar/")

    def menu_score(self):
        return amount(self.game.find(VIEWS + "MainMenuView/TopBar/Score/ScoreBar/Pill/Score"))

    def at_menu(self):
        return self.wait(self.game.at_main_menu, "the main menu", 15)

    # -- the level ---------------------------------------------------------------------------

    def open_first_category_level(self):
        """Play, the first category, its current level's tile, Play in the preview."""
        self.category = open_current_level(self.game)["category"]

    def level(self):
        author = self.game.find("Question/Card/Author")["text"]
        return next(level for level in level_file(self.content_tool, self.assets,
                                                  self.translation, self.category)
                    if level["level_info"]["author"] == author)

    @staticmethod
    def ends(answer):
        """The first and last cell of an answer."""
        (x, y), (dx, dy), length = (answer["start_position"], answer["normalized_delta"],
                                    answer["length"])
        return (x, y), (x + dx * (length - 1), y + dy * (length - 1))

    def drag_answers(self, level, turn=None):
        board = cells(self.game)
        for answer in level["letter_grid"]["answers"]:
            first, last = self.ends(answer)
            if turn:  # where the cells lie on a turned board
                first, last = turn(first), turn(last)
            drag(self.game, centre(board[first]), centre(board[last]))
            time.sleep(0.5)

    def check_quotation(self, level):
        quotation = self.wait(lambda: self.game.find("Question/Card/Viewport/Quotation"), "the quotation")
        for word in level["level_info"]["answer_word_list_orginal"]:
            assert word in quotation["text"], (word, quotation["text"])

    def solve_along_free_lines(self, level):
        """The first level: the tutorial draws a free line over one answer after another; each is
        traced where the line lies."""
        answers = level["letter_grid"]["answers"]
        found = set()
        while len(found) < len(answers):
            line = self.wait(lambda: self.game.find("Lines/Hint Line"), "a free line", 10)
            x, y, w, h = line["rect"]
            board = cells(self.game)
            slack = w // 20 + h // 4

            def on_line(point):
                return (x - slack <= point[0] <= x + w + slack
                        and y - slack <= point[1] <= y + h + slack)

            match = next(i for i, answer in enumerate(answers) if i not in found
                         and all(on_line(centre(board[end])) for end in self.ends(answer)))
            if not found:
                self.shot("first-level-free-line")
            first, last = self.ends(answers[match])
            drag(self.game, centre(board[first]), centre(board[last]))
            found.add(match)
            self.wait(lambda: len([n for n in self.game.nodes()
                                   if n["path"].endswith("Found Lines/Found Line")]) == len(found)
                      or self.game.find(VIEWS + "RewardVictoryView"), "the found line")

    def take_reward(self, tripled, name):
        reward = VIEWS + "RewardVictoryView/"
        self.wait(lambda: self.game.find(reward + "Receive", touchable=True), "the reward", 15)
        before = self.coins(reward + "TopBar/")
        if tripled:
            # The video face shows once a rewarded ad has loaded.
            self.wait(lambda: self.game.find(reward + "ReceiveThreeTimes/Face/Row/Icon/Video")
                      and self.game.find(reward + "ReceiveThreeTimes", touchable=True),
                      "the tripled reward's video", 40)
            self.shot(name + "-reward")
            self.press(reward + "ReceiveThreeTimes")
            self.watch_test_ad()
            gained = 90
        else:
            self.shot(name + "-reward")
            self.press(reward + "Receive")
            gained = 30
        self.wait(lambda: self.game.find(VIEWS + "VictoryView/Next", touchable=True),
                  "the victory view", 15)
        self.coins_expected = before + gained
        self.shot(name + "-victory")

    def watch_test_ad(self):
        """A rewarded test ad watched to the end of its countdown, then closed."""
        self.watching_ad = True
        self.wait(lambda: self.game.find(AD), "the test ad")
        self.wait(lambda: "Reward earned" in (self.game.find(AD + "/Creative/Message")
                                              or {}).get("text", ""),
                  "the end of the ad's countdown", 30)
        self.shot("test-ad")
        self.press(AD + "/Corner/Close", 5)
        self.wait(lambda: self.game.find(AD) is None, "the ad to close")
        self.watching_ad = False

    def next_level(self, previous):
        self.press(VIEWS + "VictoryView/Next")
        self.wait(lambda: self.game.find(PLAY + "Board/Card", touchable=True)
                  and self.game.find("Question/Card/Author")["text"] != previous,
                  "the next level", 15)

    def home_from_victory(self):
        self.press(VIEWS + "VictoryView/TopBar/Home")
        self.at_menu()

    # -- the steps ---------------------------------------------------------------------------

    def first_start(self):
        self.wait(lambda: self.game.find("LoadingCanvas/VersePanel/Card/Verse"),
                  "the loading screen", 15)
        self.shot("loading")
        self.wait(lambda: self.game.find("LanguagePopup/Panel/Card/Body/Content/Select", True),
                  "the language question", 20)
        self.shot("language-question")
        self.press("LanguagePopup/Panel/Card/Body/Content/Select")
        self.wait(lambda: self.game.find(
            "RequestNotificationPopup/Panel/Card/Body/Content/Answer", True),
            "the notification question")
        self.shot("notification-question")
        self.press("RequestNotificationPopup/Panel/Card/Body/Content/Answer")
        self.at_menu()
        assert self.menu_coins() == 150, self.menu_coins()
        self.shot("main-menu")

    def first_three_levels(self):
        self.open_first_category_level()
        first = self.level()
        self.solve_along_free_lines(first)
        self.check_quotation(first)
        self.take_reward(False, "level-1")
        assert self.coins_expected == 180, self.coins_expected

        self.next_level(first["level_info"]["author"])
        second = self.level()
        self.shot("level-2")
        self.drag_answers(second)
        self.check_quotation(second)
        self.take_reward(True, "level-2")

        self.next_level(second["level_info"]["author"])
        third = self.level()
        self.drag_answers(third)
        self.take_reward(False, "level-3")
        self.home_from_victory()
        self.wait(lambda: self.menu_coins() == 300, "1 + 3 + 1 rewards on the menu's counter")
        assert self.menu_score() > 0, "the score grew"

    def coin_store(self):
        self.press(VIEWS + "MainMenuView/MenuButtons/Store")
        self.wait(lambda: self.coins(STORE + "TopBar/") is not None, "the store")
        before = self.coins(STORE + "TopBar/")
        self.shot("store")
        self.press(STORE + "OfferCard/WatchAdButton", 60)
        self.press(POPUPS + "WatchAdsPopup/Panel/Card/Body/Content/WatchButton")
        self.watch_test_ad()
        self.wait(lambda: self.coins(STORE + "TopBar/") == before + 30,
                  "the store's coins on its counter")
        self.shot("store-paid")
        self.press(STORE + "TopBar/Corner/Close")
        self.at_menu()

    def use_tool(self, command):
        """The developer's save tool (F9 shows and hides it)."""
        subprocess.check_call(["xdotool", "key", "--window", self.game.window_id(), "F9"])
        self.press(TOOL + "Input", 5)
        subprocess.check_call(["xdotool", "type", "--delay", "30", command])
        self.press(TOOL + "Ok", 5)
        subprocess.check_call(["xdotool", "key", "--window", self.game.window_id(), "F9"])
        self.wait(lambda: self.game.find(TOOL + "Ok") is None, "the tool to hide")

    def hints(self):
        self.use_tool("solved 7")
        self.open_first_category_level()
        time.sleep(1.2)  # the buttons' first level state
        level = self.level()
        n = level["letter_grid"]["size"]
        free = sum(row.count("@") for row in level["letter_grid"]["characters"])
        where = PLAY + "Controls/TopBar/"

        def buy(hint, price, effect, what):
            before = self.coins(where)
            self.press(HINTS + hint + "/Body/Button", 5)
            self.wait(effect, what, 5)
            self.wait(lambda: self.coins(where) == before - price,
                      "%s to cost %d (%s left of %d)" % (hint, price, self.coins(where), before))

        buy("LetterHint", 20, lambda: self.game.find("Lines/Hint Dots/Hint Dot"), "the dot")
        buy("WordHint", 30, lambda: self.game.find("Lines/Hint Line"), "the hint line")
        blown = lambda: sum(1 for node in cells(self.game).values() if node.get("obstacle"))
        buy("WindHint", 20, lambda: blown() == free // 3, "a third of the free letters blown")
        self.shot("hints-bought")
        top_left = cells(self.game)[(0, 0)]["letter"]
        buy("RotateHint", 0, lambda: True, "the turn")
        self.wait(lambda: cells(self.game)[(0, n - 1)]["letter"] == top_left,
                  "the top-left letter at the top right")
        time.sleep(0.8)  # the turn's last frames
        self.shot("hints-turned")
        self.drag_answers(level, turn=lambda cell: (cell[1], n - 1 - cell[0]))
        self.take_reward(False, "level-hints")
        self.home_from_victory()

    def leaderboard(self):
        score = self.menu_score()
        self.press(VIEWS + "MainMenuView/MenuButtons/Leaderboard")
        board = POPUPS + "LeaderboardPopup/Panel/Card/Body/Content/Leaderboard/"
        rows = lambda: [n for n in self.game.nodes()
                        if n["path"].startswith(board + "Viewport/Content/")
                        and n["path"].endswith("/LBUser/Score")]
        self.wait(lambda: len(rows()) == 3, "the player and the two rivals", 20)
        mine = self.game.find(board + "Player/LBUser/Score")
        assert amount(mine) == score, (mine, score)
        ranked = [amount(n) for n in rows()]
        assert ranked == sorted(ranked, reverse=True) and ranked[0] == 1000, ranked
        self.wait(lambda: self.game.find(POPUPS + "LeaderboardPopup/Panel/Close", touchable=True),
                  "the leaderboard opened")  # a popup takes no press while it opens
        self.shot("leaderboard")
        self.press(POPUPS + "LeaderboardPopup/Panel/Close")
        self.at_menu()
        top = json.load(urllib.request.urlopen(
            self.server_url + '/leaderboard_v2/alltime.json?orderBy="score"&limitToLast=10',
            timeout=5))
        assert sorted(record["score"] for record in top.values()) == sorted(ranked), top

    def spanish_level(self):
        self.press(VIEWS + "MainMenuView/MenuButtons/Settings")
        self.press(POPUPS + "SettingsPopup/Panel/Card/Body/Content/Language/Chooser")
        # Pressed once the popup has opened (its button takes presses).
        self.wait(lambda: self.game.find("LanguagePopup/Panel/Card/Body/Content/Select", True),
                  "the language popup")
        self.game.click(self.wait(lambda: next((n for n in self.game.nodes()
                                                if n["path"].endswith("LanguageItem/Name")
                                                and n.get("text") == SPANISH), None), SPANISH))
        time.sleep(0.3)
        self.press(POPUPS + "LanguagePopup/Panel/Card/Body/Content/Select")
        self.wait(lambda: self.game.find(POPUPS + "LanguagePopup") is None, "the choice made")
        self.wait(lambda: (self.game.find("Content/Language/Chooser/Text") or {}).get("text")
                  == SPANISH, "the settings in Spanish")
        assert self.game.find("SettingsPopup/Panel/Card/Body/Title")["text"] != "Settings"
        self.shot("settings-spanish")
        self.press(POPUPS + "SettingsPopup/Panel/Close")
        self.at_menu()
        self.translation = "es-rv1909"
        self.open_first_category_level()
        level = self.level()
        self.shot("spanish-level")
        self.drag_answers(level)
        self.check_quotation(level)
        self.take_reward(False, "spanish-level")

        # The level's picture saved to the gallery: the video offer of the save popup.
        self.wait(lambda: self.game.find(VIEWS + "VictoryView/Options/Save", touchable=True),
                  "the save button", 10)
        self.press(VIEWS + "VictoryView/Options/Save")
        offer = POPUPS + "DownloadImagePopup/Panel/Card/Body/Content/WatchAd"
        self.press(offer, 40)
        self.watch_test_ad()
        album = os.path.join(self.pictures, "Quillory")
        saved = self.wait(lambda: os.path.isdir(album) and [f for f in os.listdir(album)
                                                            if f.endswith(".jpg")],
                          "the picture in the gallery folder")
        with open(os.path.join(album, saved[0]), "rb") as f:
            assert f.read(3) == b"\xff\xd8\xff", "a JPEG"
        self.wait(lambda: "galería" in (self.game.find("GameCanvas/Toast/Card/Message")
                                        or {}).get("text", ""), "the toast that says so")
        self.shot("picture-saved")
        self.home_from_victory()

    def background(self):
        coins = self.menu_coins()
        assert coins >= 300, coins
        self.press(VIEWS + "MainMenuView/MenuButtons/Backgrounds")
        self.wait(lambda: len(self.selectors()) > 1, "the backgrounds")
        time.sleep(0.6)  # the view's opening
        locked = next(s for s in self.selectors() if s["locked"])
        self.game.click(locked["node"])
        self.press(POPUPS + "UnlockBackgroundPopup/Panel/Card/Body/Content/Unlock")
        self.wait(lambda: self.game.find(POPUPS + "UnlockBackgroundPopup") is None,
                  "the purchase")
        index = self.selectors().index(next(s for s in self.selectors()
                                            if s["node"]["rect"] == locked["node"]["rect"]))
        bought = self.wait(lambda: not self.selectors()[index]["locked"] and self.selectors()[index],
                           "the background unlocked")
        if not bought["selected"]:
            self.game.click(bought["node"])
        self.wait(lambda: self.selectors()[index]["selected"], "the background chosen")
        self.shot("background-chosen")
        self.press(VIEWS + "BackgroundView/TopBar/Back")
        self.at_menu()
        self.wait(lambda: self.menu_coins() == coins - 300, "300 coins paid")
        time.sleep(0.8)  # the menu's fade
        self.shot("main-menu-new-background")

    def selectors(self):
        """The background grid's cells in order: locked or owned, chosen or not."""
        found = []
        for node in self.game.nodes():
            if node["path"].endswith("Panel/Grid/BackgroundSelector"):
                found.append({"node": node, "locked": False, "selected": False})
            elif found and node["path"].startswith(found[-1]["node"]["path"] + "/"):
                tail = node["path"][len(found[-1]["node"]["path"]) + 1:]
                if tail == "Lock":
                    found[-1]["locked"] = True
                elif tail == "Selected":
                    found[-1]["selected"] = True
        return found


def start_server(server, files, folder):
    process = subprocess.Popen([server, "--port", "0", "--files", files, "--quiet",
                                "--database", os.path.join(folder, "walk-server.sqlite")],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    assert "listening on http://" in line, line
    url = line.split("listening on ")[1].split()[0]
    for key, score in RIVALS.items():
        request = urllib.request.Request(
            "%s/leaderboard_v2/alltime/%s.json" % (url, key), method="PUT",
            data=json.dumps({"score": score, "data": {"username": key, "type": 0}}).encode(),
            headers={"Authorization": "Bearer " + key + "-secret-of-the-walk"})
        urllib.request.urlopen(request, timeout=5).read()
    return process, url


def main(program, content_tool, assets, server, files, shots):
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    folder = tempfile.mkdtemp(prefix="quillory-walk-server-")
    server_process, url = start_server(server, files, folder)
    walk = Walk(program, content_tool, assets, url, shots)
    started = time.monotonic()
    try:
        for step in (walk.first_start, walk.first_three_levels, walk.coin_store, walk.hints,
                     walk.leaderboard, walk.spanish_level, walk.background):
            step_started = time.monotonic()
            step()
            print("%-20s %5.1f s" % (step.__name__, time.monotonic() - step_started))
        print("walk: every step played in %.0f s; screenshots in %s"
              % (time.monotonic() - started, shots))
    except BaseException:
        walk.keep_failure()
        raise
    finally:
        walk.game.quit()
        server_process.terminate()
        server_process.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(walk.data, ignore_errors=True)


if __name__ == "__main__":
    main(*sys.argv[1:7])
