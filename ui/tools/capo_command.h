// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_symbol.h"
#include "tool_host.h"

#include <vector>

class CapoWindow;
class QWidget;

// "Каподастр…" in the window's "Сервис" menu: enabled by the first successful
// run, it opens the capo window, which follows every later run.
namespace ladovik {

void AddCapoCommand(const ToolHost& host);

// The capo window of `owner` (a song's window, say), made on first use, for
// these chords as they sound, written in `spelling`; shown beside `owner`.
CapoWindow* OpenCapoWindow(QWidget* owner, const std::vector<ladovik::music::ChordSymbol>& chords,
                           ladovik::music::Spelling spelling);

} // namespace ladovik
