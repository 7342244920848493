// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// A row of an instrument's table of known shapes (voicing_shapes.h) read as the
// voicing library uses it: the chord as its notes, the tab as a hand holds it.
// The build reads every row once (gen/known_voicings_gen.cpp) into the
// compiled rows of known_voicings.h, so that no run reads the table's text.

#include "instrument.h"
#include "voicing.h"
#include "voicing_shapes.h"
#include "voicing_tones.h"

#include <optional>

namespace ladovik::music {

struct TableShape {
    ChordTones tones;
    Voicing voicing; // held (HoldShape), known
};

// std::nullopt when the row's chord or tab does not read, no hand can hold the
// shape, or it does not sound exactly its chord on `instrument`.
std::optional<TableShape> ReadTableShape(const KnownShape& row, const Instrument& instrument);

} // namespace ladovik::music
