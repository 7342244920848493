// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Whether a hand can hold a row of frets, and with which fingers.

#include "voicing.h"

#include <optional>
#include <span>

namespace ladovik::music {

// The shape with its fingers, barre and base fret, or std::nullopt when the
// pressed frets span more than ShapeFrets or need more than four fingers.
// Up to four pressed strings take a finger each; more need the index finger
// across the lowest fret, from its first string to its last. Four pressed
// strings with two neighbours or three on the lowest fret are held that way
// too (the ukulele's B, 3211), as players do.
std::optional<Voicing> HoldShape(std::span<const int> frets);

} // namespace ladovik::music
