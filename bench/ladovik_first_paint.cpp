// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// ladovik's own start-up, ended after the main window's first paint.
#include "first_paint.h"

#include "startup.h"

int main(int argc, char* argv[]) {
    return RunLadovik(argc, argv, [](QWidget& window) { new ladovik::bench::QuitAfterFirstPaint(window); });
}
