#!/usr/bin/env python3
"""Start-up instruction counts of the calculator against the bare Qt window, under callgrind.

Wall times on a shared machine drift with its load; instruction counts do not. Under the
same private Xvfb with openbox as bench/startup_memory.py, each program runs under
callgrind, which writes a profile part after every paint of a window
(QWidgetRepaintManager::paintAndFlush) and one when the window is closed. The script waits
until the window shows its idle contents and the program has been idle for a moment, then
closes the window as a window manager's close button does. Reported per program (medians
over the runs, in millions of instructions):

    frame   exec until the end of the first paint, all threads: the work done for it
    window  the same on the window's thread alone: what the user waits for where other
            threads run beside it on other cores
    paint   the first paint alone
    later   paints after the first until idle (a second pass shows here), and their count
    idle    exec until the window is closed after idling (start-up, paints and idling)

Each thread is counted on its own (--separate-threads). The other threads (the start-up
thread, Qt's X11 event reader and D-Bus threads) are counted for their whole life, which
for all but the start-up thread is little beyond their start.

    python3 bench/startup_callgrind.py [--build build-bench] [--runs 3] [--keep DIR] [--lang de_DE.UTF-8]

--keep leaves the profiles in DIR (callgrind_annotate --inclusive=yes DIR/calculator-1.1-01
shows where the first frame's instructions go). Needs valgrind, Xvfb, openbox and dbus-daemon.
"""

from __future__ import annotations

import argparse
import glob
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
from typing import Dict, List, Optional

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_memory import X11, Desktop, wait_idle, watch_first_paint  # noqa: E402

PAINT_FUNCTION = "QWidgetRepaintManager::paintAndFlush()"
CLOSE_FUNCTION = "QWidgetPrivate::handleClose*"


def totals(profile: str) -> int:
    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    raise RuntimeError(f"no totals in {profile}")


def trigger(profile: str) -> str:
    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("desc: Trigger:"):
                return line.split(":", 2)[2].strip()
    return ""


def inclusive(profile: str, function: str) -> int:
    """The inclusive instruction count of one function in a profile part."""
    report = subprocess.run(
        ["callgrind_annotate", "--inclusive=yes", "--threshold=100", profile],
        capture_output=True, text=True, check=True).stdout
    pattern = re.compile(r"^\s*([\d,]+)\s.*" + re.escape(function))
    for line in report.splitlines():
        match = pattern.match(line)
        if match:
            return int(match.group(1).replace(",", ""))
    return 0


def part_number(profile: str) -> int:
    """The dump number of a part of the window's thread ("profile.3-01" is 3)."""
    return int(profile.rsplit(".", 1)[1].split("-")[0])


def run_once(x11: X11, desktop: Desktop, binary: str, profile: str,
             settle: float) -> Dict[str, float]:
    x11.drain()
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}",
         "--separate-threads=yes", f"--dump-after={PAINT_FUNCTION}",
         f"--dump-before={CLOSE_FUNCTION}", binary],
        env=desktop.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    try:
        # valgrind runs the program in its own process, so the window carries this pid.
        window = x11.wait_for_window(process.pid, process, timeout=120)
        watch_first_paint(x11, window, 0)
        wait_idle(process.pid, settle)
        x11.send_delete_window(window)
        code = process.wait(120)
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            process.wait(30)
    if code != 0:
        raise RuntimeError(f"{binary} exited with {code} on close")

    # The window's thread is the first; the others are dumped once, when the program ends.
    parts = sorted(glob.glob(glob.escape(profile) + ".*-01"), key=part_number)
    if not parts or "paintAndFlush" not in trigger(parts[0]):
        raise RuntimeError(f"no profile of a first paint in {profile}.*-01")
    others = sum(totals(other) for other in glob.glob(glob.escape(profile) + "-*")
                 if not other.endswith("-01"))
    until_close: List[str] = []
    for part in parts:
        until_close.append(part)
        if "handleClose" in trigger(part):
            break
    later = [part for part in until_close[1:] if "paintAndFlush" in trigger(part)]
    return {
        "frame": (totals(parts[0]) + others) / 1e6,
        "window": totals(parts[0]) / 1e6,
        "paint": inclusive(parts[0], PAINT_FUNCTION) / 1e6,
        "later": sum(totals(part) for part in later) / 1e6,
        "paints": float(len(later)),
        "idle": (sum(totals(part) for part in until_close) + others) / 1e6,
    }


def main() -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(here), "build-bench"),
                        help="build directory holding app/tarnwick and bench/tarnwick_bare_window")
    parser.add_argument("--runs", type=int, default=3, help="runs of each program")
    parser.add_argument("--settle", type=float, default=2.0,
                        help="seconds without CPU use before the window is closed")
    parser.add_argument("--keep", help="folder to keep the callgrind profiles in")
    parser.add_argument("--lang", default="C.UTF-8",
                        help="LANG of the desktop, such as de_DE.UTF-8 (default C.UTF-8)")
    args = parser.parse_args()

    calculator = os.path.join(args.build, "app", "tarnwick")
    bare = os.path.join(args.build, "bench", "tarnwick_bare_window")
    for binary in (calculator, bare):
        if not os.access(binary, os.X_OK):
            print(f"missing {binary}: build it first (make bench-build)", file=sys.stderr)
            return 2
    if shutil.which("valgrind") is None:
        print("valgrind is not installed", file=sys.stderr)
        return 2

    profiles = args.keep or tempfile.mkdtemp(prefix="tarnwick-callgrind-")
    os.makedirs(profiles, exist_ok=True)
    desktop = Desktop(args.lang)
    x11 = X11(desktop.display)
    results: Dict[str, List[Dict[str, float]]] = {"bare": [], "calculator": []}
    try:
        for index in range(1, args.runs + 1):
            results["bare"].append(run_once(
                x11, desktop, bare, os.path.join(profiles, f"bare-{index}"), args.settle))
            # A fresh copy each time: its settings file lives beside it, so none exists yet.
            folder = tempfile.mkdtemp(prefix="tarnwick-copy-", dir=desktop.home)
            copy = os.path.join(folder, "tarnwick")
            shutil.copy2(calculator, copy)
            results["calculator"].append(run_once(
                x11, desktop, copy, os.path.join(profiles, f"calculator-{index}"), args.settle))
            shutil.rmtree(folder, ignore_errors=True)
    finally:
        x11.close()
        desktop.stop()
        if not args.keep:
            shutil.rmtree(profiles, ignore_errors=True)

    columns = (("frame", "first frame"), ("window", "window thread"), ("paint", "first paint"),
               ("later", "later paints"), ("idle", "to idle"))
    print(f"{args.runs} runs each, medians, millions of instructions (Ir) under callgrind")
    print(f"{'':11}" + "".join(f"{title:>14}" for _, title in columns) + f"{'paints':>8}")

    def median(name: str, key: str) -> float:
        return statistics.median(run[key] for run in results[name])

    for name in ("bare", "calculator"):
        print(f"{name:11}" + "".join(f"{median(name, key):14.1f}" for key, _ in columns) +
              f"{1 + median(name, 'paints'):8.0f}")
    ratios: Dict[str, Optional[float]] = {
        key: (median("calculator", key) / median("bare", key) if median("bare", key) else None)
        for key, _ in columns}
    print(f"{'ratio':11}" + "".join(
        f"{ratios[key]:14.2f}" if ratios[key] is not None else f"{'-':>14}"
        for key, _ in columns))
    if args.keep:
        print(f"profiles in {profiles}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
