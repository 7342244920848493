// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// ladovik's own start-up, ended after the main window's first paint. The
// watch is set up from inside the application object's constructor, so the
// start-up itself is ladovik's, untouched.
#include "first_paint.h"

#include "startup.h"

#include <QCoreApplication>

namespace {

void WatchForMainWindow() {
    new ladovik::bench::QuitAfterFirstPaint(QStringLiteral("Form1"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForMainWindow)

int main(int argc, char* argv[]) {
    return RunLadovik(argc, argv);
}
