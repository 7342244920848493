// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <string_view>

namespace ladovik {

// Cuts the line at every "/" up to the first "." (or the end) into ChordList
// and sets ChordCount. Entries keep every byte as typed. A line longer than
// MaxLineLength (which the input line never gives) is refused by leaving
// ChordCount at 0, so TransposeAll rejects it instead of cutting it short.
void SplitChordList(ChordState& state, std::string_view line);

} // namespace ladovik
