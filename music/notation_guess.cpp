// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "notation_guess.h"

namespace ladovik::music {
namespace {

// Feeds each line to a German and an English reading side by side, each with its own transposer
// and chord tally, then picks one from what they gathered. The watchers set in the constructor
// carry the data: every chord a reading recognizes goes to that reading's KeyGuess, and the German
// one also notes the letters written. Choice weighs those notes, and SongKey asks the reading it
// picks, so both speak only for the lines fed so far.
constexpr std::string_view FlatSign = "\u266D";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

NotationGuess::Reading::Reading(Notation notation) : sheet(SheetOptions{notation, 0, {}, {}, {}}) {}

// The watchers capture `this`, so they hold only while the object stays at its address; the header
// deletes copying.
NotationGuess::NotationGuess(std::optional<Notation> forced) : forced_(forced) {
    // Each reading keeps its own tally, so the two can be weighed against each other.
    german_.sheet.WatchChords([this](std::string_view written, const ChordSymbol& chord) {
        german_.chords.Add(chord);
        Look(written);
    });
    english_.sheet.WatchChords(
        [this](std::string_view, const ChordSymbol& chord) { english_.chords.Add(chord); });
}

// The letters of a chord as the sheet wrote it: its root and its bass.
void NotationGuess::Look(std::string_view written) {
    const auto letter = [this](std::string_view note) {
        if (note.starts_with('H')) {
            letterH_ = true;
        } else if (note.starts_with('B')) {
            // The conditional picks which flag to set: "Bb7" sets flatB_, "Bm" sets plainB_. No
            // flag is ever cleared.
            const std::string_view sign = note.substr(1);
            (sign.starts_with('b') || sign.starts_with(FlatSign) ? flatB_ : plainB_) = true;
        }
    };
    letter(written);
    for (std::size_t slash = written.find('/'); slash != std::string_view::npos;
         slash = written.find('/', slash + 1)) {
        // In "C6/9/B" the 9 is passed over and the B after the second slash is looked at. The size
        // test keeps a trailing slash from reading past the end.
        if (slash + 1 < written.size() && !IsDigit(written[slash + 1])) {
            letter(written.substr(slash + 1));
        }
    }
}

void NotationGuess::Line(std::string_view line) {
    // An empty `forced_` differs from both notations, so an unforced line goes to both readings.
    // German goes first: an H found in this line stops the English reading before it takes the
    // same line.
    if (forced_ != Notation::English) {
        german_.sheet.Line(line);
    }
    if (forced_ != Notation::German && !letterH_) {
        english_.sheet.Line(line);
    }
}

void NotationGuess::Text(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(pos, end - pos);
        // The CR is dropped only before an LF; one that ends the text without an LF stays in its
        // line.
        if (newline != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        Line(line);
        pos = end + 1;
    }
}

bool NotationGuess::Settled() const {
    return forced_ || letterH_;
}

NotationChoice NotationGuess::Choice() const {
    if (forced_) {
        return {*forced_, NotationChoice::Reason::Nothing};
    }
    if (letterH_) {
        return {Notation::German, NotationChoice::Reason::LetterH};
    }
    // Tested before the flat B: a sheet with both "B" and "Bb" is decided by key fit.
    if (plainB_) {
        // Equal fits keep the program's own notation.
        const bool english = english_.chords.Confidence() > german_.chords.Confidence() + 1e-9;
        return {english ? Notation::English : Notation::German, NotationChoice::Reason::KeyFit};
    }
    if (flatB_) {
        return {Notation::English, NotationChoice::Reason::FlatB};
    }
    return {Notation::German, NotationChoice::Reason::Nothing};
}

std::optional<Key> NotationGuess::SongKey() const {
    // English is never chosen once an H has come, so the reading picked here has had every line.
    return (Choice().notation == Notation::German ? german_ : english_).sheet.SongKey();
}

std::optional<int> NotationGuess::Capo() const {
    return german_.sheet.Capo(); // a directive, read alike in either notation
}

std::string DescribeNotation(NotationChoice choice) {
    const bool german = choice.notation == Notation::German;
    // A forced notation carries the reason Nothing and so gets the plain wording at the end.
    switch (choice.reason) {
    case NotationChoice::Reason::LetterH:
        return "запись аккордов немецкая: в тексте есть H";
    case NotationChoice::Reason::KeyFit:
        return german
                   ? "запись аккордов немецкая (B — си-бемоль): так аккорды лучше ложатся в одну тональность"
                   : "запись аккордов английская (B — си): так аккорды лучше ложатся в одну тональность";
    case NotationChoice::Reason::FlatB:
        return "запись аккордов английская: си-бемоль написан как Bb";
    case NotationChoice::Reason::Nothing:
        break;
    }
    return german ? "запись аккордов немецкая" : "запись аккордов английская";
}

bool NotationWasGuessed(NotationChoice choice) {
    return choice.reason == NotationChoice::Reason::KeyFit || choice.reason == NotationChoice::Reason::FlatB;
}

} // namespace ladovik::music
