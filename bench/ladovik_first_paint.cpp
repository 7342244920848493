// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// ladovik's own start-up, ended after the main window's first paint. The
// watch is set up from inside the application object's constructor, so the
// start-up itself is ladovik's, untouched.
#include "first_paint.h"

#include "startup.h"

#include "fluid_synth_library.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void WatchForMainWindow() {
    new ladovik::bench::QuitAfterFirstPaint(QStringLiteral("Form1"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForMainWindow)

int main(int argc, char* argv[]) {
    const int status = RunLadovik(argc, argv);
    // The synthesizer is for the first strum, never for the start-up.
    if (ladovik::sound::FluidSynthInProcess()) {
        std::fputs("ladovik_first_paint: FluidSynth was loaded at start-up\n", stderr);
        return 1;
    }
    return status;
}
