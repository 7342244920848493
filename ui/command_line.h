// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <optional>

// The window program's own two options, as every GNU program has them:
// --help and --version print to standard output and end the program before
// any window or display. Every other argument is left to Qt (-platform,
// -style and the like).
namespace ladovik::command_line {

// The exit status once --help or --version has been answered; nullopt when
// neither was given and the window should open.
std::optional<int> Answer(int argc, const char* const argv[]);

} // namespace ladovik::command_line
