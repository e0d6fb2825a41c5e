#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velimor
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the class hears, drawn from what tests/sound.py printed, as SVG:
    tests/isolated.sh --x11 --audio -- python3 tests/sound.py desktop build/zrcadlo \\
        | python3 docs/soundplot.py >sound.svg
    chromium --headless --window-size=960,560 --screenshot=docs/sound.png sound.svg"""
import ast
import math
import sys


def plot(heard):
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
    return "\n".join(parts) + "\n"



def main():
    tracks, envelopes = {}, {}
    for line in sys.stdin:
        name, _, rest = line.partition(": ")
        if rest.startswith("pitch track"):
            tracks[name] = ast.literal_eval(rest[rest.index("["):])
        elif rest.startswith("the sum's loudness"):
            envelopes[name] = ast.literal_eval(rest[rest.index("["):])
    sys.stdout.write(plot([(name, tracks[name], envelopes[name]) for name in tracks]))


if __name__ == "__main__":
    main()
