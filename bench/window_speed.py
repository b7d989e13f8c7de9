#!/usr/bin/env python3
"""Window figures of one or more beltsim builds, measured side by side under a virtual display.

    python3 bench/window_speed.py [--runs N] [--first-frame | --rest | --menu] [--screen WxH] [--fullscreen]
                                  [--wm COMMAND] [LABEL=]BINARY ...

Starts its own Xvfb (1280x1024x24 unless --screen says; no window manager unless --wm starts one,
such as openbox) and, for each run, each binary in turn (with --fullscreen, started with
--fullscreen):

  first frame   process start until the window's centre pixel on the screen first changes
                (the screen is polled with XGetImage every 0.2 ms);
  idle CPU      the play button is clicked once it is ready (4 s after the first frame), the
                Desire screen is left 3 s to settle, then user+system CPU time over 10 s of
                wall time from /proc/PID/stat, as a share of one core; SDL_AUDIODRIVER=dummy;
  RSS           VmRSS from /proc/PID/status at the end of those 10 s;
  tap latency   a second start with SDL_AUDIODRIVER=disk writing the mixed stream into a FIFO
                (stdio buffering of that file turned off by a small LD_PRELOAD built here with
                cc) read by this script, which stamps every chunk as it arrives; on the Desire
                screen the REVOLVE button is clicked (XTest) five times, 1.5 s apart, and each
                latency runs from just before the button release is sent to the arrival of the
                first chunk holding a sample of magnitude 64 or more. The sound's own lead-in
                (silence at the start of its file) is printed apart: it is part of the latency.

With --first-frame only the first frame is measured (a run takes about a second), for the many
runs a noisy machine needs. With --rest only the start screen at rest is measured: 4 s after the
first frame, user+system CPU over 10 s while the play button pulses. With --menu only the first
open of the buckle menu: on the Desire screen (entered 3 s before) the left slot selector is
clicked, and the time runs from just before the button release is sent until the screen's centre
pixel changes (the menu and the dimming behind it show), the screen polled every 0.2 ms. Prints each run's figures, then the median of every figure per binary. A BINARY may be a
wrapper script that ends in `exec beltsim` (to set SDL_RENDER_DRIVER, for instance).
Needs Xvfb and xdotool (scripts/setup.sh installs them).
"""
import argparse
import ctypes
import ctypes.util
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave

STAGE_W, STAGE_H = 1280, 720
PLAY_BUTTON = (640, 505)  # centre of the start screen's play button, stage pixels
REVOLVE = (640, 665)      # centre of the Desire screen's REVOLVE button
SELECT_LEFT = (75, 375)   # centre of the Desire screen's left slot selector
MENU_SPOT = (640, 380)    # a point the buckle menu covers, far from the selector
TAP_SOUND = "revoleOnBlankSound"
SILENCE = 64              # a sample below this magnitude counts as silence
CLK_TCK = os.sysconf("SC_CLK_TCK")


