// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// A song sheet transposed line by line. The kinds of line:
//
//   - a line with chords in one of the layouts ReadChordLine knows (a chord line,
//     chords after a label, before or after the words): each chord keeps its
//     column where the line has room, a longer one taking the spaces after it
//     but never leaving fewer than one before the next; the words stay as written;
//   - a ChordPro directive, "{title: …}", "{key: …}" and "{capo: …}" understood,
//     the rest kept; inside {start_of_tab} … {end_of_tab} every line is kept;
//   - any other line: its inline chords "[Am]" are transposed, the rest is kept
//     byte for byte (lyrics, section names, blank lines, tabs).
//
// Words that were meant as chords but cannot be read ("Hm7x") are reported and
// left exactly as written; chords in Cyrillic look-alike letters are read as the
// Latin ones and reported too.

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

// A chord written in Cyrillic look-alike letters, and how it was read: "Ам", "Am".
struct LookAlike {
    std::string written;
    std::string read;

    friend bool operator==(const LookAlike&, const LookAlike&) = default;
};

struct SheetLine {
    std::string text;
    std::vector<ChordSpan> chords;
    std::vector<std::string> unknown; // words kept as written, in order
    std::vector<LookAlike> lookAlikes;
};

// What a sheet says of itself: its key ({key: …} when it has one, else the guess from its chords),
// its title and the capo's fret.
struct SheetHeader {
    std::optional<Key> key;
    std::string title;
    std::optional<int> capo;
};

class SheetTransposer {
public:
    explicit SheetTransposer(SheetOptions options);

    // One line without its line ending.
    SheetLine Line(std::string_view line);

    // The key of the lines so far: {key: …} when there was one, else the guess from the chords.
    std::optional<Key> SongKey() const;
    SheetHeader Header() const { return {SongKey(), title_, capo_}; }
    const std::string& Title() const { return title_; }
    std::optional<int> Capo() const { return capo_; } // as the sheet had it
    // The line, from 1, of a {start_of_tab} with no {end_of_tab} after it yet.
    std::optional<std::size_t> OpenTab() const { return inTab_ ? std::optional(tabStart_) : std::nullopt; }
    // Called with every chord read, as written and as read.
    void WatchChords(std::function<void(std::string_view, const ChordSymbol&)> watch) {
        watch_ = std::move(watch);
    }

private:
    SheetLine ChordLine(std::string_view line, const ChordLineReading& found);
    SheetLine InlineChords(std::string_view line);
    std::optional<SheetLine> Directive(std::string_view line);
    // The chord written out, or std::nullopt for a word that is none.
    std::optional<std::string> Chord(std::string_view word);
    // A chord read from `word`, written out.
    std::string Written(std::string_view word, const ChordSymbol& chord);

    SheetOptions options_;
    std::optional<Key> targetKey_;
    KeyGuess guess_;
    std::function<void(std::string_view, const ChordSymbol&)> watch_;
    std::optional<Key> directiveKey_;
    std::string title_;
    std::optional<int> capo_;
    bool inTab_ = false;
    std::size_t lineNumber_ = 0;
    std::size_t tabStart_ = 0;
};

struct UnknownChord {
    std::size_t line = 0; // from 1
    std::string text;

    friend bool operator==(const UnknownChord&, const UnknownChord&) = default;
};

struct LookAlikeChord {
    std::size_t line = 0; // from 1
    LookAlike chord;

    friend bool operator==(const LookAlikeChord&, const LookAlikeChord&) = default;
};

struct Sheet {
    std::string text;
    std::vector<ChordSpan> chords; // offsets in text
    std::vector<UnknownChord> unknown;
    std::vector<LookAlikeChord> lookAlikes;
    std::optional<std::size_t> openTab; // the line of a {start_of_tab} never closed
    std::optional<Key> key;             // of the sheet as given
    std::string title;
    std::optional<int> capo;
};

// The header of a whole sheet, from one reading of it.
SheetHeader ReadSheetHeader(std::string_view text, Notation reading);

// A whole sheet, its line endings (LF or CR LF, and none after the last line) kept.
// With Accidentals::Auto and no key given, the sheet's own key decides, found in a first reading.
Sheet TransposeSheet(std::string_view text, SheetOptions options);

// The shift that takes a key to the tonic of another, the smallest up or down (-5 to +6).
int ShiftBetween(Key from, int toTonic);

} // namespace ladovik::music
