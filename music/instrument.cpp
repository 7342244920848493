// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "instrument.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ladovik::music {
namespace {

using namespace std::string_view_literals;

constexpr std::array GuitarStrings{40, 45, 50, 55, 59, 64}; // E2 A2 D3 G3 H3 E4
constexpr std::array DropDStrings{38, 45, 50, 55, 59, 64};  // the sixth a tone lower
// Open G, as Russian seven-string players tune: D2 G2 H2 D3 G3 H3 D4.
constexpr std::array SevenStrings{38, 43, 47, 50, 55, 59, 62};
// Re-entrant: the fourth string's G sits above the third's C.
constexpr std::array UkuleleStrings{67, 60, 64, 69};

constexpr std::array GuitarNames{"E"sv, "A"sv, "D"sv, "G"sv, "H"sv, "E"sv};
constexpr std::array DropDNames{"D"sv, "A"sv, "D"sv, "G"sv, "H"sv, "E"sv};
constexpr std::array SevenNames{"D"sv, "G"sv, "H"sv, "D"sv, "G"sv, "H"sv, "D"sv};
constexpr std::array UkuleleNames{"G"sv, "C"sv, "E"sv, "A"sv};

// The order of InstrumentKind.
constexpr std::array<Instrument, 4> Table{{
    {InstrumentKind::Guitar, "guitar", "Гитара", GuitarStrings, GuitarNames, 15},
    {InstrumentKind::DropD, "dropd", "Гитара, Drop D", DropDStrings, DropDNames, 15},
    {InstrumentKind::SevenString, "guitar7", "Семиструнная гитара", SevenStrings, SevenNames, 15},
    {InstrumentKind::Ukulele, "ukulele", "Укулеле", UkuleleStrings, UkuleleNames, 12},
}};

} // namespace

std::span<const Instrument> Instruments() {
    return Table;
}

const Instrument& InstrumentOf(InstrumentKind kind) {
    return Table[static_cast<std::size_t>(kind)];
}

const Instrument* FindInstrument(std::string_view id) {
    const auto* row = std::ranges::find(Table, id, &Instrument::id);
    return row == Table.end() ? nullptr : row;
}

} // namespace ladovik::music
