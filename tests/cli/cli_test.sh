#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# End-to-end runs of ladovik-cli: exit status, standard output and error, the file.
#   cli_test.sh GROUP CLI VERSION DATA
# GROUP is one of the functions below; CLI may be a relative path; DATA is the
# folder of the shell completions.
set -u
group=$1
cli=$(realpath "$2")
version=$3
data=$(realpath "$4")
here=$(dirname "$(realpath "$0")")
sheets=$(realpath "$here/../music/sheets")
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
passes=0

# expect NAME STATUS STDOUT STDERR -- COMMAND...; STDOUT/STDERR are exact texts.
expect() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  local got_out got_err got_status
  got_out=$("$@" 2>"$work/.err"; echo "status=$?")
  got_status=${got_out##*status=}
  got_out=${got_out%status=*}
  got_out=${got_out%$'\n'}
  got_err=$(cat "$work/.err")
  if [[ $got_status == "$status" && $got_out == "$out" && $got_err == "$err" ]]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s\n  status %s (want %s)\n  stdout: %q\n  want:   %q\n  stderr: %q\n  want:   %q\n' \
      "$name" "$got_status" "$status" "$got_out" "$out" "$got_err" "$err"
  fi
}

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# without_reader [--sigpipe-ignored] COMMAND...: runs COMMAND with its standard
# output a pipe whose reader is gone, as when the next program in a pipeline has ended.
without_reader() (
  [[ $1 == --sigpipe-ignored ]] && { trap "" PIPE; shift; }
  rm -f "$work/.fifo"
  mkfifo "$work/.fifo"
  exec 4<>"$work/.fifo" 5>"$work/.fifo"
  exec 4<&-
  exec "$@" >&5 5>&-
)

# save_into_full_fifo [--reader-leaves] COMMAND...: runs COMMAND (a --save) with
# Resul.txt a FIFO whose reader holds it open, full, and never reads; that reader
# goes away once COMMAND has the FIFO open, if asked. What of the save's bytes
# got into the FIFO goes to .fifo-got.
save_into_full_fifo() (
  local leaves=
  [[ $1 == --reader-leaves ]] && { leaves=1; shift; }
  rm -f Resul.txt
  mkfifo Resul.txt
  exec 4<>Resul.txt
  dd if=/dev/zero of=Resul.txt oflag=nonblock bs=4096 status=none 2>/dev/null
  "$@" 4<&- &
  local pid=$!
  # A save that never ends is ended here, not by the suite's timeout.
  (exec 4<&-; sleep 60; kill "$pid") >/dev/null 2>&1 &
  local watchdog=$!
  if [[ -n $leaves ]]; then
    # A descriptor that closes while find reads the folder is no failure of the save.
    for _ in $(seq 1000); do
      [[ $(readlink "/proc/$pid/exe") == "$cli" ]] && find "/proc/$pid/fd" -lname '*/Resul.txt' 2>/dev/null | grep -q . && break
      sleep 0.01
    done
    exec 4<&-
  fi
  wait "$pid"
  local status=$?
  kill "$watchdog" 2>/dev/null
  [[ -z $leaves ]] && dd if=Resul.txt iflag=nonblock bs=4096 status=none 2>/dev/null | tr -d '\0' >"$work/.fifo-got"
  return "$status"
)

amdme='A: Am/Dm/E
B: Bm/Dm#/F
H: Hm/Em/F#
C: Cm/Fm/G
C#: Cm#/Fm#/G#
D: Dm/Gm/A
D#: Dm#/Gm#/B
E: Em/Am/H
F: Fm/Bm/C
F#: Fm#/Hm/C#
G: Gm/Cm/D
G#: Gm#/Cm#/D#'
chord_error='ladovik-cli: Допущена ошибка в аккордах.'
help_hint='Справка: ladovik-cli --help'
too_long="ladovik-cli: в строке больше 48 символов, поле ввода столько не примет.
$help_hint"
long=$(printf 'A/%.0s' {1..24})A # 49 characters
tag=$'\xf3\xa0\x80\x81'          # U+E0001, which iconv would drop

transposition() {
  expect argument 0 "$amdme" '' -- "$cli" Am/Dm/E
  expect stdin-lf 0 "$amdme" '' -- bash -c "printf 'Am/Dm/E\n' | '$cli'"
  expect stdin-crlf 0 "$amdme" '' -- bash -c "printf 'Am/Dm/E\r\n' | '$cli'"
  expect stdin-no-line-end 0 "$amdme" '' -- bash -c "printf 'Am/Dm/E' | '$cli'"
  expect stdin-first-line-only 0 "$amdme" '' -- bash -c "printf 'Am/Dm/E\nX\n' | '$cli'"
  # The first line and its line ending are read, and not a byte more.
  printf 'Am\nC\n' >"$work/two-lines"
  printf 'Am\r\nC\r\n' >"$work/two-crlf-lines"
  expect rest-of-file-left 0 $'Gm\nC' '' -- bash -c "('$cli' --key G; cat) <'$work/two-lines'"
  expect rest-of-pipe-left 0 $'Gm\nC' '' -- bash -c "printf 'Am\nC\n' | { '$cli' --key G; cat; }"
  expect rest-after-crlf-left 0 $'Gm\nC\r' '' -- bash -c "('$cli' --key G; cat) <'$work/two-crlf-lines'"
  expect rest-after-crlf-pipe-left 0 $'Gm\nC\r' '' -- bash -c "cat '$work/two-crlf-lines' | { '$cli' --key G; cat; }"
  expect stdin-empty 1 '' "$chord_error" -- bash -c "'$cli' </dev/null"
  expect full-stop 0 "$amdme" '' -- "$cli" 'Am/Dm/E.Cm7'
  expect after-dash-dash 1 '' "$chord_error" -- "$cli" -- --save
  expect chord-error 1 '' "$chord_error" -- "$cli" Am7
  expect empty-argument 1 '' "$chord_error" -- "$cli" ''
  expect cyrillic-a 1 '' "$chord_error" -- "$cli" 'А'
  expect macron-a 1 '' "$chord_error" -- "$cli" 'Ā'
  expect tag-character 1 '' "$chord_error" -- "$cli" "A${tag}m"
  # 48 Cyrillic letters are 96 UTF-8 bytes but 48 characters: not too long.
  expect cyrillic-48 1 '' "$chord_error" -- "$cli" "$(printf 'Ж%.0s' {1..48})"
  expect too-long 2 '' "$too_long" -- "$cli" "$long"
  expect too-long-stdin 2 '' "$too_long" -- bash -c "printf '%s\n' '$long' | '$cli'"
  # Characters iconv would drop still count.
  expect tags-count 2 '' "$too_long" -- "$cli" "A$(printf "$tag%.0s" {1..48})"
  # The longest line that can fit: 48 four-byte characters and CR LF.
  expect longest-stdin-line 1 '' "$chord_error" -- bash -c "printf '$(printf '\\U0001F3B5%.0s' {1..48})\r\n' | '$cli'"
}

