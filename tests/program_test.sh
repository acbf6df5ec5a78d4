#!/usr/bin/env bash
# Installs the program and runs it as a player would, on a machine with and without its devices.
# Usage: program_test.sh BUILD_DIRECTORY, on a display of its own.
set -euo pipefail

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
cmake --install "$1" --prefix "$home" >/dev/null
cd /
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=dummy
tumbra=$home/bin/tumbra

fail() {
  echo "$1" >&2
  cat "$home/errors" >&2
  exit 1
}

expect_one_line() {
  [[ $(wc -l <"$home/errors") == 1 ]] && grep -q "$1" "$home/errors" || fail "Expected: $1"
}

expect_refusal() {
  local words=$1 status=0
  shift
  timeout 60 "$@" >/dev/null 2>"$home/errors" || status=$?
  ((status == 1)) || fail "Exit status $status in place of 1 for: $words"
  expect_one_line "$words"
}

expect_refusal "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$tumbra"

# Without sound the window opens all the same; Escape and OK end the game and save its progress.
SDL_AUDIODRIVER=none timeout 60 "$tumbra" >/dev/null 2>"$home/errors" &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tumbra$') || fail "No window"
xdotool getwindowgeometry "$window" | grep -q 960x640 || fail "The window has the wrong size"
while [[ -n $(jobs -r) ]]; do
  xdotool windowfocus "$window" mousemove --window "$window" 372 392 key Escape click 1 \
    2>/dev/null || true
  sleep 1
done
wait $! || fail "The game did not end by its exit alert"
expect_one_line "no sound device"
[[ -s $XDG_DATA_HOME/BRALDEK/Tumbra/stats ]] || fail "No stats were saved"

echo damaged >"$home/lib/tumbra/assets/sounds/hit.wav"
expect_refusal "hit.wav" "$tumbra"
rm "$home/lib/tumbra/fonts/"DSEG*
expect_refusal "DSEG" "$tumbra"
