// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "console.h"
#include "locale_text.h"
#include "options.h"

namespace ladovik::cli {

// --song: the sheet from standard input or the file named in options.line,
// transposed to standard output line by line. An unknown chord is left as it
// is and told on standard error with its line number (status 1). With --capo
// the chords are the shapes played with the capo on that fret, and a first
// line names it; with --chords their chart follows the song.
void TransposeSong(const Options& options, Console& console, LocaleText& text);

} // namespace ladovik::cli
