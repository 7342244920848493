#!/usr/bin/env bash
# Peak memory (VmHWM) of ladovik once its window is up, against bare_window, a
# bare QMainWindow with one menu. Offscreen unless DISPLAY is set.
# Usage: bench/startup_memory.sh [BUILD_DIR]   (default: build/default)
set -euo pipefail
build=$(realpath "${1:-build/default}")
[[ -n ${DISPLAY:-} ]] || export QT_QPA_PLATFORM=offscreen
settle=${SETTLE_SECONDS:-2}

peak_kib() {
  local folder pid kib
  folder=$(mktemp -d)
  (cd "$folder" && exec "$1" >/dev/null 2>&1) &
  pid=$!
  sleep "$settle"
  kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$folder"
  echo "$kib"
}

program=$(peak_kib "$build/ui/ladovik")
bare=$(peak_kib "$build/bench/bare_window")
echo "ladovik      VmHWM ${program} KiB"
echo "bare_window  VmHWM ${bare} KiB"
awk -v a="$program" -v b="$bare" 'BEGIN { printf "ratio        %.2fx\n", a / b }'
