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

// Whether a word that is not a chord was meant as one: it holds nothing but what
// chord names are made of ("Hm7x", "Cmaj8", "Qz"), and no run of three letters
// or more that chord names lack ("Chorus", "Bridge", "Verse").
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

// A chord found on a chord line: its bytes in the line, the text read, which differs from them
// only for Cyrillic letters that look like Latin ones ("Ам" read as "Am"), and the chord it names.
struct LineChord {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string read;
    bool cyrillic = false;
    ChordSymbol symbol; // ReadChord(read)
};

struct ChordLineReading {
    std::vector<LineChord> chords;    // in order, at least one
    std::vector<std::string> unknown; // words meant as chords but unreadable, as written
    std::size_t keepFrom = 0;         // from here on the line stays as written (lyrics, trailing blanks)
    bool onlyChords = false;          // every word a chord: no label, sign, lyrics or unreadable word
};

// The chords of a line that holds chords, in the layouts songbooks and sites use:
//   - every word a chord, a sign or a word meant as a chord ("Am  Dm  |  E7  x2", "||: Am | Dm :||",
//     "Hm-Cm", "Dm,Am,H7", "G(III)", "D#6 *", "> Am", "(2 раза)"), maybe after a label ending in
//     ":" ("Вступление: Am Dm", "Припев : Am");
//   - chords first and the words after them past a wide gap ("Am  Dm        Вот и всё");
//   - chords at the end of a line of words, in angle brackets ("…ла-ла <D G A7 D>") or, plain, two
//     of them or one after a comma or a wide gap ("…быстроноги, Em Am").
// A line with a word that is plainly lyrics ("Am I wrong", "A кто ещё") is none of them;
// std::nullopt then.
std::optional<ChordLineReading> ReadChordLine(std::string_view line, Notation reading);

// A chord in parentheses, "(Am)", without them; any other word as it is.
std::string_view WithoutParentheses(std::string_view word);

// A ChordPro directive, "{…}", alone on its line.
bool IsDirective(std::string_view line);

// A directive's name, "Start_of_tab" in "{ Start_of_tab: x }", trimmed and in lower case;
// empty for a line that is no directive.
std::string DirectiveName(std::string_view line);

} // namespace ladovik::music
