"""Figures of the game window on a virtual display (Xvfb): the time from exec to the first
presented frame of the loading screen, the resident memory at the main menu, the CPU the
idle main menu costs, and the mean frame time while the mouse drags across the board (counted by
the UI tree's frame numbers; bench/web measures the same in the browser). Run with the game's path: python3 bench/window/window_bench.py
build/app/quillory/quillory (make bench runs it)."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "Window"))
from play_level_test import cells, centre, open_current_level  # noqa: E402
from ui_tree_driver import Game  # noqa: E402

RUNS = 10
IDLE_SECONDS = 10
DRAG_SECONDS = 4


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "720x1280x24",
                               "-nolisten", "tcp"], pass_fds=[write])
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        number += os.read(read, 1)
    os.close(read)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return server


def first_frame_ms(program):
    """Exec to the first presented frame (the UI tree is written right after the first frame
    has been presented): the wall-clock time, and the CPU time the game used until then, which
    a busy machine disturbs less."""
    data = tempfile.mkdtemp(prefix="quillory-bench-")
    game = Game(program, data)
    try:
        # Polled every millisecond: the driver's own waits are too coarse to time with.
        end = time.monotonic() + 10
        while not os.path.exists(game.tree_file) and time.monotonic() < end:
            time.sleep(0.001)
        wall = (time.monotonic() - game.started) * 1000
        return wall, cpu_seconds(game.process.pid) * 1000
    finally:
        game.quit()
        shutil.rmtree(data, ignore_errors=True)


def drag_frame_ms(program):
    """The pointer held down and moved back and forth along the board's top row: the frames
    that pass meanwhile, by the UI tree's frame numbers (the tree changes with the drag line)."""
    data = tempfile.mkdtemp(prefix="quillory-bench-")
    game = Game(program, data)
    try:
        game.play_first_start()
        open_current_level(game)
        board = cells(game)
        row = sorted(position for position in board if position[1] == 0)
        (x0, y), (x1, _) = centre(board[row[0]]), centre(board[row[-1]])
        move = ["xdotool", "mousemove", "--window", game.window]
        subprocess.check_call(move + [str(x0), str(y)])
        subprocess.check_call(["xdotool", "mousedown", "1"])
        start_frame, start = game.tree()["frame"], time.monotonic()
        step = 0
        while time.monotonic() - start < DRAG_SECONDS:
            t = (step % 40) / 40
            step += 1
            x = x0 + (x1 - x0) * (2 * t if t < 0.5 else 2 - 2 * t)
            subprocess.check_call(move + [str(int(x)), str(y)])
        time.sleep(0.2)  # the tree's last write
        end_frame, end = game.tree()["frame"], time.monotonic()
        subprocess.check_call(move + [str(x0), str(y + 2000)])
        subprocess.check_call(["xdotool", "mouseup", "1"])
        return (end - start) * 1000 / max(1, end_frame - start_frame)
    finally:
        game.quit()
        shutil.rmtree(data, ignore_errors=True)


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0


def main(program):
    server = start_display()
    try:
        runs = [first_frame_ms(program) for _ in range(RUNS)]
        times = [wall for wall, _ in runs]
        cpu = [used for _, used in runs]
        print("exec to first presented frame: median %.0f ms (min %.0f, max %.0f, %d runs);"
              " CPU used until then: median %.0f ms; load average %.1f"
              % (statistics.median(times), min(times), max(times), RUNS, statistics.median(cpu),
                 os.getloadavg()[0]))

        # The first start answered once, then a second start (no questions) without the UI
        # tree, so that nothing but the game runs while it idles on the main menu.
        data = tempfile.mkdtemp(prefix="quillory-bench-")
        first = Game(program, data)
        first.play_first_start()
        first.quit()
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=data, SDL_AUDIODRIVER="dummy",
                   PATH=os.path.join(data, "bin") + ":" + os.environ["PATH"])
        game = subprocess.Popen([program], env=env)
        time.sleep(9)  # the loading screen's six seconds, the menu's fade, the music's start
        rss = resident_mb(game.pid)
        before = cpu_seconds(game.pid)
        time.sleep(IDLE_SECONDS)
        used = cpu_seconds(game.pid) - before
        game.terminate()
        game.wait(10)
        shutil.rmtree(data, ignore_errors=True)
        print("resident memory at the main menu: %.0f MB" % rss)
        print("CPU on the idle main menu: %.1f %% of one core (over %d s)"
              % (100 * used / IDLE_SECONDS, IDLE_SECONDS))
        print("frame time while dragging on the board, 540 x 960: mean %.1f ms (over %d s)"
              % (drag_frame_ms(program), DRAG_SECONDS))
    finally:
        server.terminate()


if __name__ == "__main__":
    main(sys.argv[1])
