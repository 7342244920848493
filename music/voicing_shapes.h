// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// The shapes players learn from songbooks, one small table per instrument.

#include "instrument.h"

#include <span>
#include <string_view>

namespace ladovik::music {

struct KnownShape {
    std::string_view chord; // as ReadChord takes it: "C7", "G/H"
    std::string_view tab;   // as VoicingTab writes it: "x32310", "x-12-14-14-13-12"
};

// The instrument's table, in the order a songbook prints a chord's shapes.
// Drop D's own table lists the shapes that use its sixth string: the guitar's shapes that
// leave that string out hold on Drop D as they are, and RankedVoicings takes them from there.
std::span<const KnownShape> KnownShapes(InstrumentKind kind);

} // namespace ladovik::music
