// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "about_window.h"
#include "application.h"
#include "form1.h"
#include "help_window.h"

#include <QIcon>

#include <functional>

// Everything ladovik does from exec to its event loop: the application object,
// the main window shown, then the help and the about window created hidden.
// `shown` runs once the main window is shown; only the start-up benchmark
// passes one.
inline int RunLadovik(int argc, char* argv[], const std::function<void(QWidget&)>& shown = {}) {
    Application application(argc, argv);
    Application::setWindowIcon(QIcon(QStringLiteral(":/icons/ladovik.xpm")));
    TForm1 Form1;
    TAboutBox AboutBox;
    TAboutBox1 AboutBox1;
    Form1.SetSecondaryWindows(&AboutBox, &AboutBox1);
    Form1.show();
    if (shown) {
        shown(Form1);
    }
    return Application::exec();
}
