"""How long the disk takes to make a small write durable, as every commit of the server waits for
it: 8 KiB written over blocks already there, then fdatasync, COUNT times, in FOLDER. Prints
one line of JSON with the p50, p99 and slowest flush in milliseconds.

  python3 bench/Server/flush_latency.py FOLDER [COUNT]"""
import json
import os
import sys
import time


def main(folder, count):
    path = os.path.join(folder, "flush-latency")
    block = os.urandom(8192)
    fd = os.open(path, os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        for i in range(64):
            os.pwrite(fd, block, i * len(block))
        os.fsync(fd)
        took = []
        for i in range(count):
            os.pwrite(fd, block, (i % 64) * len(block))
            start = time.perf_counter()
            os.fdatasync(fd)
            took.append((time.perf_counter() - start) * 1000)
    finally:
        os.close(fd)
        os.unlink(path)
    took.sort()
    print(json.dumps({"flushes": count, "p50_ms": round(took[count // 2], 3),
                      "p99_ms": round(took[min(count - 1, count * 99 // 100)], 3),
                      "max_ms": round(took[-1], 3)}, separators=(",", ":")))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 300)
