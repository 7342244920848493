# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# What an interactive zsh offers for TAB at the end of a command line, one
# match a line, with the completion functions of FOLDER and none of the user's:
#   zsh zsh_complete.zsh FOLDER 'ladovik-cli --k'
# The shell runs in a pseudo-terminal (zpty); compadd is wrapped to print
# every match it is given. The marks are typed split ("<re""ady>"), so that
# the terminal's echo of what is typed never looks like them.
# Keys are typed only once the line editor has the terminal: before that the
# terminal is still in canonical mode, where ^U would erase the typed line.
zmodload zsh/zpty || exit 1
zpty shell zsh -f -i
zpty -w shell "PS1=''; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell 'compadd() { local -a hits; builtin compadd -A hits "$@"; (( $#hits )) && print -rl -- "<ma""tch>"${^hits}; builtin compadd "$@"; }'
zpty -w shell 'zstyle ":completion:*" list-prompt ""; zstyle ":completion:*" menu no'
zpty -w shell 'zle-line-init() { print -n -- "<edi""ting>" }; zle -N zle-line-init'
zpty -w shell 'print -r -- "<re""ady>"'
zpty -r shell line '*<ready>*' || exit 1
zpty -r shell line '*<editing>*' || exit 1
zpty -n -w shell "$2"$'\t'
zpty -n -w shell $'\C-u'"print -r -- '<do''ne>'"$'\n'
while zpty -r shell line; do
  [[ $line == *'<done>'* ]] && break
  [[ $line == *'<match>'* ]] && print -r -- "${${line##*<match>}%%$'\r'*}"
done
zpty -d shell
