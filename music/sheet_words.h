// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <string_view>

namespace ladovik::music {

// Signs that stand among the chords of a chord line without being chords:
// bars ("|", "||", "|:", ":|"), "-", "/", ".", "%", repeats ("x2", "(x2)", "2x", "х2"
// with a Cyrillic х), and "N.C." for no chord.
bool IsBarSign(std::string_view word);

// Whether a word that is not a chord was meant as one: it begins with A–H and
// holds nothing but what chord names are made of ("Hm7x", "Cmaj8"), but is no
// word of letters ("Chorus", "Bridge", "Da" is taken as a chord, "Dad" too).
bool LooksLikeChord(std::string_view word);

} // namespace ladovik::music
