// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Shapes ordered as a player would choose among them.

#include "instrument.h"
#include "voicing.h"
#include "voicing_tones.h"

#include <vector>

namespace ladovik::music {

// How hard the shape is to take: lower on the neck, fewer fingers, no barre,
// the root (or the named bass) lowest and fewer muted strings all make it
// easier. Smaller is easier.
int ShapeCost(const Voicing& voicing, const Instrument& instrument, const ChordTones& tones);

// Easiest first; equal costs keep a fixed order (lower base fret, more
// strings sounding, then the frets themselves).
void RankVoicings(std::vector<Voicing>& voicings, const Instrument& instrument, const ChordTones& tones);

} // namespace ladovik::music
