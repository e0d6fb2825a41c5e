#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velimor
# SPDX-License-Identifier: GPL-3.0-or-later
"""The press heard through the real program and the real page (Chromium,
headed): played into the test's own PulseAudio null sink, recorded from its
monitor, and its pitch track measured as an ear would: each element's tone
falls to the least-time element and rises again. With the sound off, no
stream is opened at all.
    sound.py desktop ZRCADLO-BINARY | page ZRCADLO.HTML [--plot FILE.svg]
                                                        (X server; PulseAudio)
With --plot, also draws each setting's pitch track and the sum's loudness."""
import array
import math
import os
import signal
import subprocess
import sys
import tempfile
import time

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
        program = subprocess.Popen(["chromium", "--no-sandbox", "--no-first-run", "--disable-gpu",
                                    "--user-data-dir=" + os.path.join(scratch, "profile"), "--window-size=900,700",
                                    # a deeper buffer than its own: the suite's
                                    # load on two cores does not break the stream
                                    "--audio-buffer-size=4096",
                                    "--app=file://" + os.path.abspath(target) + "#" + link],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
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
            if mode == "page":  # Chromium and its helpers
                os.killpg(program.pid, signal.SIGTERM)
            else:
                program.kill()
            program.wait()
        recorder.kill()
        recorder.wait()


def plot(path, heard):
    """Each setting's pitch track (a line, on a scale of octaves) over the
    sum's loudness before each next element (bars), side by side."""
    width, height, pad = 460, 250, 40
    loudest = max(max(envelope) for _, _, envelope in heard)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="960" height="560" font-family="Liberation Sans" '
             'font-size="13"><rect width="960" height="560" fill="white"/>']
    for n, (name, track, envelope) in enumerate(heard):
        x0, y0 = 20 + (n % 2) * (width + 20), 10 + (n // 2) * (height + 20)
        x = lambda k: x0 + pad + k * (width - 2 * pad) / 29
        y = lambda hz: y0 + height - pad - math.log2(hz / 220) / 2 * (height - 2 * pad)
        words = dict(zip(name.split()[::2], name.split()[1::2]))
        parts.append(f'<text x="{x0 + pad}" y="{y0 + 16}" font-weight="bold">shift {words["--posun"]}, '
                     f'frequency {words["--kmitocet"]}</text>')
        for k, level in enumerate(envelope):
            h = level / loudest * (height - 2 * pad)
            parts.append(f'<rect x="{x(k) - 5:.1f}" y="{y0 + height - pad - h:.1f}" width="10" height="{h:.1f}" '
                         'fill="#b8d8b8"/>')
        for hz in (220, 440, 880):
            parts.append(f'<text x="{x0 + pad - 6}" y="{y(hz) + 4:.1f}" text-anchor="end">{hz}</text>')
        for k in (0, 14, 29):
            parts.append(f'<text x="{x(k):.1f}" y="{y0 + height - pad + 16}" text-anchor="middle">{k + 1}</text>')
        line = " ".join(f"{x(k):.1f},{y(min(max(hz, 220), 880)):.1f}" for k, hz in enumerate(track))
        parts.append(f'<polyline points="{line}" fill="none" stroke="#1f4e9a" stroke-width="2.5"/>')
    parts.append('<text x="20" y="548">Line: each element\'s pitch (Hz, octaves apart). Bars: the loudness of the '
                 'arrows drawn so far, one tone. Across: the elements 1 to 30.</text></svg>')
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(parts) + "\n")


def main():
    failures = []
    heard = []
    with tempfile.TemporaryDirectory() as scratch:
        for options, lowest in ROWS:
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
            heard.append((name, track, envelope))
            falls = all(a >= b for a, b in zip(track[:low], track[1:low + 1]))
            rises = all(a <= b for a, b in zip(track[low:], track[low + 1:]))
            if low + 1 not in lowest or not falls or not rises or max(track) < 2 * min(track):
                failures.append(f"{name}: the track does not fall to element {sorted(lowest)} and rise: {track}")
    if "--plot" in sys.argv:
        plot(sys.argv[sys.argv.index("--plot") + 1], heard)
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
