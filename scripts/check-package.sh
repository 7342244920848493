#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Checks the Debian package as a new user meets it: installed with apt into a
# clean Debian 12 root, ladovik-cli prints the right rows, the window appears
# under Xvfb and man shows the pages cleanly. Exits non-zero on any failure.
#   scripts/check-package.sh           builds the package twice from HEAD, fails
#                                      unless the two .deb files are identical,
#                                      builds it once more with build-package.sh
#                                      in a clean root (so Build-Depends must be
#                                      complete), then checks build/package's .deb
#   scripts/check-package.sh FILE.deb  checks that file only
# The clean root (debootstrap, made once) lives in build/debian-12-root and is
# copied afresh for every check. Uses sudo when not root.
#   LADOVIK_DISPLAY=:N  runs Xvfb on display N instead of the first free one
#                       (the root shares the host's abstract X sockets)
# The installed programs are checked by the package's own autopkgtests
# (debian/tests), run in the root as an ordinary user.
set -euo pipefail
cd "$(dirname "$0")/.."
# The same messages and matching of the Russian texts whatever the caller's locale.
export LC_ALL=C.UTF-8
source scripts/packages.sh
ensure_packages debootstrap
sudo=()
[[ $(id -u) == 0 ]] || sudo=(sudo)

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "check-package: $*" >&2
  exit 1
}

