// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <algorithm>

namespace ladovik::cli {

// A higher status is a worse one: with --each-line the worst seen is returned.
enum ExitStatus : int {
    Success = 0,
    ChordError = 1,
    UsageError = 2,  // also a line that is too long or not in the locale's charset
    SaveError = 3,   // Resul.txt, or the --wav file, not written
    StreamError = 4, // standard input, output or error failed
    NoSound = 5,     // no audio device for --play, or no SoundFont
};

inline ExitStatus Worse(ExitStatus a, ExitStatus b) {
    return std::max(a, b);
}

} // namespace ladovik::cli
