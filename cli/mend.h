// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "console.h"

#include <string>
#include <string_view>

namespace ladovik::cli {

// --fix: the line rewritten into the program's notation where its meaning is
// certain, each change told on standard error after `where` ("Ebm → Dm#"),
// and each entry it could not read too. A mended line longer than the input
// line takes is told and not used.
std::u32string Mend(const std::u32string& line, Console& console, std::u32string_view where);

} // namespace ladovik::cli