if [[ $# == 0 ]]; then
  step "Two builds of the same commit"
  scripts/build-package.sh build/package
  scripts/build-package.sh build/package-again
  first=$(ls build/package/ladovik_*.deb)
  second=$(ls build/package-again/ladovik_*.deb)
  if ! cmp "$first" "$second"; then
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
    diff <(dpkg-deb -I "$first" md5sums) <(dpkg-deb -I "$second" md5sums) || true
    fail "two builds of $(git rev-parse --short HEAD) differ"
  fi
  echo "Identical: $first and $second ($(sha256sum <"$first" | cut -c1-16))"
  deb=$first
else
  deb=$1
fi
[[ -f $deb ]] || fail "no such package: $deb"
deb=$(realpath "$deb")

root=$(realpath -m "${LADOVIK_CLEAN_ROOT:-build/debian-12-root}")
if [[ ! -x $root/usr/bin/apt-get ]]; then
  step "A clean Debian 12 root in $root"
  "${sudo[@]}" rm -rf "$root"
  "${sudo[@]}" debootstrap --variant=minbase bookworm "$root"
fi

# Each check works in its own copy of the clean root.
work=
cleanup() {
  [[ -n $work ]] || return 0
  for mount in "$work/dev/pts" "$work/dev/shm" "$work/proc"; do
    if mountpoint -q "$mount"; then "${sudo[@]}" umount "$mount"; fi
  done
  "${sudo[@]}" rm -rf --one-file-system "$work"
  work=
}
trap cleanup EXIT
fresh_root() {
  cleanup
  work=$(mktemp -d "${root%/*}/check-XXXXXX")
  "${sudo[@]}" cp -a "$root/." "$work/"
  "${sudo[@]}" mount -t proc proc "$work/proc"
  "${sudo[@]}" mkdir -p "$work/dev/shm"
  "${sudo[@]}" mount -t tmpfs shm "$work/dev/shm"
  # Pseudo-terminals, as a build machine has them: the zsh completion test types into one.
  "${sudo[@]}" mkdir -p "$work/dev/pts"
  "${sudo[@]}" mount --bind /dev/pts "$work/dev/pts"
  "${sudo[@]}" cp /etc/resolv.conf "$work/etc/resolv.conf"
  in_root apt-get update -q
}
in_root() {
  "${sudo[@]}" chroot "$work" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

if [[ $# == 0 ]]; then
  step "scripts/build-package.sh in a clean Debian 12 root"
  fresh_root
  bundle=$(mktemp)
  git bundle create -q "$bundle" HEAD
  "${sudo[@]}" install -m 644 "$bundle" "$work/tmp/ladovik.bundle"
  rm -f "$bundle"
  # An ordinary user with sudo by default, as a developer builds;
  # LADOVIK_CLEAN_BUILD_USER=root builds as root in root's own home.
  builder=${LADOVIK_CLEAN_BUILD_USER:-builder}
  in_root apt-get install -y -q --no-install-recommends git sudo
  if [[ $builder == root ]]; then
    home=/root
  else
    home=/home/$builder
    in_root useradd --create-home --shell /bin/bash "$builder"
    echo "$builder ALL=(ALL) NOPASSWD: ALL" | "${sudo[@]}" tee "$work/etc/sudoers.d/$builder" >/dev/null
    "${sudo[@]}" chmod 440 "$work/etc/sudoers.d/$builder"
  fi
  as_builder() { in_root runuser -u "$builder" -- env HOME="$home" "$@"; }
  as_builder git -c advice.detachedHead=false clone -q /tmp/ladovik.bundle "$home/ladovik"
  as_builder "$home/ladovik/scripts/build-package.sh" || fail "the package does not build in a clean Debian 12 root"
  if "${sudo[@]}" cmp -s "$work$home/ladovik/build/package/${deb##*/}" "$deb"; then
    echo "The package built there is identical to $deb."
  else
    echo "The package built there differs from $deb (other versions of the build tools, maybe)."
  fi
fi

fresh_root
"${sudo[@]}" cp "$deb" "$work/tmp/${deb##*/}"
step "apt install ${deb##*/}"
# The package alone first, so that nothing installed for the checks hides a
# missing dependency.
in_root apt-get install -y -q "/tmp/${deb##*/}"
in_root useradd --create-home --shell /bin/bash musician

# The autopkgtests as autopkgtest runs them: from the source tree (the tests
# folder, which they read), with their Depends installed.
step "autopkgtest cli and window"
mapfile -t test_depends < <(sed -n 's/^Depends: *//p' debian/tests/control | tr ',' '\n' |
  sed 's/^ *//; s/ *$//' | grep -vx '@' | sort -u)
in_root apt-get install -y -q --no-install-recommends "${test_depends[@]}"
tree=$(mktemp -d)
git archive --format=tar HEAD debian/tests tests | tar -x -C "$tree"
"${sudo[@]}" cp -r "$tree" "$work/home/musician/source"
rm -rf "$tree"
in_root chown -R musician: /home/musician/source
as_musician() { in_root runuser -u musician -- env HOME=/home/musician "$@"; }
as_musician bash -c 'cd ~/source && debian/tests/cli' || fail "autopkgtest cli failed"
as_musician env LADOVIK_DISPLAY="${LADOVIK_DISPLAY:-}" bash -c 'cd ~/source && debian/tests/window' ||
  fail "autopkgtest window failed: the window of ladovik did not appear"

step "The manual pages"
in_root apt-get install -y -q --no-install-recommends man-db locales
in_root sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
in_root locale-gen
# As a user reads them: English without a UTF-8 locale, Russian with one.
check_page() {
  local lang=$1 text
  shift
  text=$(in_root env LANG="$lang" MANWIDTH=80 man "$@" 2>&1 >/dev/null) || fail "man $* failed"
  [[ -z $text ]] || fail "man $* under LANG=$lang warned:
$text"
  in_root env LANG="$lang" MANWIDTH=80 man "$@" | sed -n '4p'
}
check_page C ladovik
check_page C ladovik-cli
check_page ru_RU.UTF-8 ladovik
check_page ru_RU.UTF-8 ladovik-cli
# What someone looking for the program types.
in_root env LANG=C apropos transpose | grep '^ladovik ' || fail "apropos transpose does not find ladovik"
in_root env LANG=ru_RU.UTF-8 apropos аккорд | grep '^ladovik ' || fail "apropos аккорд does not find ladovik"

step "Done"
echo "${deb##*/} installs in a clean Debian 12 root; its autopkgtests pass and the manual pages read cleanly."
