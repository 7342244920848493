#!/usr/bin/env bash
# Installs a built ladovik .deb into a clean Debian 12 root made with debootstrap
# and checks that both programs start there. Needs root and Debian's mirror.
#   scripts/check-package.sh build/default/ladovik_*.deb [ROOT]
set -euo pipefail
deb=$(realpath "$1")
root=${2:-/var/tmp/ladovik-clean-root}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [[ ! -x $root/usr/bin/apt-get ]]; then
  echo "Making a clean Debian 12 root in $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
# Work on a copy, so every check starts from the same clean root.
work=$(mktemp -d /var/tmp/ladovik-check-XXXXXX)
cleanup() {
  umount "$work/proc" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$root/." "$work/"
mount -t proc proc "$work/proc"
cp /etc/resolv.conf "$work/etc/resolv.conf"
cp "$deb" "$work/tmp/ladovik.deb"

in_root() { chroot "$work" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

in_root apt-get update -q
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/ladovik.deb xvfb xauth x11-utils

echo "== ladovik-cli Am/Dm/E"
in_root ladovik-cli Am/Dm/E

echo "== ladovik under Xvfb"
in_root bash -c '
  cd /root
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "
    ladovik & pid=\$!
    for i in \$(seq 50); do
      xwininfo -root -tree | grep -q \"Транспонирование аккордов\" && break
      sleep 0.2
    done
    xwininfo -root -tree | grep \"Транспонирование аккордов\"
    kill \$pid
  "'
echo "The package installs and both programs start in a clean Debian 12 root."
