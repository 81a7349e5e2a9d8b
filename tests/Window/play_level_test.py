"""A level played to its end in the real game window with the mouse, in the translation given:
the first start picks it, Play opens the current level, each answer is dragged from its first to
its last letter at the cells the UI tree reports (the answers are read from the level file with
the content tool), a drag released outside the window leaves nothing selected, and the solved
level pays its coins and goes back to the main menu."""
import json
import os
import subprocess
import sys
import tempfile
import time

from ui_tree_driver import Game

NAMES = {"en-kjv": "King James Version", "en-web": "World English Bible",
         "es-rv1909": "Reina-Valera 1909"}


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
    move = ["xdotool", "mousemove", "--window", game.window]
    subprocess.check_call(move + [str(x0), str(y0)])
    subprocess.check_call(["xdotool", "mousedown", "1"])
    for i in range(1, steps + 1):
        subprocess.check_call(move + [str(x0 + (x1 - x0) * i // steps),
                                      str(y0 + (y1 - y0) * i // steps)])
        time.sleep(0.03)
    subprocess.check_call(["xdotool", "mouseup", "1"])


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
        game.click_when_touchable("MainMenuView/PlayButton", 10)
        game.wait_for(lambda: game.find("GameplaceView/Board/Card", touchable=True), 10,
                      "the board to take a drag")
        board = cells(game)
        author = game.find("Question/Card/Author")["text"]
        level = next(level for level in level_file(content_tool, assets, translation, "love")
                     if level["level_info"]["author"] == author)
        info = level["level_info"]

        # Released beside the window: nothing stays selected.
        width = game.tree()["window"][0]
        start = centre(board[(0, 0)])
        drag(game, start, (width + 40, start[1]))
        time.sleep(0.5)
        assert game.find("Board/Card/Drag Line") is None, "the drag line stayed"

        for answer in level["letter_grid"]["answers"]:
            (x, y), (dx, dy), n = (answer["start_position"], answer["normalized_delta"],
                                   answer["length"])
            drag(game, centre(board[(x, y)]), centre(board[(x + dx * (n - 1), y + dy * (n - 1))]))
            time.sleep(0.6)
        quotation = game.find("Question/Card/Viewport/Quotation")["text"]
        for word in info["answer_word_list_orginal"]:
            assert word in quotation, (word, quotation)
        game.wait_for(game.at_main_menu, 15, "the main menu after the level")
        print("%s: %s level %d solved in the window" % (translation, info["category_id"],
                                                        info["level_index"]))
    finally:
        game.quit()


if __name__ == "__main__":
    main(*sys.argv[1:5])