options() {
  expect key 0 'Gm/Cm/D' '' -- "$cli" --key G Am/Dm/E
  expect key-equals 0 'C#/Cm#' '' -- "$cli" --key=C# H/Hm
  expect key-last-wins 0 'Hm' '' -- "$cli" --key A --key H Am
  expect key-stdin 0 'Dm#/Gm#/B' '' -- bash -c "echo Am/Dm/E | '$cli' --key D#"
  local notes='A, B, H, C, C#, D, D#, E, F, F#, G или G#'
  local key_index
  for key_index in g Bb A# Hm ''; do
    expect "key-$key_index" 2 '' "ladovik-cli: нет ноты «$key_index»; после --key нужна одна из нот $notes.
$help_hint" -- "$cli" --key "$key_index" Am
  done
  expect key-missing 2 '' "ladovik-cli: после --key нужна нота: $notes.
$help_hint" -- "$cli" Am --key
  expect key-equals-empty 2 '' "ladovik-cli: нет ноты «»; после --key нужна одна из нот $notes.
$help_hint" -- "$cli" --key= Am
  expect key-takes-next 2 '' "ladovik-cli: нет ноты «--save»; после --key нужна одна из нот $notes.
$help_hint" -- "$cli" --key --save Am
  # As every GNU tool: abbreviations, options after the line, "--" ends them.
  expect abbreviations 0 'Gm/Cm/D' '' -- "$cli" --k G Am/Dm/E
  expect abbreviation-equals 0 'Gm/Cm/D' '' -- "$cli" --ke=G Am/Dm/E
  expect option-after-line 0 'Gm/Cm/D' '' -- "$cli" Am/Dm/E --key G
  expect abbreviated-each-line 0 'Gm/Cm/D' '' -- bash -c "echo Am/Dm/E | '$cli' --each --key G"
  expect dash-dash-ends-options 2 '' "ladovik-cli: лишний аргумент «--key»: список аккордов пишется одним словом.
$help_hint" -- "$cli" -- Am --key
  expect unknown-option 2 '' "ladovik-cli: неизвестный ключ «--frobnicate».
$help_hint" -- "$cli" --frobnicate Am
  expect unknown-option-equals 2 '' "ladovik-cli: неизвестный ключ «--frobnicate=1».
$help_hint" -- "$cli" --frobnicate=1 Am
  expect ambiguous-option 2 '' "ladovik-cli: ключ «--s» неоднозначен: подходят --save, --song, --shift, --spell.
$help_hint" -- "$cli" --s Am
  expect unknown-short-option 2 '' "ladovik-cli: неизвестный ключ «-x».
$help_hint" -- "$cli" -x Am
  expect no-value-taken 2 '' "ladovik-cli: ключ --save пишется без значения: «--sa=yes».
$help_hint" -- "$cli" --sa=yes Am
  expect two-lines 2 '' "ladovik-cli: лишний аргумент «Dm»: список аккордов пишется одним словом.
$help_hint" -- "$cli" Am Dm
  expect each-line-with-line 2 '' "ladovik-cli: лишний аргумент «Am»: с --each-line строки читаются со стандартного ввода.
$help_hint" -- "$cli" --each-line Am
  expect each-line-with-save 2 '' "ladovik-cli: --save и --each-line вместе не работают: в Resul.txt помещается одна строка.
$help_hint" -- "$cli" --save --each-line
  # What the user typed is shown, never sent to the terminal as it is.
  expect escape-sequence 2 '' 'ladovik-cli: неизвестный ключ «--\x1b[31mred\x07».
'"$help_hint" -- "$cli" $'--\e[31mred\a'
  expect not-a-character 2 '' 'ladovik-cli: лишний аргумент «\xff\\\u{202e}»: список аккордов пишется одним словом.
'"$help_hint" -- "$cli" Am $'\xff\\\u202e'
  # Invisible by its Unicode properties, and a long argument cut with a mark.
  expect soft-hyphen 2 '' 'ladovik-cli: лишний аргумент «A\xadm\u{1d173}»: список аккордов пишется одним словом.
'"$help_hint" -- "$cli" Am $'A\u00adm\U0001d173'
  expect long-argument 2 '' "ladovik-cli: неизвестный ключ «--$(printf 'x%.0s' {1..62})»….
$help_hint" -- "$cli" "--$(head -c 131000 /dev/zero | tr '\0' x)"
  local version_text="ladovik-cli (Ладовик) $version
Copyright (C) 2026 Команда «Ладовик»
Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.
Это свободная программа: вы можете изменять и распространять её.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом."
  expect version 0 "$version_text" '' -- "$cli" --version
  expect version-abbreviated 0 "$version_text" '' -- "$cli" --vers
  expect help-first 0 "$("$cli" --help)" '' -- "$cli" --help --frobnicate
  local help
  help=$("$cli" --help)
  [[ $help == Использование:* && $help == *--each-line* ]] || fail "help: $help"
  # As GNU tools end it: where to report bugs, and the home page.
  [[ $help == *'
Об ошибках сообщайте по адресу <ladovik@example.org>.
Домашняя страница Ладовика: <https://example.org/ladovik>' ]] || fail "help ends: ${help: -200}"
  local line
  while IFS= read -r line; do
    ((${#line} <= 80)) || fail "help line wider than 80 columns: $line"
  done <<<"$help"
}

streams() {
  local write_error='ladovik-cli: ошибка записи в стандартный вывод:'
  local read_error='ladovik-cli: ошибка чтения стандартного ввода:'
  expect full-disk 4 '' "$write_error No space left on device." -- bash -c "exec '$cli' Am >/dev/full"
  expect help-full-disk 4 '' "$write_error No space left on device." -- bash -c "exec '$cli' --help >/dev/full"
  expect closed-stdout 4 '' "$write_error Bad file descriptor." -- bash -c "exec '$cli' Am >&-"
  expect closed-stderr 4 '' '' -- bash -c "exec '$cli' Am7 2>&-"
  # SIGPIPE ends a filter whose reader is gone; ignored, the write fails.
  expect reader-gone 141 "" "" -- without_reader "$cli" Am
  expect reader-gone-sigpipe-ignored 4 "" "$write_error Broken pipe." -- without_reader --sigpipe-ignored "$cli" Am
  expect stdin-directory 4 '' "$read_error Is a directory." -- bash -c "exec '$cli' <."
  expect stdin-closed 4 '' "$read_error Bad file descriptor." -- bash -c "exec '$cli' <&-"
  expect each-line-stdin-directory 4 '' "$read_error Is a directory." -- bash -c "exec '$cli' --each-line <."
  # Endless input is refused after one line's worth of it, in a little memory.
  # (The sanitizers reserve more address space than any such limit.)
  if [[ -n ${LADOVIK_SANITIZED:-} ]]; then
    expect endless-stdin 2 '' "$too_long" -- bash -c "head -c 10000000 /dev/zero | '$cli'"
  else
    expect endless-stdin 2 '' "$too_long" -- bash -c "ulimit -v 100000; exec '$cli' </dev/zero"
    expect endless-line-each-line 2 '' 'ladovik-cli: строка 1: больше 48 символов, поле ввода столько не примет.' \
      -- bash -c "set -o pipefail; head -c 300000000 /dev/zero | { ulimit -v 100000; exec '$cli' --each-line; }"
  fi
}

# A line sent alone, with the input left open: its rows come without waiting
# for more input or for the end (read gives up after 20 s, never hangs).
answer_one_line() {
  rm -f "$work/.in" "$work/.out"
  mkfifo "$work/.in" "$work/.out"
  "$cli" --each-line --key G <"$work/.in" >"$work/.out" &
  local pid=$! answer=
  exec 7>"$work/.in" 8<"$work/.out"
  printf 'Am\n' >&7
  read -r -t 20 answer <&8
  exec 7>&-
  wait "$pid"
  exec 8<&-
  printf '%s\n' "$answer"
}

each_line() {
  local input=$'Am/Dm/E\nAm7\n\nH/B/Hm\r\n'"$long"$'\nA\xff\nC#/Cm#'
  expect mixed 2 "$amdme"'

A: A/G#/Am
B: B/A/Bm
H: H/B/Hm
C: C/H/Cm
C#: C#/C/Cm#
D: D/C#/Dm
D#: D#/D/Dm#
E: E/D#/Em
F: F/E/Fm
F#: F#/F/Fm#
G: G/F#/Gm
G#: G#/G/Gm#

A: A/Am
B: B/Bm
H: H/Hm
C: C/Cm
C#: C#/Cm#
D: D/Dm
D#: D#/Dm#
E: E/Em
F: F/Fm
F#: F#/Fm#
G: G/Gm
G#: G#/Gm#' 'ladovik-cli: строка 2: Допущена ошибка в аккордах.
ladovik-cli: строка 3: Допущена ошибка в аккордах.
ladovik-cli: строка 5: больше 48 символов, поле ввода столько не примет.
ladovik-cli: строка 6: не в кодировке UTF-8.' -- bash -c 'printf %s "$1" | "$2" --each-line' _ "$input" "$cli"
  expect key 1 'Gm/Cm/D

G/F#/Gm' 'ladovik-cli: строка 2: Допущена ошибка в аккордах.' \
    -- bash -c "printf 'Am/Dm/E\nx\nH/B/Hm\n' | '$cli' --each-line --key G"
  expect good-after-long 2 'Am' 'ladovik-cli: строка 1: больше 48 символов, поле ввода столько не примет.' \
    -- bash -c "{ head -c 1000000 /dev/zero; printf '\nAm\n'; } | '$cli' --each-line --key A"
  expect no-lines 0 '' '' -- bash -c "'$cli' --each-line </dev/null"
  # Output is gathered in blocks, yet a message still comes after the rows before it.
  expect order-kept 1 'Am
ladovik-cli: строка 2: Допущена ошибка в аккордах.

Am' '' -- bash -c "printf 'Am\nx\nGm\n' | '$cli' --each-line --key A 2>&1"
  expect answered-at-once 0 'Gm' '' -- answer_one_line
  expect long-input-whole 0 20000 '' \
    -- bash -c "yes Am/Dm | head -n 20000 | '$cli' --each-line --key G | grep -c '^Gm/Cm$'"
  expect reader-gone 141 "" "" -- without_reader bash -c "yes Am | exec '$cli' --each-line"
}

save() {
  expect no-save-by-default 0 "$amdme" '' -- "$cli" Am/Dm/E
  [[ -e Resul.txt ]] && fail "Resul.txt written without --save"

  expect save 0 "$amdme" '' -- "$cli" --save Am/Dm/E
  {
    printf '\xd0\xe5\xe7\xf3\xeb\xfc\xf2\xe0\xf2 \xef\xf0\xe5\xee\xe1\xf0\xe0\xe7\xee\xe2\xe0\xed\xe8\xff \xe0\xea\xea\xee\xf0\xe4\xee\xe2.\r\n \r\n'
    printf '%s\r\n' Am/Dm/E Bm/Dm#/F Hm/Em/F# Cm/Fm/G Cm#/Fm#/G# Dm/Gm/A Dm#/Gm#/B Em/Am/H Fm/Bm/C Fm#/Hm/C# Gm/Cm/D Gm#/Cm#/D#
  } >"$work/.want"
  cmp -s "$work/.want" Resul.txt || fail "save: Resul.txt differs"

  # --key chooses what is printed; the file still holds all twelve rows.
  rm Resul.txt
  expect save-key 0 'Dm/Gm/A' '' -- "$cli" --save --key D Am/Dm/E
  cmp -s "$work/.want" Resul.txt || fail "save-key: Resul.txt differs"

  # So does --capo.
  rm Resul.txt
  expect save-capo 0 'Em/Am/H' '' -- "$cli" --save --capo=5 Am/Dm/E
  cmp -s "$work/.want" Resul.txt || fail "save-capo: Resul.txt differs"

  # The save does not wait for a reader of standard output.
  rm Resul.txt
  expect save-reader-gone 141 "" "" -- without_reader "$cli" --save Am/Dm/E
  cmp -s "$work/.want" Resul.txt || fail "save-reader-gone: Resul.txt differs"
  # Nor on standard output being open; nothing else takes its place.
  rm Resul.txt
  expect save-closed-stdout 4 "" "ladovik-cli: ошибка записи в стандартный вывод: Bad file descriptor." \
    -- bash -c "exec '$cli' --save Am/Dm/E >&-"
  cmp -s "$work/.want" Resul.txt || fail "save-closed-stdout: Resul.txt differs"

  # A chord error saves nothing, even with --save.
  cp Resul.txt before.txt
  expect save-chord-error 1 '' "$chord_error" -- "$cli" --save Am/X
  cmp -s before.txt Resul.txt || fail "chord error changed Resul.txt"

  # A failed save: a folder nobody may write. Root too is refused once it
  # gives up overriding permissions; it stays root, so it can still reach
  # the program wherever the build tree is (root's 0700 home included).
  mkdir locked
  chmod 555 locked
  local run_locked=(bash -c "cd '$work/locked' && exec '$cli' --save Am/Dm/E")
  if [[ $(id -u) == 0 ]]; then
    run_locked=(setpriv '--bounding-set=-dac_override,-dac_read_search' --inh-caps=-all "${run_locked[@]}")
  fi
  expect save-denied 3 "$amdme" 'ladovik-cli: File access denied' -- "${run_locked[@]}"

  # A write that fails half-way (a file-size limit) keeps the earlier file whole.
  # Its output goes through a pipe: the limit would stop a file from taking the message.
  expect save-too-big 3 "$amdme
ladovik-cli: I/O error 27" '' -- bash -c "set -o pipefail; { ulimit -f 0; exec '$cli' --save Am/Dm/E; } 2>&1 | cat"
  cmp -s before.txt Resul.txt || fail "failed save changed Resul.txt"

  # A FIFO nobody reads ends the save after 5 s without a byte taken; a reader
  # that goes away is the save's error, not the end of the program.
  expect save-fifo-never-read 3 "$amdme" 'ladovik-cli: I/O error 11' -- save_into_full_fifo "$cli" --save Am/Dm/E
  [[ -s $work/.fifo-got ]] && fail "save-fifo-never-read: the save's bytes got into the FIFO"
  expect save-fifo-reader-leaves 3 "$amdme" 'ladovik-cli: I/O error 32' -- \
    save_into_full_fifo --reader-leaves "$cli" --save Am/Dm/E
  rm Resul.txt
}

locale() {
  # C and POSIX mean UTF-8.
  expect c-locale 1 '' "$chord_error" -- env LC_ALL=C "$cli" Am7
  expect posix-not-utf8 2 '' "ladovik-cli: строка не в кодировке UTF-8.
$help_hint" -- env LC_ALL=POSIX "$cli" $'A\xff'
  expect bad-utf8 2 '' "ladovik-cli: строка не в кодировке UTF-8.
$help_hint" -- "$cli" $'A\xff'

  # A KOI8-R locale, made here so that no system locale is needed.
  mkdir locales
  if ! localedef -i ru_RU -f KOI8-R "$work/locales/ru_RU.KOI8-R" >/dev/null 2>&1; then
    echo "SKIP KOI8-R cases: localedef cannot make ru_RU.KOI8-R (the locales package has its sources)"
    return
  fi
  koi8() { iconv -f UTF-8 -t KOI8-R <<<"$1"; }
  local in_koi8=(env LOCPATH="$work/locales" LC_ALL=ru_RU.KOI8-R "$cli")
  expect koi8-rows 0 "$amdme" '' -- "${in_koi8[@]}" Am/Dm/E
  # The capo table's own words go through the charset too; KOI8-R has no arrow: "<-".
  expect koi8-capo 0 "$(koi8 "$("$cli" --capo Am/Dm/E | sed 's/←/<-/')")" '' -- "${in_koi8[@]}" --capo Am/Dm/E
  expect koi8-chord-error 1 '' "$(koi8 "$chord_error")" -- "${in_koi8[@]}" Am7
  expect koi8-cyrillic-a 1 '' "$(koi8 "$chord_error")" -- "${in_koi8[@]}" "$(koi8 А)"
  expect koi8-cyrillic-48 1 '' "$(koi8 "$chord_error")" -- "${in_koi8[@]}" "$(printf '\xf6%.0s' {1..48})"
  expect koi8-too-long 2 '' "$(koi8 "$too_long")" -- "${in_koi8[@]}" "$(printf '\xf6%.0s' {1..49})"
  expect koi8-too-long-stdin 2 '' "$(koi8 "$too_long")" -- bash -c 'printf "\xf6%.0s" {1..49} | "$@"' _ "${in_koi8[@]}"
  # KOI8-R has no guillemets: they are transliterated, not dropped or crashed on.
  expect koi8-version 0 "$(koi8 "ladovik-cli (Ладовик) $version
Copyright (C) 2026 Команда <<Ладовик>>
Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.
Это свободная программа: вы можете изменять и распространять её.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.")" '' -- "${in_koi8[@]}" --version
  expect koi8-help 0 "$(koi8 "$("$cli" --help)")" '' -- "${in_koi8[@]}" --help
  # A song in KOI8-R: its lyrics and columns come through, the chords move.
  expect koi8-song 0 "$(koi8 "$(cat "$sheets/russian.up2.txt")")" '' \
    -- bash -c 'iconv -f UTF-8 -t KOI8-R "$0" | "$@" --song --shift 2' "$sheets/russian.txt" "${in_koi8[@]}"
  # The key is guessed from the text that is moved: the Cyrillic "х2" makes the first line a chord line.
  expect koi8-song-key 0 "$(koi8 $'D G A D х2\nF#m Hm F#m')" '' \
    -- bash -c 'printf "C F G C х2\nEm Am Em\n" | iconv -f UTF-8 -t KOI8-R | "$@" --song --to D' _ "${in_koi8[@]}"

  # Latin-1 cannot show Cyrillic at all: the message is all stand-ins, but it comes.
  if localedef -i en_US -f ISO-8859-1 "$work/locales/en_US.ISO-8859-1" >/dev/null 2>&1; then
    local in_latin1=(env LOCPATH="$work/locales" LC_ALL=en_US.ISO-8859-1 "$cli")
    expect latin1-chord-error 1 "" "ladovik-cli: ???????? ?????? ? ????????." -- "${in_latin1[@]}" Am7
    expect latin1-a-grave 1 "" "ladovik-cli: ???????? ?????? ? ????????." -- "${in_latin1[@]}" $'\xc0m'
  fi
}

capo() {
  local capo_amdme='лад 0: Am/Dm/E (баррэ: 0) ← проще всего
лад 1: Gm#/Cm#/D# (баррэ: 3)
лад 2: Gm/Cm/D (баррэ: 2)
лад 3: Fm#/Hm/C# (баррэ: 3)
лад 4: Fm/Bm/C (баррэ: 2)
лад 5: Em/Am/H (баррэ: 1)
лад 6: Dm#/Gm#/B (баррэ: 3)
лад 7: Dm/Gm/A (баррэ: 1)
лад 8: Cm#/Fm#/G# (баррэ: 3)
лад 9: Cm/Fm/G (баррэ: 2)
лад 10: Hm/Em/F# (баррэ: 2)
лад 11: Bm/Dm#/F (баррэ: 3)'
  expect capo-table 0 "$capo_amdme" '' -- "$cli" --capo Am/Dm/E.Cm7
  expect capo-stdin 0 "$capo_amdme" '' -- bash -c "printf 'Am/Dm/E\r\n' | '$cli' --capo"
  # Every fret from 0 to 7 as easy as the easiest is marked, a higher one as easy is not;
  # a barre counts each time its chord comes.
  expect capo-ties 0 'лад 0: F/F/C (баррэ: 2)
лад 1: E/E/H (баррэ: 1)
лад 2: D#/D#/B (баррэ: 3)
лад 3: D/D/A (баррэ: 0) ← проще всего
лад 4: C#/C#/G# (баррэ: 3)
лад 5: C/C/G (баррэ: 0) ← проще всего
лад 6: H/H/F# (баррэ: 3)
лад 7: B/B/F (баррэ: 3)
лад 8: A/A/E (баррэ: 0)
лад 9: G#/G#/D# (баррэ: 3)
лад 10: G/G/D (баррэ: 0)
лад 11: F#/F#/C# (баррэ: 3)' '' -- "$cli" --capo F/F/C
  # A fret above 7 with fewer barres still is named apart, as the capo window names it.
  expect capo-higher 0 'лад 0: F#/H/Dm#/C# (баррэ: 4)
лад 1: F/B/Dm/C (баррэ: 2)
лад 2: E/A/Cm#/H (баррэ: 2)
лад 3: D#/G#/Cm/B (баррэ: 4)
лад 4: D/G/Hm/A (баррэ: 1) ← проще всего
лад 5: C#/F#/Bm/G# (баррэ: 4)
лад 6: C/F/Am/G (баррэ: 1) ← проще всего
лад 7: H/E/Gm#/F# (баррэ: 3)
лад 8: B/D#/Gm/F (баррэ: 4)
лад 9: A/D/Fm#/E (баррэ: 1)
лад 10: G#/C#/Fm/D# (баррэ: 4)
лад 11: G/C/Em/D (баррэ: 0) ← меньше баррэ, но высоко' '' -- "$cli" --capo F#/H/Dm#/C#
  expect capo-fret 0 'Em/Am/H' '' -- "$cli" --capo=5 Am/Dm/E
  expect capo-fret-0 0 'H/B/Hm' '' -- "$cli" --capo=0 H/B/Hm
  expect capo-fret-11 0 'D/Dm' '' -- "$cli" --capo=11 C#/Cm#
  expect capo-fret-stdin 0 'Dm/Gm/A' '' -- bash -c "echo Am/Dm/E | '$cli' --capo=7"
  expect capo-abbreviated 0 'Em/Am/H' '' -- "$cli" --ca=5 Am/Dm/E
  expect capo-each-line 1 'Gm

B' 'ladovik-cli: строка 2: Допущена ошибка в аккордах.' -- bash -c "printf 'Am\nXx\nC\n' | '$cli' --each-line --capo=2"
  expect capo-chord-error 1 '' "$chord_error" -- "$cli" --capo Am7
  local fret
  for fret in 12 -1 +5 x 1.5 ''; do
    expect "capo-fret-$fret" 2 '' "ladovik-cli: нет лада «$fret»; после --capo= нужен лад от 0 до 11.
$help_hint" -- "$cli" "--capo=$fret" Am
  done
  expect capo-fret-apart 2 '' "ladovik-cli: лишний аргумент «Am»: лад пишется через знак равенства, --capo=5.
$help_hint" -- "$cli" --capo 5 Am
  expect capo-with-key 2 '' "ladovik-cli: --capo и --key вместе не работают: лады считаются от звучащих аккордов.
$help_hint" -- "$cli" --capo --key G Am
  expect capo-with-song-without-fret 2 '' "ladovik-cli: после --capo нужен лад от 0 до 11: --song --capo 3 или --capo=3.
$help_hint" -- "$cli" --song --capo
}

song() {
  local up2 chordpro_up1
  up2=$(cat "$sheets/russian.up2.txt")
  chordpro_up1=$(cat "$sheets/chordpro.up1.english-auto.cho")
  expect file 0 "$up2" '' -- "$cli" --song --shift 2 "$sheets/russian.txt"
  expect stdin 0 "$up2" '' -- bash -c "'$cli' --song --shift=+2 <'$sheets/russian.txt'"
  expect shift-down 0 "$(cat "$sheets/russian.txt")" '' -- "$cli" --song --shift -2 "$sheets/russian.up2.txt"
  expect english-auto 0 "$chordpro_up1" '' -- "$cli" --song --shift 1 --notation english --spell auto "$sheets/chordpro.cho"
  # --to needs the song's key first: a file is read twice, a pipe is kept in a temporary file.
  local to_bbm=(--song --to Bbm --notation english --spell auto)
  expect to-file 0 "$chordpro_up1" '' -- "$cli" "${to_bbm[@]}" "$sheets/chordpro.cho"
  expect to-stdin-file 0 "$chordpro_up1" '' -- bash -c '"$@" <"$0"' "$sheets/chordpro.cho" "$cli" "${to_bbm[@]}"
  expect to-pipe 0 "$chordpro_up1" '' -- bash -c 'cat "$0" | "$@"' "$sheets/chordpro.cho" "$cli" "${to_bbm[@]}"
  expect to-key-from-chords 0 'D   G  A' '' -- bash -c "echo 'C   F  G' | '$cli' --song --to D"
  expect to-keeps-the-mode 0 'Dm  Gm  A7  Dm' '' -- bash -c "echo 'Am  Dm  E7  Am' | '$cli' --song --to D"
  expect spell-flat 0 'Db  Gb/B' '' -- bash -c "echo 'C   F/A' | '$cli' --song --shift 1 --spell flat"
  expect notation-english 0 'C   B' '' -- bash -c "echo 'B   A#' | '$cli' --song --shift 1 --notation english"
  # Without --notation the sheet says it: an H is German, a plain B goes the way that fits a key, and is told.
  local english_note='ladovik-cli: запись аккордов английская (B — си): так аккорды лучше ложатся в одну тональность.'
  expect notation-found-english 0 'C#m | D | G#m' "$english_note" -- bash -c "echo 'Bm | C | F#m' | '$cli' --song --shift 2"
  expect notation-found-file 0 'C#m | D | G#m' "$english_note" \
    -- bash -c "echo 'Bm | C | F#m' >'$work/b.txt' && '$cli' --song --shift 2 '$work/b.txt'"
  expect notation-found-german 0 'C   C#m H7' '' -- bash -c "echo 'B   Hm  A7' | '$cli' --song --shift 2"
  expect notation-found-flat-b 0 'G   C   D7' 'ladovik-cli: запись аккордов английская: си-бемоль написан как Bb.' \
    -- bash -c "echo 'F   Bb  C7' | '$cli' --song --shift 2"
  expect notation-auto-given 0 'C#m | D | G#m' "$english_note" \
    -- bash -c "echo 'Bm | C | F#m' | '$cli' --song --shift 2 --notation english --notation auto"
  expect to-in-the-notation-found 0 'Cm  Fm  G7  Cm' "$english_note" \
    -- bash -c "echo 'Bm  Em  F#7 Bm' | '$cli' --song --to C"
  # --from names the song's key instead of the guess.
  expect from-overrides-the-guess 0 'Hm  Em  F#7' '' -- bash -c "echo 'Am  Dm  E7' | '$cli' --song --from C --to D"
  expect from-spells 0 'Eb  Ab' '' -- bash -c "echo 'D#  G#' | '$cli' --song --from Eb --spell auto --notation german"
  expect from-bad 2 '' "ladovik-cli: нет тональности «X»; после --from нужна тональность, например Am или C#.
$help_hint" -- "$cli" --song --from X
  expect from-missing 2 '' "ladovik-cli: после --from нужна тональность песни, например Am или C#.
$help_hint" -- "$cli" --song --from
  expect from-without-song 2 '' "ladovik-cli: ключ --from работает только вместе с --song.
$help_hint" -- "$cli" --from C Am
  expect temp-folder-missing 4 '' "ladovik-cli: ошибка записи во временный файл в папке «$work/none»: No such file or directory." \
    -- bash -c "echo Am | TMPDIR='$work/none' '$cli' --song --to C"
  expect no-chords 0 'Ла-ла-ла' '' -- bash -c "echo 'Ла-ла-ла' | '$cli' --song --shift 3"
  expect empty 0 '' '' -- bash -c "'$cli' --song --to C </dev/null"
  # Line endings as they came, the last line's none included.
  expect line-endings 0 '48 6d 0d 0a 0a 44' '' -- bash -c "printf 'Am\r\n\nC' | '$cli' --song --shift 2 | od -An -tx1 | xargs"
  cmp -s <("$cli" --song --shift 2 "$sheets/mixed.txt" 2>/dev/null) "$sheets/mixed.up2.txt" || fail "song: mixed.up2.txt differs"
  expect unknown-chords 1 "$(cat "$sheets/mixed.up2.txt" | tr -d '\r')" 'ladovik-cli: строка 7: неизвестный аккорд «Hm7x», оставлен как есть.
ladovik-cli: строка 10: неизвестный аккорд «Hm7x», оставлен как есть.' \
    -- bash -c "set -o pipefail; '$cli' --song --shift 2 '$sheets/mixed.txt' | tr -d '\r'"
  expect unknown-escaped 1 $'{key: H\e[1m}' 'ladovik-cli: строка 1: неизвестный аккорд «H\x1b[1m», оставлен как есть.' \
    -- bash -c "printf '{key: H\e[1m}\n' | '$cli' --song --shift 2"
  expect not-in-charset 2 $'Hm\nЛя\nA\xff\nD' 'ladovik-cli: строка 3: не в кодировке UTF-8, оставлена как есть.' \
    -- bash -c "printf 'Am\nЛя\nA\xff\nC\n' | '$cli' --song --shift 2"
  # Files as they come: a byte-order mark, Windows-1251 under a UTF-8 locale, standard input as "-".
  expect byte-order-mark 0 'ef bb bf 7b 6b 65 79 3a 20 48 6d 7d 0a 48 6d 0a' '' \
    -- bash -c "printf '\xef\xbb\xbf{key: Am}\nAm\n' | '$cli' --song --to Hm | od -An -tx1 | xargs"
  expect windows-1251 0 $'Hm\n\xcb\xff-\xeb\xe0, F#7\n\xcb\xe0' 'ladovik-cli: текст в кодировке Windows-1251, так и записан.' \
    -- bash -c "printf 'Am\n\xcb\xff-\xeb\xe0, E7\n\xcb\xe0\n' | '$cli' --song --to Hm"
  expect stdin-dash 0 "$up2" '' -- bash -c "'$cli' --song --shift 2 - <'$sheets/russian.txt'"
  mkfifo "$work/fifo"
  expect fifo-without-writer 4 '' 'ladovik-cli: ошибка чтения «fifo»: в этот канал никто не пишет.' \
    -- bash -c "cd '$work' && exec timeout 10 '$cli' --song --to C fifo"
  expect device 4 '' 'ladovik-cli: ошибка чтения «/dev/zero»: это устройство или сокет, а не файл.' \
    -- "$cli" --song /dev/zero
  # The bound counts the line's text, not its ending.
  expect longest-line 0 '2 65536 Hm' '' \
    -- bash -c "set -o pipefail; { head -c 65536 /dev/zero | tr '\\0' A; printf '\r\nAm\n'; } | '$cli' --song --to Hm |
      awk '{ n = NR; if (NR == 1) len = length(\$0) - 1 } END { print n, len, \$0 }'"
  expect line-one-byte-longer 2 '2 65537 Hm' 'ladovik-cli: строка 1: длиннее 65536 байт, оставлена как есть.' \
    -- bash -c "set -o pipefail; { head -c 65537 /dev/zero | tr '\\0' A; printf '\nAm\n'; } | '$cli' --song --shift 2 |
      awk '{ n = NR; if (NR == 1) len = length(\$0) } END { print n, len, \$0 }'"
  # Nothing skipped in silence.
  expect to-without-chords 1 'Ла-ла' 'ladovik-cli: аккордов в тексте не найдено: тональность песни не узнать, текст оставлен как есть.' \
    -- bash -c "echo 'Ла-ла' | '$cli' --song --to C"
  expect unknown-inline 1 '[Hm]Ла [Qz]ла' 'ladovik-cli: строка 1: неизвестный аккорд «Qz», оставлен как есть.' \
    -- bash -c "echo '[Am]Ла [Qz]ла' | '$cli' --song --shift 2"
  expect cyrillic-look-alikes 0 'Hm  F#' 'ladovik-cli: строка 1: Ам → Am (кириллица)' \
    -- bash -c "echo 'Ам  E' | '$cli' --song --shift 2"
  expect tab-unclosed 1 $'Hm\n{sot}\nAm' 'ladovik-cli: строка 2: {start_of_tab} без {end_of_tab}, строки после неё оставлены как есть.' \
    -- bash -c "printf 'Am\n{sot}\nAm\n' | '$cli' --song --shift 2"
  expect tab-unclosed-after-a-bad-line 2 $'\xff\n{sot}' 'ladovik-cli: строка 2: не в кодировке UTF-8, оставлена как есть.
ladovik-cli: строка 3: {start_of_tab} без {end_of_tab}, строки после неё оставлены как есть.' \
    -- bash -c "set -o pipefail; printf 'Ля\n\xff\n{sot}\n' | '$cli' --song --shift 2 | tail -n 2"
  # A line too long to keep goes through in pieces, as it is; the lines after it are transposed.
  expect long-line 2 '3 100003 Hm' 'ladovik-cli: строка 2: длиннее 65536 байт, оставлена как есть.' \
    -- bash -c "set -o pipefail; { echo Am; head -c 100000 /dev/zero | tr '\\0' A; printf ' Am\nAm\n'; } | '$cli' --song --shift 2 |
      awk '{ n = NR; if (NR == 2) len = length(\$0) } END { print n, len, \$0 }'"
  if [[ -z ${LADOVIK_SANITIZED:-} ]]; then
    expect endless-line 2 300000000 'ladovik-cli: строка 1: длиннее 65536 байт, оставлена как есть.' \
      -- bash -c "set -o pipefail; head -c 300000000 /dev/zero | { ulimit -v 100000; exec '$cli' --song --notation german; } | wc -c"
  fi

  local missing_shift='ladovik-cli: после --shift нужно целое число полутонов от -11 до 11.'
  local shift
  for shift in 12 -12 x 1.5 +-3 ''; do
    expect "shift-$shift" 2 '' "ladovik-cli: неверный сдвиг «$shift»: нужно целое число полутонов от -11 до 11.
$help_hint" -- "$cli" --song --shift "$shift"
  done
  expect shift-missing 2 '' "$missing_shift
$help_hint" -- "$cli" --song --shift
  expect to-bad 2 '' "ladovik-cli: нет тональности «Hm7»; после --to нужна тональность, например Am или C#.
$help_hint" -- "$cli" --song --to Hm7
  expect to-missing 2 '' "ladovik-cli: после --to нужна тональность, например Am или C#.
$help_hint" -- "$cli" --song --to
  expect notation-bad 2 '' "ladovik-cli: неизвестная запись «latin»: нужно auto (по аккордам песни), german (H и B, как в программе) или english (B и Bb).
$help_hint" -- "$cli" --song --notation latin
  expect spell-bad 2 '' "ladovik-cli: неизвестное написание «both»: нужно sharp (диезы), flat (бемоли) или auto (как в тональности).
$help_hint" -- "$cli" --song --spell both
  expect shift-without-song 2 '' "ladovik-cli: ключ --shift работает только вместе с --song.
$help_hint" -- "$cli" --shift 1 Am
  expect spell-without-song 2 '' "ladovik-cli: ключ --spell работает только вместе с --song.
$help_hint" -- "$cli" --spell flat --notation english Am
  expect shift-and-to 2 '' "ladovik-cli: --shift и --to вместе не работают: сдвиг задаётся чем-то одним.
$help_hint" -- "$cli" --song --shift 1 --to C
  expect shift-zero-and-to 2 '' "ladovik-cli: --shift и --to вместе не работают: сдвиг задаётся чем-то одним.
$help_hint" -- "$cli" --song --shift=0 --to G
  local other
  for other in --save --each-line '--key A' --fix; do
    # shellcheck disable=SC2086
    expect "song-and-$other" 2 '' "ladovik-cli: --song и ${other% *} вместе не работают.
$help_hint" -- "$cli" --song $other
  done
  expect two-files 2 '' "ladovik-cli: лишний аргумент «b»: с --song читается один файл.
$help_hint" -- "$cli" --song a b
  expect file-missing 4 '' 'ladovik-cli: ошибка чтения «none.txt»: No such file or directory.' -- "$cli" --song none.txt
  expect file-folder 4 '' 'ladovik-cli: ошибка чтения «.»: Is a directory.' -- "$cli" --song .
  expect stdin-folder 4 '' 'ladovik-cli: ошибка чтения стандартного ввода: Is a directory.' -- bash -c "exec '$cli' --song <."
  expect full-disk 4 '' 'ladovik-cli: ошибка записи в стандартный вывод: No space left on device.' \
    -- bash -c "exec '$cli' --song '$sheets/russian.txt' >/dev/full"
  # A notation given needs no first reading, so an endless input streams.
  expect reader-gone 141 "" "" -- without_reader bash -c "yes Am | exec '$cli' --song --notation german"
}

# --play and --wav. Nothing is ever heard: --play is only run with a driver
# FluidSynth does not have, the one way to have no device on every machine.
sound() {
  local no_device='ladovik-cli: нет звукового устройства, звука не будет; файл WAV запишет --wav.'
  local no_font='ladovik-cli: не найден звуковой банк General MIDI (пакет timgm6mb-soundfont или fluid-soundfont-gm).'
  local help_hint='Справка: ladovik-cli --help'
  # 44 bytes of header, then four bytes a frame: two chords of a bar at 120 a minute and a second of ring.
  local two_bars=$((44 + 4 * 44100 * 5))
  # The format's fields: PCM, two channels, the rate, two bytes a sample.
  wav_header() {
    echo "$(head -c 4 "$1") $(tail -c +9 "$1" | head -c 8) $(od -An -tu2 -j 20 -N 4 "$1" | xargs)" \
      "$(od -An -tu4 -j 24 -N 4 "$1" | xargs) $(od -An -tu2 -j 34 -N 2 "$1" | xargs) $(tail -c +37 "$1" | head -c 4)"
  }

  expect no-device 5 '' "$no_device" -- env LADOVIK_AUDIO_DRIVER=ladovik-none "$cli" --play 'Am Dm'
  expect no-device-song 5 '' "$no_device" -- bash -c "echo Am | LADOVIK_AUDIO_DRIVER=ladovik-none '$cli' --song --play"
  expect no-soundfont-play 5 '' "$no_font" -- env LADOVIK_SOUNDFONT=/nonexistent.sf2 "$cli" --play Am
  expect no-soundfont-wav 5 '' "$no_font" -- env LADOVIK_SOUNDFONT=/nonexistent.sf2 "$cli" --wav none.wav Am
  [[ -e none.wav ]] && fail "sound: a WAV file written without a SoundFont"

  expect wav 0 '' '' -- "$cli" --wav two.wav --tempo 120 'Am G/H'
  expect wav-size 0 "$two_bars" '' -- stat -c %s two.wav
  expect wav-header 0 'RIFF WAVEfmt  1 2 44100 16 data' '' -- wav_header two.wav
  expect wav-program-line 0 "$((44 + 4 * 44100 * 7))" '' -- bash -c "'$cli' --wav=line.wav --tempo=120 Am/Dm/E && stat -c %s line.wav"
  expect wav-steel-timing 0 "$two_bars" '' -- bash -c "'$cli' --wav s.wav --tempo 120 --timbre steel --timing line 'Am      Dm' && stat -c %s s.wav"
  # Am a bar alone on its line; Dm, Dm and E share three bars, Hm7x left out.
  expect wav-song 1 "$((44 + 4 * 44100 * 9))" 'ladovik-cli: строка 3: неизвестный аккорд «Hm7x», пропущен.' \
    -- bash -c "printf 'Am\nТихо падает снег\nDm Hm7x Dm E\n' | '$cli' --song --wav song.wav --tempo 120 --timing line >/dev/null; echo \$? >status; stat -c %s song.wav; exit \$(cat status)"
  expect wav-song-file 0 "$((44 + 4 * 44100 * 9))" '' -- bash -c "printf 'C G\nAm F\n' >s.txt && '$cli' --song --to D --wav sf.wav --tempo 120 s.txt && stat -c %s sf.wav"
  expect wav-ukulele 0 "$two_bars" '' -- bash -c "'$cli' --wav u.wav --tempo 120 --instrument ukulele 'C G' && stat -c %s u.wav"
  # With the song's capo the hand moves and the chords sound as before.
  expect wav-song-capo 0 "$two_bars" '' -- bash -c "echo 'C G' | '$cli' --song --capo 3 --wav c.wav --tempo 120 && stat -c %s c.wav"
  expect wav-song-missing 4 '' 'ladovik-cli: ошибка чтения «none.txt»: No such file or directory.' -- "$cli" --song --wav x.wav none.txt
  expect wav-unknown-chord 1 '' 'ladovik-cli: неизвестный аккорд «Hm7x»; ничего не сыграно.' -- "$cli" --wav bad.wav 'Am Hm7x'
  [[ -e bad.wav ]] && fail "sound: a WAV file written for an unknown chord"

  # A failed write leaves the earlier file as it was, and no temporary file beside it.
  mkdir keep && echo earlier >keep/t.wav
  expect wav-too-big 3 '' 'ladovik-cli: файл «keep/t.wav» не записан: File too large. Прежний файл не изменён.' \
    -- bash -c "ulimit -f 100; exec '$cli' --wav keep/t.wav Am"
  expect wav-kept 0 'earlier t.wav' '' -- bash -c 'echo "$(cat keep/t.wav) $(ls -A keep)"'
  expect wav-no-folder 3 '' 'ladovik-cli: файл «none/t.wav» не записан: No such file or directory. Прежний файл не изменён.' \
    -- "$cli" --wav none/t.wav Am
  expect wav-full 3 '' 'ladovik-cli: файл «/dev/full» не записан: No space left on device. Прежний файл не изменён.' \
    -- "$cli" --wav /dev/full Am

  expect play-without-chords 2 '' "ladovik-cli: после --play нужны АККОРДЫ, например \"Am Dm E\", или --song.
$help_hint" -- "$cli" --play
  expect wav-without-file 2 '' "ladovik-cli: после --wav нужно имя файла.
$help_hint" -- "$cli" --wav
  expect two-chord-arguments 2 '' "ladovik-cli: лишний аргумент «Dm»: АККОРДЫ пишутся одним аргументом, в кавычках.
$help_hint" -- "$cli" --play Am Dm
  local tempo
  for tempo in 19 301 abc -100 +100 ''; do
    expect "tempo-bad-$tempo" 2 '' "ladovik-cli: неверный темп «$tempo»: нужно целое число ударов в минуту от 20 до 300.
$help_hint" -- "$cli" --play --tempo="$tempo" Am
  done
  expect timbre-bad 2 '' "ladovik-cli: неизвестный звук «brass»: нужно nylon (нейлоновые струны, по умолчанию) или steel (металлические).
$help_hint" -- "$cli" --play --timbre brass Am
  expect timing-bad 2 '' "ladovik-cli: неизвестная расстановка «beat»: нужно bar (аккорд на такт, по умолчанию) или line (как расставлены в строке).
$help_hint" -- "$cli" --play --timing beat Am
  expect tempo-without-play 2 '' "ladovik-cli: ключ --tempo работает только вместе с --play или --wav.
$help_hint" -- "$cli" --tempo 90 Am
  local other
  for other in --save '--key A' --fix --capo; do
    # shellcheck disable=SC2086
    expect "play-and-$other" 2 '' "ladovik-cli: --play и ${other% *} вместе не работают.
$help_hint" -- "$cli" --play $other Am
  done
  expect wav-and-each-line 2 '' "ladovik-cli: --wav и --each-line вместе не работают.
$help_hint" -- "$cli" --wav x.wav --each-line
}

# --diagram, --frets, and --song's --capo and --chords: the shapes of any chord.
diagram() {
  local am='Am
x o       o
===========
| | | | * |
| | * * | |
| | | | | |
| | | | | |'
  expect diagram-am 0 "$am" '' -- "$cli" --diagram Am
  # Side by side; higher up the neck the first fret's number stands beside its row.
  expect diagram-barre-up-the-neck 0 'Am            Cm
x o       o   x
===========   -----------
| | | | * |   | *-*-*-*-* 3
| | * * | |   | | | | * |
| | | | | |   | | * * | |
| | | | | |   | | | | | |' '' -- "$cli" --diagram Am Cm
  expect diagram-left 0 'Am
o       o x
===========
| * | | | |
| | * * | |
| | | | | |
| | | | | |' '' -- "$cli" --diagram --left Am
  expect diagram-seven-string 0 'Dm
o           o
-------------
| *-*-*-* | | 2
| | * * | * |
| | | | | | |
| | | | | | |' '' -- "$cli" --diagram --instrument guitar7 Dm
  expect diagram-ukulele 0 'C
o o o
=======
| | | |
| | | |
| | | *
| | | |' '' -- "$cli" --diagram --instrument=ukulele C
  expect diagram-drop-d 0 'D
o o o
===========
| | | | | |
| | | * | *
| | | | * |
| | | | | |' '' -- "$cli" --diag --inst dropd D
  # A row holds what fits in 80 columns.
  local row
  row=$("$cli" --diagram --all E7 | head -1)
  [[ $row == 'E7 (1)        E7 (2)        E7 (3)        E7 (4)        E7 (5)' ]] || fail "diagram-all: $row"

  expect frets 0 'Am: x02210
C7: x32310
F#m7b5: 2x221x
G/H: x20003
H: x24442
Bb: x13331' '' -- "$cli" --frets Am C7 F#m7b5 G/H H Bb
  expect frets-instruments 0 'G: 320003
D/F#: 200232
G: 520003
D/F#: 400232
G: 0000000
D/F#: 42302xx
G: 0232
D/F#: 7650' '' -- bash -c "for i in guitar dropd guitar7 ukulele; do '$cli' --frets --instrument \$i G D/F#; done"
  # Frets above 9 take dashes, for that shape alone.
  expect frets-all 0 'Hm: 4222 4225 4675 7675 7679 11-11-10-9' '' -- "$cli" --frets --all --instrument ukulele Hm
  # A chord that cannot be had is told; the others are printed.
  expect frets-unknown 1 'Am: x02210
E: 022100' 'ladovik-cli: неизвестный аккорд «Xm».' -- "$cli" --frets Am Xm E
  expect diagram-unknown 1 "$am" 'ladovik-cli: неизвестный аккорд «Hm7x».' -- "$cli" --diagram Hm7x Am
  expect frets-unplayable 1 '' 'ladovik-cli: для аккорда «C7#9b13» нет аппликатуры на инструменте «Укулеле».' \
    -- "$cli" --frets --instrument ukulele C7#9b13
  expect frets-not-in-charset 1 '' 'ladovik-cli: неизвестный аккорд «A\xffm».' -- "$cli" --frets $'A\xffm'
  expect frets-full-disk 4 '' 'ladovik-cli: ошибка записи в стандартный вывод: No space left on device.' \
    -- bash -c "exec '$cli' --frets Am >/dev/full"

  local usage
  for usage in \
    'после --diagram нужны аккорды, например Am G7 D/F#.|--diagram' \
    'после --frets нужны аккорды, например Am G7 D/F#.|--frets --all' \
    '--diagram и --frets вместе не работают: аппликатура печатается чем-то одним.|--diagram --frets Am' \
    '--frets и --song вместе не работают.|--frets --song Am' \
    '--diagram и --capo вместе не работают.|--diagram --capo Am' \
    '--diagram и --save вместе не работают.|--save --diagram Am' \
    '--frets и --left вместе не работают: табулатура не зеркалится.|--frets --left Am' \
    'ключ --all работает только вместе с --diagram или --frets.|--all Am' \
    'ключ --left работает только вместе с --diagram или --chords.|--left Am' \
    'ключ --instrument работает только вместе с --diagram, --frets, --chords, --play или --wav.|--instrument guitar Am' \
    'ключ --chords работает только вместе с --song.|--chords Am' \
    'ключ --shift работает только вместе с --song.|--diagram --shift 2 Am' \
    'нет инструмента «banjo»; после --instrument нужен один из: guitar, dropd, guitar7 или ukulele.|--diagram --instrument banjo Am' \
    'после --instrument нужен инструмент: guitar, dropd, guitar7 или ukulele.|--diagram Am --instrument' \
    'нет лада «12»; после --capo нужен лад от 0 до 11.|--song --capo 12'; do
    # shellcheck disable=SC2086 # the words of the command line
    expect "usage: ${usage#*|}" 2 '' "ladovik-cli: ${usage%|*}
$help_hint" -- "$cli" ${usage#*|}
  done

  printf '{key: C}\nC     Am   F  G7\nПесня\n[C]Текст [G/H]ещё [C]\n' >"$work/capo.cho"
  local played='{key: A}
A     F#m  D  E7
Песня
[A]Текст [E/G#]ещё [A]'
  expect song-capo 0 "Каподастр на 3 ладу.
$played" '' -- "$cli" --song --capo 3 "$work/capo.cho"
  expect song-capo-equals 0 "Каподастр на 3 ладу.
$played" '' -- "$cli" --song --capo=3 "$work/capo.cho"
  expect song-capo-after-file 0 "Каподастр на 3 ладу.
$played" '' -- "$cli" --song "$work/capo.cho" --capo 3
  expect song-capo-and-shift 0 "Каподастр на 5 ладу.
$played" '' -- bash -c "'$cli' --song --capo=5 --shift 2 <'$work/capo.cho'"
  # A sheet written for a capo of its own sounds that much higher than written.
  printf '{capo: 2}\nG D\n' >"$work/capo2.cho"
  expect song-capo-over-the-sheets 0 'Каподастр на 4 ладу.
{capo: 4}
F C' '' -- "$cli" --song --capo 4 "$work/capo2.cho"
  expect song-capo-0 0 'Без каподастра.
{key: C}' '' -- bash -c "'$cli' --song --capo 0 <'$work/capo.cho' | head -2"
  # The chart: each chord once, in the order they come, as played; {key: ...} is none of them.
  expect song-chords 0 "Каподастр на 3 ладу.
$played

A             F#m             D             E7            E/G#
x o       o                   x x o         o   o   o o           o o
===========   -----------     ===========   ===========   ===========
| | | | | |   *-*-*-*-*-* 2   | | | | | |   | | | * | |   | | | * | |
| | * * * |   | | | | | |     | | | * | *   | * | | | |   | * * | | |
| | | | | |   | * * | | |     | | | | * |   | | | | | |   | | | | | |
| | | | | |   | | | | | |     | | | | | |   | | | | | |   * | | | | |" '' -- "$cli" --song --capo 3 --chords "$work/capo.cho"
  expect song-chords-ukulele-left 0 'Am7       Dm
o o o o   o
=======   =======
| | | |   | * | |
| | | |   | | * *
| | | |   | | | |
| | | |   | | | |' '' -- bash -c "printf 'Am7 Dm\n' | '$cli' --song --chords --instrument ukulele --left | tail -n +3"
  # A last line without its line ending still ends before the chart.
  expect song-chords-no-line-end 0 "Am

$am" '' -- bash -c "printf 'Am' | '$cli' --song --chords"
  expect song-chords-unknown 1 "[Am]la [Hm7x]la

$am" 'ladovik-cli: строка 1: неизвестный аккорд «Hm7x», оставлен как есть.' \
    -- bash -c "printf '[Am]la [Hm7x]la\n' | '$cli' --song --chords"
  expect song-chords-none 0 'La la' '' -- bash -c "printf 'La la\n' | '$cli' --song --chords"
}

completion() {
  # The options --help lists: every one of them is completed, in every shell.
  local options
  options=$("$cli" --help | grep -o -- '^ *--[a-z-]*' | tr -d ' ' | sort -u | paste -sd ' ')

  # bash, as bash-completion calls the function.
  # shellcheck source=/dev/null
  source "$data/ladovik-cli.bash-completion"
  bash_complete() {
    COMP_WORDS=(ladovik-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _ladovik_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
  }
  local notes='A B C C# D D# E F F# G G# H'
  expect bash-options 0 "$options" '' -- bash_complete -
  expect bash-long-options 0 '--save' '' -- bash_complete --sa
  expect bash-options-with-s 0 '--save --shift --song --spell' '' -- bash_complete --s
  expect bash-notations 0 'auto english german' '' -- bash_complete --song --notation ''
  expect bash-spellings 0 'auto flat sharp' '' -- bash_complete --song --spell ''
  mkdir -p "$work/files" && touch "$work/files/song.cho"
  in_files() { (cd "$work/files" && bash_complete "$@"); }
  expect bash-song-file 0 'song.cho' '' -- in_files --song so
  expect bash-wav-file 0 'song.cho' '' -- in_files --play --wav so
  expect bash-timbres 0 'nylon steel' '' -- bash_complete --play --timbre ''
  expect bash-no-file-for-tempo 0 '' '' -- in_files --song --play --tempo so
  expect bash-no-file-for-shift 0 '' '' -- in_files --song --shift so
  expect bash-notes 0 "$notes" '' -- bash_complete --key ''
  expect bash-notes-c 0 'C C#' '' -- bash_complete --key C
  expect bash-notes-after-equals 0 "$notes" '' -- bash_complete --key =
  expect bash-notes-after-equals-g 0 'G G#' '' -- bash_complete --key = G
  expect bash-notes-abbreviated 0 "$notes" '' -- bash_complete --k ''
  expect bash-chords-not-completed 0 '' '' -- bash_complete Am
  expect bash-nothing-after-dash-dash 0 '' '' -- bash_complete -- --
  expect bash-no-notes-after-dash-dash 0 '' '' -- bash_complete -- --key ''
  # --capo's fret only after "=": a word of its own is the chords.
  local frets='0 1 10 11 2 3 4 5 6 7 8 9'
  expect bash-frets-after-equals 0 "$frets" '' -- bash_complete --capo =
  expect bash-frets-after-equals-1 0 '1 10 11' '' -- bash_complete --capo = 1
  expect bash-no-fret-apart 0 '' '' -- bash_complete --capo ''
  expect bash-song-fret-apart 0 "$frets" '' -- bash_complete --song --capo ''
  local instruments='dropd guitar guitar7 ukulele'
  expect bash-instruments 0 "$instruments" '' -- bash_complete --diagram --instrument ''
  # Without /dev/fd, as in some containers and chroots: no process substitution.
  expect bash-no-dev-fd 1 '' '' -- grep -n '<(' "$data/ladovik-cli.bash-completion"

  # zsh, interactive in a pseudo-terminal, with this completion and no user's
  # files; zsh shows "#" as "\#", as it would insert it.
  mkdir -p "$work/zsh"
  cp "$data/ladovik-cli.zsh-completion" "$work/zsh/_ladovik-cli"
  zsh_complete() {
    HOME=$work timeout 60 zsh "$here/zsh_complete.zsh" "$work/zsh" "ladovik-cli $1" | tr -d '\\' | sort -u | paste -sd ' '
  }
  expect zsh-options 0 "${options/-- /}" '' -- zsh_complete --
  expect zsh-long-options 0 '--save' '' -- zsh_complete --sa
  expect zsh-notations 0 'auto english german' '' -- zsh_complete '--song --notation '
  expect zsh-notes 0 "$notes" '' -- zsh_complete '--key '
  expect zsh-notes-after-equals 0 'G G#' '' -- zsh_complete --key=G
  expect zsh-save-not-with-each-line 0 '--capo --fix --help --key --version' '' -- zsh_complete '--save --'
  expect zsh-frets-after-equals 0 '1 10 11' '' -- zsh_complete --capo=1
  expect zsh-instruments 0 "$instruments" '' -- zsh_complete '--diagram --instrument '
  expect zsh-chords-not-completed 0 '' '' -- zsh_complete 'Am/D'
  expect zsh-nothing-after-dash-dash 0 '' '' -- zsh_complete '-- --'

  # fish, with no configuration of its own.
  fish_complete() {
    HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local fish --no-config \
      -c 'source $argv[1]; complete -C"ladovik-cli $argv[2]"' "$data/ladovik-cli.fish" "$1" | cut -f1 | sort | paste -sd ' '
  }
  expect fish-options 0 "${options/-- /}" '' -- fish_complete --
  expect fish-long-options 0 '--save' '' -- fish_complete --sa
  expect fish-spellings 0 'auto flat sharp' '' -- fish_complete '--song --spell '
  expect fish-notes 0 "$notes" '' -- fish_complete '--key '
  expect fish-notes-after-equals 0 '--key=G --key=G#' '' -- fish_complete --key=G
  expect fish-frets-after-equals 0 '--capo=1 --capo=10 --capo=11' '' -- fish_complete --capo=1
  expect fish-instruments 0 "$instruments" '' -- fish_complete '--diagram --instrument '
  expect fish-chords-not-completed 0 '' '' -- fish_complete 'Am/D'
  expect fish-nothing-after-dash-dash 0 '' '' -- fish_complete '-- --'
}

fix() {
  local amcmdm='A: Am/Cm#/Dm#
B: Bm/Dm/Em
H: Hm/Dm#/Fm
C: Cm/Em/Fm#
C#: Cm#/Fm/Gm
D: Dm/Fm#/Gm#
D#: Dm#/Gm/Am
E: Em/Gm#/Bm
F: Fm/Am/Hm
F#: Fm#/Bm/Cm
G: Gm/Hm/Cm#
G#: Gm#/Cm/Dm'
  expect fix-argument 0 "$amcmdm" 'ladovik-cli: Аm → Am (кириллица)
ladovik-cli: «, » → «/»
ladovik-cli: C#m → Cm#
ladovik-cli: « - » → «/»
ladovik-cli: Ebm → Dm#' -- "$cli" --fix 'Аm, C#m - Ebm'
  expect fix-nothing-to-mend 0 "$amdme" '' -- "$cli" --fix Am/Dm/E
  expect fix-b-stays-b 0 'B/H' '' -- "$cli" --fix --key B B/H
  expect fix-reduction-named 0 'Am/C/E' 'ladovik-cli: Am7 → Am (трезвучие)
ladovik-cli: « » → «/»
ladovik-cli: C/E → C (трезвучие)' -- "$cli" --fix --key=A 'Am7 C/E E'
  expect fix-slashes-part-chords 0 'C/E' '' -- "$cli" --key C --fix C/E
  # What it cannot read is named and the line ends as without --fix.
  expect fix-unknown-chord 1 '' "ladovik-cli: Bb → B
ladovik-cli: не прочитано: X
$chord_error" -- "$cli" --fix Bb/X
  expect fix-unknown-escaped 1 '' "ladovik-cli: не прочитано: Am\\x1b
$chord_error" -- "$cli" --fix $'Am\x1b'
  expect fix-stdin 0 'Dm#' 'ladovik-cli: Ebm → Dm#' -- bash -c "printf 'Ebm\r\n' | '$cli' --key D# --fix"
  expect fix-too-long-is-still-too-long 2 '' "$too_long" -- "$cli" --fix "$long"
  expect fix-each-line 1 'Gm/Cm/D

G' "ladovik-cli: строка 1: am → Am
ladovik-cli: строка 1: « » → «/»
ladovik-cli: строка 1: dm → Dm
ladovik-cli: строка 1: e → E
ladovik-cli: строка 2: не прочитано: X
ladovik-cli: строка 2: Допущена ошибка в аккордах.
ladovik-cli: строка 3: Bb → B" -- bash -c "printf 'am dm e\nX\nBb\n' | '$cli' --each-line --fix --key G"
  expect without-fix-still-strict 1 '' "$chord_error" -- "$cli" Ebm
}

"$group"
echo "$group: $passes passed, $failures failed"
[[ $failures == 0 && $passes -gt 0 ]]
