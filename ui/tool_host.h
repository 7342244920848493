// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "chord_state.h"

class HintLine;
class QLineEdit;
class QMenu;
class QWidget;

namespace ladovik {

class RunEvents;

// All a tool in "Сервис" is given: where its commands go, what it reads and
// what it may say. Everything here lives as long as the main window.
struct ToolHost {
    QWidget* window = nullptr; // the parent of the tool's commands and windows
    QMenu* serviceMenu = nullptr;
    QMenu* rowsMenu = nullptr; // the panels' right-click menu, after the copy command
    QLineEdit* input = nullptr;
    HintLine* hint = nullptr; // the short line under the input line
    const ChordState* state = nullptr;
    const RunEvents* events = nullptr;
};

// Each tool adds its commands through this one signature.
using InstallTool = void (*)(const ToolHost& host);

} // namespace ladovik
