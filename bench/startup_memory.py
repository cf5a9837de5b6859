#!/usr/bin/env python3
"""Start-up time and memory of the calculator against a bare Qt window with as many widgets.

Under one private Xvfb with openbox and a private session bus, runs build/bench/tarnwick_bare_window and
build/app/tarnwick interleaved.  For each run it takes the time from exec until the
window is viewable (from MapNotify events, not from polling) and until it first shows
the contents it shows once idle (sampled rows of pixels), waits until the program has
been idle for a moment, reads VmRSS from /proc, and closes the window the way a window
manager's close button does (WM_DELETE_WINDOW).  The calculator runs from a
fresh copy in a temporary directory each time, so it always starts without a settings
file.  Python 3 standard library only; needs Xvfb, openbox and dbus-daemon.

    python3 bench/startup_memory.py [--build build-bench] [--runs 10] [--lang de_DE.UTF-8]
"""

from __future__ import annotations

import argparse
import ctypes
import ctypes.util
import math
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from typing import Dict, List, Optional, Tuple

# The window's caption in every language ("by", "von", "par" Pellamere).
CAPTION_START = "Ostrevan Tarnwick 1.0.4 "
GOAL_RATIO = 1.1
WINDOW_WIDTH = 559
PROBE_ROWS = (12, 60, 138, 200, 265)  # across the controls of both windows

CREATE_NOTIFY = 16
MAP_NOTIFY = 19
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
IS_VIEWABLE = 2
CLIENT_MESSAGE = 33


class WindowEvent(ctypes.Structure):
    """The leading fields that CreateNotify (parent, window) and MapNotify (event,
    window) share; padded to the size of an XEvent."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("first", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("pad", ctypes.c_long * 18),
    ]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
        ("pad", ctypes.c_long * 12),
    ]


class WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
    ]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class X11:
    """A libX11 connection that watches the windows clients create on the root."""

    def __init__(self, display: str):
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                   ctypes.c_long, ctypes.c_void_p]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XGetImage.restype = ctypes.POINTER(XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        # Windows come and go between two requests; the default handler would exit.
        self._handler = ERROR_HANDLER(lambda _dpy, _err: 0)
        lib.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        lib.XSetErrorHandler(self._handler)
        self.x = lib
        self.dpy = lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = lib.XDefaultRootWindow(self.dpy)
        self.fd = lib.XConnectionNumber(self.dpy)
        lib.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        lib.XSync(self.dpy, 0)

    def close(self) -> None:
        self.x.XCloseDisplay(self.dpy)

    def atom(self, name: str) -> int:
        return self.x.XInternAtom(self.dpy, name.encode(), 0)

    def _property(self, window: int, name: str, longs: int):
        """(format, item count, data pointer) of a property, or None; XFree the pointer."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.atom(name), 0, longs, 0, 0, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after),
            ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        return actual_format.value, count.value, data

    def window_name(self, window: int) -> Optional[str]:
        found = self._property(window, "_NET_WM_NAME", 256)
        if found is None:
            return None
        item_format, count, data = found
        try:
            return ctypes.string_at(data, count).decode("utf-8", "replace") \
                if item_format == 8 else None
        finally:
            self.x.XFree(data)

    def window_pid(self, window: int) -> Optional[int]:
        found = self._property(window, "_NET_WM_PID", 1)
        if found is None:
            return None
        item_format, count, data = found
        try:
            # Xlib hands out 32-bit items as longs.
            return int(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]) \
                if item_format == 32 and count >= 1 else None
        finally:
            self.x.XFree(data)

    def is_program_window(self, window: int, pid: int) -> bool:
        """The program's captioned window, mapped and inside a mapped frame."""
        attributes = WindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return False
        if attributes.map_state != IS_VIEWABLE or self.window_pid(window) != pid:
            return False
        return (self.window_name(window) or "").startswith(CAPTION_START)

    def wait_for_window(self, pid: int, process: subprocess.Popen, timeout: float) -> int:
        """Blocks until the program's window is viewable; returns the window."""
        watched: List[int] = []
        deadline = time.monotonic() + timeout
        event = WindowEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == CREATE_NOTIFY:
                    # Watch the new window's own mapping; it may already be mapped.
                    self.x.XSelectInput(self.dpy, event.window, STRUCTURE_NOTIFY_MASK)
                    watched.append(event.window)
                    if self.is_program_window(event.window, pid):
                        return event.window
                elif event.type == MAP_NOTIFY and event.window in watched:
                    if self.is_program_window(event.window, pid):
                        return event.window
            # The frame can become viewable after the client's own MapNotify.
            for window in watched:
                if self.is_program_window(window, pid):
                    return window
            if process.poll() is not None:
                raise RuntimeError(f"program exited with {process.returncode} before mapping")
            left = deadline - time.monotonic()
            if left <= 0:
                raise RuntimeError("window did not appear")
            select.select([self.fd], [], [], min(left, 0.005))

    def contents(self, window: int) -> bytes:
        """A few rows of the window's pixels, enough to tell when it has been painted."""
        rows = []
        for y in PROBE_ROWS:
            image = self.x.XGetImage(self.dpy, window, 0, y, WINDOW_WIDTH, 1, 0xFFFFFFFF, 2)
            if not image:
                return b""
            try:
                rows.append(ctypes.string_at(image.contents.data, image.contents.bytes_per_line))
            finally:
                self.x.XDestroyImage(image)
        return b"".join(rows)

    def drain(self) -> None:
        event = WindowEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def send_delete_window(self, window: int) -> None:
        """What a window manager sends when the user clicks the close button."""
        message = ClientMessage()
        message.type = CLIENT_MESSAGE
        message.send_event = 1
        message.display = self.dpy
        message.window = window
        message.message_type = self.atom("WM_PROTOCOLS")
        message.format = 32
        message.l[0] = self.atom("WM_DELETE_WINDOW")
        self.x.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(message))
        self.x.XSync(self.dpy, 0)


