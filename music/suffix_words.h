// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// The words a chord's suffix is written in, taken off the front of what is
// left of it: the chord reader checks a suffix with them, and the voicings
// read from them which notes the chord has, so the two read alike.

#include <initializer_list>
#include <optional>
#include <string_view>

namespace ladovik::music {

// Takes the first of `words` that `rest` starts with; false when none does.
bool TakeAny(std::string_view& rest, std::initializer_list<std::string_view> words);

// The major seventh's word: maj, Maj, MAJ, ma or M. "madd9" is no "ma": it is a
// minor chord with an added ninth.
bool TakeMajorWord(std::string_view& rest);

// A chord's degree: 2, 4, 5, 6, 7, 9, 11, 13 (and 69 for 6/9). Two digits that
// make no degree are two degrees run together, as Russian songbooks write "75-"
// for 7 and a lowered fifth.
std::optional<int> TakeDegree(std::string_view& rest);

// A "+" or "-" written after a degree ("5-", "9+", "7+"): +1 or -1, taken off;
// 0, nothing taken, when none stands there or a digit follows it ("-5" is the
// next degree lowered, not this one).
int TakeSignAfter(std::string_view& rest);

} // namespace ladovik::music
