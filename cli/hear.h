// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "console.h"
#include "locale_text.h"
#include "options.h"

namespace ladovik::cli {

// --play and --wav: the chords of the line, or of the song (FILE or standard
// input, moved by --shift or --to), strummed at --tempo, written as a WAV
// file and/or played on the default audio device until they end.
void HearChords(const Options& options, Console& console, LocaleText& text);

} // namespace ladovik::cli
