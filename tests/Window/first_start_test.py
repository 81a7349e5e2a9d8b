"""The real game window, first started with a fresh data folder: the loading screen, then the
language and the notification questions answered with the pointer at the places the UI tree
reports, then the main menu; the verses are scheduled in the data folder."""
import json
import os
import sys

from ui_tree_driver import Game


def scheduled(data):
    try:
        with open(os.path.join(data, "quillory", "notifications.json")) as f:
            return json.load(f)["scheduled"]
    except (FileNotFoundError, json.JSONDecodeError, KeyError):
        return []


def main(program):
    game = Game(program)
    try:
        game.wait_for(lambda: game.find("LoadingCanvas/VersePanel/Card/Verse"), 10,
                      "the loading screen")
        game.play_first_start()
        game.wait_for(lambda: len(scheduled(game.data)) == 24, 5, "24 verses in the schedule")
        assert game.find("MainMenuView/PlayButton") is not None
        print("first start: loading screen, language, notifications, main menu")
    finally:
        game.quit()


if __name__ == "__main__":
    main(sys.argv[1])
