// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// A song sheet transposed line by line. The kinds of line:
//
//   - a chord line, every word a chord or a bar sign ("Am   Dm  |  E7  x2"),
//     maybe after a label ending in ":" ("Вступление: Am Dm"): each chord keeps
//     its column where the line has room, a longer one taking the spaces after
//     it but never leaving fewer than one before the next;
//   - a ChordPro directive, "{title: …}", "{key: …}" and "{capo: …}" understood,
//     the rest kept; inside {start_of_tab} … {end_of_tab} every line is kept;
//   - any other line: its inline chords "[Am]" are transposed, the rest is kept
//     byte for byte (lyrics, section names, blank lines, tabs).
//
// Words that were meant as chords but cannot be read ("Hm7x") are reported and
// left exactly as written.

#include "chord_symbol.h"
#include "key_guess.h"
#include "sheet_words.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::music {

struct SheetOptions {
    Notation reading = Notation::German; // how the sheet's own chords are read
    int semitones = 0;
    Spelling spelling;
    std::optional<Key> key;  // the sheet's key as written, for Accidentals::Auto; else each chord's own
    std::optional<int> capo; // a new fret for {capo: …}
};

// Where a chord stands in a line written out, in bytes.
struct ChordSpan {
    std::size_t offset = 0;
    std::size_t length = 0;

    friend bool operator==(const ChordSpan&, const ChordSpan&) = default;
};

struct SheetLine {
    std::string text;
    std::vector<ChordSpan> chords;
    std::vector<std::string> unknown; // words kept as written, in order
};

class SheetTransposer {
public:
    explicit SheetTransposer(SheetOptions options);

    // One line without its line ending.
    SheetLine Line(std::string_view line);

    // The key of the lines so far: {key: …} when there was one, else the guess from the chords.
    std::optional<Key> SongKey() const;
    const std::string& Title() const { return title_; }
    std::optional<int> Capo() const { return capo_; } // as the sheet had it
    // Called with every chord read, as written and as read.
    void WatchChords(std::function<void(std::string_view, const ChordSymbol&)> watch) {
        watch_ = std::move(watch);
    }

private:
    SheetLine ChordLine(std::string_view line, const std::vector<SheetWord>& words, std::size_t firstWord);
    SheetLine InlineChords(std::string_view line);
    std::optional<SheetLine> Directive(std::string_view line);
    // The chord written out, or std::nullopt for a word that is none.
    std::optional<std::string> Chord(std::string_view word);

    SheetOptions options_;
    std::optional<Key> targetKey_;
    KeyGuess guess_;
    std::function<void(std::string_view, const ChordSymbol&)> watch_;
    std::optional<Key> directiveKey_;
    std::string title_;
    std::optional<int> capo_;
    bool inTab_ = false;
};

struct UnknownChord {
    std::size_t line = 0; // from 1
    std::string text;

    friend bool operator==(const UnknownChord&, const UnknownChord&) = default;
};

struct Sheet {
    std::string text;
    std::vector<ChordSpan> chords; // offsets in text
    std::vector<UnknownChord> unknown;
    std::optional<Key> key; // of the sheet as given
    std::string title;
    std::optional<int> capo;
};

// A whole sheet, its line endings (LF or CR LF, and none after the last line) kept.
// With Accidentals::Auto and no key given, the sheet's own key decides, found in a first reading.
Sheet TransposeSheet(std::string_view text, SheetOptions options);

// The shift that takes a key to the tonic of another, the smallest up or down (-5 to +6).
int ShiftBetween(Key from, int toTonic);

} // namespace ladovik::music
