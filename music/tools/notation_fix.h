// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Mending a typed chord line into the program's own notation, where its
// meaning is certain:
//
//     MendNotation("Аm, C#m - Ebm7").line   // "Am/Cm#/Dm#"
//
// Cyrillic look-alike letters become Latin ones, a lower-case root an upper-case
// one, flats and the signs ♯ ♭ sharps, and C#m the program's Cm#. Spaces,
// commas, hyphens, bars or several slashes between chords become one "/". A
// seventh or other extended chord, and a slash bass, are reduced to their
// triad, and the change says so. In a line of slashes alone every slash parts
// two chords, as the program reads it ("C/E" is C and E); only in a line whose
// chords are parted by something else is "C/E" a chord over a bass.
//
// Names are German, as the program's: B is B flat and stays B, "Bb" is B too,
// H is B natural. What cannot be read is left where it is and named, never
// guessed. Text is UTF-8; the part after the first full stop, which the
// program ignores, is kept as it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::music {

enum class ChangeKind {
    Respelled, // the same chord in the program's spelling: "Ebm" → "Dm#", "Аm" → "Am"
    Reduced,   // reduced to its triad: "Am7" → "Am", "C/E" → "C"
    Separator, // what stood between chords: ", " → "/"; an empty `to`: removed
};

struct NotationChange {
    ChangeKind kind;
    std::string from;
    std::string to;

    friend bool operator==(const NotationChange&, const NotationChange&) = default;
};

struct MendedLine {
    std::string line;
    std::vector<NotationChange> changes; // in the order of the line, each once
    std::vector<std::string> unread;     // entries left as they were, each once
};

MendedLine MendNotation(std::string_view line);

// One change as a user reads it: "Ebm → Dm#", "Am7 → Am (трезвучие)",
// "«, » → «/»", "«/» убран".
std::string DescribeChange(const NotationChange& change);

// Characters (code points) in UTF-8 text, as the input line counts them.
std::size_t CharacterCount(std::string_view utf8);

} // namespace ladovik::music
