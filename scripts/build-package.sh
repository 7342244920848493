#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Builds the Debian package from the committed tree the Debian way: a clean copy
# of HEAD, its build dependencies from debian/control installed (with sudo when
# not root), dpkg-buildpackage running the test suite inside the build, then
# lintian over the result.
#   scripts/build-package.sh [OUT_DIR]      (default: build/package)
#   LADOVIK_JOBS=N  N parallel jobs (default: all processors)
# Leaves OUT_DIR/ladovik_VERSION_ARCH.deb beside its .changes and .buildinfo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages dpkg-dev lintian

out=$(realpath -m "${1:-build/package}")
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "Uncommitted changes stay out: the package is built from $(git rev-parse --short HEAD)." >&2
fi
version=$(dpkg-parsechangelog -S Version)
src=$out/ladovik-$version
rm -rf "$out"
mkdir -p "$src"
git archive --format=tar HEAD | tar -x -C "$src"

if ! (cd "$src" && dpkg-checkbuilddeps 2>/dev/null); then
  echo "Installing the build dependencies named in debian/control"
  sudo=()
  [[ $(id -u) == 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get build-dep -y -q --no-install-recommends "$src"
fi

(cd "$src" && dpkg-buildpackage -us -uc -b -j"${LADOVIK_JOBS:-auto}")
rm -rf "$src"

changes=$(echo "$out"/ladovik_"${version}"_*.changes)
echo "== lintian --pedantic"
lintian --pedantic --display-info --fail-on error,warning "$changes"
echo "Built: $(echo "$out"/ladovik_"${version}"_*.deb | tr ' ' '\n' | grep -v dbgsym)"
