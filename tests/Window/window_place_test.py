"""The game window on the desktop, each case on virtual displays of its own:

  fits WxH            on a WxH screen the window opens at the largest 9:16 size within 90 % of
                      its height, in the middle; resized, it is laid out again at once; the next
                      start puts it back where it was left
  display-goes-away   left on the second of two displays side by side, it comes back there;
                      started once that display is off, it comes onto the one left
  fullscreen          with a window manager (openbox): F11 and the window manager's own
                      fullscreen, both left with F11, and a start in fullscreen goes back to the
                      window's place when it leaves

Run: window_place_test.py CASE [WxH] GAME WITH_VIRTUAL_DISPLAY"""
import subprocess
import sys
import tempfile

from ui_tree_driver import Game, VirtualDisplay


def first_size(width, height):
    step = min(height * 9 // 10 // 16, width // 9)
    return 9 * step, 16 * step


def xdotool(*args):
    subprocess.check_call(["xdotool"] + [str(a) for a in args])


def fits(program, script, size):
    width, height = map(int, size.split("x"))
    first = first_size(width, height)
    data = tempfile.mkdtemp(prefix="quillory-window-")
    with VirtualDisplay(script, [size]):
        game = Game(program, data)
        try:
            game.wait_drawn_at(first, "the first start")
            expected = ((width - first[0]) // 2, (height - first[1]) // 2) + first
            assert game.geometry() == expected, (game.geometry(), expected)
            game.place(30, 20, first[0] - 60, first[1] - 100)
        finally:
            game.quit()
        game = Game(program, data)
        try:
            game.wait_drawn_at((first[0] - 60, first[1] - 100), "the next start")
            assert game.geometry() == (30, 20, first[0] - 60, first[1] - 100), game.geometry()
        finally:
            game.quit()
    print("fits %s: opened at %s, kept at 30,20 after a resize" % (size, expected))


def display_goes_away(program, script):
    data = tempfile.mkdtemp(prefix="quillory-window-")
    large, small = (2560, 1440), (1366, 768)
    left = (large[0] + 300, 100, 400, 500)  # on the small display, right of the large one
    with VirtualDisplay(script, ["%dx%d" % large, "%dx%d" % small]):
        game = Game(program, data)
        try:
            game.wait_drawn_at(first_size(*large), "the first start")
            game.place(*left)
        finally:
            game.quit()
        game = Game(program, data)
        try:
            game.wait_drawn_at(left[2:], "the start with both displays")
            assert game.geometry() == left, game.geometry()
        finally:
            game.quit()
        subprocess.check_call(["xrandr", "--output", "DUMMY1", "--off"])
        game = Game(program, data)
        try:
            game.wait_drawn_at(left[2:], "the start with the large display only")
            x, y, w, h = game.geometry()
            assert 0 <= x and x + w <= large[0] and 0 <= y and y + h <= large[1], (x, y, w, h)
        finally:
            game.quit()
    print("display goes away: kept at %s on the second display, on the one left at %s"
          % (left, (x, y, w, h)))


def fullscreen(program, script):
    data = tempfile.mkdtemp(prefix="quillory-window-")
    screen = (1366, 768)
    windowed = first_size(*screen)
    with VirtualDisplay(script, ["%dx%d" % screen], window_manager=True):
        game = Game(program, data)
        try:
            game.wait_drawn_at(windowed, "the first start")
            before = game.geometry()
            xdotool("windowactivate", "--sync", game.window_id())
            xdotool("key", "F11")
            game.wait_drawn_at(screen, "F11")
            xdotool("key", "F11")
            game.wait_drawn_at(windowed, "F11 again")
            assert game.geometry() == before, (game.geometry(), before)
            manager_fullscreen = ["wmctrl", "-i", "-r", game.window_id(), "-b", "add,fullscreen"]
            subprocess.check_call(manager_fullscreen)
            game.wait_drawn_at(screen, "the window manager's fullscreen")
            xdotool("key", "F11")
            game.wait_drawn_at(windowed, "F11 in the window manager's fullscreen")
            subprocess.check_call(manager_fullscreen)
            game.wait_drawn_at(screen, "the window manager's fullscreen again")
        finally:
            game.quit()
        game = Game(program, data)
        try:
            game.wait_drawn_at(screen, "the start after leaving it fullscreen")
            xdotool("windowactivate", "--sync", game.window_id())
            xdotool("key", "F11")
            game.wait_drawn_at(windowed, "F11 after the start in fullscreen")
            assert game.geometry() == before, (game.geometry(), before)
        finally:
            game.quit()
    print("fullscreen: F11 and the window manager's, kept across a start, back at %s" % (before,))


if __name__ == "__main__":
    case = sys.argv[1]
    if case == "fits":
        fits(sys.argv[3], sys.argv[4], sys.argv[2])
    elif case == "display-goes-away":
        display_goes_away(sys.argv[2], sys.argv[3])
    elif case == "fullscreen":
        fullscreen(sys.argv[2], sys.argv[3])
    else:
        sys.exit("unknown case " + case)