class Desktop:
    """A private Xvfb with openbox and a session bus, in its own temporary home."""

    def __init__(self, lang: str = "C.UTF-8") -> None:
        self.home = tempfile.mkdtemp(prefix="tarnwick-startup-")
        self.runtime = os.path.join(self.home, "runtime")
        os.mkdir(self.runtime, 0o700)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 15)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                self.stop()
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            # The user's language: the program then loads that translation and Qt's own.
            "LANG": lang,
        }
        # A login session has a session bus; without one, each program's first accessibility
        # update would have Qt fork dbus-launch to start a bus, and the copy-on-write faults
        # of that fork would be measured too.
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, start_new_session=True)
        address = self.bus.stdout.readline().strip() if self.bus.stdout else ""
        if not address:
            self.stop()
            raise RuntimeError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.openbox = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 15
        while "window id" not in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True, text=True).stdout:
            if time.monotonic() > deadline or self.openbox.poll() is not None:
                self.stop()
                raise RuntimeError("openbox did not start")
            time.sleep(0.05)

    def stop(self) -> None:
        for process in (getattr(self, "openbox", None), getattr(self, "bus", None), self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def resident_kib(pid: int) -> int:
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def cpu_ticks(pid: int) -> int:
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def wait_idle(pid: int, settle: float) -> None:
    """Waits until the program has used no CPU for `settle` seconds (at most 10 s)."""
    deadline = time.monotonic() + 10
    ticks = cpu_ticks(pid)
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < settle and time.monotonic() < deadline:
        time.sleep(0.1)
        now = cpu_ticks(pid)
        if now != ticks:
            ticks, quiet_since = now, time.monotonic()


def watch_first_paint(x11: X11, window: int, start: float) -> List[Tuple[float, bytes]]:
    """Samples the window's pixels until they have not changed for a while."""
    samples = [(time.monotonic() - start, x11.contents(window))]
    stable_since = time.monotonic()
    deadline = stable_since + 5
    while time.monotonic() - stable_since < 0.3 and time.monotonic() < deadline:
        time.sleep(0.001)
        pixels = x11.contents(window)
        if pixels != samples[-1][1]:
            samples.append((time.monotonic() - start, pixels))
            stable_since = time.monotonic()
    return samples


def painted_at(samples: List[Tuple[float, bytes]], final: bytes) -> float:
    """When the window first showed what it shows once idle (NaN if it never did)."""
    if samples[-1][1] != final:
        return math.nan
    index = len(samples) - 1
    while index > 0 and samples[index - 1][1] == final:
        index -= 1
    return samples[index][0]


def run_once(x11: X11, desktop: Desktop, binary: str, settle: float) -> Dict[str, float]:
    x11.drain()
    start = time.monotonic()
    process = subprocess.Popen([binary], env=desktop.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = x11.wait_for_window(process.pid, process, timeout=20)
        mapped = time.monotonic() - start
        samples = watch_first_paint(x11, window, start)
        wait_idle(process.pid, settle)
        rss_kib = resident_kib(process.pid)
        painted = painted_at(samples, x11.contents(window))
        x11.send_delete_window(window)
        code = process.wait(10)
    finally:
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    if code != 0:
        raise RuntimeError(f"{binary} exited with {code} on close")
    return {"mapped": mapped * 1000, "painted": painted * 1000, "rss": rss_kib / 1024}


def run_calculator(x11: X11, desktop: Desktop, built: str, settle: float) -> Dict[str, float]:
    """One run of a fresh copy (its settings file lives beside it, so none exists yet)."""
    folder = tempfile.mkdtemp(prefix="tarnwick-copy-", dir=desktop.home)
    try:
        copy = os.path.join(folder, "tarnwick")
        shutil.copy2(built, copy)
        return run_once(x11, desktop, copy, settle)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def summary(values: List[float]) -> str:
    values = [value for value in values if not math.isnan(value)]
    if not values:
        return f"{'n/a':>8}"
    return f"{statistics.median(values):8.1f} ({min(values):.1f}-{max(values):.1f})"


def median(values: List[float]) -> float:
    values = [value for value in values if not math.isnan(value)]
    return statistics.median(values) if values else math.nan


def main() -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(here), "build-bench"),
                        help="build directory holding app/tarnwick and bench/tarnwick_bare_window")
    parser.add_argument("--runs", type=int, default=10, help="runs of each program")
    parser.add_argument("--lang", default="C.UTF-8",
                        help="LANG of the desktop, such as de_DE.UTF-8 (default C.UTF-8)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds without CPU use before the memory is read")
    args = parser.parse_args()

    calculator = os.path.join(args.build, "app", "tarnwick")
    bare = os.path.join(args.build, "bench", "tarnwick_bare_window")
    for binary in (calculator, bare):
        if not os.access(binary, os.X_OK):
            print(f"missing {binary}: build it first (make build)", file=sys.stderr)
            return 2

    load = os.getloadavg()[0]
    print(f"load average {load:.2f}" + ("  (busy machine: figures will be noisy)"
                                        if load >= 1 else ""))

    desktop = Desktop(args.lang)
    x11 = X11(desktop.display)
    results: Dict[str, List[Dict[str, float]]] = {"bare": [], "calculator": []}
    try:
        # One untimed run each fills the page cache and fontconfig's caches.
        run_once(x11, desktop, bare, 0)
        run_calculator(x11, desktop, calculator, 0)
        for index in range(args.runs):
            # Alternate which goes first, so neither always follows the other.
            order = ("bare", "calculator") if index % 2 == 0 else ("calculator", "bare")
            for name in order:
                if name == "bare":
                    results[name].append(run_once(x11, desktop, bare, args.settle))
                else:
                    results[name].append(run_calculator(x11, desktop, calculator, args.settle))
    finally:
        x11.close()
        desktop.stop()

    print(f"{args.runs} runs each, medians (min-max).  mapped: exec until the window is "
          f"viewable; painted: until it first shows its idle contents; RSS: after "
          f"{args.settle:g} s idle")
    columns = (("mapped", "mapped ms"), ("painted", "painted ms"), ("rss", "RSS MiB"))
    print(f"{'':11}" + "".join(f"{title:>24}" for _, title in columns))
    for name in ("bare", "calculator"):
        print(f"{name:11}" + "".join(
            f"{summary([run[key] for run in results[name]]):>24}" for key, _ in columns))
    ratios = {key: median([run[key] for run in results["calculator"]]) /
              median([run[key] for run in results["bare"]]) for key, _ in columns}
    print(f"{'ratio':11}" + "".join(f"{ratios[key]:>24.2f}" for key, _ in columns))
    # Each run's ratio to the other program's run beside it, then the median: a drift of the
    # machine's speed during the benchmark moves this less than the ratio of the medians.
    paired = {key: median([mine[key] / theirs[key] for mine, theirs in
                           zip(results["calculator"], results["bare"])]) for key, _ in columns}
    print(f"{'paired':11}" + "".join(f"{paired[key]:>24.2f}" for key, _ in columns))
    met = ratios["mapped"] <= GOAL_RATIO and ratios["rss"] <= GOAL_RATIO
    print(f"goal (mapped and RSS ratios at most {GOAL_RATIO}): {'met' if met else 'missed'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
