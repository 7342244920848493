// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "tool_host.h"

// "Исправить запись" in "Сервис": rewrites the input line into the program's
// notation where its meaning is certain and tells on the hint line what it
// changed. After a refused run the hint line says when the command would mend it.
namespace ladovik {

void AddNotationFixCommand(const ToolHost& host);

} // namespace ladovik
