// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "tool_host.h"

// "Печать…" (Ctrl+P) and "Сохранить PDF…" in the window's "Сервис" menu,
// after a separator: the line and its twelve rows on one page. Disabled, like
// "Сохранить", until the first successful run.
namespace ladovik {

void AddPrintCommands(const ToolHost& host);

} // namespace ladovik
