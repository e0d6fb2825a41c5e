#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velimor
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The project's licensing and the program's answers on the command line,
# as a packager and a new user meet them.
set -euo pipefail
source=$1
binary=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source"
reuse lint >"$scratch/reuse" || { cat "$scratch/reuse"; exit 1; }
echo "reuse lint: compliant"
reuse spdx 2>/dev/null | "$source/tests/copyright.py"

fail=0
# expect STATUS STREAM PATTERN -- command...: the status, and the one stream
# that must match (the other stays empty).
expect() {
    local status=$1 stream=$2 pattern=$3
    shift 4
    local out err got=0
    out=$("$@" 2>"$scratch/err") || got=$?
    err=$(cat "$scratch/err")
    local said=$out quiet=$err
    [ "$stream" = stderr ] && said=$err quiet=$out
    if [ "$got" != "$status" ] || ! grep -qE "$pattern" <<<"$said" || [ -n "$quiet" ]; then
        echo "FAIL: $* -> status $got, stdout: $out, stderr: $err" >&2
        fail=1
    else
        echo "ok: $* -> $got: $(head -n1 <<<"$said")"
    fi
}
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect 0 stdout '^Použití: zrcadlo' -- "${nodisplay[@]}" "$binary" --help
expect 0 stdout '^Použití: zrcadlo' -- "${nodisplay[@]}" "$binary" -h
expect 0 stdout '^zrcadlo [0-9]+\.[0-9]+' -- "${nodisplay[@]}" "$binary" --version
expect 0 stdout '^zrcadlo [0-9]+\.[0-9]+' -- "${nodisplay[@]}" "$binary" -v
expect 2 stderr '„--bogus“' -- "${nodisplay[@]}" "$binary" --bogus
expect 2 stderr '„navíc“' -- "${nodisplay[@]}" "$binary" navíc
expect 2 stderr '„-platform“' -- "${nodisplay[@]}" "$binary" -platform
expect 1 stderr 'DISPLAY ani WAYLAND_DISPLAY' -- "${nodisplay[@]}" "$binary"
# A teacher's settings: a bad one is said, and no window opens.
expect 2 stderr 'posun může být 0 nebo 250, ne „300“' -- "${nodisplay[@]}" "$binary" --posun 300 --kmitocet 2
expect 2 stderr 'zpomaleni může být celé číslo od 1 do 20, ne „0“' -- "${nodisplay[@]}" "$binary" --zpomaleni=0
# What is refused says that the program did not start, and names what was
# typed, shortened and with nothing the terminal would act on.
expect 2 stderr '^Zrcadlo se nespustilo\.' -- "${nodisplay[@]}" "$binary" --zpomaleni 21
expect 2 stderr 'neznámá volba „-style“' -- "${nodisplay[@]}" "$binary" -style fusion
expect 2 stderr 'volba --export potřebuje název souboru' -- "${nodisplay[@]}" "$binary" --export ''
expect 2 stderr 'volba --export je zadána víckrát' -- "${nodisplay[@]}" "$binary" --export a.png --export b.png
expect 2 stderr 'název „��\.png“ není platný' -- "${nodisplay[@]}" "$binary" --export $'\xff\xfe.png'
expect 2 stderr 'ne „␛]0;X␇␊zrcadlo: x“\.$' -- "${nodisplay[@]}" "$binary" --posun $'\e]0;X\a\nzrcadlo: x'
expect 1 stderr 'DISPLAY ani WAYLAND_DISPLAY' -- "${nodisplay[@]}" "$binary" --posun=250 --kmitocet 2 --zpomaleni 5
expect 1 stderr 'platforma „bogus“ není k dispozici; jsou tyto: .*xcb' -- "${nodisplay[@]}" "$binary" -platform bogus
# Display numbers where no server runs.
free=()
for n in $(seq 600 700); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || free+=("$n")
    [ ${#free[@]} -eq 2 ] && break
done
expect 1 stderr "DISPLAY=:${free[0]}" -- env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":${free[0]}" "$binary"
expect 1 stderr "DISPLAY=:${free[1]}" -- "${nodisplay[@]}" "$binary" -display ":${free[1]}"

# The press heard, into a WAV file: 48 kHz, 16 bits, mono, 30 pauses of
# slowdown 5 and the resultant held for a second.
expect 0 stdout '^$' -- "${nodisplay[@]}" "$binary" --zpomaleni 5 --export "$scratch/press.wav"
if [ "$(head -c 4 "$scratch/press.wav")" = RIFF ] && [ "$(stat -c %s "$scratch/press.wav")" = $((44 + 2 * 48000 * 85 / 10)) ]; then
    echo "ok: press.wav, $(stat -c %s "$scratch/press.wav") bytes"
else
    echo "FAIL: press.wav" >&2
    fail=1
fi

# An export is written whole or not at all, and never replaces what is not
# a regular file. Each row: how the target is made, the target, the reason
# said, and what must hold afterwards. Each runs in a mount namespace of its
# own, where a small tmpfs is a full disk.
while IFS='|' read -r setup target said after; do
    row=$scratch/row
    rm -rf "$row" && mkdir -p "$row/disk"
    unshare -rm sh -c "cd '$row' && mount -t tmpfs -o size=64k none disk && head -c 52000 /dev/zero >disk/pad &&
        echo old >disk/keep.svg && $setup && status=0 &&
        { env -u DISPLAY -u WAYLAND_DISPLAY '$binary' --export '$target' 2>err >/dev/null || status=\$?; } &&
        [ \$status -eq 1 ] && grep -qx 'zrcadlo: do „$target“ nelze zapisovat: $said' err && $after" &&
        echo "ok: --export $target ($setup): $said" ||
        { echo "FAIL: --export $target ($setup): $(cat "$row/err" 2>/dev/null)" >&2; fail=1; }
done <<'ROWS'
mkfifo pipe.png|pipe.png|není to obyčejný soubor|test -p pipe.png
ln -s /dev/null device.png|device.png|není to obyčejný soubor|test -c device.png
mkdir folder.svg|folder.svg|je to složka|test -d folder.svg
true|disk/keep.svg|na disku není dost místa|test "$(cat disk/keep.svg)" = old && test "$(ls -A disk | wc -l)" = 2
mount -o remount,ro disk|disk/new.png|disk je jen pro čtení|test ! -e disk/new.png
ROWS

# The manual pages name the options that --help names, in their list and in
# their synopsis.
help_options=$("$binary" --help | grep -oE '^ +-[-a-z, ]+' | grep -oE '\-+[a-z]+' | sort -u)
for page in packaging/zrcadlo.1 packaging/zrcadlo.cs.1; do
    for section in 'OPTIONS\|VOLBY' 'SYNOPSIS\|POUŽITÍ'; do
        page_options=$(sed -n "/^\\.SH \\($section\\)/,/^\\.SH/p" "$page" | grep -oE '\\-(\\-)?[a-z]+' |
            sed 's/\\//g' | sort -u)
        [ -n "$help_options" ] && [ "$help_options" = "$page_options" ] ||
            { echo "FAIL: $page's $section lists $page_options, --help $help_options" >&2; fail=1; }
    done
done
# One version, the project's, wherever a user or a packager reads it, and
# the newest entry of debian/changelog for it: its upstream part, without an
# epoch, the Debian revision or a repack's or pre-release's suffix.
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
upstream=${upstream%%[+~]*}
released=$(date -u -d "@$(dpkg-parsechangelog -S Timestamp)" +%F)
while read -r what said; do
    if [ "$said" = "$upstream" ] || [ "$said" = "$upstream $released" ]; then
        echo "ok: $what says $said"
    else
        echo "FAIL: $what says $said; debian/changelog $upstream of $released" >&2
        fail=1
    fi
done <<EOF
project(VERSION) $(sed -n 's/^project(zrcadlo VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
--version $("${nodisplay[@]}" "$binary" --version | sed -n 's/^zrcadlo //p')
zrcadlo.1 $(sed -n 's/^\.TH [^"]*"\([^"]*\)" "zrcadlo \([^"]*\)".*/\2 \1/p' packaging/zrcadlo.1)
zrcadlo.cs.1 $(sed -n 's/^\.TH [^"]*"\([^"]*\)" "zrcadlo \([^"]*\)".*/\2 \1/p' packaging/zrcadlo.cs.1)
metainfo $(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' packaging/*.metainfo.xml | head -n1)
EOF
exit $fail
