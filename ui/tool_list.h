// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "tool_host.h"

#include <span>

namespace ladovik {

// The tools of the "Сервис" menu, in the order of their commands.
std::span<const InstallTool> StandardTools();

} // namespace ladovik
