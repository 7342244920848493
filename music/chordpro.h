// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_symbol.h"

#include <string>
#include <string_view>

namespace ladovik::music {

// A sheet written as ChordPro: the chords of a chord line go into the lyric
// line below it, each as "[Am]" before the character it stood above; a chord
// line with no lyrics below gets its chords in brackets where they stand, its
// bar signs kept. Lines that are ChordPro already, and line endings, stay.
std::string ToChordPro(std::string_view sheet, Notation reading = Notation::German);

} // namespace ladovik::music
