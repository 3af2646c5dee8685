#!/usr/bin/env bash
# The real program in a real window: clicks and keys from the X server reach it, at a size other than its own.
# Usage: window_test.sh BUILD_FOLDER. Starts an X server of its own, since it takes the pointer and the focus.
set -euo pipefail
build=$1
[ -n "${VIMO_OWN_DISPLAY:-}" ] || VIMO_OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' "$0" "$@"

VIMO_DATA_DIR=$(mktemp -d)
export VIMO_DATA_DIR QT_LOGGING_RULES=vimo.info=true QT_FORCE_STDERR_LOGGING=1
log=$VIMO_DATA_DIR/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$VIMO_DATA_DIR"' EXIT

fail() {
    echo "$1" >&2
    cut -c1-200 "$log" | tail >&2
    exit 1
}

# Repeats a command until the log holds a text.
repeat_until() {
    local text=$1
    shift
    for _ in $(seq 100); do
        "$@"
        sleep 0.3
        grep -q "$text" "$log" && return
    done
    fail "the log never said: $text"
}

"$build/vimo" --help | grep -q -- --fullscreen
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/vimo" 2>"$log" && fail "it ran without a display"
grep -q "no display" "$log" || fail "it did not say that there is no display"

# Starts the app as on its first run, which shows the languages.
open_window() {
    rm -f "$VIMO_DATA_DIR/settings.txt"
    "$build/vimo" 2>"$log" &
    app=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ViMo$') || fail "no window opened"
    xdotool windowsize "$window" 1024 768 windowmove "$window" 0 0 windowfocus "$window"
    until xdotool getwindowgeometry "$window" | grep -q 1024x768; do sleep 0.1; done
}

quit() {
    kill -TERM "$app"
    wait "$app" || fail "it did not quit in order"
}

open_window
repeat_until "trying to switch lang" xdotool key Tab Tab Return
quit

open_window
read -r x y width _ < <(printf 'until scene Language\ncontrols\n' | "$build/vimo-drive" --size 1024x768 2>/dev/null | grep Italiano)
repeat_until localizedText_it xdotool mousemove --window "$window" $((x + width / 2)) $((y + 4)) click 1
quit
[ "$(echo 'get Lang' | "$build/vimo-drive" --data "$VIMO_DATA_DIR" 2>/dev/null | sed -n 1p)" = "text it" ] || fail "the language was not kept"
