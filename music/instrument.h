// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// The fretted instruments chords are shaped for: one row each, in a fixed table.
//
//     const Instrument& uke = InstrumentOf(InstrumentKind::Ukulele);
//     uke.strings[0];               // 67, the fourth string's G above middle C
//     FindInstrument("guitar7");    // the Russian seven-string guitar, or nullptr for an unknown word
//
// Strings run in the order tablature writes them, "lowest string first": the
// one nearest the player's chin (a guitar's sixth, low E) first, the first
// string last. On a re-entrant ukulele that order is not the order of pitch:
// its first row, G, sounds above the C beside it.

#include <span>
#include <string_view>

namespace ladovik::music {

enum class InstrumentKind { Guitar, DropD, SevenString, Ukulele };

struct Instrument {
    InstrumentKind kind = InstrumentKind::Guitar;
    std::string_view id;          // the command line's word: guitar, dropd, guitar7, ukulele
    std::string_view name;        // Russian, as the windows show it: «Гитара», «Укулеле»
    std::span<const int> strings; // open strings as MIDI note numbers (60 = middle C), in tab order
    std::span<const std::string_view> stringNames; // the open strings' names, German notation: "E", "H"
    int fretCount = 0;                             // frets on the neck that a shape may use
};

// Every row, in the order a chooser lists them: guitar, Drop D, seven-string, ukulele.
std::span<const Instrument> Instruments();

const Instrument& InstrumentOf(InstrumentKind kind);

// By the command line's word, exact; nullptr when no row has it.
const Instrument* FindInstrument(std::string_view id);

} // namespace ladovik::music
