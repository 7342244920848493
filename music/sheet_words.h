// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_symbol.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::music {

// Signs that stand among the chords of a chord line without being chords:
// bars ("|", "||", "|:", ":|"), "-", "/", ".", "%", repeats ("x2", "(x2)", "2x", "х2"
// with a Cyrillic х), and "N.C." for no chord.
bool IsBarSign(std::string_view word);

// Whether a word that is not a chord was meant as one: it begins with A–H and
// holds nothing but what chord names are made of ("Hm7x", "Cmaj8"), but is no
// word of letters ("Chorus", "Bridge", "Da" is taken as a chord, "Dad" too).
bool LooksLikeChord(std::string_view word);

// A word of a line, between blanks (spaces and tabs), in bytes.
struct SheetWord {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<SheetWord> SplitWords(std::string_view line);

// The column after `text` that starts at `column`, in characters (UTF-8), a tab going to the next
// stop of eight.
std::size_t AdvanceColumn(std::size_t column, std::string_view text);

// Where the chords of a chord line begin: 0, or the word after a label that ends in ":"
// ("Вступление: Am Dm"); std::nullopt for a line that is no chord line. Every word from there on is
// a chord (maybe in parentheses) or a bar sign; words meant as chords but unreadable are allowed
// while the real chords outnumber them, so that "A Bad Day" stays a line of lyrics.
std::optional<std::size_t> ChordLineStart(std::string_view line, const std::vector<SheetWord>& words,
                                          Notation reading);

// A chord in parentheses, "(Am)", without them; any other word as it is.
std::string_view WithoutParentheses(std::string_view word);

// A ChordPro directive, "{…}", alone on its line.
bool IsDirective(std::string_view line);

// A directive's name, "Start_of_tab" in "{ Start_of_tab: x }", trimmed and in lower case;
// empty for a line that is no directive.
std::string DirectiveName(std::string_view line);

} // namespace ladovik::music
