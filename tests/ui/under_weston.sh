#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Runs a command as the one client of a private, headless weston: a Wayland
# compositor that draws no title bars of its own, so Qt draws them.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --no-config --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
  [[ -S $runtime/wayland-test ]] && break
  sleep 0.05
done
if [[ ! -S $runtime/wayland-test ]]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$@"
