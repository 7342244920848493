#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Photographs the windows as a user sees them, under Xvfb with a window
# manager: every picture the README shows (the main window with the rows of
# Am/Dm/C/Gm#/D#, the help and the about window, the capo window and a printed
# page, saved through "Сохранить PDF…", the main, the about and the capo window
# on a dark palette, a line mended by "Исправить запись", and the song window
# with a sheet moved up two semitones, on the light and the dark palette, and
# the first of its printed pages).
# Usage: scripts/screenshots.sh [LADOVIK] [OUT_DIR]   (defaults: build/default/ui/ladovik, docs)
#   LADOVIK_DISPLAY=:N  runs Xvfb on display N instead of the first free one
# With LADOVIK_CHECK_SHOTS=1 it also takes every window on the dark palette and
# at scale 2 into OUT_DIR/check/, to be looked at, not committed.
set -euo pipefail
cd "$(dirname "$0")/.."
# Under a locale that is not UTF-8 (LANG unset, say) Qt writes the window's
# legacy title (WM_NAME) in that charset, and xdotool, which matches that
# title, would never find the Russian one.
export LC_ALL=C.UTF-8
source scripts/packages.sh
ensure_packages xvfb xauth xdotool openbox imagemagick qt6ct poppler-utils

program=$(realpath "${1:-build/default/ui/ladovik}")
out=$(realpath -m "${2:-docs}")
sheet=$(realpath tests/music/sheets/russian.txt)
mkdir -p "$out"

if [[ -z ${LADOVIK_IN_XVFB:-} ]]; then
  server=(-a)
  [[ -n ${LADOVIK_DISPLAY:-} ]] && server=(-n "${LADOVIK_DISPLAY#:}")
  # Room for the windows at scale 2.
  screen=1024x768x24
  [[ -n ${LADOVIK_CHECK_SHOTS:-} ]] && screen=1600x1200x24
  LADOVIK_IN_XVFB=1 exec xvfb-run "${server[@]}" -s "-screen 0 $screen -dpi 96" "$0" "$program" "$out"
fi

# The window called $1, waited for at most 20 seconds.
find_window() {
  timeout 20 xdotool search --sync --name "$1" | head -n1
  [[ ${PIPESTATUS[0]} == 0 ]] || { echo "screenshots: no window called $1 appeared" >&2; exit 1; }
}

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
scale=${QT_SCALE_FACTOR:-1}
shoot() { sleep 0.7; import -frame -window "$1" "$out/$2.png"; }
# Coordinates are within the client window at scale 1; top is the height of
# the menu bar above the client area.
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; }
# Opens "Меню" and chooses its command number $1 (1 "Выполнить" ... 5 "Выход").
command() {
  click 20 $((top / 2))
  sleep 0.3
  xdotool key --delay 80 $(printf 'Down %.0s' $(seq "$1")) Return
}

# Starts the program, begins work and shows the rows of Am/Dm/C/Gm#/D#.
show_rows() {
  "$program" >/dev/null 2>&1 &
  window=$(find_window '^Транспонирование аккордов$')
  sleep 1
  top=$(($(xdotool getwindowgeometry "$window" | awk -F'[x ]' '/Geometry/ {print $5}') / scale - 433))
  click 316 $((top + 406)) # a free spot on the panel begins work
  click 300 $((top + 59))  # the input line
  xdotool type --delay 30 'Am/Dm/C/Gm#/D#'
  click 564 $((top + 56)) # "Выполнить"
}

# Opens "Сервис" by its access key and chooses the command whose access key is
# the keysym $1; xdotool types Cyrillic keysyms whatever the keyboard map.
service() {
  xdotool windowactivate --sync "$window"
  xdotool key --delay 120 alt+Cyrillic_es
  sleep 0.3
  xdotool key --delay 120 "$1"
}
# The capo window, its fret 5 chosen with the keys, then closed with Esc.
shoot_capo() {
  service Cyrillic_ka
  local capo
  capo=$(find_window '^Каподастр$')
  xdotool windowactivate --sync "$capo"
  xdotool key --delay 80 Home $(printf 'Down %.0s' $(seq 5))
  shoot "$capo" "$1"
  xdotool key Escape
}

