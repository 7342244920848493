#!/usr/bin/env bash
# End-to-end runs of ladovik-cli: exit status, standard output and error, the file.
set -u
cli=$1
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
chord_error='Допущена ошибка в аккордах.'
long=$(printf 'A/%.0s' {1..24})A # 49 characters

expect argument 0 "$amdme" '' -- "$cli" Am/Dm/E
expect stdin-lf 0 "$amdme" '' -- bash -c "printf 'Am/Dm/E\n' | '$cli'"
expect stdin-crlf 0 "$amdme" '' -- bash -c "printf 'Am/Dm/E\r\n' | '$cli'"
expect full-stop 0 "$amdme" '' -- "$cli" 'Am/Dm/E.Cm7'
expect chord-error 1 '' "$chord_error" -- "$cli" Am7
expect empty-argument 1 '' "$chord_error" -- "$cli" ''
expect cyrillic-a 1 '' "$chord_error" -- "$cli" 'А'
expect macron-a 1 '' "$chord_error" -- "$cli" 'Ā'
expect too-long 2 '' "ladovik-cli: в строке больше 48 символов, поле ввода столько не примет.
Справка: ladovik-cli --help" -- "$cli" "$long"
expect bad-utf8 2 '' 'ladovik-cli: строка не в кодировке UTF-8.
Справка: ladovik-cli --help' -- "$cli" $'A\xff'
expect unknown-option 2 '' 'ladovik-cli: неизвестный ключ --frobnicate.
Справка: ladovik-cli --help' -- "$cli" --frobnicate Am
expect two-lines 2 '' 'ladovik-cli: лишний аргумент Dm: список аккордов пишется одним словом.
Справка: ladovik-cli --help' -- "$cli" Am Dm
expect version 0 'ladovik-cli 1.0.0' '' -- "$cli" --version

# 48 Cyrillic letters are 96 UTF-8 bytes but 48 characters: not too long.
expect cyrillic-48 1 '' "$chord_error" -- "$cli" "$(printf 'Ж%.0s' {1..48})"

expect no-save-by-default 0 "$amdme" '' -- "$cli" Am/Dm/E
[[ -e Resul.txt ]] && { echo "FAIL Resul.txt written without --save"; failures=$((failures + 1)); }

expect save 0 "$amdme" '' -- "$cli" --save Am/Dm/E
{
  printf '\xd0\xe5\xe7\xf3\xeb\xfc\xf2\xe0\xf2 \xef\xf0\xe5\xee\xe1\xf0\xe0\xe7\xee\xe2\xe0\xed\xe8\xff \xe0\xea\xea\xee\xf0\xe4\xee\xe2.\r\n \r\n'
  printf '%s\r\n' Am/Dm/E Bm/Dm#/F Hm/Em/F# Cm/Fm/G Cm#/Fm#/G# Dm/Gm/A Dm#/Gm#/B Em/Am/H Fm/Bm/C Fm#/Hm/C# Gm/Cm/D Gm#/Cm#/D#
} >"$work/.want"
cmp -s "$work/.want" Resul.txt || { echo "FAIL save: Resul.txt differs"; failures=$((failures + 1)); }

# A chord error saves nothing, even with --save.
cp Resul.txt before.txt
expect save-chord-error 1 '' "$chord_error" -- "$cli" --save Am/X
cmp -s before.txt Resul.txt || { echo "FAIL chord error changed Resul.txt"; failures=$((failures + 1)); }

# A failed save: a folder nobody may write (as an ordinary user even under root).
mkdir locked
chmod 555 locked
if [[ $(id -u) == 0 ]]; then
  chmod 777 "$work"
  run_locked=(setpriv --reuid=65534 --regid=65534 --clear-groups bash -c "cd '$work/locked' && exec '$cli' --save Am/Dm/E")
else
  run_locked=(bash -c "cd '$work/locked' && exec '$cli' --save Am/Dm/E")
fi
expect save-denied 3 "$amdme" 'File access denied' -- "${run_locked[@]}"

# A write that fails half-way (a file-size limit) keeps the earlier file whole.
cd "$work"
# Its output goes through a pipe: the limit would stop a file from taking the message.
expect save-too-big 3 "$amdme
I/O error 27" '' -- bash -c "set -o pipefail; { ulimit -f 0; exec '$cli' --save Am/Dm/E; } 2>&1 | cat"
cmp -s before.txt Resul.txt || { echo "FAIL failed save changed Resul.txt"; failures=$((failures + 1)); }

echo "$passes passed, $failures failed"
[[ $failures == 0 ]]
