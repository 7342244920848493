// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <string>

namespace ladovik::cli {

// The text of --help.
std::u32string UsageText();

// The text of --version, as GNU tools give it: the version, the copyright,
// the licence and the warranty there is not.
std::u32string VersionText();

} // namespace ladovik::cli
