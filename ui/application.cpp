// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "application.h"

#include "window_style.h"

#include <ladovik/version.h>

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <csignal>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("ladovik"));
    setApplicationVersion(QString::fromUtf8(ladovik::Version));
    // Lets the desktop match the window with its menu entry and icon.
    setDesktopFileName(QString::fromUtf8(ladovik::DesktopId));
    // Under a file-size limit, or when the reader of a FIFO "Resul.txt" goes away,
    // a save then fails with the error box instead of killing the program and its rows.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    ladovik::window_style::RegisterFaceSubstitutes();
    // The program speaks Russian in every locale, and so do the menus and
    // boxes Qt supplies. Without the file they stay English; nothing else changes.
    if (qtTexts_.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTexts_);
    }
}

QString Application::Title() {
    return QString::fromUtf8(ladovik::ProductName);
}

void Application::ShowError(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, Title(), QString::fromUtf8(error.what()), QMessageBox::Ok,
                    activeWindow());
    box.exec();
}
