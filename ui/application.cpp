// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "application.h"

#include "accessible_combo.h"
#include "window_style.h"

#include <ladovik/version.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// A title bar holds the window's icon and up to three buttons of about 30 px
// each; a title centred between them needs as much room on the other side.
constexpr int TitleBarControls = 2 * 4 * 30;
// Title bars draw bold, and Qt's own on Wayland at 14 px.
constexpr int SmallestTitlePixels = 14;

// A box sizes itself to its text, and a short reason ("I/O error 11") leaves
// too little room for the title, which the title bar then cuts.
void MakeRoomForTitle(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    if (QFontInfo(titleFont).pixelSize() < SmallestTitlePixels) {
        titleFont.setPixelSize(SmallestTitlePixels);
    }
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarControls;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
}

} // namespace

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
    // Before any window: every drop-down list is named by its label from the first.
    ladovik::accessible_combo::Install();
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
    MakeRoomForTitle(box);
    box.exec();
}

int Application::Finish(int status) {
    if (platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
