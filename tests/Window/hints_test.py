"""The four hints bought in the real game window with the mouse, at the places the UI tree
reports: a player who has come to all of them (set with the save tool) opens the first
category's current level through the level selection; the letter hint puts a dot on the board,
the word hint a line, the wind blows away a third of the letters of no word, each for its price
off the coin counter; the board turns a quarter clockwise for free, and a word is then found by
dragging on the turned board."""
import subprocess
import sys
import time

from play_level_test import centre, cells, drag, level_file, open_current_level
from ui_tree_driver import Game

VIEW = "GameCanvas/Views/GameplaceView/"
ROW = VIEW + "Controls/Hints/HintButtons/Row/"
TOOL = "GameCanvas/Tools_ModifySave/Panel/"


def coins(game):
    node = game.find(VIEW + "Controls/TopBar/CoinBar/CoinBar/Pill/Amount")
    return int(node["text"].replace(",", "")) if node and node.get("text") else None


def use_tool(game, command):
    """Types a command into the save tool (F9 shows and hides it) and runs it."""
    subprocess.check_call(["xdotool", "key", "--window", game.window_id(), "F9"])
    game.click_when_touchable(TOOL + "Input", 5)
    subprocess.check_call(["xdotool", "type", "--delay", "40", command])
    game.click_when_touchable(TOOL + "Ok", 5)
    subprocess.check_call(["xdotool", "key", "--window", game.window_id(), "F9"])
    game.wait_for(lambda: game.find(TOOL + "Ok") is None, 5, "the tool to hide")


def buy(game, hint, price, effect, what):
    before = coins(game)
    game.click_when_touchable(ROW + hint + "/Body/Button", 5)
    game.wait_for(effect, 5, what)
    game.wait_for(lambda: coins(game) == before - price, 5,
                  "%s to cost %d (%s left)" % (hint, price, coins(game)))


def main(program, content_tool, assets):
    game = Game(program)
    try:
        game.play_first_start()
        use_tool(game, "solved 7")
        category = open_current_level(game)["category"]
        author = game.find("Question/Card/Author")["text"]
        level = next(level for level in level_file(content_tool, assets, "en-kjv", category)
                     if level["level_info"]["author"] == author)
        grid = level["letter_grid"]
        n = grid["size"]
        free = sum(row.count("@") for row in grid["characters"])
        assert coins(game) == 150, coins(game)

        buy(game, "LetterHint", 20, lambda: game.find("Lines/Hint Dots/Hint Dot"), "the dot")
        buy(game, "WordHint", 30, lambda: game.find("Lines/Hint Line"), "the hint line")
        blown = lambda: sum(1 for node in cells(game).values() if node.get("obstacle"))
        buy(game, "WindHint", 20, lambda: blown() == free // 3, "a third of the free letters")
        board = cells(game)
        top_left = board[(0, 0)]["letter"]
        buy(game, "RotateHint", 0, lambda: True, "the turn")
        time.sleep(1.2)
        board = cells(game)
        assert board[(0, n - 1)]["letter"] == top_left, "the top-left letter is now top right"

        # The first word, where it lies on the turned board.
        answer = grid["answers"][0]
        (sx, sy), (dx, dy), length = (answer["start_position"], answer["normalized_delta"],
                                      answer["length"])
        start = (sy, n - 1 - sx)
        step = (dy, -dx)
        last = (start[0] + step[0] * (length - 1), start[1] + step[1] * (length - 1))
        drag(game, centre(board[start]), centre(board[last]))
        word = level["level_info"]["answer_word_list_orginal"][0]
        game.wait_for(lambda: game.find("Lines/Found Lines/Found Line"), 5, "the found line")
        game.wait_for(lambda: word in game.find("Question/Card/Viewport/Quotation")["text"], 5,
                      word + " in the quotation")
        assert game.find("Lines/Hint Line") is None, "the hint line went with its word"
        print("hints: letter, word and wind bought (150 → %d coins), the board turned and %s "
              "found on it" % (coins(game), word))
    finally:
        game.quit()


if __name__ == "__main__":
    main(*sys.argv[1:4])