show_rows
shoot "$window" main-window
command 3
shoot "$(find_window '^Помощь$')" help-window
command 4
shoot "$(find_window '^О программе$')" about-window
shoot_capo capo-window
# "Сохранить PDF…": the file dialog takes a name and Enter; the page becomes a picture.
service Cyrillic_es
sleep 1
xdotool type --delay 30 "$work/page.pdf"
xdotool key Return
for _ in $(seq 50); do [[ -s $work/page.pdf ]] && break; sleep 0.1; done
pdftoppm -png -r 60 -singlefile "$work/page.pdf" "$out/printed-page"
command 5

XDG_CONFIG_HOME=$work/dark QT_QPA_PLATFORMTHEME=qt6ct show_rows
shoot "$window" main-window-dark
command 4
shoot "$(find_window '^О программе$')" about-window-dark
shoot_capo capo-window-dark
command 5

# Begun from the keyboard, a line typed as chord sheets write it, then mended.
"$program" >/dev/null 2>&1 &
window=$(find_window '^Транспонирование аккордов$')
sleep 1
xdotool key space
xdotool type --delay 30 'Аm, C#m - Ebm'
xdotool key ctrl+shift+f
shoot "$window" main-window-mended
xdotool key --delay 200 alt+v Up Return
sleep 0.5

# The song window ("Сервис" → "Песня…") with a sheet opened and moved up two
# semitones; the program is ended by its process, so the next start finds its own windows.
show_song() {
  "$program" >/dev/null 2>&1 &
  pid=$!
  window=$(find_window '^Транспонирование аккордов$')
  sleep 1
  xdotool windowactivate --sync "$window"
  xdotool key --delay 150 alt+Cyrillic_es Cyrillic_ie
  song=$(find_window '^Песня$')
  xdotool windowactivate --sync "$song"
  xdotool key ctrl+o
  sleep 1
  xdotool type --delay 20 "$sheet"
  xdotool key Return
  sleep 0.5
  xdotool key --delay 100 alt+Cyrillic_es Tab Up Up
}
end_song() {
  kill "$pid"
  wait "$pid" || true
}
show_song
shoot "$song" song-window
# Its "Сохранить PDF…": the song's printed page, as with the rows.
xdotool key alt+Cyrillic_i
sleep 1
xdotool type --delay 30 "$work/song.pdf"
xdotool key Return
for _ in $(seq 50); do [[ -s $work/song.pdf ]] && break; sleep 0.1; done
pdftoppm -png -r 60 -f 1 -singlefile "$work/song.pdf" "$out/printed-song"
end_song
XDG_CONFIG_HOME=$work/dark QT_QPA_PLATFORMTHEME=qt6ct show_song
shoot "$song" song-window-dark
end_song

# Every window on the dark palette and at scale 2, for a look.
if [[ -n ${LADOVIK_CHECK_SHOTS:-} ]]; then
  mkdir -p "$out/check"
  every_window() {
    show_rows
    shoot "$window" "check/main-window-$1"
    command 3
    shoot "$(find_window '^Помощь$')" "check/help-window-$1"
    command 4
    shoot "$(find_window '^О программе$')" "check/about-window-$1"
    shoot_capo "check/capo-window-$1"
    command 5
    sleep 0.5
    show_song
    shoot "$song" "check/song-window-$1"
    end_song
  }
  XDG_CONFIG_HOME=$work/dark QT_QPA_PLATFORMTHEME=qt6ct every_window dark
  scale=2
  QT_SCALE_FACTOR=2 every_window scale2
  QT_SCALE_FACTOR=2 XDG_CONFIG_HOME=$work/dark QT_QPA_PLATFORMTHEME=qt6ct every_window dark-scale2
fi
