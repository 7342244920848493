#!/usr/bin/env bash
# Photographs the window as a user sees it, under Xvfb with a window manager:
# waiting, ready, showing results, and the chord error box.
# Usage: scripts/screenshots.sh [LADOVIK] [OUT_DIR]   (defaults: build/default/ui/ladovik, docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb xauth xdotool openbox imagemagick

program=$(realpath "${1:-build/default/ui/ladovik}")
out=$(realpath -m "${2:-docs/screenshots}")
mkdir -p "$out"

if [[ -z ${LADOVIK_IN_XVFB:-} ]]; then
  LADOVIK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$program" "$out"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
# Openbox draws a maximise button even on a fixed-size window (it only
# disables it); desktops such as GNOME and KDE leave it out, and so does this.
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><theme><titleLayout>NLIC</titleLayout></theme></openbox_config>
XML
openbox --config-file "$work/rc.xml" >/dev/null 2>&1 &
sleep 1
cd "$work"
"$program" >/dev/null 2>&1 &
window=$(xdotool search --sync --name '^Транспонирование аккордов$' | head -n1)
sleep 1

shoot() { sleep 0.7; import -frame -window "$window" "$out/$1.png"; }
# Coordinates are within the client window; top is the height of the menu bar above the client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
top=$(( $(xdotool getwindowgeometry "$window" | awk -F'[x ]' '/Geometry/ {print $5}') - 433 ))

shoot waiting
click 316 $((top + 406))            # a free spot on the panel begins work
shoot ready
click 300 $((top + 59))             # the input line
xdotool type --delay 30 'Am/Dm/C/Gm#/D#'
click 564 $((top + 56))             # "Выполнить"
shoot results
click 300 $((top + 59))
xdotool key ctrl+a
xdotool type --delay 30 'Am/Dm/C7'   # a seventh chord: the chord error
click 564 $((top + 56))
sleep 0.7
import -window root "$out/chord-error.png"
xdotool key Return
