// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#include "known_voicings.h"

#include <utility>

namespace ladovik::music {
namespace {

// Rows, and Ranges: each instrument's first row in Rows and how many it has, in the order of InstrumentKind.
#include "known_voicings.inc"

} // namespace

std::span<const KnownVoicing> KnownVoicings(InstrumentKind kind) {
    const auto [first, count] = Ranges[static_cast<std::size_t>(kind)];
    return std::span(Rows).subspan(first, count);
}

Voicing ToVoicing(const KnownVoicing& row, std::size_t strings) {
    Voicing voicing;
    voicing.frets.assign(row.frets.begin(), row.frets.begin() + static_cast<std::ptrdiff_t>(strings));
    voicing.fingers.assign(row.fingers.begin(), row.fingers.begin() + static_cast<std::ptrdiff_t>(strings));
    voicing.barre = row.barre;
    voicing.baseFret = row.baseFret;
    voicing.known = true;
    return voicing;
}

} // namespace ladovik::music
