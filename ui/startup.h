// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Everything ladovik does from exec to the end: --help and --version answered
// without a window, or the application object, the main window shown, the
// help and the about window created hidden, and the event loop until the main
// window closes. Returns the exit status.
int RunLadovik(int argc, char* argv[]);
