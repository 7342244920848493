// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

#include <optional>
#include <string_view>

namespace ladovik {

// Finds the entry in the two tables: exact, whole-string, case-sensitive.
std::optional<ChordMatch> FindChord(const ChordState& state, std::string_view entry);

} // namespace ladovik
