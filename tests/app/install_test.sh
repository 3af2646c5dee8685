#!/usr/bin/env bash
# What `cmake --install` lays out is a working app: it opens its window and finds all its data where it was installed.
# Usage: install_test.sh BUILD_FOLDER.
set -euo pipefail
build=$1
[ -n "${VIMO_OWN_DISPLAY:-}" ] || VIMO_OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' "$0" "$@"

place=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$place"' EXIT
fail() {
    echo "$1" >&2
    [ -f "$place/log" ] && cut -c1-200 "$place/log" | tail >&2
    exit 1
}

cmake --install "$build" --prefix "$place/usr" >/dev/null
for file in bin/vimo share/applications/vimo.desktop share/icons/hicolor/scalable/apps/vimo.svg \
    share/vimo/texts/localizedText_en.json share/vimo/vimoDB.db; do
    [ -f "$place/usr/$file" ] || fail "the installation has no $file"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$place/usr/share/applications/vimo.desktop" || fail "the menu entry is not valid"
fi

# Far from the build folder, so that only the installed data can be found.
mkdir "$place/user"
(cd / && VIMO_DATA_DIR=$place/user QT_LOGGING_RULES=vimo.info=true QT_FORCE_STDERR_LOGGING=1 \
    "$place/usr/bin/vimo" 2>"$place/log") &
timeout 60 xdotool search --sync --onlyvisible --name '^ViMo$' >/dev/null || fail "no window opened"
sleep 2
grep -q "cloud setup succeeded" "$place/log" || fail "it did not start up"
# Its own lines other than information: errors, such as a picture that it cannot read.
complaints=$(grep '^vimo: ' "$place/log" | grep -v -e '^vimo: VIMO#### ' -e 'No sound device' || true)
[ -z "$complaints" ] || fail "the installed app complained: $complaints"
