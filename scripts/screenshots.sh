#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Photographs the windows as a user sees them, under Xvfb with a window
# manager: every picture the README shows (the main window with the rows of
# Am/Dm/C/Gm#/D#, the help and the about window, the song window) and the main
# and the song window on a dark palette.
# Usage: scripts/screenshots.sh [LADOVIK] [OUT_DIR]   (defaults: build/default/ui/ladovik, docs)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb xauth xdotool openbox imagemagick qt6ct

program=$(realpath "${1:-build/default/ui/ladovik}")
out=$(realpath -m "${2:-docs}")
sheet=$(realpath tests/music/sheets/russian.txt)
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

# A dark desktop theme, as qt6ct gives it.
mkdir -p "$work/dark/qt6ct"
cat >"$work/dark/qt6ct/qt6ct.conf" <<'INI'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
INI

window=
shoot() { sleep 0.7; import -frame -window "$1" "$out/$2.png"; }
# Coordinates are within the client window; top is the height of the menu bar above the client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Opens "Меню" and chooses its command number $1 (1 "Выполнить" ... 5 "Выход").
command() {
  click 20 $((top / 2))
  sleep 0.3
  xdotool key --delay 80 $(printf 'Down %.0s' $(seq "$1")) Return
}

# Starts the program and finds its main window.
start() {
  "$program" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --name '^Транспонирование аккордов$' | head -n1)
  sleep 1
  top=$(($(xdotool getwindowgeometry "$window" | awk -F'[x ]' '/Geometry/ {print $5}') - 433))
}

# Starts the program, begins work and shows the rows of Am/Dm/C/Gm#/D#.
show_rows() {
  start
  click 316 $((top + 406)) # a free spot on the panel begins work
  click 300 $((top + 59))  # the input line
  xdotool type --delay 30 'Am/Dm/C/Gm#/D#'
  click 564 $((top + 56)) # "Выполнить"
}

show_rows
shoot "$window" main-window
command 3
shoot "$(xdotool search --sync --name '^Помощь$' | head -n1)" help-window
command 4
shoot "$(xdotool search --sync --name '^О программе$' | head -n1)" about-window
command 5

XDG_CONFIG_HOME=$work/dark QT_QPA_PLATFORMTHEME=qt6ct show_rows
shoot "$window" main-window-dark
command 5

# The song window ("Сервис" → "Песня…") with a sheet opened and moved up two semitones.
show_song() {
  start
  xdotool windowactivate --sync "$window"
  xdotool key --delay 150 alt+Cyrillic_es Cyrillic_ie
  song=$(xdotool search --sync --name '^Песня$' | head -n1)
  xdotool windowactivate --sync "$song"
  xdotool key ctrl+o
  sleep 1
  xdotool type --delay 20 "$sheet"
  xdotool key Return
  sleep 0.5
  xdotool key --delay 100 alt+Cyrillic_es Tab Up Up
}
# Ends the program started last and waits for it, so the next start finds its own windows.
quit() { kill "$pid"; wait "$pid" || true; }
show_song
shoot "$song" song-window
quit

XDG_CONFIG_HOME=$work/dark QT_QPA_PLATFORMTHEME=qt6ct show_song
shoot "$song" song-window-dark
quit
