// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// How a sheet writes its chords, found from the sheet itself: a sheet with H is
// German (H is B natural, B is B flat); a sheet with a plain B and no H is read
// both ways, and the reading whose chords fit one key better is taken (a Russian
// site's "Bm  C#  F#m" is B minor, not a B-flat minor that fits no key); a sheet
// whose B flat is written "Bb" is English; any other reads the same either way
// and is taken as German, the program's own.

#include "chord_symbol.h"
#include "key_guess.h"
#include "sheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace ladovik::music {

struct NotationChoice {
    // What decided it: an H, which reading fits a key better, a B flat written "Bb", or nothing.
    enum class Reason { LetterH, KeyFit, FlatB, Nothing };

    Notation notation = Notation::German;
    Reason reason = Reason::Nothing;

    friend bool operator==(const NotationChoice&, const NotationChoice&) = default;
};

// A first reading of a sheet, line by line as SheetTransposer takes them: its
// notation, unless one is forced, and its key in that notation.
class NotationGuess {
public:
    explicit NotationGuess(std::optional<Notation> forced = std::nullopt);
    NotationGuess(const NotationGuess&) = delete;
    NotationGuess& operator=(const NotationGuess&) = delete;

    void Line(std::string_view line);
    // A whole sheet: its lines ended by LF or CR LF.
    void Text(std::string_view text);

    // Whether more lines can no longer change the notation (an H was seen, or it was forced).
    bool Settled() const;
    NotationChoice Choice() const;
    // The key of the sheet as read in the notation chosen: {key: …}, or guessed from its chords.
    std::optional<Key> SongKey() const;
    // The sheet's {capo: …}, as it had it.
    std::optional<int> Capo() const;

private:
    struct Reading {
        explicit Reading(Notation notation);
        SheetTransposer sheet;
        KeyGuess chords;
    };
    void Look(std::string_view written);

    std::optional<Notation> forced_;
    Reading german_{Notation::German};
    Reading english_{Notation::English};
    bool letterH_ = false;
    bool plainB_ = false;
    bool flatB_ = false;
};

// What the choice was, for standard error and the song window's info line:
// "запись аккордов: английская (B — си), ...", without a full stop.
std::string DescribeNotation(NotationChoice choice);

// Whether the choice was a guess the user should be told of (the sheet had a B and no H).
bool NotationWasGuessed(NotationChoice choice);

} // namespace ladovik::music
