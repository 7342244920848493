// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// A shape in text, as terminal chord tools draw it: the strings as columns,
// lowest string on the left (on the right for a left-handed player), frets
// as rows.
//
//     Am            Cm
//     x o       o   x
//     ===========   -----------
//     | | | | * |   | *-*-*-*-* 3
//     | | * * | |   | | | | * |
//     | | | | | |   | | * * | |
//     | | | | | |   | | | | | |
//
// "x" above a string mutes it, "o" lets it ring open; "=" is the nut, and a
// diagram higher up the neck has the number of its first fret beside that row.
// "*" is a finger, "*-*" a barre.

#include "voicing.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::cli {

inline constexpr std::size_t ChartColumns = 80;

// The diagram's lines, the first one `title`; no line ends in a space.
std::vector<std::string> DiagramLines(std::string_view title, const music::Voicing& shape, bool leftHanded);

// Diagrams side by side, as many to a row as fit in `columns`, three spaces
// apart; a blank line between rows. Widths count characters, not bytes.
std::vector<std::string> ChartLines(const std::vector<std::vector<std::string>>& diagrams,
                                    std::size_t columns = ChartColumns);

// "Am: x02210", or with several shapes "Am: x02210 x02213".
std::string TabLine(std::string_view title, const std::vector<music::Voicing>& shapes);

} // namespace ladovik::cli
