// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "tool_host.h"

// "Каподастр…" in the window's "Сервис" menu: enabled by the first successful
// run, it opens the capo window, which follows every later run.
namespace ladovik {

void AddCapoCommand(const ToolHost& host);

} // namespace ladovik
