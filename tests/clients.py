# SPDX-FileCopyrightText: 2026 Velimor
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real clients that the Python tests drive: the page in headed
Chromium, and stopping it or the program afterwards."""
import os
import signal
import subprocess


def chromium(html, profile, fragment="", extra=()):
    """The page in a window of its own, as a user opens it, with a profile
    of its own."""
    return subprocess.Popen(["chromium", "--no-sandbox", "--no-first-run", "--disable-gpu", "--user-data-dir=" + profile,
                             "--window-size=900,700", *extra, "--app=file://" + os.path.abspath(html) + fragment],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)


def stop(program, page):
    """The program, or Chromium and its helpers."""
    if page:
        os.killpg(program.pid, signal.SIGTERM)
    else:
        program.terminate()
    program.wait(timeout=10)
