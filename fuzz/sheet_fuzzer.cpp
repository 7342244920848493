// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// Any bytes as a song sheet, transposed by a shift and a spelling taken from
// the first bytes, and checked: the lines stay as many, with their endings; a
// line that no chord could be in comes out as it went in; every span said to
// be a chord is one; and every word the reader takes for a chord reads back as
// the same chord once written in any spelling.
#include "chord_symbol.h"
#include "sheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace ladovik::music;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// No chord can stand in a line without a letter A–H, a bracket or a brace, or a Cyrillic letter
// that looks like one of A, B, C, E, H.
bool ChordFree(std::string_view line) {
    if (line.find_first_of("ABCDEFGH[{") != std::string_view::npos) {
        return false;
    }
    for (const std::string_view lookAlike : {"\u0410", "\u0412", "\u0421", "\u0415", "\u041D"}) {
        if (line.find(lookAlike) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

void CheckLines(std::string_view in, std::string_view out) {
    Check(Count(in, "\n") == Count(out, "\n"), "as many lines");
    Check(Count(in, "\r\n") == Count(out, "\r\n"), "as many CR LF");
    std::size_t inAt = 0;
    std::size_t outAt = 0;
    while (inAt <= in.size() && outAt <= out.size()) {
        const std::size_t inEnd = std::min(in.find('\n', inAt), in.size());
        const std::size_t outEnd = std::min(out.find('\n', outAt), out.size());
        const std::string_view inLine = in.substr(inAt, inEnd - inAt);
        if (ChordFree(inLine)) {
            Check(inLine == out.substr(outAt, outEnd - outAt), "a line without chords kept");
        }
        inAt = inEnd + 1;
        outAt = outEnd + 1;
    }
}

void CheckWords(std::string_view in, Notation reading) {
    for (std::size_t at = 0; at < in.size();) {
        const std::size_t end = std::min(in.find_first_of(" \t\n[]", at), in.size());
        if (const auto chord = ReadChord(in.substr(at, end - at), reading)) {
            for (const Notation notation : {Notation::German, Notation::English}) {
                for (const Accidentals accidentals :
                     {Accidentals::Sharp, Accidentals::Flat, Accidentals::Auto}) {
                    const std::string written = WriteChord(*chord, {notation, accidentals});
                    const auto again = ReadChord(written, notation);
                    Check(again.has_value(), "a written chord reads");
                    Check(again->root == chord->root && again->bass == chord->bass, "the same notes");
                    Check(again->quality == chord->quality, "the same quality");
                }
            }
        }
        at = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    SheetOptions options;
    options.semitones = static_cast<int>(data[0] % 23) - 11;
    options.reading = (data[0] & 0x80) != 0 ? Notation::English : Notation::German;
    options.spelling = {(data[0] & 0x40) != 0 ? Notation::English : Notation::German,
                        static_cast<Accidentals>((data[0] >> 4) % 3)};
    const std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);

    const Sheet sheet = TransposeSheet(in, options);
    CheckLines(in, sheet.text);
    for (const ChordSpan& span : sheet.chords) {
        Check(span.offset + span.length <= sheet.text.size(), "a span inside the text");
        std::string_view chord = std::string_view(sheet.text).substr(span.offset, span.length);
        if (chord.size() > 2 && chord.front() == '(' && chord.back() == ')') {
            chord = chord.substr(1, chord.size() - 2);
        }
        Check(ReadChord(chord, options.spelling.notation) || ReadKey(chord, options.spelling.notation),
              "a span is a chord");
    }
    CheckWords(in, options.reading);
    return 0;
}
