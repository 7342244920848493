// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// The fretboard searched for every shape of a chord a hand can hold.

#include "instrument.h"
#include "voicing.h"
#include "voicing_tones.h"

#include <vector>

namespace ladovik::music {

// Whether the shape sounds exactly the chord: only its notes, every essential
// one, a named bass lowest.
bool SoundsTheChord(const Voicing& voicing, const Instrument& instrument, const ChordTones& tones);

// Every shape within the instrument's frets that sounds the chord, fits the
// hand (HoldShape), sounds a run of strings with no muted one inside it, and
// leaves at most two strings muted (on a four-string instrument none, or one
// when no shape sounds all four). Unranked,
// each shape once.
std::vector<Voicing> GenerateVoicings(const ChordTones& tones, const Instrument& instrument);

} // namespace ladovik::music
