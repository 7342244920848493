// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ladovik::sound {

// How long each chord of a chord line lasts, in whole beats, as the line
// spaces them: the line lasts a bar for each chord on it, shared out by the
// columns from each chord to the next (the last one taking the others'
// mean), every chord at least a beat. `columns` are the chords' first
// columns, in order.
std::vector<int> SpacedBeats(std::span<const std::size_t> columns, int beatsPerBar);

} // namespace ladovik::sound
