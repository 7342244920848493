// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "tool_list.h"

#include "capo_command.h"
#include "notation_fix_command.h"
#include "print_commands.h"
#include "song_window.h"

#include <array>

namespace ladovik {

namespace {

// Fixes which tools the "Сервис" menu gets and in what order; AddSongCommand only fits
// song_window's two-argument call to the InstallTool signature.
void AddSongCommand(const ToolHost& host) {
    song_window::AddCommand(host.serviceMenu, host.window);
}

constexpr std::array<InstallTool, 4> Tools{AddNotationFixCommand, AddCapoCommand, AddSongCommand,
                                           AddPrintCommands};

} // namespace

std::span<const InstallTool> StandardTools() {
    // The span points into Tools, whose static storage outlives every caller.
    return Tools;
}

} // namespace ladovik
