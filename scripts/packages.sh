# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# Debian packages the project needs, and a function that installs the missing ones.
# Sourced by ./run, ./test and the scripts.
#
# debian/control is the one list. A package the build needs goes into its
# Build-Depends; one only the tests need goes there too, marked <!nocheck>; one
# the installed program needs goes into the binary package's Depends or
# Recommends. Only tools the package build never uses (the benchmarks, the
# fuzzer, the style check) are named below.
#   BUILD_PACKAGES  ./run: the compiler, Build-Depends without <!nocheck>, and
#                   what the program needs to run (Depends, Recommends)
#   TEST_PACKAGES   ./test, beside those: Build-Depends marked <!nocheck> and
#                   DEVELOPER_PACKAGES

DEVELOPER_PACKAGES=(clang clang-format libclang-rt-14-dev libbenchmark-dev)

# The package names in FIELD of debian/control (every stanza that has it):
# versions, architectures and alternatives after the first dropped, substitution
# variables and debhelper-compat left out. PROFILE: "nocheck" for only those
# marked <!nocheck>, "build" for only the others, "all" for both.
debian_packages() {
  local field=$1 profile=$2
  awk -v field="$field" -v profile="$profile" '
    /^#/ { next }
    /^[^ \t]/ {
      on = tolower($0) ~ ("^" tolower(field) ":")
      if (!on) next
      sub(/^[^:]*:/, "")
    }
    !on { next }
    {
      count = split($0, entries, ",")
      for (i = 1; i <= count; i++) {
        entry = entries[i]
        nocheck = entry ~ /<!nocheck>/
        sub(/\|.*/, "", entry)
        sub(/^[ \t]+/, "", entry)
        sub(/[ \t(\[<:].*/, "", entry)
        if (entry == "" || entry ~ /^\$/ || entry == "debhelper-compat") continue
        if (profile == "all" || (profile == "nocheck") == nocheck) print entry
      }
    }' "$(dirname "${BASH_SOURCE[0]}")/../debian/control"
}

# shellcheck disable=SC2034
mapfile -t BUILD_PACKAGES < <(
  echo g++
  debian_packages Build-Depends build
  debian_packages Depends all
  debian_packages Recommends all
)
# shellcheck disable=SC2034
mapfile -t TEST_PACKAGES < <(
  debian_packages Build-Depends nocheck
  printf '%s\n' "${DEVELOPER_PACKAGES[@]}"
)

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [[ ${#missing[@]} == 0 ]] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [[ $(id -u) == 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}
