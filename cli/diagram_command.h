// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "console.h"
#include "locale_text.h"
#include "options.h"

#include "chord_symbol.h"

#include <string>
#include <vector>

namespace ladovik::cli {

// --diagram and --frets: the shapes of every chord given, on the chosen
// instrument. A word that is no chord, or a chord the instrument cannot
// sound, is told on standard error (status 1) and the others are printed.
void PrintShapes(const Options& options, Console& console, LocaleText& text);

// --song --chords: the chart of `chords` (UTF-8, as the song writes them in
// `notation`), each chord's best shape side by side.
void PrintChart(const std::vector<std::string>& chords, music::Notation notation, const Options& options,
                Console& console, LocaleText& text);

} // namespace ladovik::cli
