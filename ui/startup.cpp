// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "startup.h"

#include "about_window.h"
#include "application.h"
#include "command_line.h"
#include "form1.h"
#include "help_window.h"
#include "tool_list.h"

#include <ladovik/version.h>

#include <QEvent>
#include <QIcon>
#include <QTimer>

namespace {

// Looking the icon up in the desktop's theme costs some milliseconds of
// reading index files, so the built-in drawing goes up first and the theme's
// sizes replace it once the main window has painted.
class ThemeIconAfterFirstPaint : public QObject {
public:
    explicit ThemeIconAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const QIcon theme = QIcon::fromTheme(QString::fromUtf8(ladovik::DesktopId));
                if (!theme.isNull()) {
                    Application::setWindowIcon(theme);
                }
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

int RunLadovik(int argc, char* argv[]) {
    if (const std::optional<int> answered = ladovik::command_line::Answer(argc, argv)) {
        return *answered;
    }
    Application application(argc, argv);
    // The installed icon theme's sizes where there are any, the built-in drawing otherwise.
    Application::setWindowIcon(QIcon(QStringLiteral(":/icons/ladovik.xpm")));
    TForm1 Form1(nullptr, ladovik::StandardTools());
    new ThemeIconAfterFirstPaint(&Form1);
    TAboutBox AboutBox;
    TAboutBox1 AboutBox1;
    Form1.SetSecondaryWindows(&AboutBox, &AboutBox1);
    Form1.show();
    // The program ends when the main window closes: the help and the about
    // window do not keep it alive (secondary_window.cpp).
    return Application::Finish(Application::exec());
}
