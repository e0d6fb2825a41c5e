#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velimor
# SPDX-License-Identifier: GPL-3.0-or-later
"""The press heard through the real program and the real page (Chromium,
headed): played into the test's own PulseAudio null sink, recorded from its
monitor, and its pitch track measured as an ear would: each element's tone
falls to the least-time element and rises again. With the sound off, no
stream is opened at all.
    sound.py desktop ZRCADLO-BINARY | page ZRCADLO.HTML [--quick]   (X server; PulseAudio)
--quick: the two settings furthest apart and the silent row.
docs/soundplot.py draws what it prints."""
import array
import math
import os
import subprocess
import sys
import tempfile
import time

import clients

RATE = 48000
STEP = 0.1  # the pause at slowdown 2
# Each row: the options, and the elements of the shortest path (where the
# lowest tone must be), or None where the sound is off.
ROWS = [
    (["--posun", "0", "--kmitocet", "1", "--zvuk"], {15, 16}),
    (["--posun", "0", "--kmitocet", "2", "--zvuk"], {15, 16}),
    (["--posun", "250", "--kmitocet", "1", "--zvuk"], {5}),
    (["--posun", "250", "--kmitocet", "2", "--zvuk"], {5}),
    (["--posun", "0", "--kmitocet", "1"], None),
]


def strength(samples, start, length, hz):
    w = 2 * math.pi * hz / RATE
    c = sum(samples[i] * math.cos(w * i) for i in range(start, start + length))
    s = sum(samples[i] * math.sin(w * i) for i in range(start, start + length))
    return math.hypot(c, s) / length


def pitch(samples, start, length):
    best = max(range(200, 901, 10), key=lambda hz: strength(samples, start, length, hz))
    return max(range(best - 10, best + 11, 2), key=lambda hz: strength(samples, start, length, hz))


def streams():
    return subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True, text=True, check=True).stdout


def start(mode, target, options, scratch):
    """The program or the page with these settings, and its window."""
    if mode == "desktop":
        program = subprocess.Popen([target, "--zpomaleni", "2", *options])
        by = ["--pid", str(program.pid), "--name", "^Velimor - "]
    else:
        # The command line's words as the page's link: the same settings.
        words = dict(zip(options[::2], options[1::2] + ["1"]))
        link = "&".join(f"{k[2:]}={v}" for k, v in words.items()) + "&zpomaleni=2"
        # A deeper buffer than Chromium's own: the suite's load on two
        # cores does not break the stream.
        program = clients.chromium(target, os.path.join(scratch, "profile"), "#" + link, ["--audio-buffer-size=4096"])
        by = ["--name", "^Zrcadlo – "]
    window = subprocess.run(["timeout", "60", "xdotool", "search", "--all", "--sync", "--onlyvisible", *by],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    return program, window


def press(mode, target, options, scratch):
    """The recording of one press at slowdown 2, from Space on Start."""
    raw = os.path.join(scratch, "press.raw")
    recorder = subprocess.Popen(["parec", "--device=zrcadlo.monitor", "--format=s16le", f"--rate={RATE}",
                                 "--channels=1", "--raw", raw])
    program = None
    try:
        program, window = start(mode, target, options, scratch)
        if mode == "page":  # until the page is ready, Start has no focus
            time.sleep(2)
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "space"], check=True)
        # The press and its held resultant, on the recording's own clock.
        length = int((30 * STEP + 1.5) * RATE) * 2
        end = time.monotonic() + 60
        while time.monotonic() < end:
            samples = array.array("h", open(raw, "rb").read()) if os.path.exists(raw) else array.array("h")
            onset = next((i for i, v in enumerate(samples) if abs(v) > 300), None)
            waited = onset is None and len(samples) * 2 > length
            if waited or (onset is not None and (len(samples) - onset) * 2 > length):
                return samples, onset, streams()
            time.sleep(0.2)
        sys.exit("FAIL: the recording did not grow")
    finally:
        if program:
            clients.stop(program, mode == "page")
        recorder.kill()
        recorder.wait()


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        rows = [ROWS[0], ROWS[3], ROWS[4]] if "--quick" in sys.argv else ROWS
        for options, lowest in rows:
            samples, onset, playing = press(sys.argv[1], sys.argv[2], options, scratch)
            name = " ".join(options)
            if lowest is None:
                if onset is not None or playing.strip():
                    failures.append(f"{name}: heard with the sound off ({playing.strip()!r})")
                print(f"{name}: silent, no stream")
                continue
            if onset is None:
                failures.append(f"{name}: nothing heard")
                continue
            track = [pitch(samples, onset + int(k * STEP * RATE), int(0.06 * RATE)) for k in range(30)]
            low = track.index(min(track))
            # The arrows' common tone just before each next element: the
            # chain so far, as loudness (in sample units).
            envelope = [round(strength(samples, onset + int(((k + 1) * STEP - 0.02) * RATE), int(0.02 * RATE), 110))
                        for k in range(30)]
            print(f"{name}: pitch track (Hz) {track}")
            print(f"{name}: the sum's loudness {envelope}")
            falls = all(a >= b for a, b in zip(track[:low], track[1:low + 1]))
            rises = all(a <= b for a, b in zip(track[low:], track[low + 1:]))
            if low + 1 not in lowest or not falls or not rises or max(track) < 2 * min(track):
                failures.append(f"{name}: the track does not fall to element {sorted(lowest)} and rise: {track}")
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