class X:
    """The few Xlib and XTest calls the measurements need."""

    def __init__(self, display):
        self.xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XGetImage.restype = ctypes.c_void_p
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.xlib.XGetPixel.restype = ctypes.c_ulong
        self.xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.xlib.XFlush.argtypes = [ctypes.c_void_p]
        self.xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.xlib.XOpenDisplay(display.encode())
        if not self.dpy:
            sys.exit("window_speed: cannot open display " + display)
        self.root = self.xlib.XDefaultRootWindow(self.dpy)
        self.xlib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.width = self.xlib.XDisplayWidth(self.dpy, 0)
        self.height = self.xlib.XDisplayHeight(self.dpy, 0)

    def pixel(self, x, y):
        img = self.xlib.XGetImage(self.dpy, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            return None
        value = self.xlib.XGetPixel(img, 0, 0)
        self.xlib.XDestroyImage(img)
        return value

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xlib.XSync(self.dpy, 0)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.xlib.XFlush(self.dpy)

    def click(self, x, y):
        self.move(x, y)
        self.button(True)
        time.sleep(0.03)
        self.button(False)
        self.xlib.XSync(self.dpy, 0)


def start_xvfb(screen):
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", screen + "x24", "-br", "-nolisten", "tcp"],
                            pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            sys.exit("window_speed: Xvfb did not start")
        number += chunk
    os.close(r)
    return proc, ":" + number.decode().strip()


def window_geometry(display):
    env = dict(os.environ, DISPLAY=display)
    wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^beltsim$"], env=env,
                         capture_output=True, text=True, timeout=20).stdout.split()[0]
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env, capture_output=True, text=True,
                         timeout=20).stdout
    g = dict(line.split("=", 1) for line in out.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def to_screen(geometry, point):
    x, y, w, h = geometry
    scale = min(w / STAGE_W, h / STAGE_H)
    ox, oy = (w - STAGE_W * scale) / 2, (h - STAGE_H * scale) / 2
    return int(x + ox + point[0] * scale), int(y + oy + point[1] * scale)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime

def cpu_share(pid, seconds=10):
    """User+system CPU time of the process over `seconds` of wall time, as a share of one core."""
    c0, w0 = cpu_ticks(pid), time.monotonic()
    time.sleep(seconds)
    c1, w1 = cpu_ticks(pid), time.monotonic()
    return 100.0 * (c1 - c0) / CLK_TCK / (w1 - w0)


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


ARGS = []  # given to every binary started


def launch(binary, display, audio, extra_env=None):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=audio)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(extra_env or {})
    return subprocess.Popen([binary] + ARGS, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def start_timed(binary, display, x):
    """Starts the app; returns it and the time from its start to its first frame on the screen."""
    cx, cy = x.width // 2, x.height // 2
    blank = x.pixel(cx, cy)
    t0 = time.monotonic()
    proc = launch(binary, display, "dummy")
    while time.monotonic() - t0 < 10:
        if x.pixel(cx, cy) != blank:
            return proc, (time.monotonic() - t0) * 1000
        time.sleep(0.0002)
    return proc, None


def enter_desire(display, x):
    """From a fresh start, past the intro and a tap on PLAY onto the settled Desire screen."""
    geometry = window_geometry(display)
    time.sleep(4)
    x.click(*to_screen(geometry, PLAY_BUTTON))
    time.sleep(3)
    return geometry


def first_frame_run(binary, display, x):
    proc, first = start_timed(binary, display, x)
    stop(proc)
    time.sleep(0.3)  # the server clears the closed window before the next start
    return first


def idle_run(binary, display, x):
    """Start to first frame, then idle CPU share and RSS on the Desire screen."""
    proc, first = start_timed(binary, display, x)
    try:
        geometry = enter_desire(display, x)
        share = cpu_share(proc.pid)
        rss = rss_mb(proc.pid)
    finally:
        stop(proc)
    return first, share, rss


def rest_run(binary, display, x):
    """CPU share on the start screen at rest, the play button pulsing."""
    proc, _ = start_timed(binary, display, x)
    try:
        time.sleep(4)
        share = cpu_share(proc.pid)
    finally:
        stop(proc)
        time.sleep(0.3)
    return share


def menu_run(binary, display, x):
    """Tap on the left slot selector until the buckle menu's first frame shows."""
    proc, _ = start_timed(binary, display, x)
    try:
        geometry = enter_desire(display, x)
        spot = to_screen(geometry, MENU_SPOT)
        x.move(*to_screen(geometry, SELECT_LEFT))
        before = x.pixel(*spot)
        x.button(True)
        time.sleep(0.03)
        released = time.monotonic()
        x.button(False)
        while time.monotonic() - released < 5:
            if x.pixel(*spot) != before:
                return (time.monotonic() - released) * 1000
            time.sleep(0.0002)
        return None
    finally:
        stop(proc)
        time.sleep(0.3)


class StreamReader(threading.Thread):
    """Reads the disk audio driver's FIFO, remembering when each chunk arrived."""

    def __init__(self, path):
        super().__init__(daemon=True)
        self.path = path
        self.chunks = []  # (arrival, loudest sample magnitude)
        self.lock = threading.Lock()
        self.carry = b""

    def run(self):
        with open(self.path, "rb", buffering=0) as f:
            while True:
                data = f.read(65536)
                now = time.monotonic()
                if not data:
                    return
                data = self.carry + data
                whole = len(data) - len(data) % 2
                self.carry = data[whole:]
                samples = struct.unpack(f"<{whole // 2}h", data[:whole])
                loudest = max((abs(s) for s in samples), default=0)
                with self.lock:
                    self.chunks.append((now, loudest))

    def first_sound_after(self, t, until):
        with self.lock:
            for arrival, loudest in self.chunks:
                if arrival >= t and arrival <= until and loudest >= SILENCE:
                    return arrival
        return None


# SDL's disk driver writes through stdio, which would hand the FIFO four 256-frame chunks at a
# time; this preload turns buffering off for that one file, so each chunk arrives as it is mixed.
UNBUFFERED_SHIM = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static FILE* unbuffered(FILE* f, const char* path)
{
    const char* mix = getenv("SDL_DISKAUDIOFILE");
    if (f && mix && strcmp(path, mix) == 0)
        setvbuf(f, NULL, _IONBF, 0);
    return f;
}
FILE* fopen(const char* path, const char* mode)
{
    FILE* (*real)(const char*, const char*) = (FILE* (*)(const char*, const char*))dlsym(RTLD_NEXT, "fopen");
    return unbuffered(real(path, mode), path);
}
FILE* fopen64(const char* path, const char* mode)
{
    FILE* (*real)(const char*, const char*) = (FILE* (*)(const char*, const char*))dlsym(RTLD_NEXT, "fopen64");
    return unbuffered(real(path, mode), path);
}
"""


def build_shim(tmp):
    source, lib = os.path.join(tmp, "unbuffered.c"), os.path.join(tmp, "unbuffered.so")
    with open(source, "w") as f:
        f.write(UNBUFFERED_SHIM)
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", lib, source, "-ldl"], check=True)
    return lib


def latency_run(binary, display, x, shim, taps=5):
    with tempfile.TemporaryDirectory() as tmp:
        fifo = os.path.join(tmp, "mix.raw")
        os.mkfifo(fifo)
        reader = StreamReader(fifo)
        reader.start()
        proc = launch(binary, display, "disk", {"SDL_DISKAUDIOFILE": fifo, "LD_PRELOAD": shim})
        results = []
        try:
            geometry = window_geometry(display)
            time.sleep(4)
            x.click(*to_screen(geometry, PLAY_BUTTON))
            time.sleep(3)
            x.move(*to_screen(geometry, REVOLVE))
            for _ in range(taps):
                x.button(True)
                time.sleep(0.03)
                released = time.monotonic()
                x.button(False)
                time.sleep(1.5)
                heard = reader.first_sound_after(released, released + 1.0)
                results.append(None if heard is None else (heard - released) * 1000)
        finally:
            stop(proc)
        return results


def lead_in_ms(binary):
    """Silence at the start of the tap's sound file, next to the binary's build."""
    path = os.path.join(os.path.dirname(os.path.realpath(binary)), "sounds", TAP_SOUND + ".wav")
    try:
        with wave.open(path) as w:
            frames = w.readframes(w.getnframes())
            width, rate, channels = w.getsampwidth(), w.getframerate(), w.getnchannels()
    except (OSError, wave.Error):
        return None
    if width != 2:
        return None
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    for i, s in enumerate(samples):
        if abs(s) >= SILENCE:
            return 1000.0 * (i // channels) / rate
    return None


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(v, unit):
    return "-" if v is None else f"{v:.1f} {unit}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--first-frame", action="store_true", help="measure only start to first frame")
    ap.add_argument("--rest", action="store_true", help="measure only the start screen's CPU share at rest")
    ap.add_argument("--menu", action="store_true", help="measure only the first open of the buckle menu")
    ap.add_argument("--screen", default="1280x1024", help="the virtual screen's size, WxH")
    ap.add_argument("--fullscreen", action="store_true", help="start each binary with --fullscreen")
    ap.add_argument("--wm", help="a window manager to start on the virtual screen first")
    ap.add_argument("binaries", nargs="+", metavar="[LABEL=]BINARY")
    args = ap.parse_args()
    if args.fullscreen:
        ARGS.append("--fullscreen")
    builds = []
    for spec in args.binaries:
        label, _, path = spec.rpartition("=")
        builds.append((label or path, os.path.abspath(path)))

    shim_dir = tempfile.TemporaryDirectory()
    shim = build_shim(shim_dir.name)
    xvfb, display = start_xvfb(args.screen)
    wm = None
    if args.wm:
        wm = subprocess.Popen([args.wm], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        time.sleep(1)
    figures = {label: {"first": [], "cpu": [], "rss": [], "tap": [], "rest": [], "menu": []} for label, _ in builds}
    try:
        x = X(display)
        for run in range(1, args.runs + 1):
            for label, path in builds:
                if args.first_frame:
                    figures[label]["first"].append(first_frame_run(path, display, x))
                    continue
                if args.rest or args.menu:
                    f = figures[label]
                    if args.rest:
                        f["rest"].append(rest_run(path, display, x))
                    if args.menu:
                        f["menu"].append(menu_run(path, display, x))
                    print(f"run {run} {label}: " + ", ".join(
                        ([f"start screen at rest {fmt(f['rest'][-1], '%')}"] if args.rest else []) +
                        ([f"first menu open {fmt(f['menu'][-1], 'ms')}"] if args.menu else [])), flush=True)
                    continue
                first, cpu, rss = idle_run(path, display, x)
                taps = latency_run(path, display, x, shim)
                f = figures[label]
                f["first"].append(first)
                f["cpu"].append(cpu)
                f["rss"].append(rss)
                f["tap"].extend(taps)
                print(f"run {run} {label}: first frame {fmt(first, 'ms')}, idle CPU {cpu:.1f} %, RSS {rss:.0f} MB, "
                      f"tap to sound {', '.join(fmt(t, 'ms') for t in taps)}", flush=True)
    finally:
        if wm:
            stop(wm)
        xvfb.terminate()
        xvfb.wait()
        shim_dir.cleanup()

    if args.rest or args.menu:
        print(f"\nmedian of {args.runs} runs on a {args.screen} screen" + (", fullscreen" if args.fullscreen else ""))
        for label, _ in builds:
            f = figures[label]
            print(f"{label:<16}" + ("" if not args.rest else f"start screen at rest {fmt(median(f['rest']), '%'):>9}  ")
                  + ("" if not args.menu else f"first menu open {fmt(median(f['menu']), 'ms'):>9}"))
        return
    if args.first_frame:
        for label, _ in builds:
            runs = sorted(v for v in figures[label]["first"] if v is not None)
            print(f"{label:<16}first frame median {fmt(median(runs), 'ms')} of {len(runs)} runs "
                  f"(quartiles {fmt(runs[len(runs) // 4], 'ms')}, {fmt(runs[3 * len(runs) // 4], 'ms')})")
        return
    print()
    print(f"median of {args.runs} runs (tap: of {5 * args.runs} taps)")
    print(f"{'build':<16}{'first frame':>14}{'idle CPU':>12}{'RSS':>10}{'tap to sound':>15}{'worst tap':>12}"
          f"{'lead-in':>10}")
    for label, path in builds:
        f = figures[label]
        taps = [t for t in f["tap"] if t is not None]
        worst = max(taps) if taps else None
        cpu, rss = median(f["cpu"]), median(f["rss"])
        print(f"{label:<16}{fmt(median(f['first']), 'ms'):>14}{fmt(cpu, '%'):>12}{fmt(rss, 'MB'):>10}"
              f"{fmt(median(taps), 'ms'):>15}{fmt(worst, 'ms'):>12}{fmt(lead_in_ms(path), 'ms'):>10}")


if __name__ == "__main__":
    main()
