"""The game's cost on a machine: plays the walk headless at 1080 × 1920 (build/bench/walk_cost:
the real game scenes on the headless backend, pressed where the UI tree says), then prints the
table: frame CPU time per screen (median, 99th percentile), idle CPU on each still screen,
resident memory after the start and over 50 levels, the first presented frame after exec
(headless, and in a window on a virtual display), and the size of the shipped assets, each
beside its goal.

  python3 bench/walk-cost.py [BUILD_FOLDER] [LEVELS]      (make bench runs it)"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "window"))
import window_bench  # noqa: E402

GOAL_PUZZLE_P99_MS = 4
GOAL_IDLE_PERCENT = 3
GOAL_MEMORY_GROWTH_MB = 5
GOAL_FIRST_FRAME_MS = 150


def p99(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.99 * (len(ordered) - 1))))]


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(root, name))
               for root, _, names in os.walk(folder) for name in names)


def run_walk(program, levels):
    data = tempfile.mkdtemp(prefix="quillory-cost-")
    try:
        bin_folder = os.path.join(data, "bin")
        os.makedirs(bin_folder)
        with open(os.path.join(bin_folder, "systemctl"), "w") as f:
            f.write("#!/bin/sh\nexit 1\n")  # nothing of the machine's own timers is touched
        os.chmod(os.path.join(bin_folder, "systemctl"), 0o755)
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=data, SDL_AUDIODRIVER="dummy",
                   PATH=bin_folder + ":" + os.environ["PATH"])
        out = subprocess.run([program, str(levels)], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        if out.returncode != 0:
            raise SystemExit("walk_cost failed (%d): %s" % (out.returncode,
                                                           out.stderr.strip().splitlines()[-1:]))
        return [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    finally:
        shutil.rmtree(data, ignore_errors=True)


def verdict(ok):
    return "met" if ok else "**missed**"


def main(build="build", levels=50):
    levels = int(levels)
    records = run_walk(os.path.join(build, "bench", "walk_cost"), levels)
    frames, idle, memory, first = {}, [], [], None
    for record in records:
        if "frame" in record:
            frames.setdefault(record["frame"], []).append(record["cpu_ms"])
        elif "idle" in record:
            idle.append((record["idle"], record["cpu_percent"]))
        elif "rss_mb" in record:
            memory.append((record["levels"], record["rss_mb"]))
        elif "first_frame_ms" in record:
            first = record["first_frame_ms"]

    print("## Frame CPU time by screen (main thread, headless, 1080 × 1920)\n")
    print("| screen | frames | median ms | p99 ms | max ms | goal |")
    print("|---|---|---|---|---|---|")
    for screen, times in sorted(frames.items(), key=lambda item: -len(item[1])):
        goal = ""
        if screen == "GameplaceView":
            goal = "p99 < %d ms: %s" % (GOAL_PUZZLE_P99_MS, verdict(p99(times) < GOAL_PUZZLE_P99_MS))
        print("| %s | %d | %.2f | %.2f | %.2f | %s |" % (screen, len(times),
                                                       statistics.median(times), p99(times),
                                                       max(times), goal))

    print("\n## Idle CPU on still screens (60 frames a second in real time, whole process)\n")
    print("| screen | CPU %% of one core | goal < %d %% |" % GOAL_IDLE_PERCENT)
    print("|---|---|---|")
    for screen, percent in idle:
        print("| %s | %.2f | %s |" % (screen, percent, verdict(percent < GOAL_IDLE_PERCENT)))

    print("\n## Resident memory\n")
    print("| levels played | MB |")
    print("|---|---|")
    for count, mb in memory:
        print("| %d | %.1f |" % (count, mb))
    after_first = next(mb for count, mb in memory if count == 1)
    last_count, last = memory[-1]
    print("\nGrowth from level 1 to level %d: %.1f MB (goal: flat, under %d MB): %s"
          % (last_count, last - after_first, GOAL_MEMORY_GROWTH_MB,
             verdict(last - after_first < GOAL_MEMORY_GROWTH_MB)))

    print("\n## First presented frame after exec\n")
    print("| where | ms | goal < %d ms |" % GOAL_FIRST_FRAME_MS)
    print("|---|---|---|")
    print("| headless | %.0f | %s |" % (first, verdict(first < GOAL_FIRST_FRAME_MS)))
    if shutil.which("Xvfb"):
        server = window_bench.start_display()
        try:
            runs = [window_bench.first_frame_ms(os.path.join(build, "app", "quillory", "quillory"))
                    for _ in range(5)]
        finally:
            server.terminate()
        wall = statistics.median(wall for wall, _ in runs)
        print("| window on Xvfb, median of 5 (wall) | %.0f | %s |"
              % (wall, verdict(wall < GOAL_FIRST_FRAME_MS)))

    print("\n## Shipped assets\n")
    assets = os.path.join(build, "assets")
    print("| folder | MB |")
    print("|---|---|")
    for name in sorted(os.listdir(assets)):
        path = os.path.join(assets, name)
        size = folder_bytes(path) if os.path.isdir(path) else os.path.getsize(path)
        print("| %s | %.1f |" % (name, size / 1e6))
    print("| **all** | **%.1f** |" % (folder_bytes(assets) / 1e6))
    print("\n(load average %.1f while measured)" % os.getloadavg()[0])


if __name__ == "__main__":
    main(*sys.argv[1:3])
