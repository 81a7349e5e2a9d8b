"""A level played the whole way round in the real game window with the mouse, in the translation
given: the first start picks it; Play, the first category and its current level lead through
the level's preview to the board; each answer is dragged from its first to its last letter at
the cells the UI tree reports (the answers are read from the level file with the content tool),
a drag released outside the window leaving nothing selected, the window made smaller during
play (laid out again at once, and played at its new size); the reward is taken, the victory
view shows the level's picture, Next opens the following level, and home leads back to the main
menu with the coins credited once."""
import json
import os
import subprocess
import sys
import tempfile
import time

from ui_tree_driver import Game

NAMES = {"en-kjv": "King James Version", "en-web": "World English Bible",
         "es-rv1909": "Reina-Valera 1909"}
REWARD_VICTORY_COIN = 30  # GameConfig's default for a first solve


def level_file(content_tool, assets, translation, category):
    out = tempfile.mktemp(suffix=".json")
    subprocess.check_call([content_tool, "open", os.path.join(
        assets, "Questions", translation, "%s_%s.bytes" % (category, translation)), out])
    with open(out) as f:
        levels = json.load(f)
    os.remove(out)
    return levels


def cells(game):
    return {tuple(int(v) for v in n["cell"]): n for n in game.nodes() if "cell" in n}


def centre(node):
    x, y, w, h = node["rect"]
    return x + w // 2, y + h // 2


def drag(game, start, end, steps=8):
    x0, y0 = start
    x1, y1 = end
    move = ["xdotool", "mousemove", "--window", game.window_id()]
    subprocess.check_call(move + [str(x0), str(y0)])
    subprocess.check_call(["xdotool", "mousedown", "1"])
    for i in range(1, steps + 1):
        subprocess.check_call(move + [str(x0 + (x1 - x0) * i // steps),
                                      str(y0 + (y1 - y0) * i // steps)])
        time.sleep(0.03)
    subprocess.check_call(["xdotool", "mouseup", "1"])


def with_field(game, name, value=None):
    """The first node that carries the field (with that value, when given)."""
    return next((n for n in game.nodes() if name in n and (value is None or n[name] == value)),
                None)


def current_tile_card(game):
    """The card of the current level's tile once its picture has come and it takes a press
    (tiles share their names, so the card is the one that follows its tile in the tree)."""
    nodes = game.nodes()
    for i, node in enumerate(nodes):
        if node.get("state") == "current" and node.get("picture"):
            card = next((n for n in nodes[i + 1:] if n["path"] == node["path"] + "/Card"), None)
            return card if card and card["touchable"] else None
    return None


def coins(game):
    node = game.find("MainMenuView/TopBar/CoinBar/CoinBar/Pill/Amount")
    return int(node["text"]) if node and node.get("text", "").isdigit() else None


def wait_for_board(game, timeout=10):
    return game.wait_for(lambda: game.find("GameplaceView/Board/Card", touchable=True), timeout,
                         "the board to take a drag")


def open_current_level(game):
    """From the main menu through the level selection: the first category, then its current
    level's tile (once its picture has come), then Play in the preview, until the board takes a
    drag. Answers the category's node."""
    game.click_when_touchable("MainMenuView/PlayButton", 10)
    category = game.wait_for(lambda: with_field(game, "category"), 10, "the categories")
    game.click_when_touchable(category["path"] + "/Card", 10)
    game.click(game.wait_for(lambda: current_tile_card(game), 15,
                             "the current level's picture to take a press"))
    game.click_when_touchable("PreviewImagePopup/Panel/Card/Body/Content/Play", 10)
    wait_for_board(game)
    return category


def solve(game, content_tool, assets, translation, category):
    """Drags every answer of the level on the board; the level found by its reference."""
    board = cells(game)
    author = game.find("Question/Card/Author")["text"]
    level = next(level for level in level_file(content_tool, assets, translation, category)
                 if level["level_info"]["author"] == author)
    for answer in level["letter_grid"]["answers"]:
        (x, y), (dx, dy), n = (answer["start_position"], answer["normalized_delta"],
                               answer["length"])
        drag(game, centre(board[(x, y)]), centre(board[(x + dx * (n - 1), y + dy * (n - 1))]))
        time.sleep(0.6)
    quotation = game.find("Question/Card/Viewport/Quotation")["text"]
    for word in level["level_info"]["answer_word_list_orginal"]:
        assert word in quotation, (word, quotation)
    return level["level_info"]


def main(program, content_tool, assets, translation):
    game = Game(program)
    try:
        game.wait_for(lambda: game.find("LanguagePopup/Panel/Card/Body/Content/Select", True), 20,
                      "the language popup")
        item = game.wait_for(lambda: next((n for n in game.nodes()
                                           if n["path"].endswith("LanguageItem/Name")
                                           and n.get("text") == NAMES[translation]), None), 5,
                             NAMES[translation])
        game.click(item)
        game.play_first_start()
        coins_before = coins(game)

        category = open_current_level(game)
        # Released beside the window: nothing stays selected.
        width = game.tree()["window"][0]
        start = centre(cells(game)[(0, 0)])
        drag(game, start, (width + 40, start[1]))
        time.sleep(0.5)
        assert game.find("Board/Card/Drag Line") is None, "the drag line stayed"
        x, y, width, height = game.geometry()
        smaller = (width * 3 // 4, height * 3 // 4)
        game.place(x, y, *smaller)
        for node in cells(game).values():
            cx, cy, cw, ch = node["rect"]
            assert 0 <= cx and cx + cw <= smaller[0] and 0 <= cy and cy + ch <= smaller[1], \
                ("a cell outside the smaller window", node)
        info = solve(game, content_tool, assets, translation, category["category"])

        # The reward, then the victory view with the level's picture.
        game.click_when_touchable("RewardVictoryView/Receive", 15)
        game.wait_for(lambda: game.find("VictoryView/Next", touchable=True), 15,
                      "the victory view")
        game.wait_for(lambda: with_field(game, "picture", True)
                      and game.find("VictoryView/Options/Save", touchable=True), 10,
                      "the picture and its save button")
        game.click_when_touchable("VictoryView/Next", 5)

        # The next level of the category is on the board.
        game.wait_for(lambda: game.find("GameplaceView/Board/Card", touchable=True)
                      and game.find("Question/Card/Author")["text"] != info["author"], 15,
                      "the next level")
        game.click_when_touchable("GameplaceView/Controls/TopBar/Home", 5)
        game.wait_for(game.at_main_menu, 10, "the main menu")
        if coins_before is not None:
            game.wait_for(lambda: coins(game) == coins_before + REWARD_VICTORY_COIN, 5,
                          "the reward credited once")
        print("%s: %s level %d solved in the window, the next level opened"
              % (translation, info["category_id"], info["level_index"]))
    finally:
        game.quit()


if __name__ == "__main__":
    main(*sys.argv[1:5])
